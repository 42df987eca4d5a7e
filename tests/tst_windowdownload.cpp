// The update window: what it shows of the check and the download, and its
// buttons, against a test server on the loopback interface.

#include "app/app.h"
#include "httpserver.h"
#include "mainwindow.h"
#include "model/texts.h"
#include "update/updatesettings.h"
#include "updatereplies.h"
#include "windows/menu.h"
#include "windows/window1.h"
#include "windows/windowdownload.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Module1;
using namespace replies;

namespace {

WindowDownload* updateWindow() {
    const auto windows =
        mainWindow().findChildren<WindowDownload*>(QString(), Qt::FindDirectChildrenOnly);
    for (WindowDownload* window : windows)
        if (window->isVisible()) return window;
    return nullptr;
}

template <typename T> T* control(QWidget* window, const char* name) {
    T* found = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!found) qWarning("no control %s", name);
    return found;
}

QString message(QWidget* window) {
    return control<QLabel>(window, "StaticText1")->text();
}
QPushButton* closeButton(QWidget* window) {
    return control<QPushButton>(window, "PushButton1");
}
QPushButton* downloadButton(QWidget* window) {
    return control<QPushButton>(window, "PushButton2");
}
QProgressBar* progressBar(QWidget* window) {
    return control<QProgressBar>(window, "ProgressBar1");
}
QLabel* downloading(QWidget* window) {
    return control<QLabel>(window, "StaticText2");
}

void discardClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A dark palette while it lives.
class DarkPalette {
  public:
    explicit DarkPalette(bool dark) : light(QApplication::palette()) {
        if (!dark) return;
        QPalette palette = light;
        palette.setColor(QPalette::Window, QColor(30, 30, 30));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(palette);
    }
    ~DarkPalette() { QApplication::setPalette(light); }
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

  private:
    QPalette light;
};

} // namespace

class TestWindowDownload : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window();
    void checkShown_data();
    void checkShown();
    void oneWindowAtATime();

    void download_data();
    void download();
    void downloadFailureShown_data();
    void downloadFailureShown();
    void oneDownloadAtATime();
    void closeDuringDownload();
    void archiveNotOpened();

    void textsFit_data();
    void textsFit();

  private:
    // Opens the window through the File menu and returns it.
    WindowDownload* check();
    // A newer version is published and its archive served as given; the
    // window offers the download.
    WindowDownload* offer(const Answer& archive);
    void expectChecked(QWidget* window, const QString& text, bool offered);
    void expectDownloadFailed(QWidget* window, const QString& text);

    std::unique_ptr<HttpServer> server;
    std::unique_ptr<QTemporaryDir> desktop;
    QStringList opened;
    bool openSucceeds = true;
};

void TestWindowDownload::initTestCase() {
    // Loopback only: no proxy may stand between the window and the test server.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QCOMPARE(version, running);
    QVERIFY(Update::settings().websource.startsWith("https://"));
    QVERIFY(Update::settings().websource.endsWith("/classes/programs/"));
}

void TestWindowDownload::init() {
    server = std::make_unique<HttpServer>();
    QVERIFY(server->listening());
    Update::settings().websource = server->url("/classes/programs/").toString();
    desktop = std::make_unique<QTemporaryDir>();
    QVERIFY(desktop->isValid());
    opened.clear();
    openSucceeds = true;
    WindowDownload::platform().openFile = [this](const QString& file) {
        opened << file;
        return openSucceeds;
    };
    Update::Settings& settings = Update::settings();
    settings.versionTimeoutMs = 5000;
    settings.downloadTimeoutMs = 5000;
    settings.desktopFolder = desktop->path();
    settings.networkAvailable = [] { return true; };
    settings.allowPlainHttp = true;
    settings.archiveLimit = Update::archiveBytesLimit;
}

void TestWindowDownload::cleanup() {
    while (WindowDownload* window = updateWindow())
        window->close();
    discardClosedWindows();
    server.reset();
    desktop.reset();
}

WindowDownload* TestWindowDownload::check() {
    menuItem(QStringLiteral("FileCheck"))->trigger();
    return updateWindow();
}

WindowDownload* TestWindowDownload::offer(const Answer& archive) {
    server->answer(versionPath, whole("3.31 January 5, 2022"));
    server->answer(archivePath, archive);
    WindowDownload* window = check();
    if (window && !downloadButton(window)->isVisible()) return nullptr;
    return window;
}

// The window after the check: its message, its buttons, the download parts
// hidden, the address to copy, and the program still running.
void TestWindowDownload::expectChecked(QWidget* window, const QString& text, bool offered) {
    QVERIFY(window);
    QCOMPARE(message(window), text);
    QCOMPARE(closeButton(window)->text(),
             offered ? QStringLiteral("Later") : QStringLiteral("Close"));
    QVERIFY(closeButton(window)->isVisible());
    QCOMPARE(downloadButton(window)->isVisible(), offered);
    QVERIFY(!progressBar(window)->isVisible());
    QVERIFY(!downloading(window)->isVisible());
    QCOMPARE(control<QLineEdit>(window, "EditField1")->text(), Update::settings().websource);
    QVERIFY(mainWindow().isVisible());
}

void TestWindowDownload::expectDownloadFailed(QWidget* window, const QString& text) {
    QCOMPARE(message(window), text);
    QVERIFY(window->isVisible());
    QVERIFY(!progressBar(window)->isVisible());
    QVERIFY(!downloading(window)->isVisible());
    QVERIFY(downloadButton(window)->isVisible());
    QVERIFY(downloadButton(window)->isEnabled()); // may be tried again
    QCOMPARE(closeButton(window)->text(), QStringLiteral("Later"));
    QCOMPARE(filesIn(desktop->path()), QStringList());
    QCOMPARE(opened, QStringList());
    QVERIFY(mainWindow().isVisible());
}

// The window as the student first sees it, with every control in its place.
void TestWindowDownload::window() {
    server->answer(versionPath, whole(running.toUtf8()));
    WindowDownload* window = check();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Update"));
    QCOMPARE(window->size(), QSize(370, 200));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), &mainWindow());
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window->x(), mainWindow().frameGeometry().left() + 10);
    QCOMPARE(control<QLabel>(window, "StaticText3")->text(), QStringLiteral("Quarzel"));
    QVERIFY(control<QLabel>(window, "StaticText3")->font().bold());
    QCOMPARE(control<QLabel>(window, "Label1")->font().pointSize(), 12);
    QCOMPARE(downloading(window)->text(),
             lines({"Downloading to desktop...", "This window will close when finished."}));
    QCOMPARE(downloadButton(window)->text(), QStringLiteral("Download"));
    QVERIFY(downloadButton(window)->isDefault());
    QCOMPARE(progressBar(window)->maximum(), 100);
    QCOMPARE(progressBar(window)->value(), 0);
    // Text from the server, and every other text, is shown as it is.
    for (QLabel* label : window->findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    expectChecked(window, upToDate(), false);
}

void TestWindowDownload::checkShown_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("offered");

    const QByteArray same = running.toUtf8();
    QTest::newRow("equal") << same << true << false << upToDate() << false;
    QTest::newRow("equal in dark mode") << same << true << true << upToDateDark() << false;
    QTest::newRow("newer") << QByteArray("3.31 January 5, 2022") << true << false
                           << newer("3.31 January 5, 2022") << true;
    QTest::newRow("newer in dark mode")
        << QByteArray("3.31beta") << true << true << newer("3.31beta") << true;
    QTest::newRow("older") << QByteArray("3.29 June 1, 2021") << true << false
                           << older("3.29 June 1, 2021") << false;
    QTest::newRow("link problem") << QByteArray("<html>") << true << false << linkProblem()
                                  << false;
    QTest::newRow("no network") << same << false << false << connectionFailed() << false;
}

// The window says what the check found, in the desktop's mode, and offers
// the download only for a newer version.
void TestWindowDownload::checkShown() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, online);
    QFETCH(bool, dark);
    QFETCH(QString, expected);
    QFETCH(bool, offered);
    const DarkPalette palette(dark);
    Update::settings().networkAvailable = [online] { return online; };
    server->answer(versionPath, whole(reply));
    expectChecked(check(), expected, offered);
    QCOMPARE(server->requests(), online ? 1 : 0);
}

// "Check for updates" while the window is open brings it to the front
// without checking again; closing it discards it, and the next check is new.
void TestWindowDownload::oneWindowAtATime() {
    server->answer(versionPath, whole(running.toUtf8()));
    WindowDownload* first = check();
    QVERIFY(first);
    QCOMPARE(check(), first);
    QCOMPARE(mainWindow().findChildren<WindowDownload*>().size(), 1);
    QCOMPARE(server->requests(), 1);

    QTest::keyClick(first, Qt::Key_Escape);
    discardClosedWindows();
    QVERIFY(!updateWindow());
    server->answer(versionPath, whole("3.31 January 5, 2022"));
    expectChecked(check(), newer("3.31 January 5, 2022"), true);
    QCOMPARE(server->requests(), 2);
}

void TestWindowDownload::download_data() {
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("byEnter");

    QTest::newRow("size announced") << true << false;
    QTest::newRow("no size announced") << false << false;
    QTest::newRow("Enter as Download") << true << true;
}

// The archive arrives on the desktop under its name, is opened, and the
// window closes; the bar follows the download.
void TestWindowDownload::download() {
    QFETCH(bool, announced);
    QFETCH(bool, byEnter);
    const QByteArray archive = archiveBytes();
    WindowDownload* window = offer(held(archive, announced));
    QVERIFY(window);
    QPointer<WindowDownload> watched = window;

    if (byEnter)
        QTest::keyClick(window, Qt::Key_Return);
    else
        downloadButton(window)->click();
    QVERIFY(progressBar(window)->isVisible());
    QVERIFY(downloading(window)->isVisible());
    QVERIFY(!downloadButton(window)->isEnabled());
    QCOMPARE(closeButton(window)->text(), QStringLiteral("Later"));

    // Half the archive has come.
    if (announced) {
        QTRY_COMPARE(progressBar(window)->value(), 50);
        QCOMPARE(progressBar(window)->maximum(), 100);
    } else {
        QTRY_COMPARE(progressBar(window)->maximum(), 0); // busy: the end is not known
    }
    expectOnlyPart(desktop->path());

    server->release();
    QTRY_VERIFY(!watched || !watched->isVisible());
    const QString saved = desktop->filePath("quarzel.zip");
    QCOMPARE(opened, QStringList{saved});
    QCOMPARE(filesIn(desktop->path()), QStringList{"quarzel.zip"});
    QCOMPARE(contentOf(saved), archive);
    discardClosedWindows();
    QVERIFY(!watched);
    QVERIFY(mainWindow().isVisible());
}

void TestWindowDownload::downloadFailureShown_data() {
    QTest::addColumn<Answer>("archive");
    QTest::addColumn<bool>("noDesktop");
    QTest::addColumn<QString>("expected");

    QTest::newRow("not found") << whole("<html>missing</html>", 404) << false
                               << downloadUnsuccessful();
    QTest::newRow("no desktop folder") << whole(archiveBytes()) << true << savingUnsuccessful();
}

// A failed download says so, and Download tries again.
void TestWindowDownload::downloadFailureShown() {
    QFETCH(Answer, archive);
    QFETCH(bool, noDesktop);
    QFETCH(QString, expected);
    if (noDesktop) Update::settings().desktopFolder = desktop->filePath("missing");
    WindowDownload* window = offer(archive);
    QVERIFY(window);
    // A download taken for a success closes the window.
    QPointer<WindowDownload> watched = window;
    downloadButton(window)->click();
    QTRY_VERIFY(!watched || !progressBar(watched)->isVisible());
    QVERIFY(watched);
    expectDownloadFailed(window, expected);

    Update::settings().desktopFolder = desktop->path();
    server->answer(archivePath, whole(archiveBytes()));
    downloadButton(window)->click();
    QTRY_VERIFY(!watched || !watched->isVisible());
    QCOMPARE(filesIn(desktop->path()), QStringList{"quarzel.zip"});
    QCOMPARE(opened, QStringList{desktop->filePath("quarzel.zip")});
}

// Download, pressed again while the archive comes, starts nothing more.
void TestWindowDownload::oneDownloadAtATime() {
    const QByteArray archive = archiveBytes();
    WindowDownload* window = offer(held(archive, true));
    QVERIFY(window);
    QPointer<WindowDownload> watched = window;
    downloadButton(window)->click();
    QTRY_COMPARE(progressBar(window)->value(), 50);
    downloadButton(window)->click();
    QTest::keyClick(window, Qt::Key_Enter);
    QTest::qWait(100);
    QCOMPARE(server->requests(archivePath), 1);
    expectOnlyPart(desktop->path());

    server->release();
    QTRY_VERIFY(!watched || !watched->isVisible());
    QCOMPARE(filesIn(desktop->path()), QStringList{"quarzel.zip"});
    QCOMPARE(contentOf(desktop->filePath("quarzel.zip")), archive);
    QCOMPARE(opened.size(), 1);
}

// Closing the window abandons the download and its partial file.
void TestWindowDownload::closeDuringDownload() {
    WindowDownload* window = offer(held(archiveBytes(), true));
    QVERIFY(window);
    downloadButton(window)->click();
    QTRY_COMPARE(progressBar(window)->value(), 50);
    expectOnlyPart(desktop->path());

    closeButton(window)->click(); // "Later"
    discardClosedWindows();
    QVERIFY(!updateWindow());
    QCOMPARE(filesIn(desktop->path()), QStringList());
    server->release();
    QTest::qWait(200);
    QCOMPARE(filesIn(desktop->path()), QStringList());
    QCOMPARE(opened, QStringList());

    server->answer(versionPath, whole(running.toUtf8()));
    expectChecked(check(), upToDate(), false);
}

// When the archive cannot be opened, the window says where it is.
void TestWindowDownload::archiveNotOpened() {
    openSucceeds = false;
    WindowDownload* window = offer(whole(archiveBytes()));
    QVERIFY(window);
    downloadButton(window)->click();
    QTRY_VERIFY(!progressBar(window)->isVisible());
    QVERIFY(window->isVisible());
    QCOMPARE(message(window), savedNotOpened("quarzel.zip"));
    QCOMPARE(closeButton(window)->text(), QStringLiteral("Close"));
    QVERIFY(!downloadButton(window)->isVisible());
    QVERIFY(!downloading(window)->isVisible());
    QCOMPARE(filesIn(desktop->path()), QStringList{"quarzel.zip"});
    QCOMPARE(opened, QStringList{desktop->filePath("quarzel.zip")});

    closeButton(window)->click();
    discardClosedWindows();
    QCOMPARE(contentOf(desktop->filePath("quarzel.zip")), archiveBytes()); // kept
}

void TestWindowDownload::textsFit_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("state");

    const QByteArray longest = "3.31 September 30, 2022, build 7";
    QTest::newRow("up to date, dark") << running.toUtf8() << "dark";
    QTest::newRow("newer, longest version") << longest << "";
    QTest::newRow("older, longest version") << QByteArray("3.29 September 30, 2021, build 7") << "";
    // Longer than a line: shown cut.
    QTest::newRow("newer, one long word") << "3.31" + QByteArray(3000, 'W') << "";
    QTest::newRow("older, long words")
        << "3.29 " + QByteArray(40, 'W') + " " + QByteArray(40, 'i') << "";
    QTest::newRow("newer, many words") << "3.31" + QByteArray(" Wi").repeated(200) << "";
    QTest::newRow("connection failed") << QByteArray() << "offline";
    QTest::newRow("link problem") << QByteArray("<html>") << "";
    QTest::newRow("downloading") << longest << "downloading";
    QTest::newRow("download failed") << longest << "failed";
    QTest::newRow("saved, not opened") << longest << "unopened";
}

// In every state each visible text fits its control, and nothing visible
// covers anything else.
void TestWindowDownload::textsFit() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, state);
    const DarkPalette palette(state == "dark");
    if (state == "offline") Update::settings().networkAvailable = [] { return false; };
    openSucceeds = state != "unopened";
    server->answer(versionPath, whole(reply));
    server->answer(archivePath, state == "downloading" ? held(archiveBytes(), true)
                                : state == "failed"    ? whole("no", 404)
                                                       : whole(archiveBytes()));
    WindowDownload* window = check();
    QVERIFY(window);
    if (state == "downloading" || state == "failed" || state == "unopened") {
        downloadButton(window)->click();
        if (state == "downloading")
            QTRY_COMPARE(progressBar(window)->value(), 50);
        else
            QTRY_VERIFY(!progressBar(window)->isVisible());
    }

    // A version too long for a line is shown from its beginning, cut.
    if (reply.size() > 80) {
        QVERIFY(message(window).contains(QString::fromUtf8(reply.left(20))));
        QVERIFY(message(window).contains(QChar(0x2026)));
    }

    const QString pictures = qEnvironmentVariable("QUARZEL_UPDATE_PICTURES");
    if (!pictures.isEmpty())
        window->grab().save(
            QDir(pictures).filePath(QStringLiteral("update-%1.png")
                                        .arg(QString(QTest::currentDataTag()).replace(' ', '-'))));

    QList<QWidget*> shown;
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(window)) shown << child;
    QVERIFY(shown.size() >= 5);
    for (QWidget* child : shown) {
        QVERIFY2(window->rect().contains(child->geometry()), qPrintable(child->objectName()));
        QList<QRect> covers{child->geometry()};
        if (auto* label = qobject_cast<QLabel*>(child)) {
            // The room the text takes, from the label's top left corner,
            // line by line where the label does not wrap.
            const QFontMetrics metrics = label->fontMetrics();
            QString text = label->text();
            text.replace("\r\n", "\n");
            const int flags =
                Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, label->width(), 1000), flags, text);
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(QStringLiteral("%1 needs %2 x %3")
                                    .arg(label->objectName())
                                    .arg(needed.width())
                                    .arg(needed.height())));
            covers = {needed.translated(label->pos())};
            if (!label->wordWrap()) {
                covers.clear();
                const QStringList textLines = text.split('\n');
                for (int i = 0; i < textLines.size(); ++i)
                    covers << QRect(label->x(), label->y() + i * metrics.lineSpacing(),
                                    metrics.horizontalAdvance(textLines[i]), metrics.height());
            }
        }
        for (QWidget* other : shown)
            for (const QRect& part : covers)
                if (other != child && !qobject_cast<QLabel*>(other))
                    QVERIFY2(!part.intersects(other->geometry()),
                             qPrintable(QStringLiteral("%1 line at %2, %3, %4 x %5 covers %6")
                                            .arg(child->objectName())
                                            .arg(part.x())
                                            .arg(part.y())
                                            .arg(part.width())
                                            .arg(part.height())
                                            .arg(other->objectName())));
    }
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestWindowDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowdownload.moc"
