// The special positions of the group a diagram builds: derived from its
// operations, named as the Tables name them, and where its starting point lies.
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/spacegrouptype.h"
#include "model/wyckoff.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace Module1;

using Point = std::array<double, 3>;
Q_DECLARE_METATYPE(Point)

namespace {

constexpr std::array<Single, 3> offStart{0.1f, 0.15f, 0.2f};

Diagram tablesDiagram(int number, const std::vector<std::string>& entries) {
    const auto d = Diagram::make(systemOfType(number), offStart, entries);
    if (!d) qFatal("the Tables' entries of type %d were refused", number);
    return *d;
}

Diagram tablesDiagram(int number) {
    return tablesDiagram(number, tablesEntries(number));
}

std::vector<GroupOperation> groupOf(const Diagram& d) {
    return closure(diagramOperations(d)).value();
}

// The diagram's positions that differ modulo the lattice.
int distinctPositions(const Diagram& d) {
    std::set<std::array<long, 3>> cells;
    for (Integer j = 1; j <= d.np; ++j) {
        std::array<long, 3> key{};
        for (int i = 0; i < 3; ++i) {
            const double x = d.pos(i + 1, j);
            key[std::size_t(i)] = std::lround((x - std::floor(x)) * 10000) % 10000;
        }
        cells.insert(key);
    }
    return int(cells.size());
}

std::array<double, 3> asDoubles(const std::array<Single, 3>& p) {
    return {p[0], p[1], p[2]};
}

const WyckoffPosition* withLetter(const DiagramSites& sites, char letter) {
    for (const WyckoffPosition& p : sites.positions)
        if (p.letter == letter) return &p;
    return nullptr;
}

} // namespace

class TestWyckoff : public QObject {
    Q_OBJECT

  private slots:
    void everyTypeFollowsTheTablesRules();
    void handCheckedRows_data();
    void handCheckedRows();
    void groupClasses_data();
    void groupClasses();
    void otherSettingAndOrigin();
    void startOffEveryElementIsGeneral();
};

// For every type the diagrams build: the general position has the group's
// order per cell, each special one that order divided by its site's,
// multiplicities never fall from a to the general position, a start on each
// position gives as many points per cell, and the library names its letter
// for that start alone.
void TestWyckoff::everyTypeFollowsTheTablesRules() {
    int types = 0;
    for (const TablesType& type : tablesTypes()) {
        if (!type.unbuildable.empty()) continue;
        ++types;
        const Diagram d = tablesDiagram(type.number);
        const auto group = groupOf(d);
        const DiagramSites sites = diagramSites(d);
        const QByteArray where = QByteArray::number(type.number);
        QVERIFY2(!sites.positions.empty(), where);
        const WyckoffPosition& general = sites.positions.back();
        QVERIFY2(general.general(), where);
        QCOMPARE(general.multiplicity, int(group.size()));
        char letter = 'a';
        int previous = 0;
        for (const WyckoffPosition& p : sites.positions) {
            const QByteArray name = where + " " + QByteArray::fromStdString(p.name());
            QCOMPARE(p.letter, letter);
            letter = letter == 'z' ? 'A' : char(letter + 1);
            QVERIFY2(p.multiplicity >= previous, name);
            previous = p.multiplicity;
            QCOMPARE(p.multiplicity * p.siteOrder, general.multiplicity);
            QCOMPARE(int(p.representatives.size() * (sites.centering.size() + 1)), p.multiplicity);

            const auto place = p.place(asDoubles(d.start()));
            Diagram on = d;
            QCOMPARE(on.moveStart({Single(place[0]), Single(place[1]), Single(place[2])}), Fit::ok);
            QVERIFY2(distinctPositions(on) == p.multiplicity, name);
            const auto at = positionOf(group, sites.positions, asDoubles(on.start()));
            QVERIFY2(at && &sites.positions[*at] == &p, name);
            const auto named = siteNames(group, d.monoclinic(), {place});
            QCOMPARE(named.size(), std::size_t(1));
            QCOMPARE(named.front().letter, p.letter);
            QCOMPARE(named.front().symmetry, p.siteSymmetry);
        }
    }
    QCOMPARE(types, 70);
}

// Rows read from the Tables' pages: the position's letter, multiplicity,
// site symmetry and the first point they list. For I-centred Immm the Tables
// name 4j by 1/2,0,z, which its centering makes the same line as 0,1/2,z.
void TestWyckoff::handCheckedRows_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("multiplicity");
    QTest::addColumn<QString>("symmetry");
    QTest::addColumn<QString>("first");
    QTest::addColumn<Point>("tablesPoint");

    QTest::newRow("P2_1/c 2a") << 14 << 'a' << 2 << "-1"
                               << "0,0,0" << Point{0, 0, 0};
    QTest::newRow("C2/c 4e") << 15 << 'e' << 4 << "2"
                             << "0,y,1/4" << Point{0, 0.37, 0.25};
    QTest::newRow("Pnma 4c") << 62 << 'c' << 4 << ".m."
                             << "x,1/4,z" << Point{0.13, 0.25, 0.41};
    QTest::newRow("Cmcm 4c") << 63 << 'c' << 4 << "m2m"
                             << "0,y,1/4" << Point{0, 0.37, 0.25};
    QTest::newRow("Cmcm 8g") << 63 << 'g' << 8 << "..m"
                             << "x,y,1/4" << Point{0.13, 0.37, 0.25};
    QTest::newRow("Fmmm 8i") << 69 << 'i' << 8 << "mm2"
                             << "0,0,z" << Point{0, 0, 0.41};
    QTest::newRow("Immm 2a") << 71 << 'a' << 2 << "mmm"
                             << "0,0,0" << Point{0, 0, 0};
    QTest::newRow("Immm 4j") << 71 << 'j' << 4 << "mm2"
                             << "" << Point{0.5, 0, 0.41};
}

void TestWyckoff::handCheckedRows() {
    QFETCH(int, number);
    QFETCH(char, letter);
    QFETCH(int, multiplicity);
    QFETCH(QString, symmetry);
    QFETCH(QString, first);
    QFETCH(Point, tablesPoint);

    const Diagram d = tablesDiagram(number);
    const DiagramSites sites = diagramSites(d);
    const WyckoffPosition* p = withLetter(sites, letter);
    QVERIFY(p);
    QCOMPARE(p->multiplicity, multiplicity);
    QCOMPARE(QString::fromStdString(p->siteSymmetry), symmetry);
    if (!first.isEmpty())
        QCOMPARE(QString::fromStdString(representativeText(p->representatives.front())), first);
    const auto at = positionOf(groupOf(d), sites.positions, tablesPoint);
    QVERIFY(at);
    QCOMPARE(sites.positions[*at].letter, letter);
}

void TestWyckoff::groupClasses_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("pointGroup");
    QTest::addColumn<QString>("laue");
    QTest::addColumn<int>("order");
    QTest::newRow("P2_1") << 4 << "monoclinic"
                          << "2"
                          << "2/m" << 2;
    QTest::newRow("Cc") << 9 << "monoclinic"
                        << "m"
                        << "2/m" << 2;
    QTest::newRow("P2_1/c") << 14 << "monoclinic"
                            << "2/m"
                            << "2/m" << 4;
    QTest::newRow("P2_12_12_1") << 19 << "orthorhombic"
                                << "222"
                                << "mmm" << 4;
    QTest::newRow("Pna2_1") << 33 << "orthorhombic"
                            << "mm2"
                            << "mmm" << 4;
    QTest::newRow("Cmce") << 64 << "orthorhombic"
                          << "mmm"
                          << "mmm" << 8;
}

void TestWyckoff::groupClasses() {
    QFETCH(int, number);
    QFETCH(QString, system);
    QFETCH(QString, pointGroup);
    QFETCH(QString, laue);
    QFETCH(int, order);
    const DiagramSites sites = diagramSites(tablesDiagram(number));
    QCOMPARE(sites.type.number, number);
    QCOMPARE(QString::fromStdString(sites.groupClass.system), system);
    QCOMPARE(QString::fromStdString(sites.groupClass.pointGroup), pointGroup);
    QCOMPARE(QString::fromStdString(sites.groupClass.laueClass), laue);
    QCOMPARE(sites.groupClass.order, order);
}

// Pbnm is Pnma with its axes turned: the mirrors of 4c are normal to c, and
// its points are written in the diagram's own axes. P2₁/c with its origin
// moved to 1/4,1/4,1/4 has its centres there.
void TestWyckoff::otherSettingAndOrigin() {
    int pbnm = 0;
    for (const TablesSetting& s : tablesSettings())
        if (s.symbol == "Pbnm") pbnm = s.hall;
    QVERIFY(pbnm);
    const DiagramSites turned = diagramSites(tablesDiagram(62, settingEntries(pbnm)));
    const WyckoffPosition* c = withLetter(turned, 'c');
    QVERIFY(c);
    QCOMPARE(QString::fromStdString(c->siteSymmetry), QStringLiteral("..m"));
    QCOMPARE(QString::fromStdString(representativeText(c->representatives.front())),
             QStringLiteral("x,y,1/4"));

    // 2₁ along b through 1/4,y,1/2 and the centre at 1/4,1/4,1/4 make P2₁/c
    // with the Tables' origin at 1/4,1/4,1/4.
    const auto moved = Diagram::make(CrystalSystem::monoclinic, offStart, {"s2102", "i0111"});
    QVERIFY(moved);
    const DiagramSites shifted = diagramSites(*moved);
    QCOMPARE(shifted.type.number, 14);
    const WyckoffPosition* a = withLetter(shifted, 'a');
    QVERIFY(a);
    QCOMPARE(a->multiplicity, 2);
    const auto at = positionOf(groupOf(*moved), shifted.positions, {0.25, 0.25, 0.25});
    QVERIFY(at);
    QCOMPARE(shifted.positions[*at].siteOrder, 2);
}

void TestWyckoff::startOffEveryElementIsGeneral() {
    const Diagram d = tablesDiagram(62);
    const DiagramSites sites = diagramSites(d);
    QVERIFY(sites.start);
    QVERIFY(sites.positions[*sites.start].general());
    Diagram onMirror = d;
    QCOMPARE(onMirror.moveStart({0.1f, 0.25f, 0.2f}), Fit::ok);
    const DiagramSites mirrored = diagramSites(onMirror);
    QVERIFY(mirrored.start);
    QCOMPARE(mirrored.positions[*mirrored.start].name(), std::string("4c"));
}

QTEST_APPLESS_MAIN(TestWyckoff)
#include "tst_wyckoff.moc"
