#include "update/updatemessages.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Update {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Update)
};

// Each message is one text to translate, its lines parted by line feeds and
// marked for translation where it is written; the window shows them ending in
// CR LF. The lines are parted before the versions go in, so that a version's
// own text stays as it came.
QString lines(const char* text) {
    return Text::tr(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString connectionFailed() {
    return lines(QT_TRANSLATE_NOOP("Update",
                                   "Web connection was unsuccessful.\n"
                                   "Please check network or use a browser to access link."));
}

QString linkProblem() {
    return lines(QT_TRANSLATE_NOOP("Update", "There is a problem with the update link.\n"
                                             "Please use a browser to access link."));
}

QString upToDate(const QString& running, bool darkMode) {
    if (darkMode)
        return lines(QT_TRANSLATE_NOOP("Update", "You are running version %1.\n\n"
                                                 "This 64 bit version of Quarzel is up to date.\n"
                                                 "Currently running in dark mode."))
            .arg(running);
    return lines(QT_TRANSLATE_NOOP("Update", "You are running version %1.\n\n"
                                             "This 64 bit version of Quarzel is up to date."))
        .arg(running);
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
        return lines(QT_TRANSLATE_NOOP("Update", "The newest version is %1.\n"
                                                 "You are running version %2.\n\n"
                                                 "Download latest version to desktop?"))
            .arg(published, running);
    case VersionCheck::Verdict::older:
        return lines(QT_TRANSLATE_NOOP("Update", "You are running version %1\n"
                                                 "which is newer than online %2."))
            .arg(running, published);
    case VersionCheck::Verdict::same:
        break;
    }
    return upToDate(running, darkMode);
}

QString downloadFailedMessage(ArchiveDownload::Failure failure) {
    if (failure == ArchiveDownload::Failure::saving)
        return lines(QT_TRANSLATE_NOOP("Update", "The archive could not be saved on the desktop.\n"
                                                 "Please use a browser to access link."));
    return lines(QT_TRANSLATE_NOOP("Update",
                                   "The download was unsuccessful; nothing was saved.\n"
                                   "Please check network or use a browser to access link."));
}

QString savedNotOpenedMessage(const QString& file) {
    return lines(QT_TRANSLATE_NOOP("Update", "The archive was saved on the desktop as %1.\n"
                                             "It could not be opened; please open it from there."))
        .arg(QFileInfo(file).fileName());
}

} // namespace Update
