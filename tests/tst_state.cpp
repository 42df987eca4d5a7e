#include "model/state.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <memory>

using namespace Module1;

namespace {

// Run in a process of its own: touches a cell outside a table, which must stop
// the program before anything is written there.
int touchOutside(const QByteArray& which) {
    auto positions = std::make_unique<std::remove_reference_t<decltype(pos)>>();
    auto operations = std::make_unique<std::remove_reference_t<decltype(fs)>>();
    auto log = std::make_unique<std::remove_reference_t<decltype(comm)>>();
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
    void clearEmptiesTheDiagramOnly();
    void tablesKeepEveryCellApart();
    void outsideTheTablesStops_data();
    void outsideTheTablesStops();
};

void TestState::clearEmptiesTheDiagramOnly() {
    currentDiagram().system = CrystalSystem::monoclinic;
    sym = 0;
    eqpos = 1;
    pos(1, 1) = 0.2f;
    pos(2, 1) = 0.3f;
    pos(3, 1) = 0.05f;
    np = 4;
    nsym = 3;
    nc = 2;
    comm(1) = QStringLiteral("m21");
    cent = 5;
    prev = QStringLiteral("F");
    fs(1, 1, 2) = -1;
    fs(2, 3, 20) = 1;
    ts(3, 2) = 0.5f;
    ts(4, 20) = -1;
    linethickness = 4;

    clear();

    QCOMPARE(np, 1);
    QCOMPARE(nsym, 1);
    QCOMPARE(nc, 0);
    QCOMPARE(cent, 0);
    QCOMPARE(prev, QStringLiteral("P"));
    for (Integer i = 1; i <= maxOperations; ++i) {
        for (Integer l = 1; l <= 3; ++l)
            for (Integer k = 1; k <= 3; ++k)
                QCOMPARE(fs(l, k, i), i == 1 && l == k ? 1.0f : 0.0f);
        for (Integer k = 1; k <= 4; ++k)
            QCOMPARE(ts(k, i), i == 1 && k == 4 ? 1.0f : 0.0f);
    }
    // What clear leaves alone: the starting position, the crystal system, the
    // switches, the entry text above the log and the preferences.
    QCOMPARE(pos(1, 1), 0.2f);
    QCOMPARE(pos(2, 1), 0.3f);
    QCOMPARE(pos(3, 1), 0.05f);
    QCOMPARE(currentDiagram().shear(), 0.05f);
    QCOMPARE(sym, 0);
    QCOMPARE(eqpos, 1);
    QCOMPARE(comm(1), QStringLiteral("m21"));
    QCOMPARE(linethickness, 4);
}

// Every cell of the diagram's tables, index 0 included, gets a number of its
// own and keeps it: cells that shared storage would show another's number.
void TestState::tablesKeepEveryCellApart() {
    auto positions = std::make_unique<std::remove_reference_t<decltype(pos)>>();
    auto operations = std::make_unique<std::remove_reference_t<decltype(fs)>>();
    auto translations = std::make_unique<std::remove_reference_t<decltype(ts)>>();
    auto log = std::make_unique<std::remove_reference_t<decltype(comm)>>();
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
