// SIGTERM and SIGINT are a quit request like File → Quit: a save under way
// ends as Cancel ends it or runs to its end, and the folder it writes to holds
// the old file or the new one, never a temporary file beside it.
#include "app/app.h"
#include "elemententry.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "model/diagramfile.h"
#include "questions.h"
#include "session/document.h"
#include "session/session.h"
#include "windows/savebusy.h"
#include "windows/window1.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

using namespace Module1;

namespace {

Window1& window() {
    return mainWindow();
}

const QByteArray oldContents("the earlier file");

// Sends a signal to the program the moment a save puts a file of its own in
// the folder: the temporary file it renames over the old one as it ends.
class SignalOnNewFile {
  public:
    SignalOnNewFile(const QString& folder, int signalNumber) {
        watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE);
        watcher = std::thread([this, signalNumber] {
            pollfd ready{watch, POLLIN, 0};
            while (!stop) {
                if (::poll(&ready, 1, 10) <= 0) continue;
                ::kill(::getpid(), signalNumber);
                sent = true;
                return;
            }
        });
    }
    ~SignalOnNewFile() {
        stop = true;
        watcher.join();
        ::close(watch);
    }
    SignalOnNewFile(const SignalOnNewFile&) = delete;
    SignalOnNewFile& operator=(const SignalOnNewFile&) = delete;

    std::atomic<bool> sent = false;

  private:
    int watch = -1;
    std::atomic<bool> stop = false;
    std::thread watcher;
};

// Notes that the main window is asked to close, and keeps it open: a test
// cannot let the program quit.
class CloseWatch : public QObject {
  public:
    CloseWatch() { window().installEventFilter(this); }
    ~CloseWatch() override { window().removeEventFilter(this); }
    CloseWatch(const CloseWatch&) = delete;
    CloseWatch& operator=(const CloseWatch&) = delete;

    bool asked = false;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver != &window() || event->type() != QEvent::Close) return false;
        asked = true;
        event->ignore();
        return true;
    }
};

// Whether the file is whole: the old one untouched, or a new one complete.
bool isWhole(const QString& name, const QByteArray& contents) {
    if (contents == oldContents) return true;
    if (name.endsWith(".png")) return !QImage::fromData(contents, "PNG").isNull();
    if (name.endsWith(".svg")) return contents.trimmed().endsWith("</svg>");
    if (name.endsWith(".pdf")) return contents.startsWith("%PDF") && contents.contains("%%EOF");
    DiagramFileRefusal why;
    return readDiagramFile(contents, &why).has_value();
}

} // namespace

class TestQuitSignals : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void signalDuringASave_data();
    void signalDuringASave();
    void signalWithoutASaveCloses();
};

void TestQuitSignals::init() {
    window().session().forgetFile();
    window().document().setDiagram(Diagram{});
    QVERIFY(mainWindow().session().openFromTables(62)); // Pnma: many elements to draw
    Preferences preferences = window().preferences();
    preferences.ipf = 4;
    window().setPreferences(preferences);
    SaveBusy::showAfter = 0;
}

void TestQuitSignals::cleanup() {
    SaveBusy::showAfter = 500;
}

// When the signal comes: while the pictures are drawn, while the file dialog
// is open, or as the file is renamed into place.
void TestQuitSignals::signalDuringASave_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("mayReplace");

    QTest::newRow("SIGTERM while drawing") << "FileSavePlot" << 0 << "keep.png"
                                           << "drawing" << SIGTERM << false;
    QTest::newRow("SIGINT while drawing") << "FileSavePlot" << 0 << "keep.png"
                                          << "drawing" << SIGINT << false;
    QTest::newRow("SIGTERM in the file dialog") << "FileSavePlot" << 0 << "keep.png"
                                                << "dialog" << SIGTERM << false;
    QTest::newRow("SIGTERM at the rename, PNG") << "FileSavePlot" << 0 << "keep.png"
                                                << "rename" << SIGTERM << true;
    QTest::newRow("SIGTERM at the rename, SVG") << "FileSavePlot" << 1 << "keep.svg"
                                                << "rename" << SIGTERM << true;
    QTest::newRow("SIGINT at the rename, PDF") << "FileSavePlot" << 2 << "keep.pdf"
                                               << "rename" << SIGINT << true;
    QTest::newRow("SIGTERM at the rename, diagram file")
        << "FileSaveDiagramAs" << 0 << "keep.quarzel"
        << "rename" << SIGTERM << true;
}

void TestQuitSignals::signalDuringASave() {
    QFETCH(QString, item);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, when);
    QFETCH(int, signalNumber);
    QFETCH(bool, mayReplace);

    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldContents);
    }
    const Diagram before = window().document().diagram();
    const CloseWatch closing;
    {
        std::unique_ptr<SignalOnNewFile> atRename;
        if (when == "rename")
            atRename = std::make_unique<SignalOnNewFile>(folder.path(), signalNumber);
        const auto raiseSignal = [signalNumber](QDialog*) { std::raise(signalNumber); };
        const ModalScript script({when == "dialog" ? ModalScript::Step(raiseSignal)
                                                   : ModalScript::saveAsType(type, path)});
        // The file dialog asks whether to replace the file.
        const Answer replace(QStringLiteral("&Yes"));
        // The first events the drawing lets through.
        if (when == "drawing") QTimer::singleShot(0, [signalNumber] { std::raise(signalNumber); });
        triggerItem(item);
        QTRY_VERIFY(closing.asked);
        QVERIFY(!QApplication::activeModalWidget());
        if (atRename) QVERIFY(atRename->sent);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray contents = saved.readAll();
    if (mayReplace)
        QVERIFY(isWhole(name, contents));
    else
        QCOMPARE(contents, oldContents);
    QVERIFY(window().document().diagram() == before);
}

void TestQuitSignals::signalWithoutASaveCloses() {
    const CloseWatch closing;
    std::raise(SIGTERM);
    QTRY_VERIFY(closing.asked);
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestQuitSignals test;
    // The test's own crash handler would take the signals from the program.
    QStringList arguments = QCoreApplication::arguments();
    arguments << QStringLiteral("-nocrashhandler");
    return QTest::qExec(&test, arguments);
}

#include "tst_quitsignals.moc"
