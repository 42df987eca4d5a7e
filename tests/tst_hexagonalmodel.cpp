// Trigonal and hexagonal diagrams in the model: every setting of types 143
// to 194 built from its generators closes to exactly its group, is named as
// its type and has its general position; entries are read on hexagonal
// axes; the systems take the elements that belong in them; and the elements
// of a few groups are the Tables' lines.
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/operationelement.h"
#include "model/spacegrouptype.h"

#include <QTest>

#include <cmath>
#include <set>
#include <spglib.h>

using namespace Module1;

namespace {

// Off every special place of every type, and away from the edges of the
// cell, so that no image lies in the strips a diagram shows twice.
constexpr std::array<Single, 3> generalStart{0.13f, 0.27f, 0.29f};

int typeOf(int hall) {
    return spg_get_spacegroup_type(hall).number;
}

// The positions to a thousandth, modulo the cell or as they stand.
std::size_t distinctPositions(const Diagram& d, bool moduloCell) {
    std::set<std::array<long, 3>> seen;
    for (Integer j = 1; j <= d.np; ++j) {
        std::array<long, 3> p{};
        for (int k = 0; k < 3; ++k) {
            const long steps = std::lround(double(d.pos(k + 1, j)) * 1000);
            p[std::size_t(k)] = moduloCell ? ((steps % 1000) + 1000) % 1000 : steps;
        }
        seen.insert(p);
    }
    return seen.size();
}

std::optional<Diagram> madeOf(int number, const std::vector<GroupOperation>& group) {
    return Diagram::make(systemOfType(number), generalStart, generatorEntries(group));
}

QStringList linesOf(const std::vector<GroupOperation>& group) {
    QStringList lines;
    for (const GroupOperation& op : group)
        lines << QString::fromStdString(text(elementOf(op)));
    return lines;
}

// The library's setting of the type on the axes named by `choice`: "H" or
// "R" for the rhombohedral types.
int hallOf(int number, const char* choice) {
    for (int hall = 1; hall <= 530; ++hall)
        if (typeOf(hall) == number && std::string(spg_get_spacegroup_type(hall).choice) == choice)
            return hall;
    return 0;
}

} // namespace

class TestHexagonalModel : public QObject {
    Q_OBJECT

  private slots:
    void everySettingFromItsGenerators_data();
    void everySettingFromItsGenerators();
    void rhombohedralAxesAreTheHexagonalSetting_data();
    void rhombohedralAxesAreTheHexagonalSetting();
    void systemsTakeTheirOwn_data();
    void systemsTakeTheirOwn();
    void linesAreReadOnTheDiagramsAxes_data();
    void linesAreReadOnTheDiagramsAxes();
    void elementsAreTheTablesLines_data();
    void elementsAreTheTablesLines();
    void offeredOnHexagonalAxes();
};

void TestHexagonalModel::everySettingFromItsGenerators_data() {
    QTest::addColumn<int>("hall");
    for (int hall = 1; hall <= 530; ++hall) {
        const SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
        if (t.number >= 143 && t.number <= 194)
            QTest::addRow("%d %s (No. %d)", hall, t.hall_symbol, t.number) << hall;
    }
}

// Each position is one Single however it was reached (two R translations
// give the point one translation and a 3-fold turn give), so that none
// stands twice a ten-thousandth apart.
void TestHexagonalModel::everySettingFromItsGenerators() {
    QFETCH(int, hall);
    const int number = typeOf(hall);
    const auto group = diagramSettingOperations(hall);
    QVERIFY(!group.empty());
    Diagram::Refusal why;
    const auto made = Diagram::make(systemOfType(number), generalStart, generatorEntries(group),
                                    &why);
    QVERIFY2(made, qPrintable(QStringLiteral("entry %1 refused").arg(why.entry)));
    QCOMPARE(closure(diagramOperations(*made)), std::optional(group));
    QCOMPARE(spaceGroupType(*made).number, number);
    QCOMPARE(distinctPositions(*made, true), group.size());
    QCOMPARE(distinctPositions(*made, false), std::size_t(made->np));
}

void TestHexagonalModel::rhombohedralAxesAreTheHexagonalSetting_data() {
    QTest::addColumn<int>("number");
    for (int number : {146, 148, 155, 160, 161, 166, 167})
        QTest::addRow("No. %d", number) << number;
}

// On obverse hexagonal axes a rhombohedral-axes setting is the type's
// hexagonal-axes setting, operation for operation.
void TestHexagonalModel::rhombohedralAxesAreTheHexagonalSetting() {
    QFETCH(int, number);
    const int rhombohedral = hallOf(number, "R"), hexagonal = hallOf(number, "H");
    QVERIFY(rhombohedralAxes(rhombohedral));
    QVERIFY(!rhombohedralAxes(hexagonal));
    QCOMPARE(diagramSettingOperations(rhombohedral), *closure(settingOperations(hexagonal)));
    QCOMPARE(diagramSettingOperations(hexagonal), *closure(settingOperations(hexagonal)));
}

void TestHexagonalModel::systemsTakeTheirOwn_data() {
    QTest::addColumn<CrystalSystem>("system");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Fit>("fit");
    using S = CrystalSystem;
    // Along c the short entries mean on hexagonal axes what they mean on
    // square ones; along a or b they would turn the lattice out of itself.
    QTest::newRow("mirror normal to c") << S::hexagonal << "m31" << Fit::ok;
    QTest::newRow("n-glide normal to c") << S::trigonal << "g303" << Fit::ok;
    QTest::newRow("2-fold along c") << S::hexagonal << "r3110" << Fit::ok;
    QTest::newRow("2_1 along c") << S::hexagonal << "s3000" << Fit::ok;
    QTest::newRow("centre") << S::trigonal << "i0111" << Fit::ok;
    QTest::newRow("mirror normal to a") << S::hexagonal << "m10" << Fit::notInSystem;
    QTest::newRow("glide normal to b") << S::trigonal << "g221" << Fit::notInSystem;
    QTest::newRow("2-fold along a") << S::trigonal << "r1000" << Fit::notInSystem;
    QTest::newRow("2_1 along b") << S::hexagonal << "s2000" << Fit::notInSystem;
    QTest::newRow("R, trigonal") << S::trigonal << "L6" << Fit::ok;
    QTest::newRow("R, hexagonal") << S::hexagonal << "L6" << Fit::notInSystem;
    QTest::newRow("R, orthorhombic") << S::orthorhombic << "L6" << Fit::notInSystem;
    QTest::newRow("R, tetragonal") << S::tetragonal << "L6" << Fit::notInSystem;
    QTest::newRow("I, trigonal") << S::trigonal << "L4" << Fit::notInSystem;
    QTest::newRow("C, hexagonal") << S::hexagonal << "L3" << Fit::notInSystem;
    QTest::newRow("3-fold, trigonal") << S::trigonal << "3+ 0,0,z" << Fit::ok;
    QTest::newRow("3_1, hexagonal") << S::hexagonal << "3+(0,0,1/3) 0,0,z" << Fit::ok;
    QTest::newRow("-3, hexagonal") << S::hexagonal << "-3+ 0,0,z; 0,0,0" << Fit::ok;
    QTest::newRow("6-fold, trigonal") << S::trigonal << "6+ 0,0,z" << Fit::notInSystem;
    QTest::newRow("-6, trigonal") << S::trigonal << "-6+ 0,0,z; 0,0,0" << Fit::notInSystem;
    QTest::newRow("6_3, hexagonal") << S::hexagonal << "6+(0,0,1/2) 0,0,z" << Fit::ok;
    // A line that names no operation of the cell's axes is no entry there.
    QTest::newRow("4-fold, hexagonal") << S::hexagonal << "4+ 0,0,z" << Fit::notAnEntry;
    QTest::newRow("3-fold, tetragonal") << S::tetragonal << "3+ 0,0,z" << Fit::notAnEntry;
    QTest::newRow("6-fold, orthorhombic") << S::orthorhombic << "6+ 0,0,z" << Fit::notAnEntry;
    QTest::newRow("3-fold along [111], trigonal") << S::trigonal << "3+ x,x,x" << Fit::notAnEntry;
    QTest::newRow("2-fold along a, trigonal") << S::trigonal << "2 x,0,0" << Fit::ok;
    QTest::newRow("2-fold along [210], hexagonal") << S::hexagonal << "2 2x,x,0" << Fit::ok;
    QTest::newRow("2-fold along [120], trigonal") << S::trigonal << "2 x,2x,0" << Fit::ok;
    QTest::newRow("mirror reversing [110], hexagonal") << S::hexagonal << "m x,-x,z" << Fit::ok;
    QTest::newRow("c-glide x,0,z, hexagonal") << S::hexagonal << "c x,0,z" << Fit::ok;
    // The square of a glide of R is one of its translations, (2/3,1/3,1/3).
    QTest::newRow("glide of R-3m") << S::trigonal << "g(2/3,1/3,1/3) 2x,x,z" << Fit::ok;
    QTest::newRow("glide by a third, no lattice's")
        << S::trigonal << "g(1/3,1/3,0) x,-x,z" << Fit::notAnEntry;
}

void TestHexagonalModel::systemsTakeTheirOwn() {
    QFETCH(CrystalSystem, system);
    QFETCH(QString, entry);
    QFETCH(Fit, fit);
    Diagram::Refusal why;
    Diagram::make(system, generalStart, {entry.toStdString()}, &why);
    QCOMPARE(why.reason, fit);
}

void TestHexagonalModel::linesAreReadOnTheDiagramsAxes_data() {
    QTest::addColumn<CrystalSystem>("system");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("operation");
    using S = CrystalSystem;
    QTest::newRow("2 x,0,0, hexagonal") << S::hexagonal << "2 x,0,0" << "x-y,-y,-z";
    QTest::newRow("2 x,0,0, trigonal") << S::trigonal << "2 x,0,0" << "x-y,-y,-z";
    QTest::newRow("2 x,0,0, orthorhombic") << S::orthorhombic << "2 x,0,0" << "x,-y,-z";
    QTest::newRow("m x,0,z, hexagonal") << S::hexagonal << "m x,0,z" << "x-y,-y,z";
    QTest::newRow("m x,0,z, tetragonal") << S::tetragonal << "m x,0,z" << "x,-y,z";
    QTest::newRow("2 x,x,0, both") << S::hexagonal << "2 x,x,0" << "y,x,-z";
}

// The operation is the one the diagram holds after the identity, and the
// log gives the line back as it was entered.
void TestHexagonalModel::linesAreReadOnTheDiagramsAxes() {
    QFETCH(CrystalSystem, system);
    QFETCH(QString, line);
    QFETCH(QString, operation);
    auto made = Diagram::make(system, generalStart, {line.toStdString()});
    QVERIFY(made);
    QCOMPARE(made->nsym, 2);
    const GroupOperation op = diagramOperations(*made)[1];
    QStringList rows;
    for (int k = 0; k < 3; ++k) {
        QString row;
        for (int l = 0; l < 3; ++l) {
            const int c = op.W[std::size_t(k)][std::size_t(l)];
            if (c == 0) continue;
            row += (c < 0 ? QStringLiteral("-") : row.isEmpty() ? QString() : QStringLiteral("+")) +
                   QChar(u"xyz"[l]);
        }
        rows << row;
    }
    QCOMPARE(rows.join(','), operation);
    QCOMPARE(made->entries(), (std::vector<std::string>{line.toStdString()}));
    QVERIFY(made->rebuild_operations() == Fit::ok);
    QCOMPARE(diagramOperations(*made)[1], op);
}

void TestHexagonalModel::elementsAreTheTablesLines_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("P3_121 (152)") << 152
                                  << QStringList{"3+(0,0,1/3) 0,0,z", "3-(0,0,2/3) 0,0,z",
                                                 "2 x,x,0", "2 x,0,1/3", "2 0,y,1/6"};
    QTest::newRow("P-3m1 (164)") << 164
                                 << QStringList{"2 x,0,0", "-1 0,0,0", "-3+ 0,0,z; 0,0,0",
                                                "m x,-x,z", "m x,2x,z", "m 2x,x,z"};
    // The (0,0,0)+ and (2/3,1/3,1/3)+ sets.
    QTest::newRow("R-3m (166), hexagonal axes")
        << 166
        << QStringList{"2 x,x,0",       "m x,-x,z",          "t(2/3,1/3,1/3)",
                       "3+(0,0,1/3) 1/3,1/3,z", "3-(0,0,1/3) 1/3,0,z", "2 1/3,y,1/6",
                       "-1 1/3,1/6,1/6", "g(2/3,1/3,1/3) 2x,x,z"};
    QTest::newRow("P6_3/mmc (194)")
        << 194
        << QStringList{"6+(0,0,1/2) 0,0,z", "2 x,-x,1/4", "m x,y,1/4", "-6- 0,0,z; 0,0,1/4",
                       "m x,-x,z",           "c x,x,z",    "c x,0,z"};
    QTest::newRow("P6_3mc (186)") << 186
                                  << QStringList{"2(0,0,1/2) 0,0,z", "6+(0,0,1/2) 0,0,z",
                                                 "m x,2x,z", "c x,x,z", "c 0,y,z"};
    QTest::newRow("P-6m2 (187)") << 187
                                 << QStringList{"m x,y,0", "-6+ 0,0,z; 0,0,0", "m x,-x,z",
                                                "m 2x,x,z", "2 x,-x,0", "2 x,2x,0"};
}

// The diagram of the type's standard setting holds, among its operations,
// those the Tables' block of symmetry operations lists with these lines.
void TestHexagonalModel::elementsAreTheTablesLines() {
    QFETCH(int, number);
    QFETCH(QStringList, lines);
    const auto made = madeOf(number, *closure(tablesOperations(number)));
    QVERIFY(made);
    const QStringList found = linesOf(*closure(diagramOperations(*made)));
    for (const QString& line : lines)
        QVERIFY2(found.contains(line), qPrintable(line + " in " + found.join(" | ")));
}

// The Symmetry menu offers both, each drawn along c on hexagonal axes.
void TestHexagonalModel::offeredOnHexagonalAxes() {
    for (CrystalSystem system : {CrystalSystem::trigonal, CrystalSystem::hexagonal}) {
        QVERIFY(rulesOf(system).buildable);
        QCOMPARE(cellAxesOf(system), CellAxes::hexagonal);
        QCOMPARE(rulesOf(system).projections, Projections::alongC);
    }
    QCOMPARE(systemOfType(142), CrystalSystem::tetragonal);
    QCOMPARE(systemOfType(143), CrystalSystem::trigonal);
    QCOMPARE(systemOfType(167), CrystalSystem::trigonal);
    QCOMPARE(systemOfType(168), CrystalSystem::hexagonal);
    QCOMPARE(systemOfType(194), CrystalSystem::hexagonal);
}

QTEST_GUILESS_MAIN(TestHexagonalModel)
#include "tst_hexagonalmodel.moc"
