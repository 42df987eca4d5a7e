#include "model/diagram.h"
#include "model/displayoptions.h"
#include "model/preferences.h"
#include "model/table.h"

#include <QCoreApplication>
#include <QProcess>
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
    if (which == "column") (*positions)(1, maxPositions + 1) = 1;
    if (which == "negative") (*positions)(1, -1) = 1;
    if (which == "middle index") (*operations)(1, 4, 1) = 1;
    if (which == "log") (*log)(maxCommands + 1) = QStringLiteral("m10");
    return 0; // not stopped
}

} // namespace

class TestState : public QObject {
    Q_OBJECT

  private slots:
    void startOverEmptiesTheDiagramOnly();
    void tablesKeepEveryCellApart();
    void outsideTheTablesStops_data();
    void outsideTheTablesStops();
};

// Starting over empties the diagram: the identity operation alone, the
// starting position alone, an empty log, no centering. The diagram
// keeps its starting position and crystal system; the Display switches and
// the preferences it is drawn with are not its to change.
void TestState::startOverEmptiesTheDiagramOnly() {
    Diagram d;
    DisplayOptions display;
    Preferences preferences;
    d.system = CrystalSystem::monoclinic;
    display.sym = 0;
    display.eqpos = 1;
    d.pos(1, 1) = 0.2f;
    d.pos(2, 1) = 0.3f;
    d.pos(3, 1) = 0.05f;
    d.np = 4;
    d.nsym = 3;
    d.nc = 2;
    d.comm(1) = QStringLiteral("m21");
    d.cent = 5;
    d.prev = QStringLiteral("F");
    d.fs(1, 1, 2) = -1;
    d.fs(2, 3, 20) = 1;
    d.ts(3, 2) = 0.5f;
    d.ts(4, 20) = -1;
    preferences.linethickness = 4;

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
    // What starting over leaves alone: the starting position, the crystal
    // system, the entry text above the log, the switches and the preferences.
    QCOMPARE(d.pos(1, 1), 0.2f);
    QCOMPARE(d.pos(2, 1), 0.3f);
    QCOMPARE(d.pos(3, 1), 0.05f);
    QCOMPARE(d.system, CrystalSystem::monoclinic);
    QCOMPARE(d.shear(), 0.05f);
    QCOMPARE(display.sym, 0);
    QCOMPARE(display.eqpos, 1);
    QCOMPARE(d.comm(1), QStringLiteral("m21"));
    QCOMPARE(preferences.linethickness, 4);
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
            for (Integer j = 0; j <= maxPositions; ++j)
                cell((*positions)(f, j), Single(++n));
        for (Integer l = 0; l <= 3; ++l)
            for (Integer k = 0; k <= 3; ++k)
                for (Integer i = 0; i <= maxOperations; ++i)
                    cell((*operations)(l, k, i), Single(++n));
        for (Integer k = 0; k <= 4; ++k)
            for (Integer i = 0; i <= maxOperations; ++i)
                cell((*translations)(k, i), Single(++n));
        for (Integer c = 0; c <= maxCommands; ++c)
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
