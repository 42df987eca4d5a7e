#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "update/archivedownload.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace Update {
struct VersionCheck;
}

// "Check for updates": shows what the update check found and, when a newer
// version is published, offers to download its archive to the desktop, shows
// the download's progress and opens the archive.
class WindowDownload : public QWidget {
    Q_OBJECT

  public:
    // What the window takes from its surroundings. The default is the real
    // one; the tests put their own in.
    struct Platform {
        // Opens the saved archive; empty: the system's default application.
        std::function<bool(const QString& file)> openFile;
    };
    static Platform& platform();

    // Shows the window, creating it and checking the version on first use.
    static void open(QWidget* main);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    explicit WindowDownload(QWidget* main);
    void opening();
    void showCheck(const Update::VersionCheck& check);

    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);
    void FileDownloader_FileReceived(const QString& file);
    void downloadFailed(Update::ArchiveDownload::Failure failure);

    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* EditField1 = nullptr;
    Update::ArchiveDownload* FileDownloader = nullptr;
};
