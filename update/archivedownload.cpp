#include "update/archivedownload.h"

#include "update/updaterequest.h"
#include "update/updatesettings.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace Update {

namespace {

QString desktopFolder() {
    const QString& chosen = settings().desktopFolder;
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                            : chosen;
}

} // namespace

ArchiveDownload::ArchiveDownload(QObject* parent)
    : QObject(parent), network(new QNetworkAccessManager(this)) {}

ArchiveDownload::~ArchiveDownload() {
    stop();
}

ArchiveDownload::Failure ArchiveDownload::start(const QString& updateFolder,
                                                const QString& appname) {
    if (running()) return Failure::none;
    const QUrl address(updateFolder + appname + QStringLiteral(".zip"));
    if (!usableAddress(address)) return Failure::network;
    folder = desktopFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return Failure::saving;
    // Unnamed where the system allows, hidden otherwise.
    part = std::make_unique<QTemporaryFile>(
        QDir(folder).filePath(QStringLiteral(".%1.zip.XXXXXX.part").arg(appname)));
    if (!part->open()) {
        part.reset();
        return Failure::saving;
    }
    name = appname;
    written = 0;
    writeFailed = false;
    tooLarge = false;

    reply = network->get(updateRequest(address, settings().downloadTimeoutMs));
    reply->setReadBufferSize(qint64(1) << 20);
    connect(reply, &QNetworkReply::readyRead, this, &ArchiveDownload::receiving);
    connect(reply, &QNetworkReply::finished, this, &ArchiveDownload::received);
    return Failure::none;
}

void ArchiveDownload::receiving() {
    if (!reply) return;
    if (!store(reply->readAll())) {
        reply->abort();
        return;
    }
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 total = announced.isValid() ? announced.toLongLong() : -1;
    if (total > settings().archiveLimit) {
        tooLarge = true;
        reply->abort();
        return;
    }
    emit progressed(written, total);
}

// Adds bytes to the arriving archive; false when they cannot be kept.
bool ArchiveDownload::store(const QByteArray& bytes) {
    if (!part || writeFailed || tooLarge) return false;
    written += bytes.size();
    if (written > settings().archiveLimit) {
        tooLarge = true;
        return false;
    }
    if (part->write(bytes) != bytes.size()) {
        writeFailed = true;
        return false;
    }
    return true;
}

void ArchiveDownload::received() {
    QNetworkReply* done = reply.data();
    if (!done) return;
    reply = nullptr;
    done->deleteLater();
    if (done->error() == QNetworkReply::NoError) store(done->readAll()); // what is still waiting

    const int status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (writeFailed) return fail(Failure::saving);
    if (tooLarge || done->error() != QNetworkReply::NoError || status < 200 || status >= 300)
        return fail(Failure::network);
    const QString file = placeArchive();
    if (file.isEmpty()) return fail(Failure::saving);
    part.reset();
    emit saved(file);
}

// Gives the complete archive its name on the desktop: appname + ".zip", or,
// when something of that name is there already, the first free one of
// appname + " (2).zip", " (3).zip" and so on. An existing file is never
// replaced: the move into place fails instead. Returns the archive's path,
// or empty.
QString ArchiveDownload::placeArchive() {
    if (!part->flush()) return {};
    const QDir desktop(folder);
    for (int n = 1; n <= archiveNameLimit; ++n) {
        const QString file =
            n == 1 ? name + QStringLiteral(".zip") : QStringLiteral("%1 (%2).zip").arg(name).arg(n);
        const QString target = desktop.filePath(file);
        const QFileInfo there(target);
        if (there.exists() || there.isSymLink()) continue;
        if (!part->rename(target)) return {};
        part->setAutoRemove(false);
        return target;
    }
    return {};
}

void ArchiveDownload::fail(Failure failure) {
    stop();
    emit failed(failure);
}

void ArchiveDownload::stop() {
    if (QNetworkReply* abandoned = reply.data()) {
        reply = nullptr;
        disconnect(abandoned, nullptr, this, nullptr);
        abandoned->abort();
        abandoned->deleteLater();
    }
    part.reset();
}

} // namespace Update
