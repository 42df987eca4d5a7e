#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QProgressBar;
class QPushButton;
class QTemporaryFile;
class QUrl;

// "Check for updates": compares the running version with the one published in
// the update folder and, when a newer one is there, downloads its archive to
// the desktop and opens it.
class WindowDownload : public QWidget {
    Q_OBJECT

  public:
    // What the window takes from its surroundings. The defaults are the real
    // ones; the tests put their own in.
    struct Platform {
        int versionTimeoutMs = 30000;  // the whole version request
        int downloadTimeoutMs = 60000; // the longest silence during the download
        QString desktopFolder;         // empty: the user's desktop
        // Opens the saved archive; empty: the system's default application.
        std::function<bool(const QString& file)> openFile;
        // Whether the computer is on a network; empty: ask the system.
        std::function<bool()> networkAvailable;
        // Plain http for the update folder, as well as https.
        bool allowPlainHttp = false;
        // Largest archive saved; a longer one counts as a failed download.
        qint64 archiveLimit = archiveBytesLimit;
    };
    static Platform& platform();

    // Shows the window, creating it and checking the version on first use.
    static void open();

    // Largest version reply read; a longer one counts as a failed request.
    static constexpr qint64 versionBytesLimit = 4096;
    // Longest published version text taken as one.
    static constexpr int versionTextLimit = 32;
    // Largest archive saved, unless the platform asks for less.
    static constexpr qint64 archiveBytesLimit = qint64(1) << 30;
    // "quarzel.zip", then "quarzel (2).zip" up to this number.
    static constexpr int archiveNameLimit = 99;

    ~WindowDownload() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    WindowDownload();
    void opening();
    QString checkVersion();
    bool fetchVersion(const QUrl& address, QByteArray& body);
    QNetworkRequest request(const QUrl& address, int timeoutMs) const;

    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void FileDownloader_Receiving();
    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);
    void FileDownloader_FileReceived();
    bool store(const QByteArray& bytes);

    enum class Failure { network, saving };
    void downloadFailed(Failure failure);
    void stopDownload();
    QString placeArchive();

    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* EditField1 = nullptr;

    QNetworkAccessManager* network = nullptr;
    QPointer<QNetworkReply> download;
    std::unique_ptr<QTemporaryFile> part; // the archive while it arrives
    QString folder;                       // where it goes
    qint64 written = 0;
    bool writeFailed = false;
    bool tooLarge = false;
};
