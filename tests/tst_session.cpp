// The session's flows without a window: files and their unsaved state, the
// questions asked before work is let go, the Tables, exercises and the
// group's analysis.
#include "model/crystalsystem.h"
#include "model/diagramfile.h"
#include "model/element.h"
#include "model/placementtask.h"
#include "model/spacegrouptype.h"
#include "scriptedquestions.h"
#include "session/exercisepanel.h"
#include "session/session.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Module1;
using Q = Questions::Question;
using A = Questions::Answer;

namespace {

// The parsed result is dereferenced without a check, so the text must be a valid element; the
// tests pass only fixed literals and row data through here.
Element entry(const char* text) {
    return *Element::parse(text);
}

// Returns the same empty array for a file that cannot be opened as for one that is empty, so a
// comparison with the session's text cannot tell the two apart.
QByteArray fileBytes(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace

// Each test acts on one session and reads the outcome from the session itself, from the files in a
// temporary folder and from what the script recorded. The answers are queued in the script before
// the call that may ask, as no one is there to answer.
class TestSession : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // The session gets only a raw pointer to the script, which stays owned by the field below.
    std::unique_ptr<Session> session;
    std::unique_ptr<ScriptedQuestions> script;

    QString path(const char* name) const { return folder->filePath(QLatin1String(name)); }
    // A session whose diagram holds one mirror and was saved as `name`.
    void savedWithMirror(const char* name) {
        // QCOMPARE and QVERIFY return only from the function they stand in. After a failure here
        // the calling test still goes on.
        QCOMPARE(session->document().add(entry("m10")), Fit::ok);
        QVERIFY(session->save(path(name)));
    }

  private slots:
    // Qt Test runs this before every test function and again before every data row, so no row sees
    // the diagram, file or answers of another.
    void init();
    void oneChangeSignalPerChange();
    void unsavedStateFollowsTheDocument();
    void savingAndOpeningKeepTheDiagram_data();
    void savingAndOpeningKeepTheDiagram();
    void refusedFilesLeaveTheDiagram_data();
    void refusedFilesLeaveTheDiagram();
    void aFailedSaveSaysWhyAndKeepsTheFile();
    void changesAreAskedAbout_data();
    void changesAreAskedAbout();
    void quittingAsksAboutEntriesNeverSaved_data();
    void quittingAsksAboutEntriesNeverSaved();
    void nothingIsReplacedWhileAnElementIsEntered();
    void newDiagramAsksAndEndsTheExercise();
    void aNewSystemAsksOnceOperationsWereAdded_data();
    void aNewSystemAsksOnceOperationsWereAdded();
    void tablesOpenTheirGroupsAndEndTheExercise();
    void exercisesStartFromTheDefaultStart();
    void placementStartsInTheGeneralPosition();
    void analysisFollowsTheOperations();
};

// The old session is replaced while its old script still exists, and the new session gets its
// script only once that has been made. Swapping the two would leave the old session for a moment
// with a pointer to a deleted script.
void TestSession::init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    session = std::make_unique<Session>();
    script = std::make_unique<ScriptedQuestions>();
    session->setQuestions(script.get());
}

// The spy is made after the system is switched, so that the switch is not counted. The count then
// goes from 0 to 1 with the accepted element, stays at 1 through the refused one and reaches 2
// with the save.
void TestSession::oneChangeSignalPerChange() {
    session->switchSystem(CrystalSystem::monoclinic);
    QSignalSpy changed(session.get(), &Session::changed);
    QCOMPARE(session->document().add(entry("m21")), Fit::ok);
    QCOMPARE(changed.count(), 1);
    // A refused element changes nothing and says nothing.
    QCOMPARE(session->document().add(entry("m10")), Fit::notInSystem);
    QCOMPARE(changed.count(), 1);
    QVERIFY(session->save(path("one.quarzel")));
    QCOMPARE(changed.count(), 2); // the file's name and saved state
}

// Two states are followed side by side: unsavedChanges tells whether the diagram differs from its
// file and is false without a file, while unsavedWork holds the text that would be lost, file or
// no file.
void TestSession::unsavedStateFollowsTheDocument() {
    QVERIFY(!session->unsavedChanges());
    QVERIFY(!session->unsavedWork()); // nothing entered, nothing to lose
    QCOMPARE(session->document().add(entry("m10")), Fit::ok);
    QVERIFY(!session->unsavedChanges()); // no file to differ from
    QCOMPARE(session->unsavedWork(), std::optional<QByteArray>(session->fileText()));
    QVERIFY(session->save(path("work.quarzel")));
    QVERIFY(!session->unsavedChanges());
    QVERIFY(!session->unsavedWork());

    DisplayOptions display = session->document().display();
    // Display options are part of what is saved, so changing one makes the session differ from its
    // file though no element was touched.
    display.eqpos = 1;
    session->document().setDisplay(display);
    QVERIFY(session->unsavedChanges());
    QVERIFY(session->unsavedWork());
    QVERIFY(session->save(session->fileName()));
    QVERIFY(!session->unsavedChanges());

    QCOMPARE(session->document().moveStart({0.2f, 0.1f, 0.1f}), Fit::ok);
    QVERIFY(session->unsavedChanges());
    // The move of the start was unsaved a line earlier. Without a file there is nothing to differ
    // from, so unsavedChanges turns false, but the entries still count as unsaved work.
    session->forgetFile();
    QVERIFY(!session->unsavedChanges());
    QVERIFY(session->fileName().isEmpty());
    QVERIFY(session->unsavedWork()); // entries never saved
}

void TestSession::savingAndOpeningKeepTheDiagram_data() {
    QTest::addColumn<CrystalSystem>("system");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("orthorhombic") << CrystalSystem::orthorhombic << QStringList{"g213", "s3110"};
    QTest::newRow("triclinic") << CrystalSystem::triclinic << QStringList{"i0111", "i0000"};
}

void TestSession::savingAndOpeningKeepTheDiagram() {
    QFETCH(CrystalSystem, system);
    QFETCH(QStringList, entries);
    session->switchSystem(system);
    // The entries go in one by one in the row's order, and each must fit the system switched to
    // above.
    for (const QString& text : entries)
        QCOMPARE(session->document().add(entry(text.toLatin1().constData())), Fit::ok);
    const Diagram saved = session->diagram();
    QVERIFY(session->save(path("kept.quarzel")));
    // The bytes on disk are exactly what fileText gives, which lets later tests compare a file
    // with the session to see whether it was saved.
    QCOMPARE(fileBytes(path("kept.quarzel")), session->fileText());

    // A second session does the opening, so the diagram it shows can only have come from the file.
    Session other;
    ScriptedQuestions quiet;
    other.setQuestions(&quiet);
    QSignalSpy exercise(&other, &Session::exerciseShown);
    QVERIFY(other.openFile(path("kept.quarzel")));
    QVERIFY(other.diagram() == saved);
    QCOMPARE(other.fileName(), QFileInfo(path("kept.quarzel")).absoluteFilePath());
    QVERIFY(!other.unsavedChanges());
    // The file was saved without an exercise, so opening it must not announce one.
    QCOMPARE(exercise.count(), 0);
    QVERIFY(quiet.asked.isEmpty());
}

// The second column is a piece of the message expected, not the whole of it.
void TestSession::refusedFilesLeaveTheDiagram_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    QTest::newRow("not JSON") << QByteArray("hello") << QString();
    QTest::newRow("unknown key")
        << QByteArray(R"({"format": "quarzel-diagram", "version": 1, "colour": 1})")
        << QStringLiteral("colour");
    // This file is made by the program's own writer from a complete diagram of No. 62, so only the
    // letter z of its placement can be the reason for the refusal.
    QTest::newRow("placement without its position")
        << diagramFileText({*Diagram::make(systemOfType(62), Diagram{}.start(), tablesEntries(62)),
                            DisplayOptions{}, 0, PlacementTask{62, 'z', true}})
        << QStringLiteral("position z that No. 62 does not have");
}

void TestSession::refusedFilesLeaveTheDiagram() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QFile file(path("bad.quarzel"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The diagram gets an element first, so that a refused file has something it could wrongly
    // replace, and the spy is made afterwards so as not to count this change.
    QCOMPARE(session->document().add(entry("m10")), Fit::ok);
    const Diagram before = session->diagram();
    QSignalSpy changed(session.get(), &Session::changed);

    QVERIFY(!session->openFile(path("bad.quarzel"), true));
    QVERIFY(session->diagram() == before);
    QCOMPARE(changed.count(), 0);
    QVERIFY(script->asked.isEmpty()); // refused before anything is asked
    QCOMPARE(script->told.size(), 1);
    QCOMPARE(script->told[0].failure, Questions::Failure::notOpened);
    QVERIFY2(script->told[0].problem.contains(problem), qPrintable(script->told[0].problem));
    QVERIFY(!script->told[0].problem.isEmpty());
}

// The save fails because its folder does not exist. The session must then still name the first
// file and still count the second mirror as unsaved, or the next save would go to the wrong place
// or be skipped.
void TestSession::aFailedSaveSaysWhyAndKeepsTheFile() {
    savedWithMirror("first.quarzel");
    const QString first = session->fileName();
    QCOMPARE(session->document().add(entry("m20")), Fit::ok);
    QVERIFY(!session->save(path("no/such/folder/x.quarzel")));
    QCOMPARE(script->told.size(), 1);
    QCOMPARE(script->told[0].failure, Questions::Failure::notSaved);
    QVERIFY(!script->told[0].problem.isEmpty());
    QCOMPARE(session->fileName(), first);
    QVERIFY(session->unsavedChanges());
}

// Settled means the caller may go on, whether the changes were saved or dropped; kept means it
// must stop. That is why Save and Discard share a result and differ only in the last column.
void TestSession::changesAreAskedAbout_data() {
    QTest::addColumn<A>("answer");
    QTest::addColumn<Session::Changes>("result");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save") << A::yes << Session::Changes::settled << true;
    QTest::newRow("Discard") << A::no << Session::Changes::settled << false;
    QTest::newRow("Cancel") << A::cancel << Session::Changes::kept << false;
}

// The question is called for three times: without a file, with a file just saved and with a file
// that lacks the second mirror. Only the last may reach the script.
void TestSession::changesAreAskedAbout() {
    QFETCH(A, answer);
    QFETCH(Session::Changes, result);
    QFETCH(bool, saved);
    QCOMPARE(session->askAboutChanges(), Session::Changes::none); // no file
    savedWithMirror("asked.quarzel");
    QCOMPARE(session->askAboutChanges(), Session::Changes::none); // nothing changed
    QVERIFY(script->asked.isEmpty());

    QCOMPARE(session->document().add(entry("m20")), Fit::ok);
    script->answers = {answer};
    QCOMPARE(session->askAboutChanges(), result);
    QCOMPARE(script->questions(), QList<Q>{Q::saveChanges});
    QCOMPARE(script->asked[0].fileName, session->fileName());
    // After Save the file matches the session. After Discard or Cancel it still holds the one
    // mirror while the session has two, since asking does not itself undo anything.
    QCOMPARE(fileBytes(path("asked.quarzel")) == session->fileText(), saved);
    QCOMPARE(session->unsavedChanges(), !saved);
}

void TestSession::quittingAsksAboutEntriesNeverSaved_data() {
    QTest::addColumn<A>("answer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Session::Changes>("result");
    QTest::newRow("Save, named") << A::yes << QStringLiteral("quit.quarzel")
                                 << Session::Changes::settled;
    QTest::newRow("Save, name cancelled") << A::yes << QString() << Session::Changes::kept;
    QTest::newRow("Discard") << A::no << QString() << Session::Changes::settled;
    QTest::newRow("Cancel") << A::cancel << QString() << Session::Changes::kept;
}

// Here the diagram has no file at all, the case askAboutChanges answers with none. Quitting has to
// ask all the same, because the entries would be lost.
void TestSession::quittingAsksAboutEntriesNeverSaved() {
    QFETCH(A, answer);
    QFETCH(QString, name);
    QFETCH(Session::Changes, result);
    QCOMPARE(session->askBeforeQuitting(), Session::Changes::none); // nothing entered
    QCOMPARE(session->document().add(entry("m10")), Fit::ok);
    script->answers = {answer};
    // An empty name is passed on as it is, to stand for a cancelled name dialog; joined to the
    // folder it would become a path.
    script->saveNames = {name.isEmpty() ? QString() : folder->filePath(name)};
    QCOMPARE(session->askBeforeQuitting(), result);
    QCOMPARE(script->questions(), QList<Q>{Q::saveBeforeQuitting});
    // The name is asked for only after Save. Cancelling it counts as not settled, so the program
    // stays open and no file appears.
    QCOMPARE(script->namesAsked, answer == A::yes ? 1 : 0);
    QCOMPARE(QFile::exists(folder->filePath(QStringLiteral("quit.quarzel"))), !name.isEmpty());
}

// Two yes answers lie ready, so a refusal cannot come from a cancelled question. The list of
// questions stays empty, which shows that the element being entered stops all three calls before
// they ask.
void TestSession::nothingIsReplacedWhileAnElementIsEntered() {
    QCOMPARE(session->document().add(entry("m10")), Fit::ok);
    script->entering = true;
    script->answers = {A::yes, A::yes};
    QVERIFY(!session->mayReplaceDiagram());
    QVERIFY(!session->openFromTables(62));
    session->startNew();
    QCOMPARE(session->diagram().nc, Integer(1));
    QVERIFY(script->asked.isEmpty());
}

void TestSession::newDiagramAsksAndEndsTheExercise() {
    QVERIFY(session->startExercise(62));
    QCOMPARE(session->document().add(entry("m20")), Fit::ok);
    script->answers = {A::cancel};
    // startNew returns nothing, so its effect is read from the diagram: the one element is still
    // there after Cancel and gone after yes.
    session->startNew();
    QCOMPARE(session->diagram().nc, Integer(1));
    QVERIFY(!session->exerciseOver());

    script->answers = {A::yes};
    session->startNew();
    QCOMPARE(session->diagram().nc, Integer(0));
    QVERIFY(session->exerciseOver());
    // The script keeps the questions of both calls, so the list holds two: the cancelled one and
    // the accepted one.
    QCOMPARE(script->questions(), (QList<Q>{Q::startOver, Q::startOver}));
    QCOMPARE(exercisePanelText(*session),
             QStringLiteral("The exercise is over. Choose another from the Symmetry menu."));
}

void TestSession::aNewSystemAsksOnceOperationsWereAdded_data() {
    QTest::addColumn<QString>("entered");
    QTest::addColumn<A>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("switched");
    // The answer waiting here is Cancel, yet the system is switched: with nothing entered the
    // question must not be asked, and the row would fail if it were.
    QTest::newRow("empty") << QString() << A::cancel << false << true;
    QTest::newRow("a mirror, Erase") << QStringLiteral("m20") << A::yes << true << true;
    QTest::newRow("a mirror, Cancel") << QStringLiteral("m20") << A::cancel << true << false;
}

void TestSession::aNewSystemAsksOnceOperationsWereAdded() {
    QFETCH(QString, entered);
    QFETCH(A, answer);
    QFETCH(bool, asked);
    QFETCH(bool, switched);
    if (!entered.isEmpty())
        QCOMPARE(session->document().add(entry(entered.toLatin1().constData())), Fit::ok);
    script->answers = {answer};
    session->switchSystem(CrystalSystem::monoclinic);
    QCOMPARE(script->questions(), asked ? QList<Q>{Q::changeSystem} : QList<Q>{});
    QCOMPARE(session->diagram().monoclinic(), switched);
    // Switching erases what was entered: the count is 0 after a switch, and the mirror is still
    // counted as 1 when the switch was cancelled.
    QCOMPARE(session->diagram().nc, Integer(switched ? 0 : 1));
}

void TestSession::tablesOpenTheirGroupsAndEndTheExercise() {
    QVERIFY(session->startExercise(19));
    savedWithMirror("tables.quarzel");
    script->answers = {A::no}; // discard the file's changes
    // This change after the save is what gives the session something to ask about when the Tables'
    // group is opened.
    QCOMPARE(session->document().add(entry("m30")), Fit::ok);
    QVERIFY(session->openFromTables(62));
    QCOMPARE(session->analysis().sites.type.number, 62);
    QCOMPARE(session->diagram().entries(), tablesEntries(62));
    // The group from the Tables does not belong to the file that was open before, so that file's
    // name is dropped.
    QVERIFY(session->fileName().isEmpty());
    QVERIFY(session->exerciseOver());
    QVERIFY(session->document().exercise().openedFromTables);
    QCOMPARE(exercisePanelText(*session),
             QStringLiteral("The exercise ended: the diagram was opened from the Tables"));

    // Another of the Tables' settings, named by the library's number.
    int hall = 0;
    // The loop does not stop at the first match, so the last buildable setting of No. 62 is the
    // one used. A hall of 0 means that none was found.
    for (const TablesSetting& setting : tablesSettings())
        if (setting.number == 62 && setting.unbuildable.empty()) hall = setting.hall;
    QVERIFY(hall != 0);
    // A yes lies ready in case this second opening asks; the test does not check whether it does.
    script->answers = {A::yes};
    QVERIFY(session->openFromTables(62, hall));
    QCOMPARE(session->diagram().entries(), settingEntries(hall));
    QCOMPARE(session->analysis().sites.type.number, 62);
}

// The start is moved away first, so that finding it at the default afterwards shows that the
// exercise put it back.
void TestSession::exercisesStartFromTheDefaultStart() {
    QCOMPARE(session->document().moveStart({0.25f, 0.25f, 0.0f}), Fit::ok);
    QSignalSpy shown(session.get(), &Session::exerciseShown);
    QVERIFY(session->startExercise(62));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(session->exerciseTarget(), 62);
    QVERIFY(!session->exerciseOver());
    QVERIFY(session->diagram().start() == Diagram{}.start());
    QVERIFY(!session->diagram().monoclinic());
    // The count begins at 1 and not 0, because the identity is there before any element is
    // entered; the group of No. 62 has 8 operations.
    QCOMPARE(exercisePanelText(*session),
             QStringLiteral("Build P 2\u2081/n 2\u2081/m 2\u2081/a (No. 62)\n"
                            "1 of 8 operations generated"));
    QVERIFY(!exerciseHintText(*session).isEmpty());
}

void TestSession::placementStartsInTheGeneralPosition() {
    const PlacementTask task{62, 'c', true};
    // The origin is a special position of No. 62, so a general start afterwards can only be the
    // work of startPlacement.
    QCOMPARE(session->document().moveStart({0.0f, 0.0f, 0.0f}), Fit::ok);
    QVERIFY(session->startPlacement(task));
    QCOMPARE(session->exerciseTarget(), 62);
    const DiagramSites sites = session->sites();
    // The start is an optional index into the positions, so it is checked before it is used.
    QVERIFY(sites.start);
    QVERIFY(sites.positions[*sites.start].general());
    QCOMPARE(session->document().exercise().placement, std::optional<PlacementTask>(task));
}

void TestSession::analysisFollowsTheOperations() {
    QVERIFY(!session->analysis().group || session->analysis().group->size() == 1);
    QVERIFY(session->openFromTables(62));
    // The address is kept, not a copy, so that the check after the move can tell whether the same
    // analysis still serves.
    const GroupAnalysis* first = &session->analysis();
    QCOMPARE(first->group->size(), std::size_t(8));
    // The start moves among the positions; the group stays.
    QCOMPARE(session->document().moveStart({0.0f, 0.0f, 0.0f}), Fit::ok);
    QCOMPARE(&session->analysis(), first);
    QVERIFY(session->sites().start);
    // With the elements unchanged, only the sites follow the start: the origin lies on position a,
    // and (0.1, 0.1, 0.1) on the general one.
    QCOMPARE(session->sites().positions[*session->sites().start].letter, 'a');
    QCOMPARE(session->document().moveStart({0.1f, 0.1f, 0.1f}), Fit::ok);
    QVERIFY(session->sites().positions[*session->sites().start].general());
    // A removed element changes the group.
    QCOMPARE(session->document().remove(1), Fit::ok);
    // The analysis is fetched again from the session here, since the address kept above belongs to
    // the group before the removal.
    QVERIFY(session->analysis().sites.type.number != 62);
}

// The guiless main creates no window system connection, which is enough because the script answers
// in place of dialogs.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
