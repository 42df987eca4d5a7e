#include "model/diagram.h"
#include "model/displayoptions.h"
#include "model/table.h"
#include "session/document.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Module1;

namespace {

using Positions = decltype(Diagram::pos);
using Operations = decltype(Diagram::fs);
using Translations = decltype(Diagram::ts);
using Log = decltype(Diagram::comm);

// Run in a process of its own: touches a cell outside a table, which must stop
// the program before anything is written there.
int touchOutside(const QByteArray& which) {
    auto positions = std::make_unique<Positions>();
    auto operations = std::make_unique<Operations>();
    auto log = std::make_unique<Log>();
    if (which == "row") (*positions)(5, 1) = 1;
    if (which == "column") (*positions)(1, positionSlots + 1) = 1;
    if (which == "negative") (*positions)(1, -1) = 1;
    if (which == "middle index") (*operations)(1, 4, 1) = 1;
    if (which == "log") (*log)(commandSlots + 1) = QStringLiteral("m10");
    return 0; // not stopped
}

} // namespace

class TestState : public QObject {
    Q_OBJECT

  private slots:
    void startOverEmptiesTheDiagram();
    void documentKeepsWhatIsNotTheDiagrams_data();
    void documentKeepsWhatIsNotTheDiagrams();
    void tablesKeepEveryCellApart();
    void outsideTheTablesStops_data();
    void outsideTheTablesStops();
};

// Starting over empties the diagram: the identity operation alone, the
// starting position alone, an empty log, no centering and nothing to undo.
// The diagram keeps its starting position and crystal system, and the
// texts of its log's cells, which past the count are never read.
void TestState::startOverEmptiesTheDiagram() {
    // Face centring makes every cell of the tables that starting over
    // resets differ from an empty diagram's, the moved start included.
    const std::array<Single, 3> start{0.2f, 0.3f, 0.05f};
    auto made = Diagram::make(CrystalSystem::monoclinic, start, {"L3", "m20", "s2001", "i0111"},
                              nullptr, 2);
    QVERIFY(made);
    Diagram d = *made;
    QCOMPARE(d.startPlacedAfter(), std::size_t(2));
    QVERIFY(d.np > 1);

    d.start_over();

    QCOMPARE(d.np, 1);
    QCOMPARE(d.nsym, 1);
    QCOMPARE(d.nc, 0);
    QCOMPARE(d.cent, 0);
    QCOMPARE(d.prev, QStringLiteral("P"));
    for (Integer i = 1; i <= maxOperations; ++i) {
        for (Integer l = 1; l <= 3; ++l)
            for (Integer k = 1; k <= 3; ++k)
                QCOMPARE(d.fs(l, k, i), i == 1 && l == k ? 1.0f : 0.0f);
        for (Integer k = 1; k <= 4; ++k)
            QCOMPARE(d.ts(k, i), i == 1 && k == 4 ? 1.0f : 0.0f);
    }
    QVERIFY(d == *Diagram::make(CrystalSystem::monoclinic, start, {}));
    QCOMPARE(d.startPlacedAfter(), std::size_t(0));
    // What starting over leaves alone.
    QCOMPARE(d.start(), start);
    QCOMPARE(d.system, CrystalSystem::monoclinic);
    QCOMPARE(d.shear(), 0.05f);
    QCOMPARE(d.comm(1), QStringLiteral("L3"));
    // The entries before are gone for good: undo brings none of them back,
    // and the next entry stands alone in the log.
    QVERIFY(!d.canUndo());
    QVERIFY(!d.undo());
    QCOMPARE(d.add(*Element::parse("i0000")), Fit::ok);
    QCOMPARE(d.entries(), std::vector<std::string>{"i0000"});
    QVERIFY(d.undo());
    QVERIFY(!d.canUndo());
    QCOMPARE(d.nc, 0);
}

void TestState::documentKeepsWhatIsNotTheDiagrams_data() {
    QTest::addColumn<bool>("otherSystem");
    QTest::newRow("new diagram") << false;
    QTest::newRow("other crystal system") << true;
}

// The document's diagram starts over, in its system or another, and says
// so once; its Display switches and its exercise are not the diagram's and
// stay as they were.
void TestState::documentKeepsWhatIsNotTheDiagrams() {
    QFETCH(bool, otherSystem);
    const std::array<Single, 3> start{0.2f, 0.3f, 0.05f};
    Document document;
    document.setDiagram(*Diagram::make(CrystalSystem::monoclinic, start, {"L3", "m20"}));
    const DisplayOptions display{.sym = 0, .eqpos = 1, .allsym = 1};
    document.setDisplay(display);
    const ExerciseState exercise{.target = 12, .ended = true, .openedFromTables = true};
    document.setExercise(exercise);
    const QSignalSpy changed(&document, &Document::changed);

    const CrystalSystem system =
        otherSystem ? CrystalSystem::orthorhombic : CrystalSystem::monoclinic;
    if (otherSystem)
        document.switchSystem(system);
    else
        document.startOver();

    QCOMPARE(changed.count(), 1);
    QVERIFY(document.diagram() == *Diagram::make(system, start, {}));
    QVERIFY(!document.diagram().canUndo());
    QCOMPARE(document.display(), display);
    QCOMPARE(document.exercise(), exercise);
}

// Every cell of the diagram's tables, index 0 included, gets a number of its
// own and keeps it: cells that shared storage would show another's number.
void TestState::tablesKeepEveryCellApart() {
    auto positions = std::make_unique<Positions>();
    auto operations = std::make_unique<Operations>();
    auto translations = std::make_unique<Translations>();
    auto log = std::make_unique<Log>();
    int lost = 0; // the first cell that lost its number
    for (int pass = 0; pass < 2; ++pass) {
        const bool write = pass == 0;
        int n = 0;
        const auto cell = [&](auto& value, auto number) {
            if (write)
                value = number;
            else if (value != number && lost == 0)
                lost = n;
        };
        for (Integer f = 0; f <= 4; ++f)
            for (Integer j = 0; j <= positionSlots; ++j)
                cell((*positions)(f, j), Single(++n));
        for (Integer l = 0; l <= 3; ++l)
            for (Integer k = 0; k <= 3; ++k)
                for (Integer i = 0; i <= operationSlots; ++i)
                    cell((*operations)(l, k, i), Single(++n));
        for (Integer k = 0; k <= 4; ++k)
            for (Integer i = 0; i <= operationSlots; ++i)
                cell((*translations)(k, i), Single(++n));
        for (Integer c = 0; c <= commandSlots; ++c)
            cell((*log)(c), QString::number(++n));
    }
    QCOMPARE(lost, 0);
}

void TestState::outsideTheTablesStops_data() {
    QTest::addColumn<QByteArray>("which");
    QTest::newRow("row past the last") << QByteArray("row");
    QTest::newRow("column past the last") << QByteArray("column");
    QTest::newRow("negative index") << QByteArray("negative");
    QTest::newRow("middle index past the last") << QByteArray("middle index");
    QTest::newRow("log entry past the last") << QByteArray("log");
}

// A slip past a table's capacity stops the program, saying where, instead of
// writing over whatever lies beyond.
void TestState::outsideTheTablesStops() {
    QFETCH(QByteArray, which);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--touch-outside"), QString::fromLatin1(which)});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(child.readAllStandardError().contains("table index"), which.constData());
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--touch-outside") == 0) return touchOutside(argv[2]);
    QCoreApplication app(argc, argv);
    TestState test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_state.moc"
