#include "app/app.h"
#include "httpserver.h"
#include "model/state.h"
#include "windows/menu.h"
#include "windows/window1.h"
#include "windows/windowdownload.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>

using namespace Module1;
using Answer = HttpServer::Answer;
using Body = HttpServer::Answer::Body;

Q_DECLARE_METATYPE(HttpServer::Answer)

namespace {

const QByteArray versionPath = "/classes/programs/quarzel_version.txt";
const QByteArray archivePath = "/classes/programs/quarzel.zip";
const QString running = QStringLiteral("3.30 December 31, 2021");
// The largest archive in the failing downloads: far below the real limit, to
// keep an endless body short, and above the archive that is served.
constexpr qint64 downloadLimit = 1024 * 1024;

// A self-signed certificate for 127.0.0.1, valid from 2000 to 2100, and its key.
const QByteArray loopbackCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBWzCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABC8iMyhPiMyoPM8a
k54uX+hGRRmV4x6i2hFF+KFv6+G1q4MqFlst2QQUFYhzRaA280bgk4byr/Zrp7jF
+hgNVRajQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV
HQ4EFgQUWoLFsiIovRpbxQHRfo/4UffaSewwCgYIKoZIzj0EAwIDRwAwRAIgS3Iw
mfMMyPNXDZd2DrDnyK6VU93C35JhhVGNYfFqMAICIEHvE8vBsxnbpbJKYbMHPtJx
bExAYNZOsfkq1xpokPQD
-----END CERTIFICATE-----
)";
const QByteArray loopbackKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgzSOTm3p6sbOxCBR2
XmLjjIF0BptxBY/JuRYF2ytBSBuhRANCAAQvIjMoT4jMqDzPGpOeLl/oRkUZleMe
otoRRfihb+vhtauDKhZbLdkEFBWIc0WgNvNG4JOG8q/2a6e4xfoYDVUW
-----END PRIVATE KEY-----
)";

QString lines(const QStringList& parts) {
    return parts.join(QStringLiteral("\r\n"));
}

QString upToDate() {
    return lines({"You are running version " + running + ".", "",
                  "This 64 bit version of Quarzel is up to date."});
}
QString upToDateDark() {
    return upToDate() + "\r\nCurrently running in dark mode.";
}
QString newer(const QString& published) {
    return lines({"The newest version is " + published + ".",
                  "You are running version " + running + ".", "",
                  "Download latest version to desktop?"});
}
QString older(const QString& published) {
    return lines(
        {"You are running version " + running, "which is newer than online " + published + "."});
}
QString connectionFailed() {
    return lines({"Web connection was unsuccessful.",
                  "Please check network or use a browser to access link."});
}
QString linkProblem() {
    return lines(
        {"There is a problem with the update link.", "Please use a browser to access link."});
}
QString downloadUnsuccessful() {
    return lines({"The download was unsuccessful; nothing was saved.",
                  "Please check network or use a browser to access link."});
}
QString savingUnsuccessful() {
    return lines(
        {"The archive could not be saved on the desktop.", "Please use a browser to access link."});
}
QString savedNotOpened(const QString& name) {
    return lines({"The archive was saved on the desktop as " + name + ".",
                  "It could not be opened; please open it from there."});
}

Answer whole(const QByteArray& body, int status = 200) {
    Answer answer;
    answer.status = status;
    answer.body = body;
    return answer;
}

Answer redirect(const QByteArray& location) {
    Answer answer = whole("moved", 302);
    answer.location = location;
    return answer;
}

// Bytes in place of an HTTP response.
Answer raw(const QByteArray& bytes) {
    Answer answer;
    answer.body = bytes;
    answer.kind = Body::raw;
    return answer;
}

Answer held(const QByteArray& body, bool announceLength) {
    Answer answer = whole(body);
    answer.kind = Body::held;
    answer.announceLength = announceLength;
    answer.heldBytes = body.size() / 2;
    return answer;
}

QByteArray archiveBytes() {
    QByteArray bytes(300 * 1024, '\0');
    QRandomGenerator generator(330);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

WindowDownload* updateWindow() {
    const auto windows =
        Window1::instance().findChildren<WindowDownload*>(QString(), Qt::FindDirectChildrenOnly);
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

// Every file in a folder, hidden ones too.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A download that is under way: at most its hidden part file is on the desktop
// (none where the system keeps it unnamed until it is complete).
void expectOnlyPart(const QString& folder) {
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(filesIn(folder).size() <= 1);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestUpdate : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window();
    void versionReplies_data();
    void versionReplies();
    void failedRequests_data();
    void failedRequests();
    void redirects_data();
    void redirects();
    void noNetwork();
    void plainHttpRefused();
    void secureConnection_data();
    void secureConnection();
    void oneWindowAtATime();

    void download_data();
    void download();
    void downloadFails_data();
    void downloadFails();
    void existingFilesKept_data();
    void existingFilesKept();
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

void TestUpdate::initTestCase() {
    // Loopback only: no proxy may stand between the window and the test server.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QCOMPARE(version, running);
    QVERIFY(websource.startsWith("https://"));
    QVERIFY(websource.endsWith("/classes/programs/"));
}

void TestUpdate::init() {
    server = std::make_unique<HttpServer>();
    QVERIFY(server->listening());
    websource = server->url("/classes/programs/").toString();
    desktop = std::make_unique<QTemporaryDir>();
    QVERIFY(desktop->isValid());
    opened.clear();
    openSucceeds = true;
    WindowDownload::Platform& platform = WindowDownload::platform();
    platform.versionTimeoutMs = 5000;
    platform.downloadTimeoutMs = 5000;
    platform.desktopFolder = desktop->path();
    platform.openFile = [this](const QString& file) {
        opened << file;
        return openSucceeds;
    };
    platform.networkAvailable = [] { return true; };
    platform.allowPlainHttp = true;
    platform.archiveLimit = WindowDownload::archiveBytesLimit;
}

void TestUpdate::cleanup() {
    while (WindowDownload* window = updateWindow())
        window->close();
    discardClosedWindows();
    server.reset();
    desktop.reset();
}

WindowDownload* TestUpdate::check() {
    Menu::instance().item(QStringLiteral("FileCheck"))->trigger();
    return updateWindow();
}

WindowDownload* TestUpdate::offer(const Answer& archive) {
    server->answer(versionPath, whole("3.31 January 5, 2022"));
    server->answer(archivePath, archive);
    WindowDownload* window = check();
    if (window && !downloadButton(window)->isVisible()) return nullptr;
    return window;
}

// The window after the check: its message, its buttons, the download parts
// hidden, the address to copy, and the program still running.
void TestUpdate::expectChecked(QWidget* window, const QString& text, bool offered) {
    QVERIFY(window);
    QCOMPARE(message(window), text);
    QCOMPARE(closeButton(window)->text(),
             offered ? QStringLiteral("Later") : QStringLiteral("Close"));
    QVERIFY(closeButton(window)->isVisible());
    QCOMPARE(downloadButton(window)->isVisible(), offered);
    QVERIFY(!progressBar(window)->isVisible());
    QVERIFY(!downloading(window)->isVisible());
    QCOMPARE(control<QLineEdit>(window, "EditField1")->text(), websource);
    QVERIFY(Window1::instance().isVisible());
}

void TestUpdate::expectDownloadFailed(QWidget* window, const QString& text) {
    QCOMPARE(message(window), text);
    QVERIFY(window->isVisible());
    QVERIFY(!progressBar(window)->isVisible());
    QVERIFY(!downloading(window)->isVisible());
    QVERIFY(downloadButton(window)->isVisible());
    QVERIFY(downloadButton(window)->isEnabled()); // may be tried again
    QCOMPARE(closeButton(window)->text(), QStringLiteral("Later"));
    QCOMPARE(filesIn(desktop->path()), QStringList());
    QCOMPARE(opened, QStringList());
    QVERIFY(Window1::instance().isVisible());
}

// The window as the student first sees it, with every control in its place.
void TestUpdate::window() {
    server->answer(versionPath, whole(running.toUtf8()));
    WindowDownload* window = check();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Update"));
    QCOMPARE(window->size(), QSize(370, 200));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), &Window1::instance());
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window->x(), Window1::instance().frameGeometry().left() + 10);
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

void TestUpdate::versionReplies_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("offered");

    const QByteArray same = running.toUtf8();
    QTest::newRow("equal") << same << false << upToDate() << false;
    QTest::newRow("equal in dark mode") << same << true << upToDateDark() << false;
    QTest::newRow("newer") << QByteArray("3.31 January 5, 2022") << false
                           << newer("3.31 January 5, 2022") << true;
    QTest::newRow("newer in dark mode")
        << QByteArray("3.31 January 5, 2022") << true << newer("3.31 January 5, 2022") << true;
    QTest::newRow("older") << QByteArray("3.29 June 1, 2021") << false << older("3.29 June 1, 2021")
                           << false;
    // The numbers decide as numbers, part by part.
    QTest::newRow("ten is newer than three")
        << QByteArray("10.0 June 1, 2030") << false << newer("10.0 June 1, 2030") << true;
    QTest::newRow("4 is older than 30")
        << QByteArray("3.4 June 1, 2030") << false << older("3.4 June 1, 2030") << false;
    QTest::newRow("one more part")
        << QByteArray("3.30.1 January 2, 2022") << false << newer("3.30.1 January 2, 2022") << true;
    // Equal numbers leave it to the texts.
    QTest::newRow("same number, later text") << QByteArray("3.30 December 31, 2021 b") << false
                                             << newer("3.30 December 31, 2021 b") << true;
    QTest::newRow("same number, earlier text") << QByteArray("3.30 December 30, 2021") << false
                                               << older("3.30 December 30, 2021") << false;
    QTest::newRow("same number, shorter text")
        << QByteArray("3.30 December") << false << older("3.30 December") << false;
    QTest::newRow("letter case") << QByteArray("3.30 DECEMBER 31, 2021") << false << upToDate()
                                 << false;
    // White space around the version is not part of it.
    QTest::newRow("trailing line end") << same + "\r\n" << false << upToDate() << false;
    QTest::newRow("trailing newline, newer")
        << QByteArray("3.31 January 5, 2022\n") << false << newer("3.31 January 5, 2022") << true;
    QTest::newRow("white space around") << " \t" + same + "\n\n " << false << upToDate() << false;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + same << false << upToDate() << false;
    QTest::newRow("up to the read limit")
        << same + QByteArray(WindowDownload::versionBytesLimit - same.size(), ' ') << false
        << upToDate() << false;
    QTest::newRow("non-ASCII text") << QByteArray("3.31 Janvier 5, 2022 \xC3\xA9t\xC3\xA9") << false
                                    << newer(QString::fromUtf8("3.31 Janvier 5, 2022 été")) << true;
    QTest::newRow("ampersand shown as is")
        << QByteArray("3.31 R&amp;D &lt;b&gt;") << false << newer("3.31 R&amp;D &lt;b&gt;") << true;
    // Anything else is not the version file.
    QTest::newRow("web page") << QByteArray("<html><body>Moved</body></html>") << false
                              << linkProblem() << false;
    QTest::newRow("less-than inside")
        << QByteArray("3.31 January <5>, 2022") << false << linkProblem() << false;
    QTest::newRow("less-than after white space")
        << same + "\n\n<!-- -->" << false << linkProblem() << false;
    QTest::newRow("garbage bytes")
        << QByteArray("\x00\xff\xfe\x80\x81 3.31 \x01", 12) << false << linkProblem() << false;
    QTest::newRow("invalid UTF-8 after a version")
        << QByteArray("3.31 January \xff 2022") << false << linkProblem() << false;
    QTest::newRow("no version number")
        << QByteArray("Quarzel 3.31") << false << linkProblem() << false;
    QTest::newRow("number glued to text")
        << QByteArray("3.31beta") << false << linkProblem() << false;
    QTest::newRow("empty") << QByteArray() << false << linkProblem() << false;
    QTest::newRow("only white space") << QByteArray(" \r\n") << false << linkProblem() << false;
    QTest::newRow("two lines") << QByteArray("3.31 January 5, 2022\r\n3.32 soon") << false
                               << linkProblem() << false;
    QTest::newRow("control character")
        << QByteArray("3.31 January\t5, 2022") << false << linkProblem() << false;
    QTest::newRow("too long for a version")
        << "3.31 " + QByteArray(WindowDownload::versionTextLimit - 4, 'x') << false << linkProblem()
        << false;
}

// The published version against the running one, and what the window says.
void TestUpdate::versionReplies() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, dark);
    QFETCH(QString, expected);
    QFETCH(bool, offered);
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    if (dark) {
        QPalette palette = light;
        palette.setColor(QPalette::Window, QColor(30, 30, 30));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(palette);
    }
    server->answer(versionPath, whole(reply));
    WindowDownload* window = check();
    expectChecked(window, expected, offered);
    QCOMPARE(server->requests(versionPath), 1);
    QCOMPARE(server->requests(), 1);
}

void TestUpdate::failedRequests_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("withinMs"); // how soon the window must say so

    const QByteArray same = running.toUtf8();
    QTest::newRow("not found") << whole("<html>404 Not Found</html>", 404) << 5000 << 5000;
    QTest::newRow("not found, version text") << whole(same, 404) << 5000 << 5000;
    QTest::newRow("server error") << whole(same, 500) << 5000 << 5000;
    Answer silent;
    silent.kind = Body::silent;
    QTest::newRow("no answer") << silent << 300 << 3000;
    Answer cut = whole(same);
    cut.kind = Body::cutShort;
    QTest::newRow("closed mid-body") << cut << 5000 << 5000;
    Answer endless;
    endless.kind = Body::endless;
    QTest::newRow("endless body") << endless << 20000 << 10000;
    QTest::newRow("huge body") << whole(QByteArray(4 * 1024 * 1024, '3')) << 20000 << 10000;
    QTest::newRow("one byte over the limit")
        << whole(same + QByteArray(WindowDownload::versionBytesLimit + 1 - same.size(), ' '))
        << 5000 << 5000;
    Answer unannounced = whole(QByteArray(64 * 1024, '3'));
    unannounced.announceLength = false;
    QTest::newRow("long body without a size") << unannounced << 5000 << 5000;
    // Whatever comes back that is not HTTP.
    QTest::newRow("garbage instead of a response") << raw(archiveBytes()) << 5000 << 5000;
    QTest::newRow("unknown protocol version")
        << raw("HTTP/9.9 banana\r\nHTTP/9.9 banana\r\n\r\n" + same) << 5000 << 5000;
    QTest::newRow("garbage after the status line")
        << raw("HTTP/1.1 200 OK\r\n" + archiveBytes()) << 5000 << 5000;
}

// A version request that fails says so, and the program goes on: the next
// check works.
void TestUpdate::failedRequests() {
    QFETCH(Answer, answer);
    QFETCH(int, timeoutMs);
    QFETCH(int, withinMs);
    WindowDownload::platform().versionTimeoutMs = timeoutMs;
    server->answer(versionPath, answer);
    QElapsedTimer clock;
    clock.start();
    WindowDownload* window = check();
    QVERIFY2(clock.elapsed() < withinMs, qPrintable(QString::number(clock.elapsed())));
    expectChecked(window, connectionFailed(), false);

    closeButton(window)->click();
    discardClosedWindows();
    QVERIFY(!updateWindow());
    server->answer(versionPath, whole(running.toUtf8()));
    expectChecked(check(), upToDate(), false);
}

void TestUpdate::redirects_data() {
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("mostRequests");

    QTest::newRow("to another folder")
        << QByteArray("/mirror/quarzel_version.txt") << newer("3.31 January 5, 2022") << 3;
    // A few redirects are followed, not endlessly many.
    QTest::newRow("in a circle") << QByteArray(versionPath) << connectionFailed() << 8;
}

void TestUpdate::redirects() {
    QFETCH(QByteArray, location);
    QFETCH(QString, expected);
    QFETCH(int, mostRequests);
    server->answer(versionPath, redirect(location));
    server->answer("/mirror/quarzel_version.txt", whole("3.31 January 5, 2022"));
    expectChecked(check(), expected, expected != connectionFailed());
    QVERIFY2(server->requests() <= mostRequests, qPrintable(QString::number(server->requests())));
}

void TestUpdate::noNetwork() {
    WindowDownload::platform().networkAvailable = [] { return false; };
    server->answer(versionPath, whole("3.31 January 5, 2022"));
    expectChecked(check(), connectionFailed(), false);
    QCOMPARE(server->requests(), 0);
}

// Outside the tests the update folder is reached over https only.
void TestUpdate::plainHttpRefused() {
    WindowDownload::platform().allowPlainHttp = false;
    server->answer(versionPath, whole("3.31 January 5, 2022"));
    expectChecked(check(), linkProblem(), false);
    QCOMPARE(server->requests(), 0);
}

void TestUpdate::secureConnection_data() {
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("toPlainHttp");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trusted certificate") << true << false << newer("3.31 January 5, 2022");
    QTest::newRow("unknown certificate") << false << false << connectionFailed();
    QTest::newRow("redirect to plain http") << true << true << connectionFailed();
}

// Certificates are checked, and a redirect from https to http is refused.
void TestUpdate::secureConnection() {
    QFETCH(bool, trusted);
    QFETCH(bool, toPlainHttp);
    QFETCH(QString, expected);

    const QSslCertificate certificate(loopbackCertificate, QSsl::Pem);
    const QSslKey key(loopbackKey, QSsl::Ec, QSsl::Pem);
    QVERIFY(!certificate.isNull());
    QVERIFY(!key.isNull());
    QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
    serving.setLocalCertificate(certificate);
    serving.setPrivateKey(key);
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);
    HttpServer secure(&serving);
    QVERIFY(secure.listening());

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    if (trusted) {
        QSslConfiguration trusting = usual;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    WindowDownload::platform().allowPlainHttp = false;
    websource = secure.url("/classes/programs/").toString();
    server->answer(versionPath, whole("3.31 January 5, 2022"));
    if (toPlainHttp)
        secure.answer(versionPath, redirect(server->url(versionPath).toEncoded()));
    else
        secure.answer(versionPath, whole("3.31 January 5, 2022"));

    expectChecked(check(), expected, expected != connectionFailed());
    QCOMPARE(secure.requests(), trusted ? 1 : 0);
    QCOMPARE(server->requests(), 0);
}

// "Check for updates" while the window is open brings it to the front
// without checking again; closing it discards it, and the next check is new.
void TestUpdate::oneWindowAtATime() {
    server->answer(versionPath, whole(running.toUtf8()));
    WindowDownload* first = check();
    QVERIFY(first);
    QCOMPARE(check(), first);
    QCOMPARE(Window1::instance().findChildren<WindowDownload*>().size(), 1);
    QCOMPARE(server->requests(), 1);

    QTest::keyClick(first, Qt::Key_Escape);
    discardClosedWindows();
    QVERIFY(!updateWindow());
    server->answer(versionPath, whole("3.31 January 5, 2022"));
    expectChecked(check(), newer("3.31 January 5, 2022"), true);
    QCOMPARE(server->requests(), 2);
}

void TestUpdate::download_data() {
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("byEnter");

    QTest::newRow("size announced") << true << false;
    QTest::newRow("no size announced") << false << false;
    QTest::newRow("Enter as Download") << true << true;
}

// The archive arrives on the desktop under its name, is opened, and the
// window closes; the bar follows the download.
void TestUpdate::download() {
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
    // Meanwhile nothing shows on the desktop under the archive's name.
    expectOnlyPart(desktop->path());

    server->release();
    QTRY_VERIFY(!watched || !watched->isVisible());
    const QString saved = desktop->filePath("quarzel.zip");
    QCOMPARE(opened, QStringList{saved});
    QCOMPARE(filesIn(desktop->path()), QStringList{"quarzel.zip"});
    QCOMPARE(contentOf(saved), archive);
    QCOMPARE(server->requests(archivePath), 1);
    discardClosedWindows();
    QVERIFY(!watched);
    QVERIFY(Window1::instance().isVisible());
}

void TestUpdate::downloadFails_data() {
    QTest::addColumn<Answer>("archive");
    QTest::addColumn<bool>("noDesktop");
    QTest::addColumn<QString>("expected");

    QTest::newRow("not found") << whole("<html>missing</html>", 404) << false
                               << downloadUnsuccessful();
    QTest::newRow("server error") << whole(archiveBytes(), 500) << false << downloadUnsuccessful();
    QTest::newRow("redirect to nowhere")
        << redirect("/gone/quarzel.zip") << false << downloadUnsuccessful();
    Answer cut = whole(archiveBytes());
    cut.kind = Body::cutShort;
    QTest::newRow("closed mid-body") << cut << false << downloadUnsuccessful();
    QTest::newRow("stalled") << held(archiveBytes(), true) << false << downloadUnsuccessful();
    QTest::newRow("garbage instead of a response")
        << raw(archiveBytes()) << false << downloadUnsuccessful();
    QTest::newRow("unknown protocol version")
        << raw("HTTP/9.9 banana\r\nHTTP/9.9 banana\r\n\r\n" + archiveBytes()) << false
        << downloadUnsuccessful();
    QTest::newRow("garbage after the status line")
        << raw("HTTP/1.1 200 OK\r\n" + archiveBytes()) << false << downloadUnsuccessful();
    // More than downloadFails lets an archive be.
    Answer endless;
    endless.kind = Body::endless;
    QTest::newRow("endless body") << endless << false << downloadUnsuccessful();
    QTest::newRow("over the limit, size announced")
        << whole(QByteArray(downloadLimit + 1, 'z')) << false << downloadUnsuccessful();
    Answer unannounced = whole(QByteArray(downloadLimit + 1, 'z'));
    unannounced.announceLength = false;
    QTest::newRow("over the limit, no size") << unannounced << false << downloadUnsuccessful();
    QTest::newRow("no desktop folder") << whole(archiveBytes()) << true << savingUnsuccessful();
}

// A failed download leaves nothing on the desktop, says so, and can be tried
// again.
void TestUpdate::downloadFails() {
    QFETCH(Answer, archive);
    QFETCH(bool, noDesktop);
    QFETCH(QString, expected);
    WindowDownload::platform().downloadTimeoutMs = 500;
    WindowDownload::platform().archiveLimit = downloadLimit;
    if (noDesktop) WindowDownload::platform().desktopFolder = desktop->filePath("missing");
    WindowDownload* window = offer(archive);
    QVERIFY(window);
    // A download taken for a success closes the window.
    QPointer<WindowDownload> watched = window;
    downloadButton(window)->click();
    QTRY_VERIFY(!watched || !progressBar(watched)->isVisible());
    QVERIFY(watched);
    expectDownloadFailed(window, expected);
    if (archive.kind == Body::raw) {
        // No response at all: the connection asks again, but only a few times.
        const int asked = server->requests(archivePath);
        QVERIFY2(asked >= 1 && asked <= 4, qPrintable(QString::number(asked)));
    } else {
        QCOMPARE(server->requests(archivePath), noDesktop ? 0 : 1);
    }

    WindowDownload::platform().desktopFolder = desktop->path();
    server->answer(archivePath, whole(archiveBytes()));
    downloadButton(window)->click();
    QTRY_VERIFY(!watched || !watched->isVisible());
    QCOMPARE(filesIn(desktop->path()), QStringList{"quarzel.zip"});
    QCOMPARE(contentOf(desktop->filePath("quarzel.zip")), archiveBytes());
}

void TestUpdate::existingFilesKept_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("saved");

    QTest::newRow("archive there") << QStringList{"quarzel.zip"} << "quarzel (2).zip";
    QTest::newRow("two there") << QStringList{"quarzel.zip", "quarzel (2).zip"}
                               << "quarzel (3).zip";
    QTest::newRow("gap") << QStringList{"quarzel.zip", "quarzel (3).zip"} << "quarzel (2).zip";
    QTest::newRow("only a later one") << QStringList{"quarzel (2).zip"} << "quarzel.zip";
    QTest::newRow("folder of that name") << QStringList{"quarzel.zip/"} << "quarzel (2).zip";
}

// A file already on the desktop is never replaced: the archive takes the
// next free name.
void TestUpdate::existingFilesKept() {
    QFETCH(QStringList, existing);
    QFETCH(QString, saved);
    QStringList expectedFiles{saved};
    for (const QString& name : existing) {
        if (name.endsWith('/')) {
            QVERIFY(QDir(desktop->path()).mkdir(name.chopped(1)));
            continue;
        }
        QFile file(desktop->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept: " + name.toUtf8());
        expectedFiles << name;
    }
    expectedFiles.sort();

    WindowDownload* window = offer(whole(archiveBytes()));
    QVERIFY(window);
    QPointer<WindowDownload> watched = window;
    downloadButton(window)->click();
    QTRY_VERIFY(!watched || !watched->isVisible());
    QCOMPARE(filesIn(desktop->path()), expectedFiles);
    QCOMPARE(contentOf(desktop->filePath(saved)), archiveBytes());
    for (const QString& name : existing)
        if (!name.endsWith('/'))
            QCOMPARE(contentOf(desktop->filePath(name)), "kept: " + name.toUtf8());
    QCOMPARE(opened, QStringList{desktop->filePath(saved)});
}

// Download, pressed again while the archive comes, starts nothing more.
void TestUpdate::oneDownloadAtATime() {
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
void TestUpdate::closeDuringDownload() {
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
void TestUpdate::archiveNotOpened() {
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

void TestUpdate::textsFit_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("state");

    const QByteArray longest = "3.31 September 30, 2022, build 7";
    QVERIFY(longest.size() == WindowDownload::versionTextLimit);
    QTest::newRow("up to date, dark") << running.toUtf8() << "dark";
    QTest::newRow("newer, longest version") << longest << "";
    QTest::newRow("older, longest version") << QByteArray("3.29 September 30, 2021, build 7") << "";
    QTest::newRow("connection failed") << QByteArray() << "offline";
    QTest::newRow("link problem") << QByteArray("<html>") << "";
    QTest::newRow("downloading") << longest << "downloading";
    QTest::newRow("download failed") << longest << "failed";
    QTest::newRow("saved, not opened") << longest << "unopened";
}

// In every state each visible text fits its control, and nothing visible
// covers anything else.
void TestUpdate::textsFit() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, state);
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    if (state == "dark") {
        QPalette palette = light;
        palette.setColor(QPalette::Window, QColor(30, 30, 30));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(palette);
    }
    if (state == "offline") WindowDownload::platform().networkAvailable = [] { return false; };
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
    TestUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_update.moc"
