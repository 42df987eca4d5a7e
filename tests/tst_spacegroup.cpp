#include "model/groupoperation.h"
#include "model/grouplisting.h"
#include "model/operationtext.h"
#include "model/spacegrouptype.h"

#include <QStringList>
#include <QTest>
#include <cmath>
#include <random>
#include <set>

using namespace Module1;

namespace {

// "-x+1/2,y,z" as an operation; the test's own reading of the Tables' triplets.
GroupOperation parsed(const QString& triplet) {
    GroupOperation op;
    op.W = {};
    const QStringList rows = QString(triplet).remove(' ').split(',');
    for (int k = 0; k < 3; ++k) {
        QString row = rows.value(k);
        row.replace("-", "+-");
        for (const QString& term : row.split('+', Qt::SkipEmptyParts)) {
            const int sign = term.startsWith('-') ? -1 : 1;
            const QString body = term.mid(sign < 0 ? 1 : 0);
            if (body.size() == 1 && body[0] >= 'x' && body[0] <= 'z')
                op.W[k][body[0].unicode() - 'x'] = sign;
            else
                op.w[k] += sign * body.section('/', 0, 0).toInt() * translationUnit /
                           qMax(1, body.section('/', 1, 1).toInt());
        }
    }
    return reduced(op);
}

std::vector<GroupOperation> operations(const QStringList& triplets) {
    std::vector<GroupOperation> ops;
    for (const QString& t : triplets)
        ops.push_back(parsed(t));
    return ops;
}

std::vector<GroupOperation> group(const QStringList& generators) {
    const auto closed = closure(operations(generators));
    return closed ? *closed : std::vector<GroupOperation>{};
}

// An operation as a key, translation reduced into the cell, to compare
// operations computed in floating point.
using Key = std::tuple<std::array<int, 9>, std::array<long, 3>>;

Key key(const std::array<std::array<double, 3>, 3>& W, const std::array<double, 3>& w) {
    Key k;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            std::get<0>(k)[3 * i + j] = int(std::lround(W[i][j]));
        const long t = std::lround((w[i] - std::floor(w[i] + 1e-9)) * 1000) % 1000;
        std::get<1>(k)[i] = t;
    }
    return k;
}

std::array<std::array<double, 3>, 3> inverse(const std::array<std::array<double, 3>, 3>& m) {
    std::array<std::array<double, 3>, 3> r{};
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[j][i] = (m[(i + 1) % 3][(j + 1) % 3] * m[(i + 2) % 3][(j + 2) % 3] -
                       m[(i + 1) % 3][(j + 2) % 3] * m[(i + 2) % 3][(j + 1) % 3]) /
                      det;
    return r;
}

// The group's operations in the standard setting the type names: with
// (a', b', c') = (a, b, c)P and the new origin at p, (W, w) becomes
// (P^-1 W P, P^-1 (w + W p - p)).
std::set<Key> inStandardSetting(const std::vector<GroupOperation>& ops, const SpaceGroupType& t) {
    std::array<std::array<double, 3>, 3> P{};
    std::array<double, 3> p{};
    for (int i = 0; i < 3; ++i) {
        p[i] = double(t.origin[i]) / translationUnit;
        for (int j = 0; j < 3; ++j)
            P[i][j] = double(t.basis[i][j]) / translationUnit;
    }
    const auto Q = inverse(P);
    std::set<Key> result;
    for (const GroupOperation& op : ops) {
        std::array<std::array<double, 3>, 3> W{}, WP{}, turned{};
        std::array<double, 3> shift{}, w{};
        for (int i = 0; i < 3; ++i) {
            shift[i] = double(op.w[i]) / translationUnit - p[i];
            for (int j = 0; j < 3; ++j) {
                W[i][j] = op.W[i][j];
                shift[i] += op.W[i][j] * p[j];
            }
        }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    WP[i][j] += W[i][k] * P[k][j];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                for (int k = 0; k < 3; ++k)
                    turned[i][j] += Q[i][k] * WP[k][j];
                w[i] += Q[i][j] * shift[j];
            }
        result.insert(key(turned, w));
    }
    return result;
}

std::set<Key> expectedSet(const QStringList& triplets, const QStringList& centering) {
    std::set<Key> result;
    for (const QString& triplet : triplets)
        for (const QString& c : centering) {
            const GroupOperation op = compose(parsed(c), parsed(triplet));
            std::array<std::array<double, 3>, 3> W{};
            std::array<double, 3> w{};
            for (int i = 0; i < 3; ++i) {
                w[i] = double(op.w[i]) / translationUnit;
                for (int j = 0; j < 3; ++j)
                    W[i][j] = op.W[i][j];
            }
            result.insert(key(W, w));
        }
    return result;
}

// An element as a student enters it: planes and axes along the cell edges,
// placed on quarters; inversion centres on quarters; a centering.
GroupOperation randomElement(std::mt19937& rng) {
    const auto below = [&rng](int n) { return int(rng() % unsigned(n)); };
    const int quarter = translationUnit / 4, half = translationUnit / 2;
    static const std::array<std::array<int, 3>, 4> centerings{
        {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}}}; // A, B, C, I; two make F
    GroupOperation op;
    const int axis = below(3);
    switch (below(4)) {
    case 0: // mirror or glide plane normal to the axis
        op.W[axis][axis] = -1;
        op.w[axis] = 2 * quarter * below(3);
        for (int k = 0; k < 3; ++k)
            if (k != axis && below(2)) op.w[k] = half;
        break;
    case 1: // rotation or screw axis along it
        for (int k = 0; k < 3; ++k) {
            if (k != axis) op.W[k][k] = -1;
            op.w[k] = k == axis ? half * below(2) : 2 * quarter * below(3);
        }
        break;
    case 2: // inversion centre
        for (int k = 0; k < 3; ++k) {
            op.W[k][k] = -1;
            op.w[k] = 2 * quarter * below(3);
        }
        break;
    default: {
        const auto& t = centerings[below(4)];
        for (int k = 0; k < 3; ++k)
            op.w[k] = half * t[k];
    }
    }
    return reduced(op);
}

// The group in the frame x' = Q x + s, with Q a cyclic turn of the axes.
std::vector<GroupOperation> reframed(const std::vector<GroupOperation>& ops, int turn,
                                     const std::array<int, 3>& s) {
    std::vector<GroupOperation> result;
    for (const GroupOperation& op : ops) {
        GroupOperation moved;
        moved.W = {};
        for (int i = 0; i < 3; ++i) {
            moved.w[(i + turn) % 3] = op.w[i];
            for (int j = 0; j < 3; ++j)
                moved.W[(i + turn) % 3][(j + turn) % 3] = op.W[i][j];
        }
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                moved.w[i] += ((i == j) - moved.W[i][j]) * s[j];
        result.push_back(reduced(moved));
    }
    return result;
}

} // namespace

class TestSpaceGroup : public QObject {
    Q_OBJECT

  private slots:
    void closureOrder_data();
    void closureOrder();
    void closureOfAnInfiniteSet();
    void listedInTablesOrder();
    void operationText_data();
    void operationText();
    void centeredListing();
    void settings_data();
    void settings();
    void sameGroupInAnotherFrame();
    void settingNamed_data();
    void settingNamed();
};

void TestSpaceGroup::closureOrder_data() {
    QTest::addColumn<QStringList>("generators");
    QTest::addColumn<int>("order");
    QTest::newRow("identity alone") << QStringList{} << 1;
    QTest::newRow("identity written out") << QStringList{"x,y,z"} << 1;
    QTest::newRow("a lattice translation is no operation") << QStringList{"x+1,y,z-2"} << 1;
    QTest::newRow("2_1 screw") << QStringList{"-x,y+1/2,-z"} << 2;
    QTest::newRow("two parallel mirrors give a translation")
        << QStringList{"x,y,-z", "x,y,-z+1/2"} << 4;
    QTest::newRow("mirror and glide: a c translation") << QStringList{"x,-y,z", "x,-y,z+1/2"} << 4;
    QTest::newRow("three mirrors and F")
        << QStringList{"-x,y,z", "x,-y,z", "x,y,-z", "x,y+1/2,z+1/2", "x+1/2,y,z+1/2"} << 32;
    QTest::newRow("generators repeated") << QStringList{"-x,-y,-z", "-x,-y,-z", "x+1,y,z"} << 2;
}

void TestSpaceGroup::closureOrder() {
    QFETCH(QStringList, generators);
    QFETCH(int, order);
    const auto closed = closure(operations(generators));
    QVERIFY(closed);
    QCOMPARE(int(closed->size()), order);
    const std::set<GroupOperation> unique(closed->begin(), closed->end());
    QCOMPARE(int(unique.size()), order);
    // Closed: every product is in the set.
    for (const GroupOperation& a : *closed)
        for (const GroupOperation& b : *closed)
            QVERIFY(unique.count(compose(a, b)));
}

// A shear has no finite order: its powers never come back modulo the lattice.
void TestSpaceGroup::closureOfAnInfiniteSet() {
    GroupOperation shear;
    shear.W[0][1] = 1;
    QVERIFY(!closure({shear}, 500));
}

void TestSpaceGroup::listedInTablesOrder() {
    const auto ops = group({"x,-y,z", "-x,-y,-z", "-x,y,z", "x,y,-z"});
    QStringList triplets;
    for (const GroupOperation& op : ops)
        triplets << QString::fromStdString(triplet(op));
    QCOMPARE(triplets, (QStringList{"x, y, z", "-x, -y, z", "-x, y, -z", "x, -y, -z", "-x, -y, -z",
                                    "x, y, -z", "x, -y, z", "-x, y, z"}));
}

void TestSpaceGroup::operationText_data() {
    QTest::addColumn<QString>("written"); // as read, in any form
    QTest::addColumn<QString>("triplet"); // as the Tables write it
    QTest::addColumn<QString>("element");
    QTest::newRow("identity") << "x,y,z"
                              << "x, y, z"
                              << "1";
    QTest::newRow("translation") << "x+1/2,y+1/2,z"
                                 << "x+1/2, y+1/2, z"
                                 << "t(1/2,1/2,0)";
    QTest::newRow("translation brought into the cell") << "x-1/2,y,z+5/4"
                                                       << "x+1/2, y, z+1/4"
                                                       << "t(1/2,0,1/4)";
    QTest::newRow("rotation along b") << "-x,y,-z+1/2"
                                      << "-x, y, -z+1/2"
                                      << "2 0,y,1/4";
    QTest::newRow("rotation along c off the origin") << "-x+1/2,-y,z"
                                                     << "-x+1/2, -y, z"
                                                     << "2 1/4,0,z";
    QTest::newRow("screw along b") << "-x,y+1/2,-z+1/2"
                                   << "-x, y+1/2, -z+1/2"
                                   << "2(0,1/2,0) 0,y,1/4";
    QTest::newRow("screw along a") << "x+1/2,-y+1/2,-z"
                                   << "x+1/2, -y+1/2, -z"
                                   << "2(1/2,0,0) x,1/4,0";
    QTest::newRow("inversion at the origin") << "-x,-y,-z"
                                             << "-x, -y, -z"
                                             << "-1 0,0,0";
    QTest::newRow("inversion at 1/4,1/4,1/4") << "-x+1/2,-y+1/2,-z+1/2"
                                              << "-x+1/2, -y+1/2, -z+1/2"
                                              << "-1 1/4,1/4,1/4";
    QTest::newRow("inversion written below the cell") << "-x-1/2,-y,-z"
                                                      << "-x+1/2, -y, -z"
                                                      << "-1 1/4,0,0";
    QTest::newRow("mirror") << "x,-y+1/2,z"
                            << "x, -y+1/2, z"
                            << "m x,1/4,z";
    QTest::newRow("a glide") << "x+1/2,y,-z+1/2"
                             << "x+1/2, y, -z+1/2"
                             << "a x,y,1/4";
    QTest::newRow("b glide") << "-x+1/2,y+1/2,z"
                             << "-x+1/2, y+1/2, z"
                             << "b 1/4,y,z";
    QTest::newRow("c glide") << "x,-y+1/2,z+1/2"
                             << "x, -y+1/2, z+1/2"
                             << "c x,1/4,z";
    QTest::newRow("n glide") << "-x+1/2,y+1/2,z+1/2"
                             << "-x+1/2, y+1/2, z+1/2"
                             << "n(0,1/2,1/2) 1/4,y,z";
    QTest::newRow("d glide") << "x+1/4,-y+1/4,z+1/4"
                             << "x+1/4, -y+1/4, z+1/4"
                             << "d(1/4,0,1/4) x,1/8,z";
    QTest::newRow("g glide") << "x+1/2,y+1/4,-z"
                             << "x+1/2, y+1/4, -z"
                             << "g(1/2,1/4,0) x,y,0";
    // Operations off the cell's edges, as the Tables' tetragonal pages name them.
    QTest::newRow("4_1 screw") << "-y,x+1/2,z+1/4"
                               << "-y, x+1/2, z+1/4"
                               << "4+(0,0,1/4) -1/4,1/4,z";
    QTest::newRow("-4") << "y,-x,-z"
                        << "y, -x, -z"
                        << "-4+ 0,0,z; 0,0,0";
    QTest::newRow("diagonal 2-fold") << "y,x,-z"
                                     << "y, x, -z"
                                     << "2 x,x,0";
    QTest::newRow("diagonal mirror") << "-y,-x,z"
                                     << "-y, -x, z"
                                     << "m x,-x,z";
}

void TestSpaceGroup::operationText() {
    QFETCH(QString, written);
    QFETCH(QString, triplet);
    QFETCH(QString, element);
    const GroupOperation op = parsed(written);
    QCOMPARE(QString::fromStdString(Module1::triplet(op)), triplet);
    QCOMPARE(QString::fromStdString(Module1::listedElement(op)), element);
}

// The centering translations are listed once, each with the same
// representatives shifted by it.
void TestSpaceGroup::centeredListing() {
    const auto ops = group({"-x,y,-z+1/2", "-x,-y,-z", "x+1/2,y+1/2,z"});
    const GroupListing listed = listing(ops);
    QCOMPARE(listed.centering.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(vector(listed.centering[1])), QStringLiteral("(1/2,1/2,0)"));
    QCOMPARE(listed.sets.size(), std::size_t(2));
    QStringList first, second;
    for (const auto& line : listed.sets[0])
        first << QString::fromStdString(line.triplet + " | " + line.element);
    for (const auto& line : listed.sets[1])
        second << QString::fromStdString(line.triplet + " | " + line.element);
    QCOMPARE(first, (QStringList{"x, y, z | 1", "-x, y, -z+1/2 | 2 0,y,1/4",
                                 "-x, -y, -z | -1 0,0,0", "x, -y, z+1/2 | c x,0,z"}));
    QCOMPARE(second, (QStringList{"x+1/2, y+1/2, z | t(1/2,1/2,0)",
                                  "-x+1/2, y+1/2, -z+1/2 | 2(0,1/2,0) 1/4,y,1/4",
                                  "-x+1/2, -y+1/2, -z | -1 1/4,1/4,0",
                                  "x+1/2, -y+1/2, z+1/2 | n(1/2,0,1/2) x,1/4,z"}));
}

void TestSpaceGroup::settings_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QStringList>("generators");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("standardCell");
    QTest::addColumn<QStringList>("standard");  // the Tables' triplets
    QTest::addColumn<QStringList>("centering"); // and centering translations
    const QStringList P{"x,y,z"};
    const QStringList Pm{"x,y,z", "x,-y,z"};
    const QStringList P21c{"x,y,z", "-x,y+1/2,-z+1/2", "-x,-y,-z", "x,-y+1/2,z+1/2"};
    const QStringList Pnma{"x,y,z",    "-x+1/2,-y,z+1/2", "-x,y+1/2,-z", "x+1/2,-y+1/2,-z+1/2",
                           "-x,-y,-z", "x+1/2,y,-z+1/2",  "x,-y+1/2,z",  "-x+1/2,y+1/2,z+1/2"};
    QTest::newRow("P 1") << false << QStringList{} << 1 << "P 1" << true << P << P;
    QTest::newRow("mirror normal to b")
        << false << QStringList{"x,-y,z"} << 6 << "P 1 m 1" << true << Pm << P;
    QTest::newRow("mirror normal to c")
        << false << QStringList{"x,y,-z+1/2"} << 6 << "P 1 m 1" << false << Pm << P;
    QTest::newRow("two mirrors: half the cell")
        << false << QStringList{"x,y,-z", "x,y,-z+1/2"} << 6 << "P 1 m 1" << false << Pm << P;
    QTest::newRow("P 1 21/n 1 (cell choice 2)")
        << true << QStringList{"-x+1/2,y+1/2,-z+1/2", "-x,-y,-z"} << 14 << "P 1 21/c 1" << false
        << P21c << P;
    QTest::newRow("P 1 21/c 1 off the origin") << true << QStringList{"-x,y+1/2,-z", "-x,-y,-z+1/2"}
                                               << 14 << "P 1 21/c 1" << true << P21c << P;
    QTest::newRow("P b n m") << false << QStringList{"x+1/2,-y+1/2,-z", "-x,-y,z+1/2", "-x,-y,-z"}
                             << 62 << "P n m a" << false << Pnma << P;
    QTest::newRow("mirrors at 0 and 1/4 along every axis: an eighth of the cell")
        << false
        << QStringList{"-x,y,z", "-x+1/2,y,z", "x,-y,z", "x,-y+1/2,z", "x,y,-z", "x,y,-z+1/2"} << 47
        << "P m m m" << false << QStringList{"x,y,z",    "-x,-y,z", "-x,y,-z", "x,-y,-z",
                                             "-x,-y,-z", "x,y,-z",  "x,-y,z",  "-x,y,z"}
        << P;
    // Eighths: an origin the wrong way round would show.
    QTest::newRow("P m m 2, a mirror at x = 1/8")
        << false << QStringList{"-x+1/4,y,z", "x,-y,z"} << 25 << "P m m 2" << true
        << QStringList{"x,y,z", "-x,-y,z", "x,-y,z", "-x,y,z"} << P;
    QTest::newRow("F m m m, mirrors at 1/8")
        << false
        << QStringList{"-x+1/4,y,z", "x,-y+1/4,z", "x,y,-z+1/4", "x,y+1/2,z+1/2", "x+1/2,y,z+1/2"}
        << 69 << "F m m m" << true << QStringList{"x,y,z",    "-x,-y,z", "-x,y,-z", "x,-y,-z",
                                                  "-x,-y,-z", "x,y,-z",  "x,-y,z",  "-x,y,z"}
        << QStringList{"x,y,z", "x,y+1/2,z+1/2", "x+1/2,y,z+1/2", "x+1/2,y+1/2,z"};
    QTest::newRow("I 1 2 1 (I-centred C 1 2 1)")
        << true << QStringList{"-x,y,-z", "x+1/2,y+1/2,z+1/2"} << 5 << "C 1 2 1" << false
        << QStringList{"x,y,z", "-x,y,-z"} << QStringList{"x,y,z", "x+1/2,y+1/2,z"};
}

// The type named, and the setting it reports: carried through the reported
// cell and origin, the group's operations are exactly the standard ones.
void TestSpaceGroup::settings() {
    QFETCH(bool, monoclinic);
    QFETCH(QStringList, generators);
    QFETCH(int, number);
    QFETCH(QString, symbol);
    QFETCH(bool, standardCell);
    QFETCH(QStringList, standard);
    QFETCH(QStringList, centering);
    const auto ops = group(generators);
    const SpaceGroupType type =
        spaceGroupType(ops, monoclinic ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic);
    QCOMPARE(type.number, number);
    QCOMPARE(QString::fromStdString(type.symbol), symbol);
    QCOMPARE(type.standardCell(), standardCell);
    QVERIFY(inStandardSetting(ops, type) == expectedSet(standard, centering));
}

// Seeded random diagrams: each group is named, and the same group with its
// axes turned and its origin moved gets the same type and, carried through
// what is reported for each, exactly the operations of the Tables' setting
// it names.
void TestSpaceGroup::sameGroupInAnotherFrame() {
    std::mt19937 rng(20261213);
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<GroupOperation> generators;
        const int count = 1 + int(rng() % 5);
        for (int i = 0; i < count; ++i)
            generators.push_back(randomElement(rng));
        const auto ops = closure(generators);
        QVERIFY(ops);
        const int turn = int(rng() % 3);
        std::array<int, 3> shift{};
        for (int& t : shift)
            t = int(rng() % 8) * translationUnit / 8;
        const auto moved = reframed(*ops, turn, shift);
        const SpaceGroupType first = spaceGroupType(*ops, CrystalSystem::orthorhombic);
        const SpaceGroupType second = spaceGroupType(moved, CrystalSystem::orthorhombic);
        const QByteArray what =
            QStringLiteral("trial %1: %2 against %3")
                .arg(trial)
                .arg(QString::fromStdString(first.symbol), QString::fromStdString(second.symbol))
                .toUtf8();
        QVERIFY2(first.number > 0, what.constData());
        QVERIFY2(first.number == second.number, what.constData());
        // Where the type has two origins, either may be the nearer one.
        QVERIFY2(inStandardSetting(*ops, first) ==
                     inStandardSetting(settingOperations(first.hall), {}),
                 what.constData());
        QVERIFY2(inStandardSetting(moved, second) ==
                     inStandardSetting(settingOperations(second.hall), {}),
                 what.constData());
    }
}

// A group that is one of the Tables' other settings, at its own origin, is
// named by that setting's symbol as well as the standard one; the standard
// setting, or a setting moved off its origin, has no other name.
void TestSpaceGroup::settingNamed_data() {
    QTest::addColumn<QString>("setting"); // as the Tables' window lists it; empty: the type
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("named");
    QTest::newRow("Pnam") << "Pnam" << 62 << false << "P n a m";
    QTest::newRow("Pbnm") << "Pbnm" << 62 << false << "P b n m";
    QTest::newRow("P2₁/n") << "P2₁/n" << 14 << false << "P 1 21/n 1";
    QTest::newRow("Pnma itself") << "" << 62 << false << "";
    QTest::newRow("Pbnm moved off its origin") << "Pbnm" << 62 << true << "";
}

void TestSpaceGroup::settingNamed() {
    QFETCH(QString, setting);
    QFETCH(int, number);
    QFETCH(bool, moved);
    QFETCH(QString, named);
    std::vector<GroupOperation> ops = tablesOperations(number);
    // The first of the settings so written: for P2₁/n, the one with b unique.
    for (const TablesSetting& s : tablesSettings())
        if (QString::fromStdString(s.symbol) == setting) {
            ops = settingOperations(s.hall);
            break;
        }
    if (moved) ops = reframed(*closure(ops), 0, {translationUnit / 4, 0, 0});
    const SpaceGroupType type = spaceGroupType(*closure(ops), systemOfType(number));
    QCOMPARE(type.number, number);
    QCOMPARE(QString::fromStdString(type.settingSymbol), named);
}

QTEST_APPLESS_MAIN(TestSpaceGroup)

#include "tst_spacegroup.moc"
