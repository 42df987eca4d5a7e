// The Wyckoff positions of every setting the space-group library's database
// holds, of all 230 types, against the library's own analysis of a crystal
// with one atom on each position, the trigonal and hexagonal ones also as
// their diagrams hold them; and tetragonal positions read from the Tables'
// pages.
#include "model/spacegrouptype.h"
#include "model/wyckoff.h"
#include "session/words.h"
#include "standardpoint.h"

extern "C" {
#include <spglib.h>
}

#include <QTest>

#include <cmath>
#include <memory>

using namespace Module1;

namespace {

using Point = std::array<double, 3>;

std::vector<GroupOperation> groupOfHall(int hall) {
    return closure(settingOperations(hall)).value();
}

// A cell whose metric every rotation of the group keeps: the mean of a
// lopsided metric over the rotations, its edges found by Cholesky. The
// cubic, hexagonal and rhombohedral settings need theirs; the others get
// one with no symmetry beyond their system's.
CellMetric keptCell(const std::vector<GroupOperation>& group) {
    const double start[3][3] = {{25, 1.3, 0.7}, {1.3, 36, 2.1}, {0.7, 2.1, 49}};
    double G[3][3] = {};
    for (const GroupOperation& op : group)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    for (int l = 0; l < 3; ++l)
                        G[i][j] += op.W[k][i] * start[k][l] * op.W[l][j];
    // Columns a, b, c with a along x and b in the xy plane.
    CellMetric cell{};
    const double ax = std::sqrt(G[0][0]);
    const double bx = G[0][1] / ax, by = std::sqrt(G[1][1] - bx * bx);
    const double cx = G[0][2] / ax, cy = (G[1][2] - bx * cx) / by;
    const double cz = std::sqrt(G[2][2] - cx * cx - cy * cy);
    cell[0] = {ax, bx, cx};
    cell[1] = {0, by, cy};
    cell[2] = {0, 0, cz};
    return cell;
}

struct DatasetDeleter {
    void operator()(SpglibDataset* d) const { spg_free_dataset(d); }
};

// The images of the point under the group, each once, modulo the lattice.
std::vector<Point> orbitOf(const std::vector<GroupOperation>& group, const Point& x) {
    std::vector<Point> images;
    for (const GroupOperation& op : group) {
        Point y{};
        for (int i = 0; i < 3; ++i) {
            y[i] = double(op.w[i]) / translationUnit;
            for (int j = 0; j < 3; ++j)
                y[i] += op.W[i][j] * x[j];
            y[i] -= std::floor(y[i]);
        }
        const bool seen = std::any_of(images.begin(), images.end(), [&](const Point& p) {
            for (int i = 0; i < 3; ++i) {
                const double d = std::abs(p[i] - y[i]);
                if (std::min(d, 1 - d) > 1e-6) return false;
            }
            return true;
        });
        if (!seen) images.push_back(y);
    }
    return images;
}

struct Crystal {
    std::vector<Point> atoms;
    std::vector<int> kinds;
    std::vector<std::size_t> firstOfKind;

    void add(const std::vector<Point>& orbit) {
        firstOfKind.push_back(atoms.size());
        for (const Point& p : orbit) {
            atoms.push_back(p);
            kinds.push_back(int(firstOfKind.size()));
        }
    }
};

// The point a representative as the Tables write it ("x,x+1/4,7/8") stands
// for with x, y and z off every special value.
Point pointOf(const QString& text) {
    constexpr Point parameters{0.0419, 0.1289, 0.2867};
    Point p{};
    const QStringList coordinates = text.split(',');
    for (int i = 0; i < 3; ++i) {
        QString c = coordinates[i];
        c.replace(QStringLiteral("-"), QStringLiteral("+-"));
        for (const QString& t : c.split('+', Qt::SkipEmptyParts)) {
            const QChar last = t.back();
            if (last >= 'x' && last <= 'z') {
                const QString factor = t.chopped(1);
                const double k = factor.isEmpty() ? 1 : factor == "-" ? -1 : factor.toDouble();
                p[i] += k * parameters[last.unicode() - 'x'];
            } else {
                const QStringList f = t.split('/');
                p[i] += f[0].toDouble() / (f.size() > 1 ? f[1].toDouble() : 1);
            }
        }
    }
    return p;
}

const char* const letters = "abcdefghijklmnopqrstuvwxyzA";

} // namespace

class TestWyckoffAll : public QObject {
    Q_OBJECT

  private slots:
    void everySettingAgreesWithTheLibrary_data();
    void everySettingAgreesWithTheLibrary();
    void hexagonalDiagramsAgreeWithTheLibrary_data();
    void hexagonalDiagramsAgreeWithTheLibrary();
    void tetragonalPages_data();
    void tetragonalPages();
    void tableNamesAsTheLibrary_data();
    void tableNamesAsTheLibrary();
};

void TestWyckoffAll::everySettingAgreesWithTheLibrary_data() {
    QTest::addColumn<int>("hall");
    for (int hall = 1; hall <= 530; ++hall) {
        const SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
        QTest::addRow("%d %s (No. %d)", hall, t.hall_symbol, t.number) << hall;
    }
}

namespace {

// Each position's first point, with free parameters off every special
// value, becomes an orbit of atoms of its own kind beside two seeds in
// general position: the library must give each the position's letter, see
// as many atoms in it as its multiplicity, and the letters must run from a
// to the general position each once.
void agreesWithTheLibrary(const std::vector<GroupOperation>& group, const CellMetric& cell,
                          int number) {
    const SpaceGroupType type = spaceGroupType(group, cell);
    QCOMPARE(type.number, number);
    const GroupClass c = groupClass(group, type.number);
    QCOMPARE(c.system, classSystem(type.number));
    QVERIFY(!c.laueClass.empty());
    const auto positions = wyckoffPositions(group, type, cell);
    QVERIFY(!positions.empty());
    QVERIFY(positions.back().general());
    QCOMPARE(positions.back().multiplicity, int(group.size()));

    // The library is asked in the setting the type is named in, as the
    // program reports it: the letters of a setting other than the standard
    // one follow from the transformation to it, which the type carries.
    const auto standard = groupOfHall(type.hall);
    constexpr Point near{0.0419, 0.1289, 0.2867};
    Crystal crystal;
    crystal.add(orbitOf(standard, {0.0731, 0.1613, 0.2377}));
    crystal.add(orbitOf(standard, {0.3119, 0.0557, 0.4441}));
    for (std::size_t n = 0; n < positions.size(); ++n) {
        const WyckoffPosition& p = positions[n];
        const QByteArray name =
            QByteArray::fromStdString(p.name() + " " + representativeText(p.representatives[0]));
        QVERIFY2(p.letter == letters[n], name);
        QVERIFY2(p.multiplicity * p.siteOrder == int(group.size()), name);
        QVERIFY2(int(orbitOf(group, p.place(near)).size()) == p.multiplicity, name);
        crystal.add(orbitOf(standard, inStandard(type, p.place(near))));
    }
    double lattice[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                lattice[i][j] += cell[i][k] * double(type.basis[k][j]) / translationUnit;
    const std::unique_ptr<SpglibDataset, DatasetDeleter> dataset(spg_get_dataset_with_hall_number(
        lattice, reinterpret_cast<double(*)[3]>(crystal.atoms.data()), crystal.kinds.data(),
        int(crystal.atoms.size()), type.hall, 1e-5));
    QVERIFY(dataset);
    QCOMPARE(dataset->hall_number, type.hall);
    for (std::size_t n = 0; n < positions.size(); ++n) {
        const std::size_t first = crystal.firstOfKind[n + 2];
        const QByteArray name = QByteArray::fromStdString(positions[n].name());
        QVERIFY2(letters[dataset->wyckoffs[first]] == positions[n].letter, name);
        // One orbit per kind: every atom of it is equivalent to the first.
        const std::size_t end =
            n + 3 < crystal.firstOfKind.size() ? crystal.firstOfKind[n + 3] : crystal.atoms.size();
        for (std::size_t a = first; a < end; ++a)
            QVERIFY2(dataset->equivalent_atoms[a] == dataset->equivalent_atoms[first], name);
    }
}

} // namespace

void TestWyckoffAll::everySettingAgreesWithTheLibrary() {
    QFETCH(int, hall);
    const auto group = groupOfHall(hall);
    agreesWithTheLibrary(group, keptCell(group), spg_get_spacegroup_type(hall).number);
}

void TestWyckoffAll::hexagonalDiagramsAgreeWithTheLibrary_data() {
    QTest::addColumn<int>("hall");
    for (int hall = 1; hall <= 530; ++hall) {
        const SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
        if (t.number >= 143 && t.number <= 194)
            QTest::addRow("%d %s (No. %d)", hall, t.hall_symbol, t.number) << hall;
    }
}

// A trigonal or hexagonal diagram names its positions in its own cell, a = b
// at 120°, and holds a rhombohedral-axes setting on hexagonal axes: the
// letters and multiplicities found there must be the library's.
void TestWyckoffAll::hexagonalDiagramsAgreeWithTheLibrary() {
    QFETCH(int, hall);
    const int number = spg_get_spacegroup_type(hall).number;
    const auto group = diagramSettingOperations(hall);
    QVERIFY(!group.empty());
    agreesWithTheLibrary(group, systemCell(systemOfType(number)), number);
}

// Rows of the Tables' pages: "multiplicity letter, site symmetry, first point".
void TestWyckoffAll::tetragonalPages_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("pointGroup");
    QTest::addColumn<QString>("turned");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("P4/mmm")
        << 123 << ""
        << "4/mmm"
        << "-y,x,z"
        << QStringList{"1a 4/mmm 0,0,0",       "1b 4/mmm 0,0,1/2",  "1c 4/mmm 1/2,1/2,0",
                       "1d 4/mmm 1/2,1/2,1/2", "2e mmm. 0,1/2,1/2", "2f mmm. 0,1/2,0",
                       "2g 4mm 0,0,z",         "2h 4mm 1/2,1/2,z",  "4i 2mm. 0,1/2,z",
                       "4j m.2m x,x,0",        "4k m.2m x,x,1/2",   "4l m2m. x,0,0",
                       "4m m2m. x,0,1/2",      "4n m2m. x,1/2,0",   "4o m2m. x,1/2,1/2",
                       "8p m.. x,y,0",         "8q m.. x,y,1/2",    "8r ..m x,x,z",
                       "8s .m. x,0,z",         "8t .m. x,1/2,z",    "16u 1 x,y,z"};
    QTest::newRow("I4_1/amd, origin 2") << 141 << "2"
                                        << "4/mmm"
                                        << "-y+1/4,x+3/4,z+1/4"
                                        << QStringList{"4a -4m2 0,3/4,1/8",
                                                       "4b -4m2 0,1/4,3/8",
                                                       "8c .2/m. 0,0,0",
                                                       "8d .2/m. 0,0,1/2",
                                                       "8e 2mm. 0,1/4,z",
                                                       "16f .2. x,0,0",
                                                       "16g ..2 x,x+1/4,7/8 | x,x+1/4,3/8",
                                                       "16h .m. 0,y,z",
                                                       "32i 1 x,y,z"};
    QTest::newRow("P4_2/mnm") << 136 << ""
                              << "4/mmm"
                              << "-y+1/2,x+1/2,z+1/2"
                              << QStringList{
                                     "2a m.mm 0,0,0",     "2b m.mm 0,0,1/2", "4c 2/m.. 0,1/2,0",
                                     "4d -4.. 0,1/2,1/4", "4e 2.mm 0,0,z",   "4f m.2m x,x,0",
                                     "4g m.2m x,-x,0",    "8h 2.. 0,1/2,z",  "8i m.. x,y,0",
                                     "8j ..m x,x,z",      "16k 1 x,y,z"};
    QTest::newRow("P-42_1m") << 113 << ""
                             << "-42m"
                             << "y,-x,-z"
                             << QStringList{"2a -4.. 0,0,0", "2b -4.. 0,0,1/2",  "2c 2.mm 0,1/2,z",
                                            "4d 2.. 0,0,z",  "4e ..m x,x+1/2,z", "8f 1 x,y,z"};
}

void TestWyckoffAll::tetragonalPages() {
    QFETCH(int, number);
    QFETCH(QString, choice);
    QFETCH(QString, pointGroup);
    QFETCH(QString, turned);
    QFETCH(QStringList, rows);
    int hall = 0;
    for (int h = 530; h >= 1; --h) {
        const SpglibSpacegroupType t = spg_get_spacegroup_type(h);
        if (t.number == number && (choice.isEmpty() || choice == QLatin1String(t.choice))) hall = h;
    }
    QVERIFY(hall);
    const auto group = groupOfHall(hall);
    const DiagramSites sites = groupSites(group, CrystalSystem::tetragonal);
    QCOMPARE(sites.type.number, number);
    QCOMPARE(QString::fromStdString(sites.type.originChoice), choice);
    QCOMPARE(Words::systemName(sites.groupClass.system), QStringLiteral("tetragonal"));
    QCOMPARE(QString::fromStdString(sites.groupClass.pointGroup), pointGroup);
    QCOMPARE(QString::fromStdString(sites.groupClass.laueClass), QStringLiteral("4/mmm"));
    QCOMPARE(int(sites.positions.size()), int(rows.size()));
    for (std::size_t n = 0; n < sites.positions.size(); ++n) {
        const WyckoffPosition& p = sites.positions[n];
        // "name symmetry point", and "| the program's first point" where the
        // plainest point is not the one the Tables print first.
        const QStringList parts = rows[int(n)].split(QStringLiteral(" | "));
        const QStringList row = parts.front().split(' ');
        QCOMPARE(QString::fromStdString(p.name()), row[0]);
        QCOMPARE(QString::fromStdString(p.siteSymmetry), row[1]);
        QCOMPARE(QString::fromStdString(representativeText(p.representatives.front())),
                 parts.size() > 1 ? parts[1] : row[2]);
        const auto at = positionOf(group, sites.positions, pointOf(row[2]));
        QVERIFY2(at && *at == n, qPrintable(rows[int(n)]));
    }
    // The general position's third point, its image under the 4-fold
    // rotation or rotoinversion.
    const auto& general = sites.positions.back().representatives;
    QVERIFY(std::any_of(general.begin(), general.end(), [&](const Representative& r) {
        return QString::fromStdString(representativeText(r)) == turned;
    }));
}

void TestWyckoffAll::tableNamesAsTheLibrary_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<bool>("asDiagram");
    for (int hall = 1; hall <= 530; ++hall) {
        const SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
        if (t.number > lastListedType) continue;
        QTest::addRow("%d %s (No. %d)", hall, t.hall_symbol, t.number) << hall << false;
        if (t.number >= 143)
            QTest::addRow("%d %s (No. %d) as a diagram", hall, t.hall_symbol, t.number)
                << hall << true;
    }
}

// The positions of a setting are named from the table of the type's setting,
// carried over by the type's basis and origin: every setting of the types a
// diagram draws, in a cell of its own or as a trigonal or hexagonal diagram
// holds it, gets the letter and site symmetry the library gives the point.
void TestWyckoffAll::tableNamesAsTheLibrary() {
    QFETCH(int, hall);
    QFETCH(bool, asDiagram);
    const int number = spg_get_spacegroup_type(hall).number;
    const auto group = asDiagram ? diagramSettingOperations(hall) : groupOfHall(hall);
    const CellMetric cell = asDiagram ? systemCell(systemOfType(number)) : keptCell(group);
    const SpaceGroupType type = spaceGroupType(group, cell);
    QCOMPARE(type.number, number);
    const auto positions = unnamedPositions(group);
    QVERIFY(positions);
    std::vector<Point> points;
    for (const WyckoffPosition& p : *positions)
        points.push_back(genericPoint(p));
    const auto table = tableNames(type, points);
    QVERIFY(table);
    const auto library = siteNames(type, cell, points);
    QCOMPARE(table->size(), library.size());
    for (std::size_t n = 0; n < library.size(); ++n) {
        const QByteArray name =
            QByteArray::fromStdString(representativeText((*positions)[n].representatives[0]));
        QVERIFY2((*table)[n].letter == library[n].letter, name);
        QVERIFY2((*table)[n].symmetry == library[n].symmetry, name);
    }
}

QTEST_APPLESS_MAIN(TestWyckoffAll)
#include "tst_wyckoffall.moc"
