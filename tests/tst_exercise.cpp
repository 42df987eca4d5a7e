// Exercises: the marks, the progress and the hint for a diagram built towards
// a target type, and the exercise as the student meets it in the windows.
#include "app/app.h"
#include "elemententry.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "questions.h"

#include "model/diagram.h"
#include "model/diagramfile.h"
#include "model/diagramgroup.h"
#include "model/exercise.h"
#include "model/groupelements.h"
#include "model/operationelement.h"
#include "model/placementexercise.h"
#include "model/spacegrouptype.h"
#include "session/document.h"
#include "session/exercisepanel.h"
#include "session/session.h"
#include "session/words.h"
#include "windows/elementdialog.h"
#include "windows/elementdraft.h"
#include "windows/window1.h"

#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>
#include <set>

using namespace Module1;

namespace {

// The diagram the main window shows.
const Diagram& shown() {
    return mainWindow().document().diagram();
}

// The log as given, shown in the main window, and the group its operations
// generate.
std::vector<GroupOperation> build(const QStringList& entries, CrystalSystem system) {
    Diagram d = shown();
    d.system = system;
    d.nc = entries.size();
    for (Integer i = 1; i <= d.nc; ++i)
        d.comm(i) = entries[int(i - 1)];
    [&d] { QVERIFY(d.rebuild_operations() == Fit::ok); }();
    mainWindow().document().setDiagram(d);
    return closure(diagramOperations(shown())).value_or(std::vector<GroupOperation>{});
}

std::vector<std::string> plain(const QStringList& entries) {
    std::vector<std::string> result;
    for (const QString& entry : entries)
        result.push_back(entry.toStdString());
    return result;
}

QWidget* named(const QString& name) {
    return mainWindow().findChild<QWidget*>(name);
}

QString panel() {
    auto* text = mainWindow().findChild<QLabel*>(QStringLiteral("ExerciseText"));
    return text ? text->text() : QString();
}

QString hintShown() {
    qobject_cast<QPushButton*>(named("ExerciseHint"))->click();
    auto* hint = mainWindow().findChild<QLabel*>(QStringLiteral("ExerciseHintText"));
    return hint ? hint->text() : QString();
}

// Chooses an entry of the Exercise window and presses OK, erasing the
// diagram when asked.
void chooseExercise(const QString& entry) {
    triggerItem("SymmetryExercise");
    auto* targets = mainWindow().findChild<QComboBox*>(QStringLiteral("ExerciseTarget"));
    QVERIFY(targets);
    const int index = targets->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    targets->setCurrentIndex(index);
    Answer erase("Erase");
    named("WindowExercise")->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
}

// The line that opens the panel when the diagram generates more than the
// target in any of its settings, at any origin, and what it names.
QString tooMuch(const QString& symbol, const QString& named) {
    return "Too much: the diagram's group is not a subgroup of " + symbol +
           " at any origin or in any setting; " + named;
}

std::vector<std::string> texts(const QStringList& entries) {
    std::vector<std::string> result;
    for (const QString& entry : entries)
        result.push_back(entry.toStdString());
    return result;
}

// What a saved file holds.
std::optional<DiagramFile> savedFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return readDiagramFile(file.readAll());
}

// Picks the proposed type of the Save as Exercise question, noting it.
ModalScript::Step acceptProposed(QString& proposed) {
    return [&proposed](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        if (!input) return dialog->reject();
        proposed = input->textValue();
        input->accept();
    };
}

ModalScript::Step press(const QString& caption) {
    return [caption](QDialog* dialog) {
        for (auto* button : dialog->findChildren<QPushButton*>())
            if (button->text() == caption) return button->click();
        dialog->reject();
    };
}

// An element entered as the Tables' line for it, as the log holds it.
void enterLine(const Element& element) {
    QCOMPARE(mainWindow().document().add(element), Fit::ok);
}

void moveStart(const std::array<double, 3>& p) {
    QCOMPARE(mainWindow().document().moveStart({Single(p[0]), Single(p[1]), Single(p[2])}),
             Fit::ok);
}

// The operations an element entry stands for, sorted: two entries with the
// same are the same element, however their lines are written.
std::vector<GroupOperation> operationsOfEntry(const Element& e) {
    std::vector<GroupOperation> ops;
    if (e.isGeneral())
        ops = operationsOf(e.geometric);
    else if (const auto drawn = entryElement(e))
        ops = elementOperations(*drawn);
    std::sort(ops.begin(), ops.end());
    return ops;
}

// Every element the dialogs of a tetragonal diagram enter, from the values
// each of them offers (in eighths; tst_tetragonaldialogs pins the offers).
std::set<std::vector<GroupOperation>> tetragonalDialogElements() {
    using K = Element::Kind;
    const std::vector<int> quarters{0, 2, 4}, across{-2, 0, 2, 4}, up{0, 1, 2, 3, 4};
    std::vector<ElementDraft> drafts;
    const auto draft = [&drafts](K kind, int axis, std::array<int, 3> point) -> ElementDraft& {
        ElementDraft d;
        d.kind = kind;
        d.axis = axis;
        d.point = point;
        return drafts.emplace_back(d);
    };
    for (int x : quarters)
        for (int y : quarters)
            for (int z : up)
                draft(K::centre, 0, {x, y, z});
    for (int x : across)
        for (int y : across)
            for (int z : up) {
                ElementDraft& d = draft(K::rotation, 3, {x, y, z});
                d.rotoinversion = true;
                d.order = 4;
            }
    for (K kind : {K::rotation, K::screw}) {
        for (int place : quarters)
            for (int z : up) {
                draft(kind, 1, {0, place, z});
                draft(kind, 2, {place, 0, z});
                draft(kind, 4, {0, place, z});
                draft(kind, 5, {0, place, z});
            }
        for (int x : quarters)
            for (int y : quarters)
                draft(kind, 3, {x, y, 0});
        for (int x : across)
            for (int y : across)
                for (int screw :
                     kind == K::screw ? std::vector<int>{1, 2, 3} : std::vector<int>{0}) {
                    ElementDraft& d = draft(kind, 3, {x, y, 0});
                    d.order = 4;
                    d.screw = screw;
                }
    }
    for (int axis = 1; axis <= 5; ++axis)
        for (int place : axis == 3 ? up : quarters)
            for (int glide = 0; glide <= (axis > 3 ? 5 : 3); ++glide) {
                std::array<int, 3> point{0, 0, 0};
                point[std::size_t(axis > 3 ? 0 : axis - 1)] = place;
                draft(glide == 0 ? K::mirror : K::glide, axis, point).glide = glide;
            }
    std::set<std::vector<GroupOperation>> elements;
    for (const ElementDraft& d : drafts)
        if (const auto e = entryOf(d); e && allowedIn(CrystalSystem::tetragonal, *e))
            elements.insert(operationsOfEntry(*e));
    return elements;
}

// The group the entries generate, modulo the lattice.
std::vector<GroupOperation> entriesGroup(const std::vector<std::string>& entries) {
    std::vector<GroupOperation> generators{identityOperation()};
    for (const std::string& entry : entries) {
        const auto e = Element::parse(entry);
        if (!e) continue;
        if (e->isCentering())
            for (const auto& t : centeringTranslations(e->centering))
                generators.push_back(translation(t[0], t[1], t[2]));
        const std::vector<GroupOperation> ops = operationsOfEntry(*e);
        generators.insert(generators.end(), ops.begin(), ops.end());
    }
    return closure(generators).value_or(std::vector<GroupOperation>{});
}

} // namespace

class TestExercise : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void panelLines_data();
    void panelLines();
    void excess_data();
    void excess();
    void hintsTakeTheDiagramCloser_data();
    void hintsTakeTheDiagramCloser();
    void levels();
    void tetragonalThroughTheWindows();
    void tetragonalReasonThroughTheWindows();
    void tetragonalHintsCanBeEntered();
    void openingFromTheTablesEndsTheExercise();
    void exerciseThroughTheWindows();
    void placementThroughTheWindows_data();
    void placementThroughTheWindows();
    void placementFollowsTheDiagram();
    void removingWhatIsTooMuch();
    void buildExerciseStartsAtTheDefaultStart();
    void saveAsExerciseProposesTheDiagramsType_data();
    void saveAsExerciseProposesTheDiagramsType();
    void savedPlacementTaskOpensAsThatTask();
};

void TestExercise::init() {
    if (ElementDialog* open = ElementDialog::current()) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openMainWindow();
}

// The panel below its heading: one line for each entry, the line on the
// diagram's setting when it has the target's type elsewhere, and the progress.
void TestExercise::panelLines_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("lines");

    // Centering: right only as the target's own.
    QTest::newRow("Fmm2: C is a part of F")
        << 42 << QStringList{"L3", "m10"}
        << QStringList{"part of the F centering of Fmm2: add the other translations by choosing F",
                       "right  mirror \u27c2 a at x = 0", "4 of 16 operations generated"};
    QTest::newRow("Fmm2: F is its own")
        << 42 << QStringList{"L5"}
        << QStringList{"right  centering F", "4 of 16 operations generated"};
    QTest::newRow("Amm2: F holds A and more")
        << 38 << QStringList{"L5"}
        << QStringList{tooMuch("Amm2", "the centering F takes it out: remove it"),
                       "wrong  centering F: Amm2 has no centering F; its centering is A",
                       "2 of 8 operations generated, and 2 that Amm2 lacks"};
    QTest::newRow("P21/c: a primitive target")
        << 14 << QStringList{"L3"}
        << QStringList{
               tooMuch("P2\u2081/c", "the centering C takes it out: remove it"),
               "wrong  centering C: P2\u2081/c has no centering C; its lattice is primitive",
               "1 of 4 operations generated, and 1 that P2\u2081/c lacks"};
    QTest::newRow("Cmcm: done by its planes")
        << 63 << QStringList{"L3", "m10", "g202", "m31"}
        << QStringList{"right  centering C", "right  mirror \u27c2 a at x = 0",
                       "right  c-glide \u27c2 b at y = 0", "right  mirror \u27c2 c at z = \u00bc",
                       "Done: your diagram is C 2/m 2/c 2\u2081/m (No. 63)"};

    // The target's type at another origin or in another setting: never done.
    QTest::newRow("P21/c with the centre at 1/4,1/4,1/4")
        << 14 << QStringList{"s2102", "i0111"}
        << QStringList{
               "wrong  2\u2081 screw axis \u2225 b at \u00bc, y, \u00bd: P2\u2081/c has no "
               "2\u2081 screw axis \u2225 b at \u00bc, y, \u00bd; its 2\u2081 screw axes "
               "\u2225 b are at 0, y, \u00bc",
               "wrong  inversion centre 1\u0304 at \u00bc, \u00bc, \u00bc: P2\u2081/c has no "
               "inversion centre 1\u0304 at \u00bc, \u00bc, \u00bc; its inversion centres "
               "are at 0, 0, 0",
               "This is P2\u2081/c with its origin at \u00bc,\u00bc,\u00bc; the exercise asks "
               "for the Tables' setting and origin: move every element by "
               "\u2212\u00bc,\u2212\u00bc,\u2212\u00bc",
               "1 of 4 operations generated"};
    QTest::newRow("Pmm2 with its origin at 1/4,1/4,0")
        << 25 << QStringList{"m11", "m21"}
        << QStringList{
               "wrong  mirror \u27c2 a at x = \u00bc: Pmm2 has no mirror \u27c2 a at x = "
               "\u00bc; its mirrors \u27c2 a are at x = 0",
               "wrong  mirror \u27c2 b at y = \u00bc: Pmm2 has no mirror \u27c2 b at y = "
               "\u00bc; its mirrors \u27c2 b are at y = 0",
               "This is Pmm2 with its origin at \u00bc,\u00bc,0; the exercise asks for the "
               "Tables' setting and origin: move every element by \u2212\u00bc,\u2212\u00bc,0",
               "1 of 4 operations generated"};
    QTest::newRow("P21/c built as P21/a")
        << 14 << QStringList{"s2001", "i0111"}
        << QStringList{
               "right  2\u2081 screw axis \u2225 b at 0, y, \u00bc",
               "wrong  inversion centre 1\u0304 at \u00bc, \u00bc, \u00bc: P2\u2081/c has no "
               "inversion centre 1\u0304 at \u00bc, \u00bc, \u00bc; its inversion centres "
               "are at 0, 0, 0",
               "This is P2\u2081/c in another setting; the exercise asks for the Tables' setting",
               "2 of 4 operations generated"};
    QTest::newRow("Pmm2 built as P2mm")
        << 25 << QStringList{"m10", "m30"}
        << QStringList{
               "right  mirror \u27c2 a at x = 0",
               "wrong  mirror \u27c2 c at z = 0: Pmm2 has no mirror or glide planes \u27c2 c",
               "This is Pmm2 in another setting; the exercise asks for the Tables' setting",
               "2 of 4 operations generated"};

    // Elements named where they were entered, half a cell from the place the
    // space-group window lists them at.
    QTest::newRow("P21/c done half a cell away")
        << 14 << QStringList{"i0020", "s2201"}
        << QStringList{"right  inversion centre 1\u0304 at 0, \u00bd, 0",
                       "right  2\u2081 screw axis \u2225 b at \u00bd, y, \u00bc",
                       "Done: your diagram is P 1 2\u2081/c 1 (No. 14)"};
    QTest::newRow("C2/c: an axis half a cell from a wrong place")
        << 15 << QStringList{"L3", "r2202"}
        << QStringList{
               "right  centering C",
               "wrong  2-fold rotation axis \u2225 b at \u00bd, y, \u00bd: C2/c has no 2-fold "
               "rotation axis \u2225 b at \u00bd, y, \u00bd; its 2-fold rotation axes "
               "\u2225 b are at 0, y, \u00bc",
               "2 of 8 operations generated"};

    // What the target has instead of an element it lacks.
    QTest::newRow("P21/c: no rotation axes, no mirrors")
        << 14 << QStringList{"r2000", "m20"}
        << QStringList{tooMuch("P2\u2081/c", "the 2-fold rotation axis \u2225 b at 0, y, 0 and the "
                                             "mirror \u27c2 b at y = 0 take it out: remove them"),
                       "wrong  2-fold rotation axis \u2225 b at 0, y, 0: P2\u2081/c has no 2-fold "
                       "rotation axes; its axes \u2225 b are 2\u2081 screw axes at 0, y, \u00bc",
                       "wrong  mirror \u27c2 b at y = 0: P2\u2081/c has no mirrors; its planes "
                       "\u27c2 b are c-glides at y = \u00bc",
                       "2 of 4 operations generated, and 2 that P2\u2081/c lacks"};
    QTest::newRow("P21212: rotation axes along c only")
        << 18 << QStringList{"r1000"}
        << QStringList{
               "wrong  2-fold rotation axis \u2225 a at x, 0, 0: P2\u20812\u20812 has no 2-fold "
               "rotation axes \u2225 a; its axes \u2225 a are 2\u2081 screw axes at x, \u00bc, 0",
               "1 of 4 operations generated"};
    QTest::newRow("Pmm2: no axes along a")
        << 25 << QStringList{"r1000"}
        << QStringList{"wrong  2-fold rotation axis \u2225 a at x, 0, 0: Pmm2 has no rotation or "
                       "screw axes \u2225 a",
                       "1 of 4 operations generated"};
    QTest::newRow("P212121: no inversion centres")
        << 19 << QStringList{"i0000"}
        << QStringList{tooMuch("P2\u20812\u20812\u2081",
                               "the inversion centre 1\u0304 at 0, 0, 0 takes it out: remove it"),
                       "wrong  inversion centre 1\u0304 at 0, 0, 0: P2\u20812\u20812\u2081 has no "
                       "inversion centres",
                       "1 of 4 operations generated, and 1 that P2\u20812\u20812\u2081 lacks"};
    QTest::newRow("Cmm2: mirrors and glides of one direction")
        << 35 << QStringList{"g102"}
        << QStringList{
               "wrong  c-glide \u27c2 a at x = 0: Cmm2 has no c-glides; its planes \u27c2 a "
               "are mirrors at x = 0, and b-glides at x = \u00bc",
               "1 of 8 operations generated"};
    QTest::newRow("Amm2: the n-glide that shares the mirror's place")
        << 38 << QStringList{"g113"}
        << QStringList{"wrong  n-glide \u27c2 a at x = \u00bc: Amm2 has no n-glide \u27c2 a at x = "
                       "\u00bc; its n-glides \u27c2 a are at x = 0",
                       "1 of 8 operations generated"};
    // Either plane alone lies in Cmce, the mirror in its setting Aeam: the
    // newer is named.
    QTest::newRow("Cmce: the double glide plane")
        << 64 << QStringList{"g301", "m30"}
        << QStringList{
               tooMuch("Cmce", "the mirror \u27c2 c at z = 0 takes it out: remove it"),
               "wrong  a-glide \u27c2 c at z = 0: Cmce has no a-glide \u27c2 c at z = 0; its "
               "a-glides \u27c2 c are at z = \u00bc",
               "wrong  mirror \u27c2 c at z = 0: Cmce has no mirrors \u27c2 c; its planes "
               "\u27c2 c are e-glides (double glides) at z = \u00bc",
               "1 of 16 operations generated, and 3 that Cmce lacks"};
    QTest::newRow("Fmm2: screw axes at two places")
        << 42 << QStringList{"r3110", "s3000"}
        << QStringList{
               tooMuch("Fmm2",
                       "the 2\u2081 screw axis \u2225 c at 0, 0, z takes it out: remove it"),
               "right  2-fold rotation axis \u2225 c at \u00bc, \u00bc, z",
               "wrong  2\u2081 screw axis \u2225 c at 0, 0, z: Fmm2 has no 2\u2081 screw axis "
               "\u2225 c at 0, 0, z; its 2\u2081 screw axes \u2225 c are at 0, \u00bc, z and "
               "\u00bc, 0, z",
               "2 of 16 operations generated, and 2 that Fmm2 lacks"};
    // Entries given as the Tables' lines in tetragonal targets, named by
    // the target's nearest elements in their place, as the Tables' lines.
    QTest::newRow("P41212: a 4_3 axis where it has 4_1 and 2_1")
        << 92 << QStringList{"4+(0,0,3/4) 0,0,z"}
        << QStringList{
               "Too much: the diagram's group is not a subgroup of P4\u20812\u20812 at any origin "
               "or in any setting; the 4+(0,0,3/4) 0,0,z takes it out: remove it",
               "wrong  4+(0,0,3/4) 0,0,z: P4\u20812\u20812 has no 4\u2083 screw axes; its axes "
               "\u2225 c are the 2\u2081 screw axes 2(0,0,1/2) 0,0,z and 2(0,0,1/2) 1/2,1/2,z, and "
               "the 4\u2081 screw axes 4+(0,0,1/4) 0,1/2,z and 4+(0,0,1/4) 1/2,0,z",
               "2 of 8 operations generated, and 2 that P4\u20812\u20812 lacks"};
    QTest::newRow("P4/mmm: a 4_2 axis where it has 4 and 2")
        << 123 << QStringList{"4+(0,0,1/2) 0,0,z"}
        << QStringList{"Too much: the diagram's group is not a subgroup of P4/mmm at any origin or "
                       "in any setting; the 4+(0,0,1/2) 0,0,z takes it out: remove it",
                       "wrong  4+(0,0,1/2) 0,0,z: P4/mmm has no 4\u2082 screw axes; its axes "
                       "\u2225 c are the 4-fold rotation axes 4+ 0,0,z and 4+ 1/2,1/2,z, and the "
                       "2-fold rotation axes 2 0,1/2,z and 2 1/2,0,z",
                       "2 of 16 operations generated, and 2 that P4/mmm lacks"};
    QTest::newRow("I41/amd: a diagonal mirror where it has d-glides")
        << 141 << QStringList{"L4", "m x,-x,z"}
        << QStringList{"Too much: the diagram's group is not a subgroup of I4\u2081/amd at any "
                       "origin or in any setting; the m x,-x,z takes it out: remove it",
                       "right  centering I",
                       "wrong  m x,-x,z: I4\u2081/amd has no mirrors \u27c2 [110]; its planes "
                       "\u27c2 [110] are the d-glides d(-1/4,1/4,1/4) x+1/4,-x,z, d(-1/4,1/4,3/4) "
                       "x+3/4,-x,z, d(1/4,-1/4,1/4) x+3/4,-x,z and d(1/4,-1/4,3/4) x+1/4,-x,z",
                       "2 of 32 operations generated, and 2 that I4\u2081/amd lacks"};
    QTest::newRow("P-421m: a 4-fold axis where it has -4")
        << 113 << QStringList{"4+ 0,0,z"}
        << QStringList{"Too much: the diagram's group is not a subgroup of P-42\u2081m at any "
                       "origin or in any setting; the 4+ 0,0,z takes it out: remove it",
                       "wrong  4+ 0,0,z: P-42\u2081m has no 4-fold rotation axes; its axes \u2225 "
                       "c nearest to it are the 4-fold rotoinversion axes -4+ 0,0,z; 0,0,0 and -4+ "
                       "0,0,z; 0,0,1/2, and the 2-fold rotation axes 2 0,1/2,z and 2 1/2,0,z",
                       "2 of 8 operations generated, and 2 that P-42\u2081m lacks"};
    QTest::newRow("P41212: a 4_1 axis off its places")
        << 92 << QStringList{"4+(0,0,1/4) 0,0,z"}
        << QStringList{
               "wrong  4+(0,0,1/4) 0,0,z: P4\u20812\u20812 has no 4+(0,0,1/4) 0,0,z; its 4\u2081 "
               "screw axes \u2225 c are 4+(0,0,1/4) 0,1/2,z and 4+(0,0,1/4) 1/2,0,z",
               "2 of 8 operations generated"};
    QTest::newRow("I41/amd: the centres nearest")
        << 141 << QStringList{"-1 0,0,1/8"}
        << QStringList{
               "wrong  -1 0,0,1/8: I4\u2081/amd has no -1 0,0,1/8; its inversion centres nearest "
               "to it are -1 0,1/4,1/8, -1 0,3/4,1/8, -1 1/4,0,3/8 and -1 1/4,0,7/8",
               "1 of 32 operations generated"};
    QTest::newRow("P4: no diagonal axes")
        << 75 << QStringList{"2 x,x,0"}
        << QStringList{"Too much: the diagram's group is not a subgroup of P4 at any origin or in "
                       "any setting; the 2 x,x,0 takes it out: remove it",
                       "wrong  2 x,x,0: P4 has no rotation or screw axes \u2225 [110]",
                       "1 of 4 operations generated, and 1 that P4 lacks"};
    QTest::newRow("P4bm: no centres")
        << 100 << QStringList{"-1 0,1/4,1/8"}
        << QStringList{"Too much: the diagram's group is not a subgroup of P4bm at any origin or "
                       "in any setting; the -1 0,1/4,1/8 takes it out: remove it",
                       "wrong  -1 0,1/4,1/8: P4bm has no inversion centres",
                       "1 of 8 operations generated, and 1 that P4bm lacks"};
    QTest::newRow("P4/mmm: diagonal screws between the 2-fold axes")
        << 123 << QStringList{"2(1/2,1/2,0) x,x,0"}
        << QStringList{
               "wrong  2(1/2,1/2,0) x,x,0: P4/mmm has no 2(1/2,1/2,0) x,x,0; its 2\u2081 screw "
               "axes \u2225 [110] are 2(1/2,1/2,0) x,x+1/2,0 and 2(1/2,1/2,0) x,x+1/2,1/2",
               "1 of 16 operations generated"};
}

void TestExercise::panelLines() {
    QFETCH(int, target);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, lines);
    mainWindow().document().startOver();
    QVERIFY(mainWindow().session().startExercise(target));
    build(entries, systemOfType(target));
    const QStringList panelLines =
        exercisePanelText(mainWindow().session()).split(QLatin1Char('\n'));
    QCOMPARE(panelLines.mid(1), lines);
}

// A diagram whose group lies in no setting of the target at any origin says
// so first, names what takes it out, and its hint removes that first; a
// subgroup, anywhere, is only marked.
void TestExercise::excess_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("removed"); // the entry then removed (from 1), 0 for none
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("hint");

    const QStringList pnmaAsCmce{"g113", "m21", "g312", "s2000"};
    const QString nGlide = QStringLiteral("right  n-glide \u27c2 a at x = \u00bc");
    const QString mirror = QStringLiteral("right  mirror \u27c2 b at y = \u00bc");
    const QString screw = QStringLiteral("right  2\u2081 screw axis \u2225 b at 0, y, 0");
    QTest::newRow("Pnma with a b-glide: Cmce")
        << 62 << pnmaAsCmce << 0
        << QStringList{tooMuch("Pnma",
                               "the b-glide \u27c2 c at z = \u00bc takes it out: remove it"),
                       nGlide,
                       mirror,
                       "wrong  b-glide \u27c2 c at z = \u00bc: Pnma has no b-glides; its planes "
                       "\u27c2 c are a-glides at z = \u00bc",
                       screw,
                       "8 of 8 operations generated, and 8 that Pnma lacks"}
        << "Hint: remove the b-glide \u27c2 c at z = \u00bc.";
    QTest::newRow("Pnma, the b-glide removed")
        << 62 << pnmaAsCmce << 3
        << QStringList{nGlide, mirror, screw,
                       "Done: your diagram is P 2\u2081/n 2\u2081/m 2\u2081/a "
                       "(No. 62)"}
        << "Nothing is missing.";
    QTest::newRow("Pnma, the screw axis removed instead")
        << 62 << pnmaAsCmce << 4
        << QStringList{tooMuch("Pnma",
                               "the b-glide \u27c2 c at z = \u00bc takes it out: remove it"),
                       nGlide, mirror,
                       "wrong  b-glide \u27c2 c at z = \u00bc: Pnma has no b-glides; its planes "
                       "\u27c2 c are a-glides at z = \u00bc",
                       "4 of 8 operations generated, and 4 that Pnma lacks"}
        << "Hint: remove the b-glide \u27c2 c at z = \u00bc.";
    // A mirror half way between Pnma's: Pnma with its origin moved holds it.
    QTest::newRow("Pnma: a subgroup at another origin")
        << 62 << QStringList{"m20"} << 0
        << QStringList{"wrong  mirror \u27c2 b at y = 0: Pnma has no mirror \u27c2 b at y = 0; "
                       "its mirrors \u27c2 b are at y = \u00bc",
                       "1 of 8 operations generated"}
        << "Hint: add the 2\u2081 screw axis \u2225 c at \u00bc, 0, z.";
    QTest::newRow("P21: P21/c holds it and more")
        << 4 << QStringList{"s2000", "i0000"} << 0
        << QStringList{tooMuch("P2\u2081",
                               "the inversion centre 1\u0304 at 0, 0, 0 takes it out: remove it"),
                       "right  2\u2081 screw axis \u2225 b at 0, y, 0",
                       "wrong  inversion centre 1\u0304 at 0, 0, 0: P2\u2081 has no inversion "
                       "centres",
                       "2 of 2 operations generated, and 2 that P2\u2081 lacks"}
        << "Hint: remove the inversion centre 1\u0304 at 0, 0, 0.";
    // Neither alone lies in P2₁/c: both go, the newer first.
    QTest::newRow("P21/c: two that go together")
        << 14 << QStringList{"s2001", "r2000", "m20"} << 0
        << QStringList{tooMuch("P2\u2081/c", "the 2-fold rotation axis \u2225 b at 0, y, 0 and the "
                                             "mirror \u27c2 b at y = 0 take it out: remove them"),
                       "right  2\u2081 screw axis \u2225 b at 0, y, \u00bc",
                       "wrong  2-fold rotation axis \u2225 b at 0, y, 0: P2\u2081/c has no 2-fold "
                       "rotation axes; its axes \u2225 b are 2\u2081 screw axes at 0, y, \u00bc",
                       "wrong  mirror \u27c2 b at y = 0: P2\u2081/c has no mirrors; its planes "
                       "\u27c2 b are c-glides at y = \u00bc",
                       "4 of 4 operations generated, and 4 that P2\u2081/c lacks"}
        << "Hint: remove the mirror \u27c2 b at y = 0.";
}

void TestExercise::excess() {
    QFETCH(int, target);
    QFETCH(QStringList, entries);
    QFETCH(int, removed);
    QFETCH(QStringList, lines);
    QFETCH(QString, hint);
    mainWindow().document().startOver();
    QVERIFY(mainWindow().session().startExercise(target));
    build(entries, systemOfType(target));
    if (removed > 0) QCOMPARE(mainWindow().document().remove(removed), Fit::ok);
    const QStringList panelLines =
        exercisePanelText(mainWindow().session()).split(QLatin1Char('\n'));
    QCOMPARE(panelLines.mid(1), lines);
    QCOMPARE(exerciseHintText(mainWindow().session()), hint);
}

void TestExercise::hintsTakeTheDiagramCloser_data() {
    QTest::addColumn<int>("target");
    // The tetragonal ones are entered as the Tables' lines where the dialogs
    // cannot say their elements: 4-fold axes, diagonal planes.
    for (int n : {14, 15, 62, 63, 69, 72, 76, 88, 99, 113, 122, 129, 141})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// From an empty diagram, entering hint after hint always raises the number of
// operations generated, and ends with the target.
void TestExercise::hintsTakeTheDiagramCloser() {
    QFETCH(int, target);
    QStringList entries;
    int generated = 1;
    for (int step = 0; step < 10; ++step) {
        const auto group = build(entries, systemOfType(target));
        const ExerciseProgress p =
            exerciseProgress(target, plain(entries), group, systemOfType(target));
        if (p.done) break;
        const ExerciseHint hint = exerciseHint(target, group);
        QVERIFY(!hint.entry.empty());
        QVERIFY(!hint.remove);
        QVERIFY(Words::sentence(hint).startsWith(QStringLiteral("Hint: add the ")));
        entries << QString::fromStdString(hint.entry);
        const ExerciseProgress after = exerciseProgress(
            target, plain(entries), build(entries, systemOfType(target)), systemOfType(target));
        QVERIFY2(after.generated > generated, qPrintable(entries.join(' ')));
        generated = after.generated;
        QVERIFY(after.marks.back().verdict == ExerciseMark::Verdict::right);
    }
    QVERIFY(exerciseProgress(target, plain(entries), build(entries, systemOfType(target)),
                             systemOfType(target))
                .done);
    QVERIFY(exerciseHint(target, build(entries, systemOfType(target))).entry.empty());
}

void TestExercise::levels() {
    QCOMPARE(levelTypes(ExerciseLevel::monoclinicP),
             (std::vector<int>{3, 4, 6, 7, 10, 11, 13, 14}));
    QCOMPARE(levelTypes(ExerciseLevel::monoclinicC), (std::vector<int>{5, 8, 9, 12, 15}));
    for (int n : levelTypes(ExerciseLevel::orthorhombicCentred))
        QVERIFY(n >= 20 && n != 43 && n != 70);
    QCOMPARE(levelTypes(ExerciseLevel::orthorhombicP).back(), 62);
    std::vector<int> tetragonal(142 - 75 + 1);
    std::iota(tetragonal.begin(), tetragonal.end(), 75);
    QCOMPARE(levelTypes(ExerciseLevel::tetragonal), tetragonal);
}

// A tetragonal exercise chosen as a level, marked entry by entry as the
// Tables' lines are entered, with a hint the student can enter, to done.
void TestExercise::tetragonalThroughTheWindows() {
    chooseExercise(QStringLiteral("Any tetragonal group"));
    const int target = mainWindow().session().exerciseTarget();
    QVERIFY(target >= 75 && target <= 142);
    QCOMPARE(shown().system, CrystalSystem::tetragonal);
    QCOMPARE(shown().nc, Integer(0));

    chooseExercise(QStringLiteral("99  P4mm"));
    QCOMPARE(mainWindow().session().exerciseTarget(), 99);
    QVERIFY2(panel().startsWith(QStringLiteral("Build P 4 m m (No. 99)\n1 of 8 operations")),
             qPrintable(panel()));
    // A 4-fold screw axis P4mm lacks, then its own 4-fold axis.
    enterLine(*Element::parse("4+(0,0,1/4) 0,0,z"));
    QVERIFY2(panel().contains(QStringLiteral("wrong  ")), qPrintable(panel()));
    triggerItem("FileUndo");
    QVERIFY(!panel().contains(QStringLiteral("wrong")));
    const QString hint = hintShown();
    QVERIFY2(hint.startsWith(QStringLiteral("Hint: add the ")), qPrintable(hint));
    for (int step = 0; step < 4 && !panel().contains(QStringLiteral("Done")); ++step) {
        const ExerciseHint next = exerciseHint(99, closure(diagramOperations(shown())).value());
        const auto entered = Element::parse(next.entry);
        QVERIFY2(entered, next.entry.c_str());
        enterLine(*entered);
        QVERIFY2(!panel().contains(QStringLiteral("wrong")), qPrintable(panel()));
    }
    QVERIFY2(panel().endsWith(QStringLiteral("Done: your diagram is P 4 m m (No. 99)")),
             qPrintable(panel()));
}

// A wrong element entered through the tetragonal dialogs is told, in the
// panel, what the target has in its place; the hint then removes it.
void TestExercise::tetragonalReasonThroughTheWindows() {
    chooseExercise(QStringLiteral("92  P4\u20812\u20812"));
    QCOMPARE(mainWindow().session().exerciseTarget(), 92);
    triggerItem("SymmetryScrew");
    answerDialog("WindowLine", {QStringLiteral("Radiobutton3")});
    answerDialog("WindowOrder", {QStringLiteral("RadioButton4")});
    answerDialog("WindowPoint", {QStringLiteral("RadioButton1"), QStringLiteral("RadioButton4")});
    QCOMPARE(shown().entries(), std::vector<std::string>{"4+(0,0,3/4) 0,0,z"});
    const QString wrong = QStringLiteral(
        "wrong  4+(0,0,3/4) 0,0,z: P4\u20812\u20812 has no 4\u2083 screw axes; its axes \u2225 c "
        "are the 2\u2081 screw axes 2(0,0,1/2) 0,0,z and 2(0,0,1/2) 1/2,1/2,z, and the 4\u2081 "
        "screw axes 4+(0,0,1/4) 0,1/2,z and 4+(0,0,1/4) 1/2,0,z");
    QVERIFY2(panel().split(QLatin1Char('\n')).contains(wrong), qPrintable(panel()));
    QCOMPARE(hintShown(), QStringLiteral("Hint: remove the 4+(0,0,3/4) 0,0,z."));
    triggerItem("FileUndo");
    QVERIFY2(!panel().contains(QStringLiteral("wrong")), qPrintable(panel()));
}

// Every hint of a tetragonal exercise, from an empty diagram and after a few
// right entries, is an element the dialogs enter, whatever its line says.
void TestExercise::tetragonalHintsCanBeEntered() {
    const auto enterable = tetragonalDialogElements();
    for (int target : levelTypes(ExerciseLevel::tetragonal)) {
        const auto drawn = groupElements(closure(tablesOperations(target)).value()).drawable;
        for (std::size_t first = 0; first <= std::min<std::size_t>(drawn.size(), 3); ++first) {
            std::vector<std::string> entries;
            for (std::size_t n = 0; n < first; ++n)
                entries.push_back(elementEntry(drawn[n]));
            for (int step = 0; step < 12; ++step) {
                const ExerciseHint hint = exerciseHint(target, entriesGroup(entries));
                if (hint.entry.empty()) break;
                const auto e = Element::parse(hint.entry);
                const QString where = QStringLiteral("%1 after %2 entries: %3")
                                          .arg(target)
                                          .arg(entries.size())
                                          .arg(QString::fromStdString(hint.entry));
                QVERIFY2(e && !hint.remove, qPrintable(where));
                QVERIFY2(e->isCentering() ? allowsCentering(CrystalSystem::tetragonal, e->centering)
                                          : enterable.count(operationsOfEntry(*e)) > 0,
                         qPrintable(where));
                entries.push_back(hint.entry);
            }
            QVERIFY2(exerciseHint(target, entriesGroup(entries)).entry.empty(),
                     qPrintable(QString::number(target)));
        }
    }
}

// A group opened from the Tables is the Tables' own diagram: the exercise
// ends there, and neither marks nor "Done" follow, whatever the diagram holds.
void TestExercise::openingFromTheTablesEndsTheExercise() {
    mainWindow().document().startOver();
    QVERIFY(mainWindow().session().startExercise(14));
    enterElement("i0000");
    // Declining to erase opens nothing and ends nothing.
    {
        Answer cancel("Cancel");
        QVERIFY(!mainWindow().session().openFromTables(14));
    }
    QVERIFY(!mainWindow().session().exerciseOver());
    // The target itself, opened from the Tables, is no answer to it.
    {
        Answer erase("Erase");
        QVERIFY(mainWindow().session().openFromTables(14));
    }
    QCOMPARE(shown().nc, Integer(tablesEntries(14).size()));
    const QString ended =
        QStringLiteral("The exercise ended: the diagram was opened from the Tables");
    QCOMPARE(panel(), ended);
    QVERIFY(mainWindow().session().exerciseOver());
    QVERIFY(!named("ExerciseHint")->isEnabled());
    QCOMPARE(exerciseHintText(mainWindow().session()), QString());
    enterElement("m20");
    QCOMPARE(panel(), ended);
    // Only an exercise in progress ends this way: one already over stays as it ended.
    {
        Answer erase("Erase");
        triggerItem("FileNew");
    }
    QVERIFY(mainWindow().session().openFromTables(62));
    QCOMPARE(panel(),
             QStringLiteral("The exercise is over. Choose another from the Symmetry menu."));
}

// The exercise as the student meets it: the menu item and its window, the
// panel of the space-group window after every step, the hint, undo, and New.
void TestExercise::exerciseThroughTheWindows() {
    enterElement("m10");
    triggerItem("SymmetryExercise");
    auto* targets = mainWindow().findChild<QComboBox*>(QStringLiteral("ExerciseTarget"));
    QVERIFY(targets);
    targets->setCurrentIndex(targets->findText(QStringLiteral("14  P2\u2081/c")));
    {
        Answer erase("Erase");
        qobject_cast<QPushButton*>(
            named("WindowExercise")->findChild<QPushButton*>(QStringLiteral("PushButton1")))
            ->click();
        QVERIFY(erase.question().asked);
    }
    QCOMPARE(shown().shear(), 0.05f);
    QCOMPARE(shown().nc, Integer(0));
    QVERIFY(named("WindowGroup") && named("WindowGroup")->isVisible());
    QCOMPARE(panel(),
             QStringLiteral("Build P 1 2\u2081/c 1 (No. 14)\n1 of 4 operations generated"));

    enterElement("m20");
    QVERIFY2(
        panel().contains(QStringLiteral("wrong  mirror \u27c2 b at y = 0: P2\u2081/c has no "
                                        "mirrors; its planes \u27c2 b are c-glides at y = \u00bc")),
        qPrintable(panel()));
    triggerItem("FileUndo");
    QVERIFY(!panel().contains(QStringLiteral("wrong")));

    qobject_cast<QPushButton*>(named("ExerciseHint"))->click();
    auto* hint = mainWindow().findChild<QLabel*>(QStringLiteral("ExerciseHintText"));
    QCOMPARE(hint->text(),
             QStringLiteral("Hint: add the 2\u2081 screw axis \u2225 b at 0, y, \u00bc."));
    enterElement("s2001");
    QVERIFY(panel().contains(QStringLiteral("right  2\u2081 screw axis \u2225 b at 0, y, \u00bc")));
    QVERIFY(hint->text().isEmpty());
    enterElement("i0000");
    QVERIFY2(panel().endsWith(QStringLiteral("Done: your diagram is P 1 2\u2081/c 1 (No. 14)")),
             qPrintable(panel()));
    {
        Answer erase("Erase");
        triggerItem("FileNew");
    }
    QCOMPARE(panel(),
             QStringLiteral("The exercise is over. Choose another from the Symmetry menu."));
    QVERIFY(!named("ExerciseHint")->isEnabled());
}

void TestExercise::placementThroughTheWindows_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("any") << QStringLiteral("Place the starting point: any group");
    QTest::newRow("named") << QStringLiteral("Place the starting point on a named position");
}

// A placement exercise as the student meets it: the type opened whole with
// the start in the general position, the task and its mark, the hint, the
// start moved onto the position, and New.
void TestExercise::placementThroughTheWindows() {
    QFETCH(QString, entry);
    enterElement("m10");
    chooseExercise(entry);
    QVERIFY(!named("WindowExercise")->isVisible());
    const auto task = mainWindow().document().exercise().placement;
    QVERIFY(task);
    if (entry.contains(QStringLiteral("named"))) QVERIFY(task->byName);
    QCOMPARE(shown().entries(), tablesEntries(task->number));
    QVERIFY(named("WindowGroup") && named("WindowGroup")->isVisible());
    QVERIFY(named("ExercisePanel")->isVisible());
    const QStringList lines = panel().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], Words::sentence(placementQuestion(*task)));
    QVERIFY2(lines[1].startsWith(QStringLiteral("wrong  starting point in the general position, ")),
             qPrintable(lines[1]));

    const auto asked = askedPosition(*task);
    QVERIFY(asked);
    QVERIFY(hintShown().startsWith(QString::fromStdString(asked->name() + " lies at ")));
    const auto start = shown().start();
    moveStart(asked->place({start[0], start[1], start[2]}));
    const QString where = QString::fromStdString(asked->name() + " (" + asked->siteSymmetry + ")");
    const QString symbol =
        QString::fromStdString(tablesTypes()[std::size_t(task->number - firstTablesType)].symbol);
    QCOMPARE(panel(), lines[0] + "\nright  starting point on " + where +
                          "\nDone: the starting point lies on " + where + " of " + symbol);
    QCOMPARE(hintShown(), QStringLiteral("The starting point is where the task asks."));
    {
        Answer erase("Erase");
        triggerItem("FileNew");
    }
    QCOMPARE(panel(),
             QStringLiteral("The exercise is over. Choose another from the Symmetry menu."));
    QVERIFY(!named("ExerciseHint")->isEnabled());
}

// Pnma's 4c: a start on a special position moves off it as the exercise
// starts; the mark follows the start and the diagram's group; declining to
// erase starts nothing; the Tables end it.
void TestExercise::placementFollowsTheDiagram() {
    const PlacementTask task{62, 'c', true};
    enterElement("m10");
    const ExerciseState before = mainWindow().document().exercise();
    {
        Answer cancel("Cancel");
        QVERIFY(!mainWindow().session().startPlacement(task));
    }
    QCOMPARE(shown().entries(), std::vector<std::string>{"m10"});
    QVERIFY(mainWindow().document().exercise() == before);

    moveStart({0, 0, 0.5});
    {
        Answer erase("Erase");
        QVERIFY(mainWindow().session().startPlacement(task));
    }
    const QString heading =
        QStringLiteral("Place the starting point on position 4c of Pnma (No. 62)\n");
    QCOMPARE(panel(),
             heading + "wrong  starting point in the general position, 8d: the task asks for 4c");
    QCOMPARE(hintShown(), QStringLiteral("4c lies at x,1/4,z: put y = 1/4 and keep x and z free."));

    moveStart({0, 0, 0});
    QCOMPARE(panel(), heading + "wrong  starting point on 4a (-1): the task asks for 4c");
    enterElement("L3");
    QCOMPARE(panel(), heading + "The diagram is no longer Pnma: undo the change or start the "
                                "exercise again.");
    triggerItem("FileUndo");
    QCOMPARE(panel(), heading + "wrong  starting point on 4a (-1): the task asks for 4c");
    moveStart({0.3, 0.75, 0.1});
    QCOMPARE(panel(), heading + "right  starting point on 4c (.m.)\n"
                                "Done: the starting point lies on 4c (.m.) of Pnma");

    {
        Answer erase("Erase");
        QVERIFY(mainWindow().session().openFromTables(14));
    }
    QCOMPARE(panel(), QStringLiteral("The exercise ended: the diagram was opened from the Tables"));
    QCOMPARE(exerciseHintText(mainWindow().session()), QString());
}

// The Pnma that became Cmce, mended through the space-group window: the
// b-glide, a middle entry, selected among the elements entered and removed;
// Undo puts it back where it was, and then takes back the entries added.
void TestExercise::removingWhatIsTooMuch() {
    chooseExercise(QStringLiteral("62  Pnma"));
    const QStringList entered{"g113", "m21", "g312", "s2000"};
    for (const QString& entry : entered)
        enterElement(entry);
    QVERIFY2(panel().section(QLatin1Char('\n'), 1, 1).startsWith(QStringLiteral("Too much: ")),
             qPrintable(panel()));
    QCOMPARE(hintShown(), QStringLiteral("Hint: remove the b-glide \u27c2 c at z = \u00bc."));

    auto* list = mainWindow().findChild<QListWidget*>(QStringLiteral("EnteredElements"));
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(2)->text(), QStringLiteral("3  b-glide \u27c2 c at z = \u00bc"));
    auto* remove = qobject_cast<QPushButton*>(named("RemoveElement"));
    QVERIFY(remove && !remove->isEnabled());
    list->setCurrentRow(2);
    remove->click();
    QCOMPARE(shown().entries(), texts({"g113", "m21", "s2000"}));
    QVERIFY(shown() == *Diagram::make(CrystalSystem::orthorhombic, Diagram{}.start(),
                                      texts({"g113", "m21", "s2000"})));
    QVERIFY2(panel().endsWith(QStringLiteral("Done: your diagram is P 2\u2081/n 2\u2081/m "
                                             "2\u2081/a (No. 62)")),
             qPrintable(panel()));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), 2); // the next entry, ready to go too

    triggerItem("FileUndo");
    QCOMPARE(shown().entries(), texts(entered));
    QVERIFY(panel().section(QLatin1Char('\n'), 1, 1).startsWith(QStringLiteral("Too much: ")));
    QCOMPARE(list->item(2)->text(), QStringLiteral("3  b-glide \u27c2 c at z = \u00bc"));
    triggerItem("FileUndo");
    QCOMPARE(shown().entries(), texts({"g113", "m21", "g312"}));
}

// A placement exercise leaves the start on a special position; the build
// exercise chosen after it starts from the program's own starting point.
void TestExercise::buildExerciseStartsAtTheDefaultStart() {
    QVERIFY(mainWindow().session().startPlacement(PlacementTask{62, 'a', true}));
    moveStart({0, 0, 0});
    QVERIFY2(panel().contains(QStringLiteral("Done")), qPrintable(panel()));
    chooseExercise(QStringLiteral("62  Pnma"));
    QCOMPARE(mainWindow().session().exerciseTarget(), 62);
    QCOMPARE(shown().nc, 0);
    QCOMPARE(shown().start(), Diagram{}.start());
}

void TestExercise::saveAsExerciseProposesTheDiagramsType_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("Pnma") << QStringList{"g113", "m21", "g301"} << "62  Pnma";
    QTest::newRow("Pmm2 in another setting") << QStringList{"m10", "m30"} << "25  Pmm2";
    QTest::newRow("an inversion centre alone") << QStringList{"i0000"} << "2  P-1";
}

// With no exercise going on, Save as Exercise proposes the type the
// diagram's operations generate; the file left without the elements starts
// where the program starts, whatever the diagram's start, and with them
// holds the diagram as it is.
void TestExercise::saveAsExerciseProposesTheDiagramsType() {
    QFETCH(QStringList, entries);
    QFETCH(QString, proposed);
    mainWindow().document().setExercise({});
    moveStart({0, 0, 0});
    for (const QString& entry : entries)
        enterElement(entry);
    const int number = proposed.section(QLatin1Char(' '), 0, 0).toInt();
    QTemporaryDir folder;
    for (const QString& answer : {QStringLiteral("Leave Out"), QStringLiteral("Include")}) {
        const QString name = folder.filePath(answer + ".quarzel");
        QString asked;
        {
            QList<ModalScript::Step> steps{acceptProposed(asked)};
            if (systemOfType(number) == shown().system) steps << press(answer);
            steps << ModalScript::saveAs(name);
            const ModalScript script(steps);
            triggerItem("FileSaveExercise");
        }
        QCOMPARE(asked, proposed);
        const auto file = savedFile(name);
        QVERIFY(file);
        QCOMPARE(file->exercise, number);
        const bool included = answer == "Include" && systemOfType(number) == shown().system;
        QCOMPARE(file->diagram.entries(),
                 included ? shown().entries() : std::vector<std::string>{});
        QCOMPARE(file->diagram.start(), included ? shown().start() : Diagram{}.start());
    }
}

// A placement exercise saved as an exercise: the type's diagram from the
// program's start, whatever the student has done, and the task; the file
// opens as that task.
void TestExercise::savedPlacementTaskOpensAsThatTask() {
    const PlacementTask task{62, 'c', false};
    QVERIFY(mainWindow().session().startPlacement(task));
    moveStart({0.3, 0.25, 0.1}); // answered
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("task.quarzel"));
    {
        const ModalScript script({ModalScript::saveAs(name)});
        triggerItem("FileSaveExercise");
    }
    const auto file = savedFile(name);
    QVERIFY(file);
    QVERIFY(file->placement == task);
    QCOMPARE(file->exercise, 0);
    QCOMPARE(file->diagram.entries(), tablesEntries(62));
    QCOMPARE(file->diagram.start(), Diagram{}.start());

    {
        Answer erase("Erase");
        triggerItem("FileNew");
    }
    QVERIFY(mainWindow().session().openFile(name));
    QVERIFY(mainWindow().document().exercise().placement == task);
    QVERIFY(named("WindowGroup")->isVisible());
    QCOMPARE(panel(), Words::sentence(placementQuestion(task)) +
                          "\nwrong  starting point in the general position, 8d: the task asks "
                          "for a position of multiplicity 4 with site symmetry .m.");
    // Saved again as a diagram, it keeps the task.
    QVERIFY(mainWindow().session().save(name));
    QVERIFY(savedFile(name)->placement == task);
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestExercise test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exercise.moc"
