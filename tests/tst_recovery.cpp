// Unsaved work survives a crash and a logout: while there is work to lose the
// program keeps a recovery copy, and the next start offers it back. The
// programs that die are this test run again as a child, in a data folder of
// the test's own.
#include "app/app.h"
#include "mainwindow.h"
#include "model/diagramfile.h"
#include "model/element.h"
#include "questions.h"
#include "session/document.h"
#include "session/recoverycopy.h"
#include "windows/window1.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <unistd.h>

using namespace Module1;

namespace {

Window1& window() {
    return mainWindow();
}

void enter(const char* entry) {
    QCOMPARE(window().document().add(*Element::parse(entry)), Fit::ok);
}

// The copy as it stands once the writer has had its chance.
std::optional<DiagramFile> copyOnDisk() {
    QElapsedTimer clock;
    clock.start();
    while (!RecoveryCopy::left() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    const auto left = RecoveryCopy::left();
    return left ? readDiagramFile(*left) : std::nullopt;
}

// A program with unsaved work, killed as SIGKILL kills: nothing of it runs
// after the signal.
int killedWithWork(App& app) {
    app.keepRecoveryCopy();
    enter("s2001");
    enter("i0000");
    if (!copyOnDisk()) return 2;
    ::kill(::getpid(), SIGKILL);
    return 3;
}

// A program whose changed file asks "Save changes?" on SIGTERM, and which a
// second SIGTERM reaches while the question is open, as a logout does.
int loggedOutWhileAsking(App& app, const QString& fileName) {
    app.keepRecoveryCopy();
    if (!window().session().openFile(fileName)) return 2;
    enter("m21");
    QTimer::singleShot(200, [] { ::kill(::getpid(), SIGTERM); });
    QTimer::singleShot(1200, [] { ::kill(::getpid(), SIGTERM); });
    // Should the second signal not end it, the program gives up by itself.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(4); });
    return QApplication::exec();
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void copyFollowsUnsavedWork();
    void restoredAfterSigkill_data();
    void restoredAfterSigkill();
    void secondSigtermKeepsTheWork();

  private:
    QTemporaryDir data;
    QProcessEnvironment childEnvironment() const;
    int runChild(const QStringList& arguments, QProcess::ExitStatus* status = nullptr);
};

void TestRecovery::initTestCase() {
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
}

void TestRecovery::init() {
    QFile::remove(RecoveryCopy::path());
}

QProcessEnvironment TestRecovery::childEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

int TestRecovery::runChild(const QStringList& arguments, QProcess::ExitStatus* status) {
    QProcess child;
    child.setProcessEnvironment(childEnvironment());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{"--child"} + arguments);
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    if (status) *status = child.exitStatus();
    return child.exitCode();
}

// Work never saved is copied; once saved, nothing is left to lose and the
// copy goes; a change to the saved file brings it back.
void TestRecovery::copyFollowsUnsavedWork() {
    enter("m21");
    const auto copied = copyOnDisk();
    QVERIFY(copied);
    QCOMPARE(copied->diagram.entries(), (std::vector<std::string>{"m21"}));
    const QString saved = data.filePath(QStringLiteral("saved.quarzel"));
    QVERIFY(window().session().save(saved));
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(RecoveryCopy::path()), 3000);
    enter("m30");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(RecoveryCopy::path()), 3000);
    QCOMPARE(copyOnDisk()->diagram.entries(), (std::vector<std::string>{"m21", "m30"}));
    window().session().forgetFile();
    window().document().startOver();
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(RecoveryCopy::path()), 3000);
}

void TestRecovery::restoredAfterSigkill_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("restore") << "Restore";
    QTest::newRow("discard") << "Discard";
}

// The next start offers the work a SIGKILL cut off: Restore brings the
// diagram back exactly, Discard lets it go.
void TestRecovery::restoredAfterSigkill() {
    QFETCH(QString, answer);
    QProcess::ExitStatus status = QProcess::NormalExit;
    runChild({QStringLiteral("killed")}, &status);
    QCOMPARE(status, QProcess::CrashExit);
    const auto left = copyOnDisk();
    QVERIFY(left);
    {
        const Answer given(answer);
        QCOMPARE(static_cast<App*>(qApp)->offerRecovery(), answer == QLatin1String("Restore"));
        QVERIFY(given.question().asked);
        QCOMPARE(given.question().buttons, (QStringList{"Restore", "Discard"}));
    }
    if (answer == QLatin1String("Restore")) {
        QVERIFY(window().document().diagram() == left->diagram);
        QVERIFY(window().session().fileName().isEmpty());
    } else {
        QVERIFY(!QFile::exists(RecoveryCopy::path()));
    }
    window().session().forgetFile();
    window().document().startOver();
}

// A logout sends SIGTERM and, when the program waits on a question, SIGTERM
// again: the second ends it, with the changes kept in the copy.
void TestRecovery::secondSigtermKeepsTheWork() {
    const QString fileName = data.filePath(QStringLiteral("work.quarzel"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    DiagramFile saved;
    saved.diagram = *Diagram::make(CrystalSystem::orthorhombic, {0.1f, 0.1f, 0.1f}, {"g112"});
    file.write(diagramFileText(saved));
    file.close();
    QProcess::ExitStatus status = QProcess::CrashExit;
    QCOMPARE(runChild({QStringLiteral("logout"), fileName}, &status), 0);
    QCOMPARE(status, QProcess::NormalExit);
    const auto left = copyOnDisk();
    QVERIFY(left);
    QCOMPARE(left->diagram.entries(), (std::vector<std::string>{"g112", "m21"}));
}

int main(int argc, char** argv) {
    const bool child = argc > 2 && qstrcmp(argv[1], "--child") == 0;
    App app(argc, argv);
    app.opening();
    if (child) {
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.at(2) == QLatin1String("killed")) return killedWithWork(app);
        return loggedOutWhileAsking(app, arguments.value(3));
    }
    app.keepRecoveryCopy();
    TestRecovery test;
    return QTest::qExec(&test, 1, argv);
}

#include "tst_recovery.moc"
