// The special positions of the group a diagram builds: derived from its
// operations, named as the Tables name them, and where its starting point lies.
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/element.h"
#include "model/operationelement.h"
#include "model/spacegrouptype.h"
#include "model/wyckoff.h"
#include "session/words.h"
#include "standardpoint.h"
#include "tablesdiagram.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace Module1;

using Point = std::array<double, 3>;
Q_DECLARE_METATYPE(Point)

namespace {

constexpr std::array<Single, 3> offStart{0.1f, 0.15f, 0.2f};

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

// The entries with every element moved by a quarter of each edge: the same
// group with its origin at -1/4,-1/4,-1/4.
std::vector<std::string> shiftedByAQuarter(const std::vector<std::string>& entries) {
    std::vector<std::string> moved;
    for (const std::string& entry : entries) {
        Element e = Element::parse(entry).value();
        if (e.isGeneral()) {
            // x' = x + t: the operation W, w becomes W, w + (I - W) t.
            GroupOperation op = operationOf(e.geometric);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    op.w[i] += ((i == j) - op.W[i][j]) * (translationUnit / 4);
            moved.push_back(text(elementOf(reduced(op))));
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            const bool along = e.isAxis() && e.axis == i + 1;
            const bool normal = !e.isPlane() || e.axis == i + 1;
            if (e.kind != Element::Kind::centering && !along && normal)
                e.point[std::size_t(i)] = (e.point[std::size_t(i)] + 1) % 4;
        }
        moved.push_back(e.text());
    }
    return moved;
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
    void lettersOfTheTables_data();
    void lettersOfTheTables();
    void lettersFollowTheReportedSetting();
    void triclinicGroups_data();
    void triclinicGroups();
    void startOffEveryElementIsGeneral();
    void coordinateTexts_data();
    void coordinateTexts();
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
        const Diagram d = tablesDiagram(type.number, offStart).value();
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
            const auto named = siteNames(sites.type, d.system, {place});
            QCOMPARE(named.size(), std::size_t(1));
            QCOMPARE(named.front().letter, p.letter);
            QCOMPARE(named.front().symmetry, p.siteSymmetry);
        }
    }
    QCOMPARE(types, 140); // every triclinic to tetragonal type but Fdd2 and Fddd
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
    QTest::newRow("Cccm 4f") << 66 << 'f' << 4 << "..2/m"
                             << "1/4,3/4,0" << Point{0.25, 0.75, 0};
    QTest::newRow("Cmcm 8d") << 63 << 'd' << 8 << "-1"
                             << "1/4,1/4,0" << Point{0.75, 0.25, 0.5};
}

void TestWyckoff::handCheckedRows() {
    QFETCH(int, number);
    QFETCH(char, letter);
    QFETCH(int, multiplicity);
    QFETCH(QString, symmetry);
    QFETCH(QString, first);
    QFETCH(Point, tablesPoint);

    const Diagram d = tablesDiagram(number, offStart).value();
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
    const DiagramSites sites = diagramSites(tablesDiagram(number, offStart).value());
    QCOMPARE(sites.type.number, number);
    QCOMPARE(Words::systemName(sites.groupClass.system), system);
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
    const DiagramSites turned = diagramSites(settingDiagram(62, pbnm, offStart).value());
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

// Rows read from the Tables' pages, some entered at another origin: the
// point's letter, multiplicity and site symmetry, at the origin the window
// reports. The C2/m diagram has the Tables' origin at 1/4,1/4,1/4; Pnnn is
// built at both of its origins, and named at the one it is built at.
void TestWyckoff::lettersOfTheTables_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<Point>("point");
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("multiplicity");
    QTest::addColumn<QString>("symmetry");
    QTest::addColumn<QString>("originChoice");
    const QStringList tables;
    const QStringList c2m{"r2101", "i0111", "m21", "L3"};
    const QStringList pnnn1{"r3000", "r2000", "i0111"};
    const QStringList pnnn2{"r3110", "r2101", "i0000"};
    QTest::newRow("Cccm 4e") << 66 << tables << Point{0.25, 0.25, 0} << 'e' << 4 << "..2/m"
                             << "";
    QTest::newRow("Cccm 4f") << 66 << tables << Point{0.25, 0.75, 0} << 'f' << 4 << "..2/m"
                             << "";
    QTest::newRow("Imma 4c") << 74 << tables << Point{0.25, 0.25, 0.25} << 'c' << 4 << ".2/m."
                             << "";
    QTest::newRow("Imma 4d") << 74 << tables << Point{0.25, 0.25, 0.75} << 'd' << 4 << ".2/m."
                             << "";
    QTest::newRow("C2/m moved, 2a") << 12 << c2m << Point{0.25, 0.25, 0.25} << 'a' << 2 << "2/m"
                                    << "";
    QTest::newRow("C2/m moved, 2b") << 12 << c2m << Point{0.25, 0.75, 0.25} << 'b' << 2 << "2/m"
                                    << "";
    QTest::newRow("C2/m moved, 4e") << 12 << c2m << Point{0.5, 0.5, 0.25} << 'e' << 4 << "-1"
                                    << "";
    QTest::newRow("Pnnn origin 1, 2a") << 48 << pnnn1 << Point{0, 0, 0} << 'a' << 2 << "222"
                                       << "1";
    QTest::newRow("Pnnn origin 1, 4e") << 48 << pnnn1 << Point{0.25, 0.25, 0.25} << 'e' << 4 << "-1"
                                       << "1";
    QTest::newRow("Pnnn origin 2, 2a")
        << 48 << pnnn2 << Point{0.25, 0.25, 0.25} << 'a' << 2 << "222"
        << "2";
    // The second origin lies at -1/4,-1/4,-1/4 from 222, on a centre of 4f.
    QTest::newRow("Pnnn origin 2, 4f") << 48 << pnnn2 << Point{0, 0, 0} << 'f' << 4 << "-1"
                                       << "2";
    QTest::newRow("Pnnn origin 2, 4e") << 48 << pnnn2 << Point{0.5, 0.5, 0.5} << 'e' << 4 << "-1"
                                       << "2";
}

void TestWyckoff::lettersOfTheTables() {
    QFETCH(int, number);
    QFETCH(QStringList, entries);
    QFETCH(Point, point);
    QFETCH(char, letter);
    QFETCH(int, multiplicity);
    QFETCH(QString, symmetry);
    QFETCH(QString, originChoice);
    std::vector<std::string> log;
    for (const QString& entry : entries)
        log.push_back(entry.toStdString());
    const auto made =
        log.empty() ? tablesDiagram(number, offStart) : enteredDiagram(number, log, offStart);
    QVERIFY(made);
    const Diagram& d = *made;
    const DiagramSites sites = diagramSites(d);
    QCOMPARE(sites.type.number, number);
    QCOMPARE(QString::fromStdString(sites.type.originChoice), originChoice);
    QCOMPARE(sites.type.standardOrigin(), number != 12);
    const auto at = positionOf(groupOf(d), sites.positions, point);
    QVERIFY(at);
    const WyckoffPosition& p = sites.positions[*at];
    QCOMPARE(p.letter, letter);
    QCOMPARE(p.multiplicity, multiplicity);
    QCOMPARE(QString::fromStdString(p.siteSymmetry), symmetry);
}

// Whatever the setting or origin of a diagram, each of its positions, carried
// by the transformation the window reports into the standard setting, lies on
// the position of the same letter there: for every type at its own origin and
// moved by a quarter cell, and for every setting the Tables' window lists.
void TestWyckoff::lettersFollowTheReportedSetting() {
    std::vector<std::pair<int, std::vector<std::string>>> diagrams;
    for (const TablesType& type : tablesTypes()) {
        if (!type.unbuildable.empty()) continue;
        diagrams.push_back({type.number, shiftedByAQuarter(tablesEntries(type.number))});
    }
    for (const TablesSetting& setting : tablesSettings())
        if (setting.unbuildable.empty())
            diagrams.push_back({setting.number, settingEntries(setting.hall)});
    constexpr Point near{0.0419, 0.1289, 0.2867};
    for (const auto& [number, entries] : diagrams) {
        const Diagram d = enteredDiagram(number, entries, offStart).value();
        const DiagramSites sites = diagramSites(d);
        QCOMPARE(sites.type.number, number);
        // The Tables' diagram at the origin the type is named at.
        const Diagram standard = settingDiagram(number, sites.type.hall, offStart).value();
        const DiagramSites tables = diagramSites(standard);
        QCOMPARE(sites.positions.size(), tables.positions.size());
        for (const WyckoffPosition& p : sites.positions) {
            const auto there = positionOf(groupOf(standard), tables.positions,
                                          inStandard(sites.type, p.place(near)));
            const QByteArray name = QByteArray::number(number) + " " +
                                    QByteArray::fromStdString(p.name()) + " from " +
                                    QByteArray::fromStdString(entries.front());
            QVERIFY2(there, name);
            QVERIFY2(tables.positions[*there].letter == p.letter, name);
        }
    }
}

// P1 and P-1 are triclinic in whichever system the diagram is built.
void TestWyckoff::triclinicGroups_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("number");
    QTest::newRow("P1, orthorhombic diagram") << false << QStringList{} << 1;
    QTest::newRow("P1, monoclinic diagram") << true << QStringList{} << 1;
    QTest::newRow("P-1, orthorhombic diagram") << false << QStringList{"i0000"} << 2;
    QTest::newRow("P-1, monoclinic diagram") << true << QStringList{"i0111"} << 2;
}

void TestWyckoff::triclinicGroups() {
    QFETCH(bool, monoclinic);
    QFETCH(QStringList, entries);
    QFETCH(int, number);
    std::vector<std::string> log;
    for (const QString& entry : entries)
        log.push_back(entry.toStdString());
    const auto d = Diagram::make(
        monoclinic ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic, offStart, log);
    QVERIFY(d);
    const DiagramSites sites = diagramSites(*d);
    QCOMPARE(sites.type.number, number);
    QCOMPARE(sites.groupClass.system, ClassSystem::triclinic);
    QCOMPARE(QString::fromStdString(sites.groupClass.laueClass), QStringLiteral("-1"));
}

void TestWyckoff::startOffEveryElementIsGeneral() {
    const Diagram d = tablesDiagram(62, offStart).value();
    const DiagramSites sites = diagramSites(d);
    QVERIFY(sites.start);
    QVERIFY(sites.positions[*sites.start].general());
    Diagram onMirror = d;
    QCOMPARE(onMirror.moveStart({0.1f, 0.25f, 0.2f}), Fit::ok);
    const DiagramSites mirrored = diagramSites(onMirror);
    QVERIFY(mirrored.start);
    QCOMPARE(mirrored.positions[*mirrored.start].name(), std::string("4c"));
}

using Coefficients = std::array<int, 3>;
Q_DECLARE_METATYPE(Coefficients)

// Coordinates in several parameters, as the tetragonal and hexagonal pages
// write them: parameters in order, a constant last and always added.
void TestWyckoff::coordinateTexts_data() {
    QTest::addColumn<Coefficients>("coefficients");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fixed") << Coefficients{0, 0, 0} << 24 << "1/4";
    QTest::newRow("zero") << Coefficients{0, 0, 0} << 0 << "0";
    QTest::newRow("own axis") << Coefficients{0, 1, 0} << 0 << "y";
    QTest::newRow("reversed, shifted") << Coefficients{-1, 0, 0} << 48 << "-x+1/2";
    QTest::newRow("another axis") << Coefficients{0, -1, 0} << 0 << "-y";
    QTest::newRow("difference") << Coefficients{1, -1, 0} << 0 << "x-y";
    QTest::newRow("reversed difference") << Coefficients{-1, 1, 0} << 72 << "-x+y+3/4";
    QTest::newRow("twice") << Coefficients{2, 0, 0} << 0 << "2x";
    QTest::newRow("twice reversed") << Coefficients{0, -2, 0} << 12 << "-2y+1/8";
}

void TestWyckoff::coordinateTexts() {
    QFETCH(Coefficients, coefficients);
    QFETCH(int, value);
    QFETCH(QString, text);
    SiteCoordinate c;
    c.coefficients = coefficients;
    c.value = value;
    QCOMPARE(QString::fromStdString(coordinateText(c)), text);
    QCOMPARE(c.fixed(), coefficients == Coefficients{});
}

QTEST_APPLESS_MAIN(TestWyckoff)
#include "tst_wyckoff.moc"
