// Elements entered as the Tables' lines: 4-fold axes, diagonal planes and
// axes, d-glides and places in eighths. A diagram built of a setting's
// generators has exactly that setting's group and its general position;
// each system takes only the elements that belong in it.
#include "model/diagram.h"
#include "model/diagramfile.h"
#include "model/diagramgroup.h"
#include "model/operationelement.h"
#include "model/spacegrouptype.h"
#include "tablesdiagram.h"

#include <QTest>

#include <cmath>
#include <set>
#include <spglib.h>

using namespace Module1;

namespace {

// A Hall number picks one setting out of 530, and several settings can share one type, so this
// mapping cannot be turned round.
int typeOf(int hall) {
    return spg_get_spacegroup_type(hall).number;
}

// The positions modulo the cell, to the diagram's rounding.
std::size_t positionsPerCell(const Diagram& d) {
    // Whole thousandths are kept rather than floats, so two copies of one point that differ only
    // by rounding collapse into a single set member.
    std::set<std::array<long, 3>> cell;
    for (Integer j = 1; j <= d.np; ++j) {
        std::array<long, 3> p{};
        for (int k = 0; k < 3; ++k) {
            const long steps = std::lround(double(d.pos(k + 1, j)) * 1000);
            // In C++ the remainder of a negative number is negative, hence the added 1000: -0.13
            // gives -130, then 870, the same as a point at 0.87. A coordinate of exactly 1 gives
            // 0.
            p[std::size_t(k)] = ((steps % 1000) + 1000) % 1000;
        }
        cell.insert(p);
    }
    return cell.size();
}

// The diagram itself is dropped, as only the reason matters here. For an entry that is taken, the
// caller expects the reason to read Fit::ok.
Diagram::Refusal refusalOf(CrystalSystem system, const std::vector<std::string>& entries) {
    Diagram::Refusal why;
    Diagram::make(system, {0.1f, 0.1f, 0.1f}, entries, &why);
    return why;
}

} // namespace

class TestGeneralElements : public QObject {
    Q_OBJECT

  private slots:
    void everySettingFromItsGenerators_data();
    void everySettingFromItsGenerators();
    void systemsTakeTheirOwn_data();
    void systemsTakeTheirOwn();
    void fileKeepsTheLines();
};

void TestGeneralElements::everySettingFromItsGenerators_data() {
    QTest::addColumn<int>("hall");
    for (int hall = 1; hall <= 530; ++hall) {
        const int number = typeOf(hall);
        // Besides Fdd2 (43) and Fddd (70), with their d-glides, this takes the whole tetragonal
        // range, 75 to 142. The Hall number in the row's name keeps settings of one type apart.
        if (number == 43 || number == 70 || (number >= 75 && number <= 142))
            QTest::newRow(qPrintable(QStringLiteral("%1 (No. %2)").arg(hall).arg(number))) << hall;
    }
}

void TestGeneralElements::everySettingFromItsGenerators() {
    QFETCH(int, hall);
    const auto group = closure(settingOperations(hall));
    QVERIFY(group);
    const auto entries = generatorEntries(*group);
    const CrystalSystem system = systemOfType(typeOf(hall));
    Diagram::Refusal why;
    // The three coordinates differ and avoid the symmetry elements. A start with x = y would lie
    // on a diagonal mirror or axis through the origin, two operations would then give one point,
    // and the count below would fall short of the group's size.
    const auto made = Diagram::make(system, {0.13f, 0.27f, 0.39f}, entries, &why);
    QVERIFY2(made, qPrintable(QStringLiteral("entry %1 refused").arg(why.entry)));
    // Equal groups alone would not show that the positions were generated in full, so the points
    // are counted as well.
    QCOMPARE(closure(diagramOperations(*made)), group);
    QCOMPARE(positionsPerCell(*made), group->size());
}

void TestGeneralElements::systemsTakeTheirOwn_data() {
    QTest::addColumn<CrystalSystem>("system");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("taken");
    using S = CrystalSystem;
    QTest::newRow("4-fold, tetragonal") << S::tetragonal << "4+ 0,0,z" << true;
    QTest::newRow("4_2 at 0,1/2, tetragonal") << S::tetragonal << "4+(0,0,1/2) 0,1/2,z" << true;
    QTest::newRow("-4 at eighths, tetragonal") << S::tetragonal << "-4+ 0,1/4,z; 0,1/4,1/8" << true;
    QTest::newRow("diagonal d, tetragonal")
        << S::tetragonal << "d(-1/4,1/4,1/4) x+1/4,-x,z" << true;
    QTest::newRow("diagonal 2, tetragonal") << S::tetragonal << "2 x,x,0" << true;
    QTest::newRow("4-fold, orthorhombic") << S::orthorhombic << "4+ 0,0,z" << false;
    QTest::newRow("diagonal mirror, orthorhombic") << S::orthorhombic << "m x,-x,z" << false;
    QTest::newRow("d-glide, orthorhombic") << S::orthorhombic << "d(1/4,1/4,0) x,y,1/8" << true;
    QTest::newRow("d-glide normal to a, monoclinic")
        << S::monoclinic << "d(0,1/4,1/4) 1/8,y,z" << false;
    QTest::newRow("centre at eighths, triclinic") << S::triclinic << "-1 1/8,1/8,1/8" << true;
    QTest::newRow("2-fold, triclinic") << S::triclinic << "2 0,0,z" << false;
    // The system alone does not decide: the direction counts too, and a tetragonal cell has its
    // 4-fold axis along c, not a.
    QTest::newRow("4-fold along a, tetragonal") << S::tetragonal << "4+ x,0,0" << false;
}

void TestGeneralElements::systemsTakeTheirOwn() {
    QFETCH(CrystalSystem, system);
    QFETCH(QString, entry);
    QFETCH(bool, taken);
    const auto why = refusalOf(system, {entry.toStdString()});
    // The exact reason is compared, so an entry refused for some other cause, such as text that
    // cannot be read, fails the row.
    QCOMPARE(why.reason, taken ? Fit::ok : Fit::notInSystem);
}

// The lines go into a diagram file and come back as they were.
void TestGeneralElements::fileKeepsTheLines() {
    const std::vector<std::string> entries{"L5", "d(1/4,1/4,0) x,y,1/8", "d(1/4,0,1/4) x,1/8,z",
                                           "d(0,1/4,1/4) 1/8,y,z"};
    const auto fddd = Diagram::make(CrystalSystem::orthorhombic, {0.1f, 0.2f, 0.3f}, entries);
    QVERIFY(fddd);
    DiagramFile file;
    file.diagram = *fddd;
    const QByteArray bytes = diagramFileText(file);
    DiagramFileRefusal why;
    const auto read = readDiagramFile(bytes, &why);
    QVERIFY(read);
    // Equality covers the diagram as a whole; the next check adds that the entries return with the
    // same text and in the same order.
    QVERIFY(read->diagram == *fddd);
    QCOMPARE(read->diagram.entries(), entries);
}

// This main makes no GUI application, so tests added here must do without widgets and pixmaps.
QTEST_GUILESS_MAIN(TestGeneralElements)
#include "tst_generalelements.moc"
