#include "windows/windowdownload.h"

#include "model/texts.h"
#include "update/updatemessages.h"
#include "update/updatesettings.h"
#include "update/versioncheck.h"
#include "windows/about.h"
#include "windows/controls.h"
#include "windows/placement.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

using namespace Module1;
using Update::ArchiveDownload;

namespace {

QPointer<WindowDownload> instance;
bool checking = false;

bool openArchive(const QString& file) {
    if (const auto& open = WindowDownload::platform().openFile) return open(file);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// Server text is shown as it is, never read as markup.
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text, QRect at) {
    QLabel* label = makeLabel(parent, name, {}, at);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    return label;
}

// The wait cursor for as long as the version request runs.
struct Busy {
    Busy() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QGuiApplication::restoreOverrideCursor(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

} // namespace

WindowDownload::Platform& WindowDownload::platform() {
    static Platform current;
    return current;
}

void WindowDownload::open(QWidget* main) {
    if (checking) return; // the window is still being opened
    if (!instance) {
        checking = true;
        auto* window = new WindowDownload(main);
        instance = window;
        window->opening();
        checking = false;
    }
    if (!instance) return;
    instance->show();
    instance->raise();
    instance->activateWindow();
}

WindowDownload::WindowDownload(QWidget* main)
    : QWidget(main, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("WindowDownload"));
    setWindowTitle(tr("Update"));
    setFixedSize(370, 200);
    setAttribute(Qt::WA_DeleteOnClose);

    QLabel* name =
        plainLabel(this, QStringLiteral("StaticText3"), tr("Quarzel"), QRect(17, 13, 100, 20));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    QLabel* credit = plainLabel(this, QStringLiteral("Label1"), tr("\u00a9 Quarzel\r\nproject"),
                                QRect(280, 4, 88, 38));
    QFont small = credit->font();
    small.setPointSize(12);
    credit->setFont(small);

    StaticText1 = plainLabel(this, QStringLiteral("StaticText1"), tr("You are running version"),
                             QRect(17, 43, 341, 75));
    StaticText1->setWordWrap(true);

    PushButton1 =
        makeButton(this, QStringLiteral("PushButton1"), tr("Close"), QRect(192, 119, 80, 22));
    PushButton2 =
        makeButton(this, QStringLiteral("PushButton2"), tr("Download"), QRect(278, 119, 85, 22));
    PushButton2->setDefault(true);
    PushButton2->hide();

    StaticText2 = plainLabel(this, QStringLiteral("StaticText2"),
                             tr("Downloading to desktop...\n"
                                "This window will close when finished.")
                                 .replace(QLatin1Char('\n'), CR),
                             QRect(18, 127, 248, 28));
    StaticText2->hide();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(QRect(18, 155, 335, 18));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    // The address of the update folder, to copy into a browser.
    EditField1 = new QLineEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(QRect(14, 173, 342, 22));
    EditField1->setFrame(false);
    EditField1->setReadOnly(true);

    // The message describes the window to assistive technology.
    EditField1->setAccessibleName(tr("Address of the update folder"));
    EditField1->setAccessibleDescription(tr("To copy into a web browser"));

    FileDownloader = new ArchiveDownload(this);

    connect(PushButton1, &QPushButton::clicked, this, &WindowDownload::PushButton1_Pressed);
    connect(PushButton2, &QPushButton::clicked, this, &WindowDownload::PushButton2_Pressed);
    connect(FileDownloader, &ArchiveDownload::progressed, this,
            &WindowDownload::FileDownloader_ReceivingProgressed);
    connect(FileDownloader, &ArchiveDownload::saved, this,
            &WindowDownload::FileDownloader_FileReceived);
    connect(FileDownloader, &ArchiveDownload::failed, this, &WindowDownload::downloadFailed);
}

// Runs once, before the window is first shown: the version request blocks
// until it ends, as a modal question would.
void WindowDownload::opening() {
    EditField1->setText(Update::settings().websource);
    EditField1->setCursorPosition(0);
    const QRect frame = parentWidget() ? parentWidget()->frameGeometry() : QRect();
    placeOnScreen(this, QPoint(frame.left() + 10, frame.center().y() - rect().center().y()));
    const Busy busy;
    showCheck(Update::checkVersion(Update::settings().websource, version));
}

void WindowDownload::showCheck(const Update::VersionCheck& check) {
    // A published version is cut to the width of a line, so that the message
    // keeps to the lines it has room for.
    Update::VersionCheck shown = check;
    const QFontMetrics metrics = StaticText1->fontMetrics();
    shown.published = metrics.elidedText(check.published, Qt::ElideRight,
                                         StaticText1->width() - metrics.horizontalAdvance(u'.'));
    StaticText1->setText(Update::checkMessage(shown, version, isDarkMode()));
    setAccessibleDescription(StaticText1->text());
    if (check.verdict != Update::VersionCheck::Verdict::newer) return;
    PushButton1->setText(tr("Later"));
    PushButton2->show();
}

void WindowDownload::PushButton1_Pressed() {
    close();
}

void WindowDownload::PushButton2_Pressed() {
    if (FileDownloader->running() || !PushButton2->isVisible() || !PushButton2->isEnabled()) return;
    const ArchiveDownload::Failure failure =
        FileDownloader->start(Update::settings().websource, appname);
    if (failure != ArchiveDownload::Failure::none) return downloadFailed(failure);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    StaticText2->show();
    PushButton2->setEnabled(false);
}

// With a known size the bar shows the share received; without one it shows
// only that the download goes on.
void WindowDownload::FileDownloader_ReceivingProgressed(qint64 received, qint64 total) {
    if (total > 0) {
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(int(std::min(received, total) * 100 / total));
    } else {
        ProgressBar1->setRange(0, 0);
    }
}

void WindowDownload::FileDownloader_FileReceived(const QString& file) {
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(100);
    if (!openArchive(file)) {
        StaticText1->setText(Update::savedNotOpenedMessage(file));
        setAccessibleDescription(StaticText1->text());
        StaticText2->hide();
        ProgressBar1->hide();
        PushButton2->hide();
        PushButton1->setText(tr("Close"));
        return;
    }
    close();
}

void WindowDownload::downloadFailed(ArchiveDownload::Failure failure) {
    StaticText1->setText(Update::downloadFailedMessage(failure));
    setAccessibleDescription(StaticText1->text());
    StaticText2->hide();
    ProgressBar1->hide();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    PushButton2->setEnabled(true); // the student may try again
}

void WindowDownload::closeEvent(QCloseEvent* event) {
    FileDownloader->stop();
    event->accept();
}

// Enter answers with Download, the default button, while it is offered;
// Escape is the close box.
void WindowDownload::keyPressEvent(QKeyEvent* event) {
    QAbstractButton* download =
        PushButton2->isVisible() && PushButton2->isEnabled() ? PushButton2 : nullptr;
    if (!answerKey(event, download, this)) QWidget::keyPressEvent(event);
}
