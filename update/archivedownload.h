#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;

namespace Update {

// Brings the archive from the update folder onto the desktop. It arrives in a
// hidden temporary file beside its place and takes its name only when it is
// complete, so the desktop never shows half an archive.
class ArchiveDownload : public QObject {
    Q_OBJECT

  public:
    enum class Failure {
        none,
        network, // the download failed, or the archive is too large
        saving,  // the desktop cannot take the archive
    };
    Q_ENUM(Failure)

    explicit ArchiveDownload(QObject* parent = nullptr);
    ~ArchiveDownload() override;

    // Starts fetching appname + ".zip" from the update folder. Returns
    // Failure::none when the download is under way (or already was), otherwise
    // why it could not begin.
    Failure start(const QString& folder, const QString& appname);
    bool running() const { return !reply.isNull(); }
    // Abandons a running download; its partial file goes with it.
    void stop();

  signals:
    // Bytes received so far, of total; total is -1 while the size is unknown.
    void progressed(qint64 received, qint64 total);
    // The archive is complete on the desktop, at `file`.
    void saved(const QString& file);
    void failed(Update::ArchiveDownload::Failure failure);

  private:
    void receiving();
    void received();
    bool store(const QByteArray& bytes);
    void fail(Failure failure);
    QString placeArchive();

    QNetworkAccessManager* network;
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QTemporaryFile> part; // the archive while it arrives
    QString folder;                       // where it goes
    QString name;                         // appname
    qint64 written = 0;
    bool writeFailed = false;
    bool tooLarge = false;
};

} // namespace Update
