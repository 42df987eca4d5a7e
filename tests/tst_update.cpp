// The update check and download as the update unit does them, without a
// window: against a test server on the loopback interface.

#include "httpserver.h"
#include "update/archivedownload.h"
#include "update/updatemessages.h"
#include "update/updatesettings.h"
#include "update/versioncheck.h"
#include "updatereplies.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>

using namespace replies;
using Update::ArchiveDownload;
using Update::VersionCheck;
using Failure = ArchiveDownload::Failure;
using Verdict = VersionCheck::Verdict;

namespace {

// The largest archive in the failing downloads: far below the real limit, to
// keep an endless body short, and above the archive that is served.
constexpr qint64 downloadLimit = 1024 * 1024;

// A download and what it has reported.
struct Watched {
    // The spies below connect to this object's address as they are built, so the download has to
    // be declared first. Members are destroyed in reverse order, which takes the spies away before
    // the download they listen to.
    ArchiveDownload download;
    QSignalSpy progress{&download, &ArchiveDownload::progressed};
    QSignalSpy saved{&download, &ArchiveDownload::saved};
    QSignalSpy failed{&download, &ArchiveDownload::failed};
    // Holds what the last start returned, not what a signal reported. A later start that can begin
    // sets it back to none, while the spies keep their records from one start to the next.
    Failure refused = Failure::none; // why the last start could not begin

    qint64 received() const { return progress.isEmpty() ? 0 : progress.last().at(0).toLongLong(); }
    // Zero until the first progress report. After that it is the second argument of the latest
    // one, which is -1 when the server announced no size, as the download test expects.
    qint64 total() const { return progress.isEmpty() ? 0 : progress.last().at(1).toLongLong(); }
    // True once any start has left a mark in the spies. After a failed first try it stays true, so
    // a second try on the same object has to be awaited through the saved spy instead.
    bool ended() const { return refused != Failure::none || !saved.isEmpty() || !failed.isEmpty(); }
    // A start that could not begin emits no failed signal for itself, so its returned reason is
    // looked at first. Otherwise the last failed signal counts, and none means that no failure was
    // reported so far.
    Failure failure() const {
        if (refused != Failure::none) return refused;
        return failed.isEmpty() ? Failure::none : failed.last().at(0).value<Failure>();
    }
};

} // namespace

// Qt Test runs init and cleanup around each data row, so every row gets its own server, request
// counts and desktop. The update settings are shared by the whole process, and a test that changes
// one relies on the next init to set it back.
class TestUpdate : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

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

    void download_data();
    void download();
    void downloadFails_data();
    void downloadFails();
    void existingFilesKept_data();
    void existingFilesKept();
    void oneDownloadAtATime();
    void abandonedDownload_data();
    void abandonedDownload();

  private:
    // The folder is read at the time of the call, so a test may point it at another server first,
    // as secureConnection does. The result is returned directly, without a signal to wait for.
    VersionCheck check() const { return Update::checkVersion(folder, running); }
    // Starts a download of the archive as served; a failure to begin counts as
    // the download's failure.
    void start(Watched& watched);

    std::unique_ptr<HttpServer> server;
    std::unique_ptr<QTemporaryDir> desktop;
    QString folder; // the update folder
};

// Runs once before all tests. The application proxy holds for the whole process, so init need not
// set it again.
void TestUpdate::initTestCase() {
    // Loopback only: no proxy may stand between the unit and the test server.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// A QVERIFY that fails here keeps the test function from running for that row. Every setting that
// a test changes has to be assigned here, or its value would leak into the rows that follow.
void TestUpdate::init() {
    server = std::make_unique<HttpServer>();
    QVERIFY(server->listening());
    folder = server->url("/classes/programs/").toString();
    desktop = std::make_unique<QTemporaryDir>();
    QVERIFY(desktop->isValid());
    // A reference to the unit's own settings, so the assignments below take effect at once for
    // later checks and downloads.
    Update::Settings& settings = Update::settings();
    settings.versionTimeoutMs = 5000;
    settings.downloadTimeoutMs = 5000;
    settings.desktopFolder = desktop->path();
    settings.networkAvailable = [] { return true; };
    settings.allowPlainHttp = true;
    settings.archiveLimit = Update::archiveBytesLimit;
}

// Runs after a failed test too. The test function has returned by then and its local Watched is
// gone, so no download is left to write into the desktop folder when that is removed.
void TestUpdate::cleanup() {
    server.reset();
    desktop.reset();
}

// The result overwrites the earlier refusal on every call. That is how oneDownloadAtATime notices
// that a start during a running download is ignored and not reported as a failure: refused must
// still be none afterwards.
void TestUpdate::start(Watched& watched) {
    watched.refused = watched.download.start(folder, QStringLiteral("quarzel"));
}

// The last column is true exactly in the rows that expect the newer message. The text and the
// offer are compared separately, so a right message with a wrong verdict still fails.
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
    // As text, 3.4 would come after 3.30 because the character 4 follows 3. As numbers the first
    // parts are equal and 4 is less than 30, so the reply is older, whatever its later date says.
    QTest::newRow("4 is older than 30")
        << QByteArray("3.4 June 1, 2030") << false << older("3.4 June 1, 2030") << false;
    QTest::newRow("one more part")
        << QByteArray("3.30.1 January 2, 2022") << false << newer("3.30.1 January 2, 2022") << true;
    // Equal numbers leave it to the texts.
    QTest::newRow("same number, later text") << QByteArray("3.30 December 31, 2021 b") << false
                                             << newer("3.30 December 31, 2021 b") << true;
    // With 3.30 on both sides the texts decide, and they part at the last digit of the day: 30
    // sorts before 31. The date is compared as characters, not as a date.
    QTest::newRow("same number, earlier text") << QByteArray("3.30 December 30, 2021") << false
                                               << older("3.30 December 30, 2021") << false;
    // A text that is the beginning of the running one sorts before it. The row that adds a remark
    // to the running version shows the reverse.
    QTest::newRow("same number, shorter text")
        << QByteArray("3.30 December") << false << older("3.30 December") << false;
    QTest::newRow("letter case") << QByteArray("3.30 DECEMBER 31, 2021") << false << upToDate()
                                 << false;
    // Letters right after the number belong to the version.
    QTest::newRow("number glued to text")
        << QByteArray("3.31beta") << false << newer("3.31beta") << true;
    QTest::newRow("older number glued to text")
        << QByteArray("3.29rc1") << false << older("3.29rc1") << false;
    // The numbers are equal, and then the b stands against the space that follows 3.30 in the
    // running version. A letter sorts after a space, so the reply is newer. If that space were
    // skipped first, beta would sort before December and the answer would turn to older.
    QTest::newRow("same number glued to text, later by text")
        << QByteArray("3.30beta") << false << newer("3.30beta") << true;
    // However long, a version is compared whole.
    QTest::newRow("long") << "3.31 " + QByteArray(28, 'x') << false
                          << newer("3.31 " + QString(28, 'x')) << true;
    QTest::newRow("long and older")
        << "3.29 " + QByteArray(1000, 'y') << false << older("3.29 " + QString(1000, 'y')) << false;
    QTest::newRow("long, same number, later text")
        << same + QByteArray(" and a long remark about the build") << false
        << newer(running + " and a long remark about the build") << true;
    // White space around the version is not part of it.
    QTest::newRow("trailing line end") << same + "\r\n" << false << upToDate() << false;
    // The expected message is built without the line end, so trimming has to reach the text shown
    // to the user and not just the comparison.
    QTest::newRow("trailing newline, newer")
        << QByteArray("3.31 January 5, 2022\n") << false << newer("3.31 January 5, 2022") << true;
    QTest::newRow("white space around") << " \t" + same + "\n\n " << false << upToDate() << false;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + same << false << upToDate() << false;
    // Pads the reply to exactly versionBytesLimit bytes, the longest that is still accepted. Its
    // counterpart in failedRequests_data adds one more space and must fail, so the two rows
    // together fix the limit to the byte.
    QTest::newRow("up to the read limit")
        << same + QByteArray(Update::versionBytesLimit - same.size(), ' ') << false << upToDate()
        << false;
    QTest::newRow("non-ASCII text") << QByteArray("3.31 Janvier 5, 2022 \xC3\xA9t\xC3\xA9") << false
                                    << newer(QString::fromUtf8("3.31 Janvier 5, 2022 été")) << true;
    QTest::newRow("ampersand shown as is")
        << QByteArray("3.31 R&amp;D &lt;b&gt;") << false << newer("3.31 R&amp;D &lt;b&gt;") << true;
    // Anything else is not the version file.
    QTest::newRow("web page") << QByteArray("<html><body>Moved</body></html>") << false
                              << linkProblem() << false;
    QTest::newRow("less-than inside")
        << QByteArray("3.31 January <5>, 2022") << false << linkProblem() << false;
    // The part before the white space is a perfect version, so the search for a less-than sign has
    // to cover the whole reply and not stop at the first line.
    QTest::newRow("less-than after white space")
        << same + "\n\n<!-- -->" << false << linkProblem() << false;
    // The length is given because the first byte is zero, which would end the text at once if it
    // were taken as a C string. The count is 5 bytes, then 6 characters for 3.31 with its two
    // spaces, then 1 byte: 12.
    QTest::newRow("garbage bytes")
        << QByteArray("\x00\xff\xfe\x80\x81 3.31 \x01", 12) << false << linkProblem() << false;
    QTest::newRow("invalid UTF-8 after a version")
        << QByteArray("3.31 January \xff 2022") << false << linkProblem() << false;
    // A number further on does not help: the reply has to begin with one once the white space
    // around it is gone.
    QTest::newRow("no version number")
        << QByteArray("Quarzel 3.31") << false << linkProblem() << false;
    QTest::newRow("empty") << QByteArray() << false << linkProblem() << false;
    QTest::newRow("only white space") << QByteArray(" \r\n") << false << linkProblem() << false;
    QTest::newRow("two lines") << QByteArray("3.31 January 5, 2022\r\n3.32 soon") << false
                               << linkProblem() << false;
    // The same tab is accepted in front of the version, where it is trimmed as white space. Inside
    // the text it remains and spoils the reply.
    QTest::newRow("control character")
        << QByteArray("3.31 January\t5, 2022") << false << linkProblem() << false;
}

// The published version against the running one, and what the update
// window is to say.
void TestUpdate::versionReplies() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, dark);
    QFETCH(QString, expected);
    QFETCH(bool, offered);
    server->answer(versionPath, whole(reply));
    const VersionCheck result = check();
    QCOMPARE(Update::checkMessage(result, running, dark), expected);
    QCOMPARE(result.verdict == Verdict::newer, offered);
    QCOMPARE(server->requests(versionPath), 1);
    // Together with the line above this shows that the check asked for the version file once and
    // for nothing else.
    QCOMPARE(server->requests(), 1);
}

void TestUpdate::failedRequests_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("withinMs"); // how soon the check must end

    const QByteArray same = running.toUtf8();
    QTest::newRow("not found") << whole("<html>404 Not Found</html>", 404) << 5000 << 5000;
    // The body is the running version itself, so only the status code can make this check fail.
    QTest::newRow("not found, version text") << whole(same, 404) << 5000 << 5000;
    QTest::newRow("server error") << whole(same, 500) << 5000 << 5000;
    Answer silent;
    silent.kind = Body::silent;
    // The check has to end by its own timeout of 300 ms. The 3000 ms leave room for a slow machine
    // and still lie below the usual timeout of 5000.
    QTest::newRow("no answer") << silent << 300 << 3000;
    Answer cut = whole(same);
    cut.kind = Body::cutShort;
    QTest::newRow("closed mid-body") << cut << 5000 << 5000;
    Answer endless;
    endless.kind = Body::endless;
    // The timeout is twice the time allowed, so it cannot be what ends this check. Reading has to
    // stop because too much has come.
    QTest::newRow("endless body") << endless << 20000 << 10000;
    QTest::newRow("huge body") << whole(QByteArray(4 * 1024 * 1024, '3')) << 20000 << 10000;
    // The added spaces would be trimmed away and leave an up-to-date version, so nothing but the
    // byte count can refuse this reply.
    QTest::newRow("one byte over the limit")
        << whole(same + QByteArray(Update::versionBytesLimit + 1 - same.size(), ' ')) << 5000
        << 5000;
    Answer unannounced = whole(QByteArray(64 * 1024, '3'));
    // With no length in the header, the limit can be applied only to the bytes as they arrive.
    unannounced.announceLength = false;
    QTest::newRow("long body without a size") << unannounced << 5000 << 5000;
    // Whatever comes back that is not HTTP.
    QTest::newRow("garbage instead of a response") << raw(archiveBytes()) << 5000 << 5000;
    QTest::newRow("unknown protocol version")
        << raw("HTTP/9.9 banana\r\nHTTP/9.9 banana\r\n\r\n" + same) << 5000 << 5000;
    QTest::newRow("garbage after the status line")
        << raw("HTTP/1.1 200 OK\r\n" + archiveBytes()) << 5000 << 5000;
}

// A version request that fails says so, and the next check works.
void TestUpdate::failedRequests() {
    QFETCH(Answer, answer);
    QFETCH(int, timeoutMs);
    QFETCH(int, withinMs);
    Update::settings().versionTimeoutMs = timeoutMs;
    server->answer(versionPath, answer);
    QElapsedTimer clock;
    clock.start();
    const VersionCheck failed = check();
    QVERIFY2(clock.elapsed() < withinMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(Update::checkMessage(failed, running, false), connectionFailed());

    // Replaces the failing answer on the same path. The timeout set above still applies to this
    // second check.
    server->answer(versionPath, whole(running.toUtf8()));
    QCOMPARE(Update::checkMessage(check(), running, false), upToDate());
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
    QCOMPARE(Update::checkMessage(check(), running, false), expected);
    QVERIFY2(server->requests() <= mostRequests, qPrintable(QString::number(server->requests())));
}

void TestUpdate::noNetwork() {
    Update::settings().networkAvailable = [] { return false; };
    // A good newer version is waiting, so the verdict can come only from networkAvailable, and the
    // count of zero shows that it was asked before any request went out.
    server->answer(versionPath, whole("3.31 January 5, 2022"));
    QCOMPARE(check().verdict, Verdict::noConnection);
    QCOMPARE(server->requests(), 0);
}

// Outside the tests the update folder is reached over https only.
void TestUpdate::plainHttpRefused() {
    Update::settings().allowPlainHttp = false;
    server->answer(versionPath, whole("3.31 January 5, 2022"));
    server->answer(archivePath, whole(archiveBytes()));
    QCOMPARE(check().verdict, Verdict::linkProblem);
    Watched watched;
    start(watched);
    // The same refusal is named differently by the two halves of the unit: the check calls it a
    // link problem, the download a network failure.
    QCOMPARE(watched.failure(), Failure::network);
    QCOMPARE(server->requests(), 0);
    QCOMPARE(filesIn(desktop->path()), QStringList());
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
    // Concerns the serving side only, which asks its clients for no certificate. The client still
    // verifies the server, and that is what the rows of this test differ in.
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);
    HttpServer secure(&serving);
    QVERIFY(secure.listening());

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    // The default configuration is shared by the whole process. The guard puts it back even when a
    // comparison below fails and returns early, so that later tests do not trust the test
    // certificate.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    if (trusted) {
        QSslConfiguration trusting = usual;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    Update::settings().allowPlainHttp = false;
    folder = secure.url("/classes/programs/").toString();
    // The plain server offers a newer version as well. If the redirect were followed, the message
    // would be the newer one and the row would fail, so the refusal cannot be mistaken for a
    // missing file.
    server->answer(versionPath, whole("3.31 January 5, 2022"));
    if (toPlainHttp)
        secure.answer(versionPath, redirect(server->url(versionPath).toEncoded()));
    else
        secure.answer(versionPath, whole("3.31 January 5, 2022"));

    QCOMPARE(Update::checkMessage(check(), running, false), expected);
    // An unknown certificate ends the connection during the handshake, before any HTTP request is
    // sent. In the redirect row the one request is the one answered with the redirect.
    QCOMPARE(secure.requests(), trusted ? 1 : 0);
    QCOMPARE(server->requests(), 0);
}

void TestUpdate::download_data() {
    QTest::addColumn<bool>("announced");
    QTest::newRow("size announced") << true;
    QTest::newRow("no size announced") << false;
}

// The archive arrives on the desktop under its name, and the progress
// follows the download.
void TestUpdate::download() {
    QFETCH(bool, announced);
    const QByteArray archive = archiveBytes();
    // The held answer sends half of the archive and keeps the rest until release is called, which
    // gives the checks in between a fixed point to look at.
    server->answer(archivePath, held(archive, announced));
    Watched watched;
    start(watched);
    QVERIFY(watched.download.running());

    // Half the archive has come.
    QTRY_COMPARE(watched.received(), archive.size() / 2);
    QCOMPARE(watched.total(), announced ? archive.size() : -1);
    // Meanwhile nothing shows on the desktop under the archive's name.
    expectOnlyPart(desktop->path());

    server->release();
    QTRY_VERIFY(watched.ended());
    const QString saved = desktop->filePath("quarzel.zip");
    QCOMPARE(watched.failure(), Failure::none);
    QCOMPARE(watched.saved.size(), 1);
    QCOMPARE(watched.saved.first().first().toString(), saved);
    QVERIFY(!watched.download.running());
    QCOMPARE(filesIn(desktop->path()), QStringList{"quarzel.zip"});
    QCOMPARE(contentOf(saved), archive);
    QCOMPARE(server->requests(archivePath), 1);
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
    // Nothing releases the second half in this test, so the download timeout has to end it.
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

// A failed download leaves nothing on the desktop, says why, and can be
// tried again.
void TestUpdate::downloadFails() {
    QFETCH(Answer, archive);
    QFETCH(bool, noDesktop);
    QFETCH(QString, expected);
    // Short enough for the stalled row to fail well within the five seconds that QTRY_VERIFY waits
    // by default.
    Update::settings().downloadTimeoutMs = 500;
    Update::settings().archiveLimit = downloadLimit;
    // A folder that is never created inside the temporary one, so the desktop itself can still be
    // checked for leftovers.
    if (noDesktop) Update::settings().desktopFolder = desktop->filePath("missing");
    server->answer(archivePath, archive);
    Watched watched;
    start(watched);
    QTRY_VERIFY(watched.ended());
    QVERIFY(watched.saved.isEmpty());
    // The comparison adds 1 for a refused start, so a failure has to be reported in exactly one
    // way: returned by start or signalled once, never both.
    QCOMPARE(watched.failed.size() + (watched.refused != Failure::none), 1);
    QCOMPARE(Update::downloadFailedMessage(watched.failure()), expected);
    QVERIFY(!watched.download.running());
    QCOMPARE(filesIn(desktop->path()), QStringList());
    if (archive.kind == Body::raw) {
        // No response at all: the connection asks again, but only a few times.
        const int asked = server->requests(archivePath);
        QVERIFY2(asked >= 1 && asked <= 4, qPrintable(QString::number(asked)));
    } else {
        // Without a desktop folder the download is given up before the server is asked. A redirect
        // counts once here, since its target is another path.
        QCOMPARE(server->requests(archivePath), noDesktop ? 0 : 1);
    }

    // The second try is an ordinary download, with an ordinary timeout: the
    // connection may still be busy with what the first one left behind.
    Update::settings().desktopFolder = desktop->path();
    Update::settings().downloadTimeoutMs = 5000;
    server->answer(archivePath, whole(archiveBytes()));
    start(watched);
    // Waits for the saved signal and not for ended, which is already true if the first try was
    // signalled as failed. No saved signal came from that try, so the count goes from 0 to 1.
    QTRY_COMPARE(watched.saved.size(), 1);
    QCOMPARE(filesIn(desktop->path()), QStringList{"quarzel.zip"});
    QCOMPARE(contentOf(desktop->filePath("quarzel.zip")), archiveBytes());
}

void TestUpdate::existingFilesKept_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("saved");

    QTest::newRow("archive there") << QStringList{"quarzel.zip"} << "quarzel (2).zip";
    QTest::newRow("two there") << QStringList{"quarzel.zip", "quarzel (2).zip"}
                               << "quarzel (3).zip";
    // The lowest free number is taken, not the one after the highest: 2 is free although 3 is in
    // use.
    QTest::newRow("gap") << QStringList{"quarzel.zip", "quarzel (3).zip"} << "quarzel (2).zip";
    QTest::newRow("only a later one") << QStringList{"quarzel (2).zip"} << "quarzel.zip";
    // The slash at the end tells the test to make a folder instead of a file. A folder occupies
    // the name just as a file does.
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
            // The folder is not added to expectedFiles, because the list it is compared with holds
            // files only.
            QVERIFY(QDir(desktop->path()).mkdir(name.chopped(1)));
            continue;
        }
        QFile file(desktop->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each file gets its own name as content, so a file overwritten or exchanged for another
        // shows up in the last loop.
        file.write("kept: " + name.toUtf8());
        expectedFiles << name;
    }
    // Puts the names in the order of the listing they are compared with. The saved name was
    // entered first, though it may sort later: quarzel (2).zip comes before quarzel.zip, as a
    // space sorts before a point.
    expectedFiles.sort();

    server->answer(archivePath, whole(archiveBytes()));
    Watched watched;
    start(watched);
    QTRY_VERIFY(watched.ended());
    QCOMPARE(watched.saved.size(), 1);
    QCOMPARE(watched.saved.first().first().toString(), desktop->filePath(saved));
    QCOMPARE(filesIn(desktop->path()), expectedFiles);
    QCOMPARE(contentOf(desktop->filePath(saved)), archiveBytes());
    for (const QString& name : existing)
        if (!name.endsWith('/'))
            QCOMPARE(contentOf(desktop->filePath(name)), "kept: " + name.toUtf8());
}

// Starting again while the archive comes starts nothing more.
void TestUpdate::oneDownloadAtATime() {
    const QByteArray archive = archiveBytes();
    server->answer(archivePath, held(archive, true));
    Watched watched;
    start(watched);
    QTRY_COMPARE(watched.received(), archive.size() / 2);
    start(watched);
    QVERIFY(!watched.ended());
    // Keeps the event loop running for a moment, so that a second request, if one had been
    // started, would reach the server and be counted.
    QTest::qWait(100);
    QCOMPARE(server->requests(archivePath), 1);
    expectOnlyPart(desktop->path());

    server->release();
    QTRY_VERIFY(watched.ended());
    QCOMPARE(watched.saved.size(), 1);
    QCOMPARE(filesIn(desktop->path()), QStringList{"quarzel.zip"});
    QCOMPARE(contentOf(desktop->filePath("quarzel.zip")), archive);
}

void TestUpdate::abandonedDownload_data() {
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("stopped") << false;
    QTest::newRow("destroyed") << true;
}

// A download stopped, or gone with its owner, takes its partial file with it,
// and whatever still arrives is not saved.
void TestUpdate::abandonedDownload() {
    QFETCH(bool, destroyed);
    server->answer(archivePath, held(archiveBytes(), true));
    // Held by pointer so that the destroyed row can end its life in the middle of the download.
    auto watched = std::make_unique<Watched>();
    start(*watched);
    QTRY_COMPARE(watched->received(), archiveBytes().size() / 2);
    expectOnlyPart(desktop->path());

    if (destroyed)
        watched.reset();
    else
        watched->download.stop();
    // Checked before the event loop runs again: the partial file has to be gone when stop or the
    // destructor returns, not at some later event.
    QCOMPARE(filesIn(desktop->path()), QStringList());
    server->release();
    // Gives the released half time to arrive and be handled. Without this wait the next check
    // would only repeat the one above.
    QTest::qWait(200);
    QCOMPARE(filesIn(desktop->path()), QStringList());
    if (watched) {
        // Stopping is neither a success nor a failure, so no signal of either kind may have come.
        QVERIFY(!watched->ended());
        QVERIFY(!watched->download.running());
    }
}

// Runs the tests under a QCoreApplication, which supplies the event loop that the network and the
// waiting macros need, without requiring a display.
QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
