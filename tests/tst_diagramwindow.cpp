// Diagram files through the main window: saved, opened from the menu, the
// command line's argument or a drop, refused without touching the diagram.
#include "app/app.h"
#include "elemententry.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "model/spacegrouptype.h"
#include "questions.h"
#include "session/document.h"
#include "session/exercisepanel.h"
#include "session/session.h"
#include "windows/menu.h"
#include "windows/window1.h"

#include <QDropEvent>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Module1;

namespace {

// Asks mainWindow() at each call instead of keeping the reference, so a test need not know whether
// openMainWindow() hands back the same window as before.
Window1& window() {
    return mainWindow();
}

// Refers to the document's live diagram, not to a snapshot. A test that compares across an action
// has to copy it first, as in "const Diagram before = shown()"; a kept reference would change
// along with the diagram and compare equal to itself.
const Diagram& shown() {
    return window().document().diagram();
}

// The file is closed, and so flushed, when the helper returns, which lets a test open it straight
// away. An existing file of that name is truncated. A failed QVERIFY leaves only this helper: the
// test is marked as failed, but its caller runs on.
void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing or cannot be read gives an empty array, so a contains() check on it fails
// instead of needing a check of its own.
QByteArray contentsOf(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// P2₁/c entered by hand, with the positions shown.
void buildP21c() {
    // The two elements are enough for the group: the 2₁ axis at z = 1/4 takes x,y,z to
    // -x,y+1/2,1/2-z, and the centre at the origin turns that into x,1/2-y,z+1/2, the c glide.
    // Hence type 14.
    triggerItem("SymmetryMonoclinic");
    enterElement("s2001");
    enterElement("i0000");
    triggerItem("Windowequ");
    QCOMPARE(spaceGroupType(shown()).number, 14);
}

// Presses a question's button.
ModalScript::Step press(const QString& caption) {
    // The caption is captured by value because the step runs later, when the dialog appears, and
    // by then the argument is gone.
    return [caption](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // A dialog of another kind is rejected, so that it ends instead of keeping the test inside
        // its modal loop.
        if (!box) return dialog->reject();
        // The whole text has to match, including an ampersand if the button has one for its
        // shortcut.
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) return button->click();
    };
}

// Chooses the type an exercise asks for.
ModalScript::Step chooseTarget(const QString& item) {
    // Works as press() does, captured by value and rejecting a dialog of the wrong kind, but it
    // fills in the text and accepts without looking for a button.
    return [item](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        if (!input) return dialog->reject();
        input->setTextValue(item);
        input->accept();
    };
}

} // namespace

// The tests drive the application's one main window as a user would, through menu items, drops and
// dialogs, and then compare the diagram, the session's file name and the files written. Qt Test
// runs init() before each test function and again before each row of a _data table. The folder,
// however, lasts as long as the test object, so files left by one test are still there for the
// next. Answer and ModalScript objects must exist before the action that raises a dialog, because
// a modal dialog runs inside that call.
class TestDiagramWindow : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void savedDiagramOpensAgain();
    void saveAsAddsTheSuffix();
    void saveWithoutAFileAsksForOne();
    void refusedFileLeavesTheDiagram_data();
    void refusedFileLeavesTheDiagram();
    void specialFileRefusedAtOnce_data();
    void specialFileRefusedAtOnce();
    void openingAsksFirst();
    void droppedFileOpens();
    void droppedBadFileAsksNothing();
    void exerciseComesWithItsFile();
    void unwritableFileSaysWhy();
    void unsavedChangesAsk_data();
    void unsavedChangesAsk();
    void closeAsksAboutChanges();
    void unchangedFileAsksAsBefore();
    void exerciseFileStartsTheExercise_data();
    void exerciseFileStartsTheExercise();

  private:
    QTemporaryDir folder;
};

// Brings the shared window back to a known state. An exercise or a file name left by the test
// before would change which question is asked, what the title says and what a save writes to.
void TestDiagramWindow::init() {
    openMainWindow();
    window().document().setExercise({});
    // Tests such as saveWithoutAFileAsksForOne() and unwritableFileSaysWhy() expect an empty file
    // name, which would fail after any test that has saved.
    window().session().forgetFile();
}

void TestDiagramWindow::savedDiagramOpensAgain() {
    buildP21c();
    // A copy, since New empties the diagram that shown() refers to.
    const Diagram built = shown();
    const QString name = folder.filePath(QStringLiteral("work.quarzel"));
    QVERIFY(window().session().save(name));
    QCOMPARE(window().windowTitle(), QStringLiteral("work.quarzel \u2014 Quarzel"));
    {
        // The braces end the answer after this one question, so it does not stand ready for any
        // dialog that comes later in the test.
        const Answer erase(QStringLiteral("Erase"));
        triggerItem("FileNew");
    }
    QCOMPARE(shown().nc, 0);
    QCOMPARE(window().windowTitle(), QStringLiteral("Quarzel"));
    // Picks a system other than the file's, so that the tick found at SymmetryMonoclinic below can
    // only come from opening the file.
    triggerItem("SymmetryOrthorhombic");
    triggerItem("Windowequ");

    QVERIFY(window().session().openFile(name));
    QVERIFY(shown() == built);
    QCOMPARE(spaceGroupType(shown()).number, 14);
    QCOMPARE(window().document().display().eqpos, 1);
    QVERIFY(menuItem(QStringLiteral("Windowequ"))->isChecked());
    QVERIFY(menuItem(QStringLiteral("SymmetryMonoclinic"))->isChecked());
    QCOMPARE(window().windowTitle(), QStringLiteral("work.quarzel \u2014 Quarzel"));
}

void TestDiagramWindow::saveAsAddsTheSuffix() {
    enterElement("m21");
    {
        // The name is given without a suffix; the file is then looked for as plain.quarzel.
        const ModalScript script({ModalScript::saveAs(folder.filePath(QStringLiteral("plain")))});
        triggerItem("FileSaveDiagramAs");
        QCOMPARE(script.answered(), QStringList{"QFileDialog"});
    }
    const QString name = folder.filePath(QStringLiteral("plain.quarzel"));
    QVERIFY(contentsOf(name).contains("\"m21\""));
    QCOMPARE(window().session().fileName(), QFileInfo(name).absoluteFilePath());
    // Saving again goes to the same file, without a dialog.
    enterElement("m10");
    triggerItem("FileSaveDiagram");
    QVERIFY(contentsOf(name).contains("\"m10\""));
}

void TestDiagramWindow::saveWithoutAFileAsksForOne() {
    enterElement("i0000");
    // Cancelling the file dialog must leave the session without a file name.
    const ModalScript script({ModalScript::cancel()});
    triggerItem("FileSaveDiagram");
    // Polls while events are processed, unlike QCOMPARE, so the dialog may also be recorded after
    // triggerItem() has returned.
    QTRY_COMPARE(script.answered(), QStringList{"QFileDialog"});
    QVERIFY(window().session().fileName().isEmpty());
}

void TestDiagramWindow::refusedFileLeavesTheDiagram_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("not a diagram")
        << QByteArray("{\"title\": 1}") << "It is not a Quarzel diagram.";
    QTest::newRow("an entry out of grammar")
        << QByteArray("{\n\"format\": \"quarzel-diagram\",\n\"version\": 1,\n"
                      "\"system\": \"orthorhombic\",\n\"start\": [0.1, 0.1, 0.1],\n"
                      "\"entries\": [\n\"m21\",\n\"x99\"\n]\n}\n")
        << "Line 8: entry 2, \"x99\", is not an element.";
    // The length is given because the bytes contain zeros: without it QByteArray would stop at the
    // first one and keep four bytes, losing the very thing that makes them binary.
    QTest::newRow("binary") << QByteArray("\x89PNG\0\0", 6) << "It is not a text file.";
}

// The message names the file and says why; the diagram, its file and its
// title stay as they were.
void TestDiagramWindow::refusedFileLeavesTheDiagram() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, explanation);
    enterElement("m21");
    const QString kept = folder.filePath(QStringLiteral("kept.quarzel"));
    // Saved under another name first, so that there is a file name for the refusal to leave alone.
    QVERIFY(window().session().save(kept));
    const Diagram before = shown();
    const QString name = folder.filePath(QStringLiteral("bad.quarzel"));
    writeFile(name, bytes);
    const Answer ok(QStringLiteral("OK"));
    QVERIFY(!window().session().openFile(name));
    QVERIFY(ok.question().asked);
    QCOMPARE(ok.question().text,
             QStringLiteral("%1 could not be opened.").arg(QDir::toNativeSeparators(name)));
    QCOMPARE(ok.question().explanation, explanation);
    QVERIFY(shown() == before);
    // The session keeps absolute paths, so the expected name is made absolute too.
    QCOMPARE(window().session().fileName(), QFileInfo(kept).absoluteFilePath());
}

// The kind tells the test what to create at the path; for "missing" it creates nothing.
void TestDiagramWindow::specialFileRefusedAtOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("a named pipe") << "pipe"
                                  << "It is not an ordinary file but a pipe, a device or a "
                                     "socket, which Quarzel does not read.";
    QTest::newRow("a folder") << "folder"
                              << "It is a folder, not a file.";
    QTest::newRow("no file") << "missing"
                             << "There is no such file.";
}

// A named pipe with no writer would hold the window for ever: it is refused
// before it is read, and so are the other things that are no diagram file.
void TestDiagramWindow::specialFileRefusedAtOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, explanation);
    enterElement("m21");
    const Diagram before = shown();
    const QString name = folder.filePath(QStringLiteral("special.quarzel"));
    // Mode 0600 lets the owner read and write, so the refusal cannot be put down to permissions.
    // encodeName() gives the path in the form the system call expects.
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("special.quarzel")));
    const Answer ok(QStringLiteral("OK"));
    QVERIFY(!window().session().openFile(name));
    QCOMPARE(ok.question().explanation, explanation);
    QVERIFY(shown() == before);
    // Each row uses the same path, so it has to be free again: mkfifo() and mkdir() fail on a name
    // that exists, and the last row needs it to be absent. For that row remove() finds nothing and
    // merely returns false.
    if (kind == QLatin1String("folder"))
        QDir(name).removeRecursively();
    else
        QFile::remove(name);
}

// Opening another diagram asks first, as New does, when the diagram holds
// elements; cancelling opens nothing.
void TestDiagramWindow::openingAsksFirst() {
    enterElement("m21");
    const Diagram before = shown();
    const Answer cancel(QStringLiteral("Cancel"));
    // Stands by only to catch a file dialog that should not come: it would cancel it and record
    // it, and the empty record below shows that none appeared.
    const ModalScript noFileDialog({ModalScript::cancel()});
    triggerItem("FileOpenDiagram");
    QVERIFY(cancel.question().asked);
    QCOMPARE(cancel.question().text, QStringLiteral("Start a new diagram?"));
    QVERIFY(noFileDialog.answered().isEmpty());
    QVERIFY(shown() == before);
}

void TestDiagramWindow::droppedFileOpens() {
    buildP21c();
    const QString name = folder.filePath(QStringLiteral("dropped.quarzel"));
    QVERIFY(window().session().save(name));
    const Diagram built = shown();
    {
        // Empties the diagram first, so that the drop meets no elements to ask about and the match
        // at the end must come from the file.
        const Answer erase(QStringLiteral("Erase"));
        triggerItem("FileNew");
    }
    // The events hold only a pointer to the data, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(name)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() returns after the window has handled the event, so the result can be checked at
    // once. The enter event goes first, as in a real drag, where a drop follows only if it was
    // accepted.
    QApplication::sendEvent(&window(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &drop);
    QVERIFY(shown() == built);
}

// A dropped file that is refused says why at once: the student is not asked
// to give up the diagram for a file that cannot replace it.
void TestDiagramWindow::droppedBadFileAsksNothing() {
    buildP21c();
    const Diagram built = shown();
    const QString name = folder.filePath(QStringLiteral("bad.quarzel"));
    // Thirteen letters and spaces, a zero and a one make 15 bytes; the explicit length keeps the
    // zero from ending the array.
    writeFile(name, QByteArray("not a diagram\0\1", 15));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(name)});
    const Answer told(QStringLiteral("OK"));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &enter);
    // The drag is accepted even for this file; the refusal comes with the drop.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &drop);
    QVERIFY(told.question().asked);
    // Only the end is compared, because the text begins with the temporary folder's path, which
    // differs from run to run.
    QVERIFY2(told.question().text.endsWith(QStringLiteral("bad.quarzel could not be opened.")),
             qPrintable(told.question().text));
    QVERIFY(shown() == built);
}

// A file saved during an exercise keeps its target: opening it starts the
// exercise again, with the marks the diagram earns.
void TestDiagramWindow::exerciseComesWithItsFile() {
    // One element of P2₁/c is entered below, so the panel's text belongs to an exercise that is
    // begun but not finished.
    QVERIFY(mainWindow().session().startExercise(14));
    enterElement("s2001");
    const QString panel = exercisePanelText(mainWindow().session());
    const QString name = folder.filePath(QStringLiteral("homework.quarzel"));
    QVERIFY(window().session().save(name));
    QVERIFY(contentsOf(name).contains("\"exercise\": 14"));
    openMainWindow();
    // Ends the exercise before the file is opened, so that the target 14 found afterwards must
    // have been read from the file.
    mainWindow().session().endExercise();
    QVERIFY(window().session().openFile(name));
    QCOMPARE(mainWindow().session().exerciseTarget(), 14);
    QVERIFY(!mainWindow().session().exerciseOver());
    QCOMPARE(exercisePanelText(mainWindow().session()), panel);
}

void TestDiagramWindow::unwritableFileSaysWhy() {
    enterElement("m21");
    // The folders in this path do not exist, and saving must not create them.
    const QString name = folder.filePath(QStringLiteral("missing/folder/work.quarzel"));
    const Answer ok(QStringLiteral("OK"));
    QVERIFY(!window().session().save(name));
    QVERIFY(ok.question().asked);
    QCOMPARE(ok.question().text,
             QStringLiteral("%1 could not be saved.").arg(QDir::toNativeSeparators(name)));
    QVERIFY(!ok.question().explanation.isEmpty());
    QVERIFY(!QFile::exists(name));
    // A save that fails must not take over the name, or the next one would go to a file that was
    // never written.
    QVERIFY(window().session().fileName().isEmpty());
}

void TestDiagramWindow::unsavedChangesAsk_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    // Four actions with two answers each, and one more row for Save, make nine rows. The last
    // column says whether the diagram should differ afterwards.
    for (const char* action : {"FileNew", "FileOpenDiagram", "Tables", "SymmetryMonoclinic"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Cancel").arg(action)))
            << action << "Cancel" << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, Discard").arg(action)))
            << action << "Discard" << true;
    }
    QTest::newRow("FileNew, Save") << "FileNew"
                                   << "Save" << true;
}

// A diagram opened from or saved to a file, and changed since, asks before
// anything replaces it; Cancel keeps it, Save writes the changes first.
void TestDiagramWindow::unsavedChangesAsk() {
    QFETCH(QString, action);
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    enterElement("m21");
    const QString name = folder.filePath(QStringLiteral("changes.quarzel"));
    QVERIFY(window().session().save(name));
    // Entered after the save, so m10 is in the diagram but not in the file. The file's contents at
    // the end therefore tell whether the change was written.
    enterElement("m10");
    const Diagram changed = shown();
    // The question, then the file to open or the system's own question.
    QString asked;
    QStringList buttons;
    // Captures by reference, so the variables must outlive the script, which ends with its block
    // below. The question's text and its buttons are noted before the click.
    QList<ModalScript::Step> steps{[&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box) return dialog->reject();
        asked = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == answer) return button->click();
    }};
    // Opening the same file again drops m10, so the diagram does change. After Cancel no second
    // dialog is due, and none is scripted.
    if (answer != QLatin1String("Cancel") && action == QLatin1String("FileOpenDiagram"))
        steps << ModalScript::saveAs(name);
    // Changing the system asks its own question even after the changes have been discarded.
    if (answer != QLatin1String("Cancel") && action == QLatin1String("SymmetryMonoclinic"))
        steps << press(QStringLiteral("Erase"));
    {
        const ModalScript script(steps);
        if (action == QLatin1String("Tables"))
            mainWindow().session().openFromTables(62);
        else
            triggerItem(action);
    }
    QCOMPARE(asked, QStringLiteral("Save changes to changes.quarzel?"));
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(!(shown() == changed), replaced);
    QCOMPARE(contentsOf(name).contains("\"m10\""), answer == QLatin1String("Save"));
}

void TestDiagramWindow::closeAsksAboutChanges() {
    enterElement("m21");
    QVERIFY(window().session().save(folder.filePath(QStringLiteral("close.quarzel"))));
    enterElement("m10");
    const Diagram changed = shown();
    const Answer cancel(QStringLiteral("Cancel"));
    // close() returns false when the window refuses the close event, which is what Cancel must
    // bring about.
    QVERIFY(!window().close());
    QCOMPARE(cancel.question().text, QStringLiteral("Save changes to close.quarzel?"));
    QVERIFY(window().isVisible());
    QVERIFY(shown() == changed);
}

// Without changes since the file was saved, New asks as it always did.
void TestDiagramWindow::unchangedFileAsksAsBefore() {
    enterElement("m21");
    QVERIFY(window().session().save(folder.filePath(QStringLiteral("same.quarzel"))));
    // The file is up to date, so the question offers Erase and does not ask about saving.
    const Answer erase(QStringLiteral("Erase"));
    triggerItem("FileNew");
    QCOMPARE(erase.question().text, QStringLiteral("Start a new diagram?"));
    QCOMPARE(shown().nc, 0);
}

void TestDiagramWindow::exerciseFileStartsTheExercise_data() {
    QTest::addColumn<bool>("include");
    QTest::newRow("with the elements entered") << true;
    QTest::newRow("without them") << false;
}

// A teacher hands out Pnma, with or without a first glide plane; opening the
// file starts the exercise with what it holds.
void TestDiagramWindow::exerciseFileStartsTheExercise() {
    QFETCH(bool, include);
    enterElement("g112");
    const QString name = folder.filePath(include ? QStringLiteral("begun.quarzel")
                                                 : QStringLiteral("blank.quarzel"));
    {
        // The steps answer the dialogs in the order they come: the type, whether to include the
        // elements, and the file's name. The record below checks that order.
        const ModalScript script(
            {chooseTarget(QStringLiteral("62  Pnma")),
             press(include ? QStringLiteral("Include") : QStringLiteral("Leave Out")),
             ModalScript::saveAs(name)});
        triggerItem("FileSaveExercise");
        QCOMPARE(script.answered(), (QStringList{"QInputDialog", "QMessageBox", "QFileDialog"}));
    }
    QVERIFY(window().session().fileName().isEmpty()); // the teacher's diagram is not the handout
    {
        // Clears the diagram, so that g112 can only be found again if it was read from the file.
        const Answer erase(QStringLiteral("Erase"));
        triggerItem("FileNew");
    }
    QVERIFY(window().session().openFile(name));
    QCOMPARE(mainWindow().session().exerciseTarget(), 62);
    QVERIFY(!mainWindow().session().exerciseOver());
    QCOMPARE(shown().entries(),
             include ? std::vector<std::string>{"g112"} : std::vector<std::string>{});
    QVERIFY2(exercisePanelText(mainWindow().session()).contains(QStringLiteral("(No. 62)")),
             qPrintable(exercisePanelText(mainWindow().session())));
}

// Written out instead of using QTEST_MAIN because the tests need the application's own App, with
// opening() run before the first of them. The exit code is zero only if no test failed.
int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestDiagramWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diagramwindow.moc"
