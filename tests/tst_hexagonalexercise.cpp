// Exercises of the trigonal and hexagonal systems: a level for each, every
// type of them reachable hint by hint, entries read on hexagonal axes, and a
// wrong line told what the target has in its place.
#include "elemententry.h"
#include "mainwindow.h"
#include "questions.h"

#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/exercise.h"
#include "model/placementexercise.h"
#include "model/spacegrouptype.h"
#include "session/words.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <numeric>

using namespace Module1;

namespace {

constexpr std::array<Single, 3> start{0.13f, 0.27f, 0.29f};

std::vector<GroupOperation> groupOf(int target, const std::vector<std::string>& entries) {
    const auto made = Diagram::make(systemOfType(target), start, entries);
    if (!made) return {};
    return closure(diagramOperations(*made)).value_or(std::vector<GroupOperation>{});
}

ExerciseProgress progressOf(int target, const std::vector<std::string>& entries) {
    return exerciseProgress(target, entries, groupOf(target, entries), systemOfType(target));
}

// The Exercise window's list, opened from the Symmetry menu.
QComboBox* exerciseTargets() {
    triggerItem("SymmetryExercise");
    return mainWindow().findChild<QComboBox*>(QStringLiteral("ExerciseTarget"));
}

// Chooses an entry of the Exercise window and presses OK, erasing the
// diagram when asked.
void chooseExercise(const QString& entry) {
    QComboBox* targets = exerciseTargets();
    QVERIFY(targets);
    const int index = targets->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    targets->setCurrentIndex(index);
    Answer erase("Erase");
    mainWindow()
        .findChild<QWidget*>(QStringLiteral("WindowExercise"))
        ->findChild<QPushButton*>(QStringLiteral("PushButton1"))
        ->click();
}

std::vector<int> numbers(int first, int last) {
    std::vector<int> all(std::size_t(last - first + 1));
    std::iota(all.begin(), all.end(), first);
    return all;
}

} // namespace

class TestHexagonalExercise : public QObject {
    Q_OBJECT

  private slots:
    void levelsHoldEveryType();
    void hintsLeadToEveryType_data();
    void hintsLeadToEveryType();
    void entriesAreReadOnHexagonalAxes_data();
    void entriesAreReadOnHexagonalAxes();
    void wrongLinesAreToldWhatIsThere_data();
    void wrongLinesAreToldWhatIsThere();
    void placementTasksOfEachSystem();
    void levelsThroughTheWindow();
};

void TestHexagonalExercise::levelsHoldEveryType() {
    QCOMPARE(levelTypes(ExerciseLevel::trigonal), numbers(143, 167));
    QCOMPARE(levelTypes(ExerciseLevel::hexagonal), numbers(168, 194));
    // The levels before them keep their types.
    QCOMPARE(levelTypes(ExerciseLevel::tetragonal), numbers(75, 142));
    for (int n : levelTypes(ExerciseLevel::orthorhombicP))
        QVERIFY(n >= 16 && n <= 62);
}

void TestHexagonalExercise::hintsLeadToEveryType_data() {
    QTest::addColumn<int>("target");
    for (int n = 143; n <= 194; ++n)
        QTest::addRow("%d %s", n, tablesType(n).symbol.c_str()) << n;
}

// From an empty diagram, each hint is right, takes the diagram closer, and
// the last one makes it the target.
void TestHexagonalExercise::hintsLeadToEveryType() {
    QFETCH(int, target);
    std::vector<std::string> entries;
    int generated = 1;
    for (int step = 0; step < 12; ++step) {
        const ExerciseProgress p = progressOf(target, entries);
        if (p.done) break;
        const ExerciseHint hint =
            exerciseHint(target, entries, groupOf(target, entries), systemOfType(target));
        QVERIFY(!hint.entry.empty());
        QVERIFY(!hint.remove);
        entries.push_back(hint.entry);
        const ExerciseProgress after = progressOf(target, entries);
        QVERIFY2(after.generated > generated, hint.entry.c_str());
        generated = after.generated;
        QVERIFY2(after.marks.back().verdict == ExerciseMark::Verdict::right, hint.entry.c_str());
    }
    const ExerciseProgress done = progressOf(target, entries);
    QVERIFY(done.done);
    QCOMPARE(done.symbol, tablesType(target).symbol);
    QCOMPARE(done.order, int(groupOf(target, tablesEntries(target)).size()));
}

void TestHexagonalExercise::entriesAreReadOnHexagonalAxes_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("right");
    // On square axes 2 x,0,0 would be x,-y,-z, which no hexagonal group has.
    QTest::newRow("P321, 2 x,0,0") << 150 << "2 x,0,0" << true;
    QTest::newRow("P312, 2 x,0,0") << 149 << "2 x,0,0" << false;
    QTest::newRow("P312, 2 x,-x,0") << 149 << "2 x,-x,0" << true;
    QTest::newRow("P-3m1, m x,-x,z") << 164 << "m x,-x,z" << true;
    QTest::newRow("P-31m, m x,-x,z") << 162 << "m x,-x,z" << false;
    QTest::newRow("R3, its lattice") << 146 << "L6" << true;
    QTest::newRow("P6_3/mmc, m x,y,1/4") << 194 << "m x,y,1/4" << true;
    QTest::newRow("P6_3/mmc, m31") << 194 << "m31" << true;
    QTest::newRow("P6_3/mmc, m30") << 194 << "m30" << false;
    QTest::newRow("P6_1, 6_1") << 169 << "6+(0,0,1/6) 0,0,z" << true;
    QTest::newRow("P6_1, 6_5") << 169 << "6+(0,0,5/6) 0,0,z" << false;
}

void TestHexagonalExercise::entriesAreReadOnHexagonalAxes() {
    QFETCH(int, target);
    QFETCH(QString, entry);
    QFETCH(bool, right);
    const ExerciseProgress p = progressOf(target, {entry.toStdString()});
    QCOMPARE(p.marks.size(), std::size_t(1));
    QCOMPARE(p.marks.front().verdict == ExerciseMark::Verdict::right, right);
    // Wrong lines are told what the target has instead.
    if (!right) QVERIFY(p.marks.front().reason.kind != ExerciseReason::Kind::none);
}

void TestHexagonalExercise::wrongLinesAreToldWhatIsThere_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("said");
    // Named by the target's nearest elements in their place, as the Tables'
    // lines, the powers of an axis not named apart from it.
    QTest::newRow("P6_3/mmc, a 6-fold axis where it has 6_3")
        << 194 << "6+ 0,0,z"
        << QStringLiteral(
               "wrong  6+ 0,0,z: P6\u2083/mmc has no 6-fold rotation axes; its axes \u2225 c "
               "nearest to it are the 6\u2083 screw axes 6+(0,0,1/2) 0,0,z, and the 6-fold "
               "rotoinversion axes -6+ 1/3,2/3,z; 1/3,2/3,1/4, -6+ 1/3,2/3,z; 1/3,2/3,3/4 and "
               "-6+ 2/3,1/3,z; 2/3,1/3,1/4");
    QTest::newRow("P312, a 2-fold axis along a where it has none")
        << 149 << "2 x,0,0"
        << QStringLiteral("wrong  2 x,0,0: P312 has no rotation or screw axes \u2225 a");
    QTest::newRow("R-3c, a mirror where it has glides")
        << 167 << "m x,-x,z"
        << QStringLiteral(
               "wrong  m x,-x,z: R-3c has no mirrors; its planes \u27c2 [110] nearest to it "
               "are the c-glides c x,-x,z, and the g-glides g(-1/3,1/3,5/6) x,-x,z, "
               "g(1/3,-1/3,1/6) x,-x,z and g(-1/6,1/6,1/6) x+1/2,-x,z");
    QTest::newRow("P3_121, a 3_2 axis where it has 3_1")
        << 152 << "3+(0,0,2/3) 0,0,z"
        << QStringLiteral(
               "wrong  3+(0,0,2/3) 0,0,z: P3\u208121 has no 3\u2082 screw axes; its axes "
               "\u2225 c are the 3\u2081 screw axes 3+(0,0,1/3) 0,0,z, 3+(0,0,1/3) 1/3,2/3,z "
               "and 3+(0,0,1/3) 2/3,1/3,z");
    QTest::newRow("P-6, a -3 axis where it has -6")
        << 174 << "-3+ 0,0,z; 0,0,0"
        << QStringLiteral(
               "wrong  -3+ 0,0,z; 0,0,0: P-6 has no 3-fold rotoinversion axes; its axes "
               "\u2225 c nearest to it are the 6-fold rotoinversion axes -6+ 0,0,z; 0,0,0, "
               "-6+ 1/3,2/3,z; 1/3,2/3,0, -6+ 2/3,1/3,z; 2/3,1/3,0 and -6+ 0,0,z; 0,0,1/2");
}

void TestHexagonalExercise::wrongLinesAreToldWhatIsThere() {
    QFETCH(int, target);
    QFETCH(QString, entry);
    QFETCH(QString, said);
    const ExerciseProgress p = progressOf(target, {entry.toStdString()});
    QCOMPARE(Words::sentence(p.marks.front()), said);
}

void TestHexagonalExercise::placementTasksOfEachSystem() {
    PlacementCatalogue catalogue;
    std::mt19937 random(5);
    for (CrystalSystem system : {CrystalSystem::trigonal, CrystalSystem::hexagonal}) {
        const std::vector<int>& types = catalogue.types(system);
        QVERIFY(!types.empty());
        for (int n : types)
            QCOMPARE(systemOfType(n), system);
        for (int i = 0; i < 5; ++i) {
            const PlacementTask task = catalogue.randomTask(system, random);
            QCOMPARE(systemOfType(task.number), system);
            const auto asked = askedPosition(task);
            QVERIFY(asked);
            QVERIFY(!asked->general());
        }
    }
    // The tasks of any group keep to the systems on the cell's edges.
    for (int n : catalogue.types())
        QVERIFY(n <= 142);
}

// The window offers the levels once the Symmetry menu offers the systems,
// after the tetragonal one; each sets an exercise of its own system.
void TestHexagonalExercise::levelsThroughTheWindow() {
    QComboBox* targets = exerciseTargets();
    QVERIFY(targets);
    const int tetragonal = targets->findText(QStringLiteral("Any tetragonal group"));
    QVERIFY(tetragonal >= 0);
    const QStringList captions{QStringLiteral("Any trigonal group"),
                               QStringLiteral("Any hexagonal group"),
                               QStringLiteral("Place the starting point: any trigonal group"),
                               QStringLiteral("Place the starting point: any hexagonal group")};
    QCOMPARE(targets->findText(captions[0]), tetragonal + 1);
    QCOMPARE(targets->findText(captions[1]), tetragonal + 2);
    const std::pair<int, CrystalSystem> chosen[] = {{0, CrystalSystem::trigonal},
                                                    {1, CrystalSystem::hexagonal},
                                                    {2, CrystalSystem::trigonal},
                                                    {3, CrystalSystem::hexagonal}};
    // And each type on its own, by its number and symbol.
    QVERIFY(targets->findText(QStringLiteral("166  R-3m")) >= 0);
    QVERIFY(targets->findText(QStringLiteral("194  P6\u2083/mmc")) >= 0);
    for (const auto& [caption, system] : chosen) {
        chooseExercise(captions[caption]);
        const int target = mainWindow().session().exerciseTarget();
        QCOMPARE(systemOfType(target), system);
        QCOMPARE(mainWindow().document().diagram().system, system);
    }
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestHexagonalExercise test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hexagonalexercise.moc"
