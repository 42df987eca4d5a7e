// What a trigonal or hexagonal diagram holds: every setting of types 143 to
// 194, with every element of its group entered and its lattice, fits from a
// start anywhere, on special places and near the edges and corners of the
// cell, where the most positions stand twice.
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/groupelements.h"
#include "model/operationelement.h"
#include "model/spacegrouptype.h"

#include <QTest>

#include <algorithm>
#include <spglib.h>

using namespace Module1;

namespace {

using Start = std::array<Single, 3>;

// Starts general and special, inside the cell, on its edges and corners,
// just inside and outside the strips shown twice, and far away.
const std::vector<Start>& starts() {
    static const std::vector<Start> list = {
        {0.13f, 0.27f, 0.29f},
        {0, 0, 0},
        {1.0f / 3, 2.0f / 3, 0.25f},
        {2.0f / 3, 1.0f / 3, 0.1f},
        {0.5f, 0, 0},
        {0.5f, 0.5f, 0.5f},
        {0.05f, 0.03f, 0.02f},
        {0.95f, 0.97f, 0.98f},
        {0.08f, 0.01f, 0.08f},
        {-0.08f, 0.08f, 1.08f},
        {0.09f, 0.09f, 0.09f},
        {0.02f, 0.04f, 0.0833f},
        {0.04f, 0.02f, 0.5f},
        {1.0f / 12, 1.0f / 6, 1.0f / 12},
        {0.01f, 0.99f, 0.01f},
        {-0.05f, -0.04f, -0.03f},
        {2.3f, -2.4f, 0.3f},
        {1000, -1000, 999.9f},
        {-999.95f, 0.0001f, 999.9999f},
    };
    return list;
}

// Every setting of the types 143 to 194 the library knows.
std::vector<int> settings() {
    std::vector<int> halls;
    for (int hall = 1; hall <= 530; ++hall) {
        const int number = spg_get_spacegroup_type(hall).number;
        if (number >= 143 && number <= 194) halls.push_back(hall);
    }
    return halls;
}

int hallOf(int number) {
    for (int hall : settings())
        if (spg_get_spacegroup_type(hall).number == number) return hall;
    return 0;
}

} // namespace

class TestHexagonalCapacity : public QObject {
    Q_OBJECT

  private slots:
    void everyElementFits_data();
    void everyElementFits();
    void theFiguresAreTheLargestTypes();
    void pastTheFiguresIsRefused();
    void farStartsTakeTheirCopyInTheCell_data();
    void farStartsTakeTheirCopyInTheCell();
};

void TestHexagonalCapacity::everyElementFits_data() {
    QTest::addColumn<int>("hall");
    for (int hall : settings()) {
        const SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
        QTest::addRow("%d %s (No. %d)", hall, t.hall_symbol, t.number) << hall;
    }
}

void TestHexagonalCapacity::everyElementFits() {
    QFETCH(int, hall);
    const auto group = diagramSettingOperations(hall);
    const std::vector<std::string> entries = everyElementEntries(group);
    const CrystalSystem system = systemOfType(spg_get_spacegroup_type(hall).number);
    for (const Start& start : starts()) {
        Diagram::Refusal why;
        const auto made = Diagram::make(system, start, entries, &why);
        QVERIFY2(made, qPrintable(QStringLiteral("from %1, %2, %3: entry %4 refused (%5)")
                                      .arg(start[0])
                                      .arg(start[1])
                                      .arg(start[2])
                                      .arg(why.entry)
                                      .arg(int(why.reason))));
        QCOMPARE(closure(diagramOperations(*made)), std::optional(group));
    }
}

// The capacities are what the largest types need, no less and no more.
void TestHexagonalCapacity::theFiguresAreTheLargestTypes() {
    Integer operations = 0, positions = 0, entries = 0;
    for (int hall : settings()) {
        const auto group = diagramSettingOperations(hall);
        const CrystalSystem system = systemOfType(spg_get_spacegroup_type(hall).number);
        for (const Start& start : starts()) {
            const auto made = Diagram::make(system, start, everyElementEntries(group));
            QVERIFY(made);
            operations = std::max(operations, made->nsym);
            positions = std::max(positions, made->np);
            entries = std::max(entries, made->nc);
        }
    }
    QCOMPARE(operations, maxHexagonalOperations);
    QCOMPARE(entries, maxHexagonalCommands);
    QCOMPARE(positions, Integer(121));
    QVERIFY(positions <= maxHexagonalPositions);
}

// One more element than the largest diagrams hold is refused, and on the
// cell's edges the figures are as they were.
void TestHexagonalCapacity::pastTheFiguresIsRefused() {
    std::vector<std::string> r3m = everyElementEntries(diagramSettingOperations(hallOf(166)));
    auto made = Diagram::make(CrystalSystem::trigonal, starts().front(), r3m);
    QVERIFY(made);
    QCOMPARE(made->nc, maxHexagonalCommands);
    QCOMPARE(made->nsym, maxHexagonalOperations);
    QCOMPARE(made->add(*Element::parse("i0000", CellAxes::hexagonal)), Fit::tooManyEntries);
    // With room for an entry, not for the five operations of a -3 axis.
    const auto single = std::find_if(r3m.begin(), r3m.end(), [](const std::string& e) {
        return operations_added(QString::fromStdString(e), CellAxes::hexagonal) == 1;
    });
    QVERIFY(single != r3m.end());
    r3m.erase(single);
    made = Diagram::make(CrystalSystem::trigonal, starts().front(), r3m);
    QVERIFY(made);
    QCOMPARE(made->add(*Element::parse("-3+ 0,0,z; 0,0,0", CellAxes::hexagonal)),
             Fit::tooManyOperations);
    for (CrystalSystem system : {CrystalSystem::orthorhombic, CrystalSystem::monoclinic,
                                 CrystalSystem::triclinic, CrystalSystem::tetragonal}) {
        const Capacity c = capacityOf(system);
        QCOMPARE(c.operations, Integer(20));
        QCOMPARE(c.positions, Integer(129));
        QCOMPARE(c.commands, Integer(25));
    }
}

void TestHexagonalCapacity::farStartsTakeTheirCopyInTheCell_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<Start>("far");
    QTest::addColumn<bool>("exact");
    QTest::newRow("R-3m, 500 cells out") << 166 << Start{499.13f, -499.73f, 5.29f} << true;
    QTest::newRow("P6/mmm, two cells out") << 191 << Start{-1.87f, 2.27f, -3.71f} << true;
    QTest::newRow("P6_122, 500 cells below") << 178 << Start{0.13f, 0.27f, -498.71f} << true;
    // Past 512 cells a Single is coarser than half a step: the copy is the
    // step nearest to what it holds.
    QTest::newRow("P6_122, 999 cells below") << 178 << Start{0.13f, 0.27f, -998.71f} << false;
}

// The images of a start outside the cell are those of its copy in the cell,
// which comes after it, and the rest follow in the same order.
void TestHexagonalCapacity::farStartsTakeTheirCopyInTheCell() {
    QFETCH(int, number);
    QFETCH(Start, far);
    QFETCH(bool, exact);
    const std::vector<std::string> entries =
        everyElementEntries(diagramSettingOperations(hallOf(number)));
    const auto inCell = Diagram::make(systemOfType(number), starts().front(), entries);
    const auto outside = Diagram::make(systemOfType(number), far, entries);
    QVERIFY(inCell && outside);
    QCOMPARE(outside->np, inCell->np + 1);
    for (Integer f = 1; f <= 3; ++f)
        QCOMPARE(outside->pos(f, 1), far[std::size_t(f - 1)]);
    for (Integer j = 1; j <= inCell->np && exact; ++j)
        for (Integer f = 1; f <= 4; ++f)
            QCOMPARE(outside->pos(f, j + 1), inCell->pos(f, j));
}

QTEST_APPLESS_MAIN(TestHexagonalCapacity)
#include "tst_hexagonalcapacity.moc"
