#include "update/updatemessages.h"

#include <QFileInfo>

namespace Update {

namespace {

const QString CR = QStringLiteral("\r\n");

QString connectionFailed() {
    return QStringLiteral("Web connection was unsuccessful.") + CR +
           QStringLiteral("Please check network or use a browser to access link.");
}

QString linkProblem() {
    return QStringLiteral("There is a problem with the update link.") + CR +
           QStringLiteral("Please use a browser to access link.");
}

} // namespace

QString checkMessage(const VersionCheck& check, const QString& running, bool darkMode) {
    const QString& published = check.published;
    switch (check.verdict) {
    case VersionCheck::Verdict::noConnection:
        return connectionFailed();
    case VersionCheck::Verdict::linkProblem:
        return linkProblem();
    case VersionCheck::Verdict::newer:
        return QStringLiteral("The newest version is ") + published + QStringLiteral(".") + CR +
               QStringLiteral("You are running version ") + running + QStringLiteral(".") + CR +
               CR + QStringLiteral("Download latest version to desktop?");
    case VersionCheck::Verdict::older:
        return QStringLiteral("You are running version ") + running + CR +
               QStringLiteral("which is newer than online ") + published + QStringLiteral(".");
    case VersionCheck::Verdict::same:
        break;
    }
    QString message = QStringLiteral("You are running version ") + running + QStringLiteral(".") +
                      CR + CR + QStringLiteral("This 64 bit version of Quarzel is up to date.");
    if (darkMode) message += CR + QStringLiteral("Currently running in dark mode.");
    return message;
}

QString downloadFailedMessage(ArchiveDownload::Failure failure) {
    if (failure == ArchiveDownload::Failure::saving)
        return QStringLiteral("The archive could not be saved on the desktop.") + CR +
               QStringLiteral("Please use a browser to access link.");
    return QStringLiteral("The download was unsuccessful; nothing was saved.") + CR +
           QStringLiteral("Please check network or use a browser to access link.");
}

QString savedNotOpenedMessage(const QString& file) {
    return QStringLiteral("The archive was saved on the desktop as %1.")
               .arg(QFileInfo(file).fileName()) +
           CR + QStringLiteral("It could not be opened; please open it from there.");
}

} // namespace Update
