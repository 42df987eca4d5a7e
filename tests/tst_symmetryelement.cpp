// The geometric element of every operation of every setting spglib knows,
// the way back to the operation, and the International Tables' lines for
// operations of tetragonal, trigonal, hexagonal, orthorhombic and cubic groups.
#include "model/elementtext.h"
#include "model/operationelement.h"
#include "model/operationtext.h"
#include "model/spacegrouptype.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace Module1;

namespace {

using Matrix = std::array<std::array<int, 3>, 3>;

// The axes a setting's operations need: hexagonal as soon as one of them is
// no signed permutation of the axes.
CellAxes cellAxesOf(const std::vector<GroupOperation>& operations) {
    for (const GroupOperation& op : operations)
        for (const auto& row : op.W)
            if (std::count_if(row.begin(), row.end(), [](int c) { return c != 0; }) != 1)
                return CellAxes::hexagonal;
    return CellAxes::permuting;
}

// "-y+1/2,x+1/2,z+5/4" as the Tables write it; the translation is kept as
// written, outside the cell too.
GroupOperation parsed(const QString& triplet) {
    GroupOperation op;
    op.W = {};
    const QStringList rows = triplet.split(',');
    for (int k = 0; k < 3; ++k) {
        static const QRegularExpression term("([+-]?)(?:([xyz])|(\\d+)(?:/(\\d+))?)");
        for (const QRegularExpressionMatch& m : term.globalMatch(rows[k])) {
            const int sign = m.captured(1) == "-" ? -1 : 1;
            if (!m.captured(2).isEmpty()) {
                op.W[k][m.captured(2)[0].unicode() - 'x'] += sign;
            } else {
                const int denominator = m.captured(4).isEmpty() ? 1 : m.captured(4).toInt();
                op.w[k] += sign * m.captured(3).toInt() * translationUnit / denominator;
            }
        }
    }
    return op;
}

// W^n and the translation of (W, w)^n, not brought into the cell.
GroupOperation power(const GroupOperation& op, int n) {
    GroupOperation result;
    for (int step = 0; step < n; ++step) {
        GroupOperation next;
        next.W = {};
        next.w = op.w;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                next.w[i] += op.W[i][j] * result.w[j];
                for (int k = 0; k < 3; ++k)
                    next.W[i][j] += op.W[i][k] * result.W[k][j];
            }
        result = next;
    }
    return result;
}

// The order of W the element says: -1, m and -3 take twice the order of
// their rotation part.
int pointOrder(const SymmetryElement& e) {
    switch (e.kind) {
    case ElementKind::inversionCentre:
    case ElementKind::mirror:
    case ElementKind::glide:
        return 2;
    case ElementKind::rotoinversion:
        return e.order % 2 ? 2 * e.order : e.order;
    default:
        return e.order;
    }
}

// Where the operation takes a point counted in location units.
LatticeVector image(const GroupOperation& op, const LatticeVector& p) {
    LatticeVector r{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        r[i] = 2 * op.w[i];
        for (int j = 0; j < 3; ++j)
            r[i] += op.W[i][j] * p[j];
    }
    return r;
}

LatticeVector plus(LatticeVector a, const LatticeVector& b, int factor = 1) {
    for (int k = 0; k < 3; ++k)
        a[k] += factor * b[k];
    return a;
}

// Empty when the element's location is where the operation says it is: an
// axis or plane moved only along itself by the screw or glide part, an
// inversion point fixed, a rotoinversion's axis reversed about it.
QString misplaced(const GroupOperation& op, const SymmetryElement& e) {
    const LatticeVector shift = plus({0, 0, 0}, e.intrinsic, 2);
    switch (e.kind) {
    case ElementKind::identity:
    case ElementKind::translation:
        return {};
    case ElementKind::inversionCentre:
    case ElementKind::rotoinversion:
        if (image(op, e.point) != e.point) return "inversion point moves";
        for (const LatticeVector& u : e.freeDirections)
            if (image(op, plus(e.point, u)) != plus(e.point, u, -1)) return "axis not reversed";
        return {};
    default:
        if (image(op, e.point) != plus(e.point, shift)) return "point moves";
        for (const LatticeVector& u : e.freeDirections)
            if (image(op, plus(e.point, u)) != plus(plus(e.point, u), shift))
                return "free direction moves";
        return {};
    }
}

} // namespace

class TestSymmetryElement : public QObject {
    Q_OBJECT

  private slots:
    void everySetting_data();
    void everySetting();
    void tablesLines_data();
    void tablesLines();
    void unreadLines_data();
    void unreadLines();
    void enteredElements_data();
    void enteredElements();
    void cyclicGroups_data();
    void cyclicGroups();
};

void TestSymmetryElement::everySetting_data() {
    QTest::addColumn<int>("hall");
    for (int hall = 1; hall <= 530; ++hall)
        QTest::newRow(QByteArray::number(hall)) << hall;
}

// Each operation's element gives back exactly that operation, has the order
// and the screw or glide part its powers show, lies where the operation
// keeps it, and says for the operations of the diagram's systems what the
// diagram's own lines say.
void TestSymmetryElement::everySetting() {
    QFETCH(int, hall);
    const std::vector<GroupOperation> operations = settingOperations(hall);
    QVERIFY(!operations.empty());
    const CellAxes axes = cellAxesOf(operations);
    for (const GroupOperation& op : operations) {
        const SymmetryElement e = elementOf(op);
        const QString where = QString::fromStdString(triplet(op) + " -> " + text(e));
        QVERIFY2(operationOf(e) == op, qPrintable(where));
        QVERIFY2(elementOfText(text(e), axes) == e, qPrintable(where));
        const int n = pointOrder(e);
        for (int k = 1; k < n; ++k)
            QVERIFY2(power(op, k).W != identityOperation().W, qPrintable(where));
        const GroupOperation repeated = power(op, n);
        QVERIFY2(repeated.W == identityOperation().W, qPrintable(where));
        QVERIFY2(repeated.w == plus({0, 0, 0}, e.intrinsic, n), qPrintable(where));
        const QString wrong = misplaced(op, e);
        QVERIFY2(wrong.isEmpty(), qPrintable(where + ": " + wrong));
        if (isDiagonal(op))
            QCOMPARE(QString::fromStdString(text(e)), QString::fromStdString(element(op)));
    }
}

void TestSymmetryElement::tablesLines_data() {
    QTest::addColumn<QString>("triplet");
    QTest::addColumn<QString>("line");
    const QList<std::array<const char*, 3>> rows{
        // P4_2/mnm (136)
        {"136 (2)", "-y+1/2,x+1/2,z+1/2", "4+(0,0,1/2) 0,1/2,z"},
        {"136 (3)", "y+1/2,-x+1/2,z+1/2", "4-(0,0,1/2) 1/2,0,z"},
        {"136 (4)", "x+1/2,-y+1/2,-z+1/2", "2(1/2,0,0) x,1/4,1/4"},
        {"136 (5)", "-x+1/2,y+1/2,-z+1/2", "2(0,1/2,0) 1/4,y,1/4"},
        {"136 (7)", "y,x,-z", "2 x,x,0"},
        {"136 (8)", "-y,-x,-z", "2 x,-x,0"},
        {"136 (9)", "-x,-y,-z", "-1 0,0,0"},
        {"136 (11)", "y+1/2,-x+1/2,-z+1/2", "-4+ 1/2,0,z; 1/2,0,1/4"},
        {"136 (12)", "-y+1/2,x+1/2,-z+1/2", "-4- 0,1/2,z; 0,1/2,1/4"},
        {"136 (14)", "-x+1/2,y+1/2,z+1/2", "n(0,1/2,1/2) 1/4,y,z"},
        {"136 (15)", "y,x,z", "m x,x,z"},
        {"136 (16)", "-y,-x,z", "m x,-x,z"},
        // I4_1/amd (141), origin choice 2
        {"141 (2)", "-x+1/2,-y,z+1/2", "2(0,0,1/2) 1/4,0,z"},
        {"141 (3)", "-y+1/4,x+3/4,z+1/4", "4+(0,0,1/4) -1/4,1/2,z"},
        {"141 (4)", "y+1/4,-x+1/4,z+3/4", "4-(0,0,3/4) 1/4,0,z"},
        {"141 (13)", "x+1/2,-y,z+1/2", "n(1/2,0,1/2) x,0,z"},
        {"141 (14)", "-x,y,z", "m 0,y,z"},
        {"141 (15)", "-y+3/4,-x+1/4,z+3/4", "d(1/4,-1/4,3/4) x+1/2,-x,z"},
        {"141 (16)", "y+3/4,x+3/4,z+1/4", "d(3/4,3/4,1/4) x,x,z"},
        // I4_1/a (88), origin choice 2
        {"88 (6)", "y+1/4,-x+3/4,-z+3/4", "-4+ 1/2,1/4,z; 1/2,1/4,3/8"},
        {"88 (8)", "x,y+1/2,-z", "b x,y,0"},
        {"88 (2) + (1/2,1/2,1/2)", "-y+1/4,x+3/4,z+3/4", "4+(0,0,3/4) -1/4,1/2,z"},
        {"88 (6) + (1/2,1/2,1/2)", "y+3/4,-x+1/4,-z+1/4", "-4+ 1/2,-1/4,z; 1/2,-1/4,1/8"},
        // P4_1 2_1 2 (92)
        {"92 (2)", "-x,-y,z+1/2", "2(0,0,1/2) 0,0,z"},
        {"92 (3)", "-y+1/2,x+1/2,z+1/4", "4+(0,0,1/4) 0,1/2,z"},
        {"92 (4)", "y+1/2,-x+1/2,z+3/4", "4-(0,0,3/4) 1/2,0,z"},
        {"92 (5)", "-x+1/2,y+1/2,-z+1/4", "2(0,1/2,0) 1/4,y,1/8"},
        {"92 (6)", "x+1/2,-y+1/2,-z+3/4", "2(1/2,0,0) x,1/4,3/8"},
        {"92 (7)", "y,x,-z", "2 x,x,0"},
        {"92 (8)", "-y,-x,-z+1/2", "2 x,-x,1/4"},
        // P-42_1m (113)
        {"113 (2)", "-x,-y,z", "2 0,0,z"},
        {"113 (3)", "y,-x,-z", "-4+ 0,0,z; 0,0,0"},
        {"113 (4)", "-y,x,-z", "-4- 0,0,z; 0,0,0"},
        {"113 (5)", "-x+1/2,y+1/2,-z", "2(0,1/2,0) 1/4,y,0"},
        {"113 (6)", "x+1/2,-y+1/2,-z", "2(1/2,0,0) x,1/4,0"},
        {"113 (7)", "-y+1/2,-x+1/2,z", "m x+1/2,-x,z"},
        {"113 (8)", "y+1/2,x+1/2,z", "g(1/2,1/2,0) x,x,z"},
        // P6_3/mmc (194)
        {"194 (2)", "-y,x-y,z", "3+ 0,0,z"},
        {"194 (5)", "y,-x+y,z+1/2", "6-(0,0,1/2) 0,0,z"},
        {"194 (6)", "x-y,x,z+1/2", "6+(0,0,1/2) 0,0,z"},
        {"194 (8)", "x-y,-y,-z", "2 x,0,0"},
        {"194 (10)", "-y,-x,-z+1/2", "2 x,-x,1/4"},
        {"194 (11)", "-x+y,y,-z+1/2", "2 x,2x,1/4"},
        {"194 (12)", "x,x-y,-z+1/2", "2 2x,x,1/4"},
        {"194 (14)", "y,-x+y,-z", "-3+ 0,0,z; 0,0,0"},
        {"194 (16)", "x,y,-z+1/2", "m x,y,1/4"},
        {"194 (17)", "-y,x-y,-z+1/2", "-6- 0,0,z; 0,0,1/4"},
        {"194 (18)", "-x+y,-x,-z+1/2", "-6+ 0,0,z; 0,0,1/4"},
        {"194 (19)", "-y,-x,z", "m x,-x,z"},
        {"194 (20)", "-x+y,y,z", "m x,2x,z"},
        {"194 (21)", "x,x-y,z", "m 2x,x,z"},
        {"194 (22)", "y,x,z+1/2", "c x,x,z"},
        {"194 (23)", "x-y,-y,z+1/2", "c x,0,z"},
        // R-3m (166), hexagonal axes, the (2/3,1/3,1/3)+ and (1/3,2/3,2/3)+ sets
        {"166 (1) + (2/3,1/3,1/3)", "x+2/3,y+1/3,z+1/3", "t(2/3,1/3,1/3)"},
        {"166 (2) + (2/3,1/3,1/3)", "-y+2/3,x-y+1/3,z+1/3", "3+(0,0,1/3) 1/3,1/3,z"},
        {"166 (3) + (2/3,1/3,1/3)", "-x+y+2/3,-x+1/3,z+1/3", "3-(0,0,1/3) 1/3,0,z"},
        {"166 (4) + (2/3,1/3,1/3)", "y+2/3,x+1/3,-z+1/3", "2(1/2,1/2,0) x,x-1/6,1/6"},
        {"166 (5) + (2/3,1/3,1/3)", "x-y+2/3,-y+1/3,-z+1/3", "2(1/2,0,0) x,1/6,1/6"},
        {"166 (6) + (2/3,1/3,1/3)", "-x+2/3,-x+y+1/3,-z+1/3", "2 1/3,y,1/6"},
        {"166 (7) + (2/3,1/3,1/3)", "-x+2/3,-y+1/3,-z+1/3", "-1 1/3,1/6,1/6"},
        {"166 (8) + (2/3,1/3,1/3)", "y+2/3,-x+y+1/3,-z+1/3", "-3+ 1/3,-1/3,z; 1/3,-1/3,1/6"},
        {"166 (9) + (2/3,1/3,1/3)", "x-y+2/3,x+1/3,-z+1/3", "-3- 1/3,2/3,z; 1/3,2/3,1/6"},
        {"166 (10) + (2/3,1/3,1/3)", "-y+2/3,-x+1/3,z+1/3", "g(1/6,-1/6,1/3) x+1/2,-x,z"},
        {"166 (11) + (2/3,1/3,1/3)", "-x+y+2/3,y+1/3,z+1/3", "g(1/6,1/3,1/3) x+1/4,2x,z"},
        {"166 (12) + (2/3,1/3,1/3)", "x+2/3,x-y+1/3,z+1/3", "g(2/3,1/3,1/3) 2x,x,z"},
        {"166 (2) + (1/3,2/3,2/3)", "-y+1/3,x-y+2/3,z+2/3", "3+(0,0,2/3) 0,1/3,z"},
        {"166 (4) + (1/3,2/3,2/3)", "y+1/3,x+2/3,-z+2/3", "2(1/2,1/2,0) x,x+1/6,1/3"},
        {"166 (6) + (1/3,2/3,2/3)", "-x+1/3,-x+y+2/3,-z+2/3", "2(0,1/2,0) 1/6,y,1/3"},
        {"166 (7) + (1/3,2/3,2/3)", "-x+1/3,-y+2/3,-z+2/3", "-1 1/6,1/3,1/3"},
        {"166 (12) + (1/3,2/3,2/3)", "x+1/3,x-y+2/3,z+2/3", "g(1/3,1/6,2/3) 2x-1/2,x,z"},
        // R-3m (166), rhombohedral axes
        {"166 R (2)", "z,x,y", "3+ x,x,x"},
        {"166 R (4)", "-z,-y,-x", "2 -x,0,x"},
        {"166 R (6)", "-x,-z,-y", "2 0,y,-y"},
        {"166 R (8)", "-z,-x,-y", "-3+ x,x,x; 0,0,0"},
        {"166 R (10)", "z,y,x", "m x,y,x"},
        {"166 R (12)", "x,z,y", "m x,y,y"},
        // P3_1 21 (152)
        {"152 (2)", "-y,x-y,z+1/3", "3+(0,0,1/3) 0,0,z"},
        {"152 (3)", "-x+y,-x,z+2/3", "3-(0,0,2/3) 0,0,z"},
        {"152 (4)", "y,x,-z", "2 x,x,0"},
        {"152 (5)", "x-y,-y,-z+2/3", "2 x,0,1/3"},
        {"152 (6)", "-x,-x+y,-z+1/3", "2 0,y,1/6"},
        // Fddd (70), origin choice 2
        {"70 (2)", "-x+3/4,-y+3/4,z", "2 3/8,3/8,z"},
        {"70 (3)", "-x+3/4,y,-z+3/4", "2 3/8,y,3/8"},
        {"70 (4)", "x,-y+3/4,-z+3/4", "2 x,3/8,3/8"},
        {"70 (6)", "x+1/4,y+1/4,-z", "d(1/4,1/4,0) x,y,0"},
        {"70 (7)", "x+1/4,-y,z+1/4", "d(1/4,0,1/4) x,0,z"},
        {"70 (8)", "-x,y+1/4,z+1/4", "d(0,1/4,1/4) 0,y,z"},
        {"70 (2) + (0,1/2,1/2)", "-x+3/4,-y+5/4,z+1/2", "2(0,0,1/2) 3/8,5/8,z"},
        {"70 (6) + (0,1/2,1/2)", "x+1/4,y+3/4,-z+1/2", "d(1/4,3/4,0) x,y,1/4"},
        // Fmmm (69): the axial glides
        {"69 (6) + (0,1/2,1/2)", "x,y+1/2,-z+1/2", "b x,y,1/4"},
        {"69 (6) + (1/2,0,1/2)", "x+1/2,y,-z+1/2", "a x,y,1/4"},
        // F-43m (216): axes along the body diagonals, diagonal planes
        {"216 (5) + (0,1/2,1/2)", "z,x+1/2,y+1/2", "3+(1/3,1/3,1/3) x-1/3,x-1/6,x"},
        {"216 (6) + (0,1/2,1/2)", "z,-x+1/2,-y+1/2", "3+ -x,x+1/2,-x"},
        {"216 (13) + (0,1/2,1/2)", "y,x+1/2,z+1/2", "g(1/4,1/4,1/2) x-1/4,x,z"},
        {"216 (15) + (0,1/2,1/2)", "y,-x+1/2,-z+1/2", "-4+ 1/4,1/4,z; 1/4,1/4,1/4"},
        {"216 (17) + (0,1/2,1/2)", "x,z+1/2,y+1/2", "g(0,1/2,1/2) x,y,y"},
        {"216 (20) + (0,1/2,1/2)", "x,-z+1/2,-y+1/2", "m x,y+1/2,-y"},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString(row[1]) << QString(row[2]);
}

// The Tables' symmetry-operation lines, from the operation as they write it.
void TestSymmetryElement::tablesLines() {
    QFETCH(QString, triplet);
    QFETCH(QString, line);
    const GroupOperation op = parsed(triplet);
    const SymmetryElement e = elementOf(op);
    QCOMPARE(QString::fromStdString(text(e)), line);
    QCOMPARE(operationOf(e), reduced(op));
    QVERIFY(elementOfText(line.toStdString(), cellAxesOf({op})) == e);
}

// Lines that name no element, or not as the Tables write it, are not read.
void TestSymmetryElement::unreadLines_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << "";
    QTest::newRow("a word") << "mirror";
    QTest::newRow("location cut short") << "4+ 0,0";
    QTest::newRow("location too long") << "m x,y,0,1";
    QTest::newRow("no location") << "m";
    QTest::newRow("fraction by zero") << "m x,y,1/0";
    QTest::newRow("not a fraction") << "m x,y,a";
    QTest::newRow("point off the lattice of halves") << "-1 1/5,0,0";
    QTest::newRow("a plane written as an axis") << "m 0,0,z";
    QTest::newRow("an axis written as a plane") << "2 x,y,0";
    QTest::newRow("glide vector out of the plane") << "n(1/2,1/2,1/2) x,y,0";
    QTest::newRow("unclosed vector") << "4+(0,0,1/4 0,0,z";
    QTest::newRow("written otherwise") << "m x, y, 0";
    QTest::newRow("a 3-fold axis on square axes") << "3+ 0,0,z";
    QTest::newRow("a 4-fold screw off its axis") << "4+(1/4,0,1/4) 0,0,z";
}

void TestSymmetryElement::unreadLines() {
    QFETCH(QString, line);
    QVERIFY(!elementOfText(line.toStdString(), CellAxes::permuting));
}

Q_DECLARE_METATYPE(SymmetryElement)

void TestSymmetryElement::enteredElements_data() {
    QTest::addColumn<SymmetryElement>("element");
    QTest::addColumn<QString>("triplet");
    using K = ElementKind;
    SymmetryElement screw{.kind = K::screwRotation,
                          .order = 4,
                          .sense = 1,
                          .direction = {0, 0, 1},
                          .intrinsic = {0, 0, 12},
                          .point = {0, 48, 0},
                          .freeDirections = {{0, 0, 1}}};
    QTest::newRow("4_1 at 0,1/2,z") << screw << "-y+1/2, x+1/2, z+1/4";
    screw.sense = -1;
    screw.intrinsic = {0, 0, 36};
    screw.point = {48, 0, 0};
    QTest::newRow("its 4- at 1/2,0,z") << screw << "y+1/2, -x+1/2, z+3/4";
    SymmetryElement axis{.kind = K::rotation,
                         .order = 2,
                         .direction = {1, 0, 0},
                         .point = {0, 0, 24},
                         .freeDirections = {{1, 0, 0}}};
    QTest::newRow("2 x,0,1/4") << axis << "x, -y, -z+1/2";
    axis.axes = CellAxes::hexagonal;
    QTest::newRow("2 x,0,1/4 on hexagonal axes") << axis << "x-y, -y, -z+1/2";
    const SymmetryElement plane{.kind = K::glide,
                                .order = 2,
                                .direction = {1, -1, 0},
                                .intrinsic = {0, 0, 24},
                                .glideLetter = 'c',
                                .point = {48, 0, 0},
                                .freeDirections = {{1, 1, 0}, {0, 0, 1}}};
    QTest::newRow("c x+1/2,x,z") << plane << "y+1/2, x-1/2, z+1/2";
    const SymmetryElement roto{.kind = K::rotoinversion,
                               .order = 3,
                               .sense = 1,
                               .direction = {0, 0, 1},
                               .point = {0, 0, 48},
                               .freeDirections = {{0, 0, 1}}};
    QTest::newRow("-3+ 0,0,z; 0,0,1/2") << roto << "y, -x+y, -z+1";
}

// An element put together as a dialog would enter it stands for the
// operation the Tables give it (the triplets are brought into the cell).
void TestSymmetryElement::enteredElements() {
    QFETCH(SymmetryElement, element);
    QFETCH(QString, triplet);
    QCOMPARE(QString::fromStdString(Module1::triplet(operationOf(element))),
             QString::fromStdString(Module1::triplet(reduced(parsed(triplet)))));
}

void TestSymmetryElement::cyclicGroups_data() {
    QTest::addColumn<QString>("triplet");
    QTest::addColumn<QStringList>("powers");
    QTest::newRow("4_2") << "-y+1/2,x+1/2,z+1/2"
                         << QStringList{"-y+1/2, x+1/2, z+1/2", "-x, -y, z",
                                        "y+1/2, -x+1/2, z+1/2"};
    QTest::newRow("-4") << "y,-x,-z" << QStringList{"y, -x, -z", "-x, -y, z", "-y, x, -z"};
    QTest::newRow("6_3") << "x-y,x,z+1/2"
                         << QStringList{"x-y, x, z+1/2", "-y, x-y, z", "-x, -y, z+1/2",
                                        "-x+y, -x, z", "y, -x+y, z+1/2"};
    QTest::newRow("-3") << "y,-x+y,-z"
                        << QStringList{"y, -x+y, -z", "-x+y, -x, z", "-x, -y, -z", "-y, x-y, z",
                                       "x-y, x, -z"};
    QTest::newRow("d-glide") << "x+1/4,y+1/4,-z"
                             << QStringList{"x+1/4, y+1/4, -z", "x+1/2, y+1/2, z",
                                            "x+3/4, y+3/4, -z"};
    QTest::newRow("mirror") << "x,y,-z" << QStringList{"x, y, -z"};
}

// The operations an element stands for: the powers of its operation, up to
// the identity.
void TestSymmetryElement::cyclicGroups() {
    QFETCH(QString, triplet);
    QFETCH(QStringList, powers);
    QStringList found;
    for (const GroupOperation& op : operationsOf(elementOf(parsed(triplet))))
        found << QString::fromStdString(Module1::triplet(op));
    QCOMPARE(found, powers);
}

QTEST_APPLESS_MAIN(TestSymmetryElement)
#include "tst_symmetryelement.moc"
