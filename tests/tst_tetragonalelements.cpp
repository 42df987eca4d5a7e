// The elements of whole tetragonal groups, derived from their operations as
// the diagram derives them, against the International Tables: the lines of
// their "Symmetry operations" blocks, and what their diagrams show in the ab
// projection.
#include "model/groupelements.h"
#include "model/operationelement.h"
#include "model/operationtext.h"
#include "model/spacegrouptype.h"
#include "render/fourfoldsymbols.h"
#include "render/generalmarks.h"
#include "render/planes.h"

#include <QSet>
#include <QTest>

#include <cmath>

using namespace Module1;

namespace {

// The library's numbers of the settings the Tables draw.
constexpr int p4mmm = 400;
constexpr int p42mnm = 419;
constexpr int p4nmm1 = 408; // origin choice 1
constexpr int p4nmm2 = 409; // origin choice 2
constexpr int i41amd1 = 426;
constexpr int i41amd2 = 427;
constexpr int p421m = 390;
constexpr int p41212 = 369;
constexpr int i41a1 = 364;
constexpr int i42d = 399;

QSet<QString> setOf(const QStringList& texts) {
    return {texts.begin(), texts.end()};
}

// What one set holds and the other does not, for a failure's message.
QString difference(const QSet<QString>& found, const QSet<QString>& wanted) {
    QStringList extra = (found - wanted).values(), missing = (wanted - found).values();
    extra.sort();
    missing.sort();
    return QStringLiteral("\n  not in the Tables: %1\n  missing: %2")
        .arg(extra.join(QStringLiteral(" | ")), missing.join(QStringLiteral(" | ")));
}

// A cell fraction of the drawing as the Tables write it.
QString fractionOf(double cellFraction) {
    return QString::fromStdString(fraction(int(std::lround(cellFraction * translationUnit))));
}

// The ab projection draws b across and a down: a point of the drawing as
// the cell's x, y, as the Tables write it.
QString xyOf(double across, double down) {
    return fractionOf(down) + QLatin1Char(',') + fractionOf(across);
}

// A point modulo the cell: its copies at the four corners and along
// opposite edges are one place.
QString pointOf(const QPointF& p) {
    const auto modulo = [](double v) { return v - std::floor(v + 1e-9); };
    return xyOf(modulo(p.x()), modulo(p.y()));
}

QString segmentOf(const QLineF& line) {
    return xyOf(line.x1(), line.y1()) + QStringLiteral(" to ") + xyOf(line.x2(), line.y2());
}

QString heightOf(const GeneralMark& m) {
    return m.height.isEmpty() ? QString() : QStringLiteral(" at ") + m.height;
}

QString fourFoldName(int style) {
    switch (FourFold(style)) {
    case FourFold::rotation:
        return QStringLiteral("4");
    case FourFold::screw41:
        return QStringLiteral("4_1");
    case FourFold::screw42:
        return QStringLiteral("4_2");
    case FourFold::screw43:
        return QStringLiteral("4_3");
    case FourFold::rotoinversion:
        return QStringLiteral("-4");
    default:
        return QStringLiteral("4?");
    }
}

QString traceName(int style) {
    static const char* const names[] = {"m", "glide along", "glide normal", "n", "e", "d"};
    return QString::fromLatin1(names[style]);
}

// A mark in the Tables' words: "4_2 0,1/2", "2_1 0,1/4 to 1/4,0 at 1/4",
// "m 0,0 to 1,1", "a parallel at 3/8"; a d trace runs the way its
// arrowheads point.
QString markText(const GeneralMark& m) {
    using K = GeneralMark::Kind;
    const QString screw = m.screw ? QStringLiteral("2_1 ") : QStringLiteral("2 ");
    switch (m.kind) {
    case K::square:
        return fourFoldName(m.style) + QLatin1Char(' ') + pointOf(m.at.p1()) + heightOf(m);
    case K::lens:
        return screw + pointOf(m.at.p1());
    case K::centre:
        return QStringLiteral("-1 ") + pointOf(m.at.p1()) + heightOf(m);
    case K::arrow:
        return screw + segmentOf(m.at) + heightOf(m);
    case K::trace:
        return traceName(m.style) + QLatin1Char(' ') + segmentOf(m.at);
    case K::corner: {
        // In the ab projection a glide along the drawing's vertical axis is
        // an a glide, along its horizontal one a b glide.
        static const char* const planes[] = {"m", "a", "b", "n", "e"};
        return QString::fromLatin1(planes[m.style]) + QStringLiteral(" parallel") + heightOf(m);
    }
    case K::dCorner:
        return QStringLiteral("d corner");
    case K::triangle: // not on a tetragonal cell
    case K::hexagon:
        break;
    }
    return {};
}

// The symbols of the elements on the quarters, as the diagram lists them:
// "m x = 0", "2₁ x, ¼, 0", "-1 ¼, ¼, 0", "c x = ¼".
QString drawnText(const DrawnElement& e) {
    const QString place = QString::fromStdString(elementPlace(e));
    switch (e.kind) {
    case DrawnElement::Kind::plane: {
        static const char letters[] = "abc";
        const auto inPlane = axesInPlane(e.axis);
        const QString glide = e.glide == 0   ? QStringLiteral("m")
                              : e.glide == 1 ? QString(QLatin1Char(letters[inPlane[0] - 1]))
                              : e.glide == 2 ? QString(QLatin1Char(letters[inPlane[1] - 1]))
                              : e.glide == doubleGlide ? QStringLiteral("e")
                                                       : QStringLiteral("n");
        return glide + QLatin1Char(' ') + place;
    }
    case DrawnElement::Kind::axis:
        return (e.screw ? QStringLiteral("2_1 ") : QStringLiteral("2 ")) + place;
    default:
        return QStringLiteral("-1 ") + place;
    }
}

} // namespace

class TestTetragonalElements : public QObject {
    Q_OBJECT

  private slots:
    void tablesLines_data();
    void tablesLines();
    void quarterSymbols_data();
    void quarterSymbols();
    void abProjection_data();
    void abProjection();
};

void TestTetragonalElements::tablesLines_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<QStringList>("lines");
    // Each block in the Tables' order, (1) to (16); an I group's
    // (1/2,1/2,1/2)+ block after its (0,0,0)+ block.
    QTest::newRow("P4/mmm (123)") << p4mmm
                                  << QStringList{"1",        "2 0,0,z",          "4+ 0,0,z",
                                                 "4- 0,0,z", "2 0,y,0",          "2 x,0,0",
                                                 "2 x,x,0",  "2 x,-x,0",         "-1 0,0,0",
                                                 "m x,y,0",  "-4+ 0,0,z; 0,0,0", "-4- 0,0,z; 0,0,0",
                                                 "m x,0,z",  "m 0,y,z",          "m x,-x,z",
                                                 "m x,x,z"};
    QTest::newRow("P4_2/mnm (136)") << p42mnm
                                    << QStringList{"1",
                                                   "2 0,0,z",
                                                   "4+(0,0,1/2) 0,1/2,z",
                                                   "4-(0,0,1/2) 1/2,0,z",
                                                   "2(0,1/2,0) 1/4,y,1/4",
                                                   "2(1/2,0,0) x,1/4,1/4",
                                                   "2 x,x,0",
                                                   "2 x,-x,0",
                                                   "-1 0,0,0",
                                                   "m x,y,0",
                                                   "-4+ 1/2,0,z; 1/2,0,1/4",
                                                   "-4- 0,1/2,z; 0,1/2,1/4",
                                                   "n(1/2,0,1/2) x,1/4,z",
                                                   "n(0,1/2,1/2) 1/4,y,z",
                                                   "m x,-x,z",
                                                   "m x,x,z"};
    QTest::newRow("P4/nmm (129), origin choice 1") << p4nmm1
                                                   << QStringList{"1",
                                                                  "2 0,0,z",
                                                                  "4+ 0,1/2,z",
                                                                  "4- 1/2,0,z",
                                                                  "2(0,1/2,0) 1/4,y,0",
                                                                  "2(1/2,0,0) x,1/4,0",
                                                                  "2 x,x,0",
                                                                  "2 x,-x,0",
                                                                  "-1 1/4,1/4,0",
                                                                  "n(1/2,1/2,0) x,y,0",
                                                                  "-4+ 0,0,z; 0,0,0",
                                                                  "-4- 0,0,z; 0,0,0",
                                                                  "m x,0,z",
                                                                  "m 0,y,z",
                                                                  "m x+1/2,-x,z",
                                                                  "g(1/2,1/2,0) x,x,z"};
    QTest::newRow("P4/nmm (129), origin choice 2") << p4nmm2
                                                   << QStringList{"1",
                                                                  "2 1/4,1/4,z",
                                                                  "4+ 1/4,1/4,z",
                                                                  "4- 1/4,1/4,z",
                                                                  "2(0,1/2,0) 0,y,0",
                                                                  "2(1/2,0,0) x,0,0",
                                                                  "2(1/2,1/2,0) x,x,0",
                                                                  "2 x,-x,0",
                                                                  "-1 0,0,0",
                                                                  "n(1/2,1/2,0) x,y,0",
                                                                  "-4+ 1/4,-1/4,z; 1/4,-1/4,0",
                                                                  "-4- -1/4,1/4,z; -1/4,1/4,0",
                                                                  "m x,1/4,z",
                                                                  "m 1/4,y,z",
                                                                  "m x+1/2,-x,z",
                                                                  "m x,x,z"};
    QTest::newRow("I4_1/amd (141), origin choice 1") << i41amd1
                                                     << QStringList{"1",
                                                                    "2(0,0,1/2) 1/4,1/4,z",
                                                                    "4+(0,0,1/4) -1/4,1/4,z",
                                                                    "4-(0,0,3/4) 1/4,-1/4,z",
                                                                    "2 1/4,y,3/8",
                                                                    "2 x,1/4,1/8",
                                                                    "2(1/2,1/2,0) x,x,1/4",
                                                                    "2 x,-x,0",
                                                                    "-1 0,1/4,1/8",
                                                                    "a x,y,3/8",
                                                                    "-4+ 0,0,z; 0,0,0",
                                                                    "-4- 0,1/2,z; 0,1/2,1/4",
                                                                    "n(1/2,0,1/2) x,1/4,z",
                                                                    "m 0,y,z",
                                                                    "d(1/4,-1/4,3/4) x+1/4,-x,z",
                                                                    "d(1/4,1/4,1/4) x-1/4,x,z",
                                                                    "t(1/2,1/2,1/2)",
                                                                    "2 0,0,z",
                                                                    "4+(0,0,3/4) 1/4,1/4,z",
                                                                    "4-(0,0,1/4) 1/4,1/4,z",
                                                                    "2(0,1/2,0) 0,y,1/8",
                                                                    "2(1/2,0,0) x,0,3/8",
                                                                    "2 x,x,0",
                                                                    "2 x,-x+1/2,1/4",
                                                                    "-1 1/4,0,3/8",
                                                                    "b x,y,1/8",
                                                                    "-4+ 1/2,0,z; 1/2,0,1/4",
                                                                    "-4- 0,0,z; 0,0,0",
                                                                    "m x,0,z",
                                                                    "n(0,1/2,1/2) 1/4,y,z",
                                                                    "d(-1/4,1/4,1/4) x+1/4,-x,z",
                                                                    "d(1/4,1/4,3/4) x+1/4,x,z"};
    QTest::newRow("I4_1/amd (141), origin choice 2") << i41amd2
                                                     << QStringList{"1",
                                                                    "2(0,0,1/2) 1/4,0,z",
                                                                    "4+(0,0,1/4) -1/4,1/2,z",
                                                                    "4-(0,0,3/4) 1/4,0,z",
                                                                    "2 1/4,y,1/4",
                                                                    "2 x,0,0",
                                                                    "2(1/2,1/2,0) x,x+1/4,1/8",
                                                                    "2 x,-x+1/4,3/8",
                                                                    "-1 0,0,0",
                                                                    "a x,y,1/4",
                                                                    "-4+ 1/2,-1/4,z; 1/2,-1/4,3/8",
                                                                    "-4- 0,3/4,z; 0,3/4,1/8",
                                                                    "n(1/2,0,1/2) x,0,z",
                                                                    "m 0,y,z",
                                                                    "d(1/4,-1/4,3/4) x+1/2,-x,z",
                                                                    "d(3/4,3/4,1/4) x,x,z",
                                                                    "t(1/2,1/2,1/2)",
                                                                    "2 0,1/4,z",
                                                                    "4+(0,0,3/4) 1/4,1/2,z",
                                                                    "4-(0,0,1/4) 3/4,0,z",
                                                                    "2(0,1/2,0) 0,y,0",
                                                                    "2(1/2,0,0) x,1/4,1/4",
                                                                    "2(1/2,1/2,0) x,x-1/4,3/8",
                                                                    "2 x,-x+3/4,1/8",
                                                                    "-1 1/4,1/4,1/4",
                                                                    "b x,y,0",
                                                                    "-4+ 1/2,1/4,z; 1/2,1/4,1/8",
                                                                    "-4- 0,1/4,z; 0,1/4,3/8",
                                                                    "m x,1/4,z",
                                                                    "n(0,1/2,1/2) 1/4,y,z",
                                                                    "d(-1/4,1/4,1/4) x+1/2,-x,z",
                                                                    "d(1/4,1/4,3/4) x,x,z"};
    QTest::newRow("P-42_1m (113)") << p421m
                                   << QStringList{"1",
                                                  "2 0,0,z",
                                                  "-4+ 0,0,z; 0,0,0",
                                                  "-4- 0,0,z; 0,0,0",
                                                  "2(0,1/2,0) 1/4,y,0",
                                                  "2(1/2,0,0) x,1/4,0",
                                                  "m x+1/2,-x,z",
                                                  "g(1/2,1/2,0) x,x,z"};
    QTest::newRow("P4_1 2_1 2 (92)") << p41212
                                     << QStringList{"1",
                                                    "2(0,0,1/2) 0,0,z",
                                                    "4+(0,0,1/4) 0,1/2,z",
                                                    "4-(0,0,3/4) 1/2,0,z",
                                                    "2(0,1/2,0) 1/4,y,1/8",
                                                    "2(1/2,0,0) x,1/4,3/8",
                                                    "2 x,x,0",
                                                    "2 x,-x,1/4"};
}

// Every operation's element, each operation taken with its translation in
// the cell, is a line of the Tables' block, and every line of the block is
// the element of one operation: a missing or extra element, a wrong place,
// screw part or turning sense each leave a line unmatched.
void TestTetragonalElements::tablesLines() {
    QFETCH(int, hall);
    QFETCH(QStringList, lines);
    QSet<QString> found;
    for (const GroupOperation& op : settingOperations(hall))
        found.insert(QString::fromStdString(text(elementOf(op))));
    const QSet<QString> wanted = setOf(lines);
    QVERIFY2(found == wanted, qPrintable(difference(found, wanted)));
    QCOMPARE(found.size(), lines.size());
}

void TestTetragonalElements::quarterSymbols_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<QStringList>("symbols");
    QTest::newRow("P4/mmm (123)") << p4mmm
                                  << QStringList{"m x = 0",   "m y = 0",   "m z = 0",   "2 x, 0, 0",
                                                 "2 0, y, 0", "2 0, 0, z", "-1 0, 0, 0"};
    QTest::newRow("P4_2/mnm (136)")
        << p42mnm << QStringList{"n x = ¼",     "n y = ¼",   "m z = 0",   "2_1 x, ¼, ¼",
                                 "2_1 ¼, y, ¼", "2 0, 0, z", "-1 0, 0, 0"};
    QTest::newRow("P4/nmm (129), origin choice 1")
        << p4nmm1 << QStringList{"m x = 0",     "m y = 0",   "n z = 0",   "2_1 x, ¼, 0",
                                 "2_1 ¼, y, 0", "2 0, 0, z", "-1 ¼, ¼, 0"};
    QTest::newRow("P4/nmm (129), origin choice 2")
        << p4nmm2 << QStringList{"m x = ¼",     "m y = ¼",   "n z = 0",   "2_1 x, 0, 0",
                                 "2_1 0, y, 0", "2 ¼, ¼, z", "-1 0, 0, 0"};
    // The planes normal to c, the centres and the axes along a and b lie at
    // eighths: the marks of the projection show them.
    QTest::newRow("I4_1/amd (141), origin choice 1")
        << i41amd1
        << QStringList{"m x = 0", "n x = ¼", "m y = 0", "n y = ¼", "2 0, 0, z", "2_1 ¼, ¼, z"};
    QTest::newRow("I4_1/amd (141), origin choice 2")
        << i41amd2
        << QStringList{"m x = 0",   "n x = ¼",     "n y = 0",     "m y = ¼",     "b z = 0",
                       "a z = ¼",   "2 x, 0, 0",   "2_1 x, ¼, ¼", "2_1 0, y, 0", "2 ¼, y, ¼",
                       "2 0, ¼, z", "2_1 ¼, 0, z", "-1 0, 0, 0",  "-1 ¼, ¼, ¼"};
    QTest::newRow("P-42_1m (113)")
        << p421m << QStringList{"2_1 x, ¼, 0", "2_1 ¼, y, 0", "2 0, 0, z"};
    QTest::newRow("P4_1 2_1 2 (92)") << p41212 << QStringList{"2_1 0, 0, z"};
}

// The elements on the quarters the diagram draws with the symbols of the
// other systems, each once, a plane with all its glides in one symbol.
void TestTetragonalElements::quarterSymbols() {
    QFETCH(int, hall);
    QFETCH(QStringList, symbols);
    QStringList drawn;
    for (const DrawnElement& e : groupElements(settingOperations(hall)).drawable)
        drawn << drawnText(e);
    QVERIFY2(setOf(drawn) == setOf(symbols), qPrintable(difference(setOf(drawn), setOf(symbols))));
    QCOMPARE(drawn.size(), symbols.size());
}

void TestTetragonalElements::abProjection_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<QStringList>("marks");
    // 4 at the corners and the centre (the centre on it makes 4/m); mirrors
    // along both diagonals through them, g glides and 2_1 axes between them.
    QTest::newRow("P4/mmm (123)") << p4mmm
                                  << QStringList{"2 0,0 to 1,1",
                                                 "2 1,0 to 0,1",
                                                 "2_1 0,1/2 to 1/2,1",
                                                 "2_1 1,1/2 to 1/2,1",
                                                 "2_1 1/2,0 to 0,1/2",
                                                 "2_1 1/2,0 to 1,1/2",
                                                 "4 0,0",
                                                 "4 1/2,1/2",
                                                 "glide along 0,1/2 to 1/2,1",
                                                 "glide along 1,1/2 to 1/2,1",
                                                 "glide along 1/2,0 to 0,1/2",
                                                 "glide along 1/2,0 to 1,1/2",
                                                 "m 0,0 to 1,1",
                                                 "m 1,0 to 0,1"};
    // 4_2 at the edges' middles (the -4 along them shown by it).
    QTest::newRow("P4_2/mnm (136)") << p42mnm
                                    << QStringList{"2 0,0 to 1,1",
                                                   "2 1,0 to 0,1",
                                                   "2_1 0,1/2 to 1/2,1",
                                                   "2_1 1,1/2 to 1/2,1",
                                                   "2_1 1/2,0 to 0,1/2",
                                                   "2_1 1/2,0 to 1,1/2",
                                                   "4_2 0,1/2",
                                                   "4_2 1/2,0",
                                                   "glide along 0,1/2 to 1/2,1",
                                                   "glide along 1,1/2 to 1/2,1",
                                                   "glide along 1/2,0 to 0,1/2",
                                                   "glide along 1/2,0 to 1,1/2",
                                                   "m 0,0 to 1,1",
                                                   "m 1,0 to 0,1"};
    // -4 at the corners and the centre, 4 at the edges' middles; g glides
    // through the corners, mirrors through the edges' middles.
    QTest::newRow("P4/nmm (129), origin choice 1") << p4nmm1
                                                   << QStringList{"-4 0,0",
                                                                  "-4 1/2,1/2",
                                                                  "2 0,0 to 1,1",
                                                                  "2 1,0 to 0,1",
                                                                  "2_1 0,1/2 to 1/2,1",
                                                                  "2_1 1,1/2 to 1/2,1",
                                                                  "2_1 1/2,0 to 0,1/2",
                                                                  "2_1 1/2,0 to 1,1/2",
                                                                  "4 0,1/2",
                                                                  "4 1/2,0",
                                                                  "glide along 0,0 to 1,1",
                                                                  "glide along 1,0 to 0,1",
                                                                  "m 0,1/2 to 1/2,1",
                                                                  "m 1,1/2 to 1/2,1",
                                                                  "m 1/2,0 to 0,1/2",
                                                                  "m 1/2,0 to 1,1/2"};
    // The same moved by a quarter along a and b: 4 at 1/4,1/4, -4 at 1/4,3/4.
    QTest::newRow("P4/nmm (129), origin choice 2") << p4nmm2
                                                   << QStringList{"-4 1/4,3/4",
                                                                  "-4 3/4,1/4",
                                                                  "2 0,1/2 to 1/2,1",
                                                                  "2 1,0 to 0,1",
                                                                  "2 1/2,0 to 1,1/2",
                                                                  "2_1 0,0 to 1,1",
                                                                  "2_1 1,1/2 to 1/2,1",
                                                                  "2_1 1/2,0 to 0,1/2",
                                                                  "4 1/4,1/4",
                                                                  "4 3/4,3/4",
                                                                  "glide along 0,1/2 to 1/2,1",
                                                                  "glide along 1,0 to 0,1",
                                                                  "glide along 1/2,0 to 1,1/2",
                                                                  "m 0,0 to 1,1",
                                                                  "m 1,1/2 to 1/2,1",
                                                                  "m 1/2,0 to 0,1/2"};
    // -4 at the corners, the edges' middles and the centre; 4_1 at 3/4,1/4
    // and 1/4,3/4, 4_3 at 1/4,1/4 and 3/4,3/4; d glides halfway between the
    // diagonal axes; axes along a and b, centres and the a and b planes at
    // eighths.
    QTest::newRow("I4_1/amd (141), origin choice 1") << i41amd1
                                                     << QStringList{"-1 0,1/4 at 1/8",
                                                                    "-1 0,3/4 at 1/8",
                                                                    "-1 1/2,1/4 at 1/8",
                                                                    "-1 1/2,3/4 at 1/8",
                                                                    "-1 1/4,0 at 3/8",
                                                                    "-1 1/4,1/2 at 3/8",
                                                                    "-1 3/4,0 at 3/8",
                                                                    "-1 3/4,1/2 at 3/8",
                                                                    "-4 0,0",
                                                                    "-4 0,1/2 at 1/4",
                                                                    "-4 1/2,0 at 1/4",
                                                                    "-4 1/2,1/2",
                                                                    "2 0,0 to 1,1",
                                                                    "2 0,1/2 to 1/2,1 at 1/4",
                                                                    "2 0,1/4 to 1,1/4 at 1/8",
                                                                    "2 0,3/4 to 1,3/4 at 1/8",
                                                                    "2 1,0 to 0,1",
                                                                    "2 1,1/2 to 1/2,1 at 1/4",
                                                                    "2 1/2,0 to 0,1/2 at 1/4",
                                                                    "2 1/2,0 to 1,1/2 at 1/4",
                                                                    "2 1/4,0 to 1/4,1 at 3/8",
                                                                    "2 3/4,0 to 3/4,1 at 3/8",
                                                                    "2_1 0,0 to 0,1 at 1/8",
                                                                    "2_1 0,0 to 1,0 at 3/8",
                                                                    "2_1 0,0 to 1,1 at 1/4",
                                                                    "2_1 0,1 to 1,1 at 3/8",
                                                                    "2_1 0,1/2 to 1,1/2 at 3/8",
                                                                    "2_1 0,1/2 to 1/2,1",
                                                                    "2_1 1,0 to 0,1 at 1/4",
                                                                    "2_1 1,0 to 1,1 at 1/8",
                                                                    "2_1 1,1/2 to 1/2,1",
                                                                    "2_1 1/2,0 to 0,1/2",
                                                                    "2_1 1/2,0 to 1,1/2",
                                                                    "2_1 1/2,0 to 1/2,1 at 1/8",
                                                                    "4_1 1/4,3/4",
                                                                    "4_1 3/4,1/4",
                                                                    "4_3 1/4,1/4",
                                                                    "4_3 3/4,3/4",
                                                                    "a parallel at 3/8",
                                                                    "b parallel at 1/8",
                                                                    "d 0,1/4 to 3/4,1",
                                                                    "d 0,3/4 to 3/4,0",
                                                                    "d 1,1/4 to 1/4,1",
                                                                    "d 1,3/4 to 1/4,0",
                                                                    "d 1/4,0 to 0,1/4",
                                                                    "d 1/4,1 to 0,3/4",
                                                                    "d 3/4,0 to 1,1/4",
                                                                    "d 3/4,1 to 1,3/4"};
    // 4_1 at 1/4,0 and 3/4,1/2, 4_3 at 3/4,0 and 1/4,1/2, -4 between; d
    // glides along the diagonals through the corners, their arrowheads
    // turning from one to the next; diagonal axes at 1/8 and 3/8.
    QTest::newRow("I4_1/amd (141), origin choice 2") << i41amd2
                                                     << QStringList{"-4 0,1/4 at 3/8",
                                                                    "-4 0,3/4 at 1/8",
                                                                    "-4 1/2,1/4 at 1/8",
                                                                    "-4 1/2,3/4 at 3/8",
                                                                    "2 0,1/4 to 3/4,1 at 3/8",
                                                                    "2 0,3/4 to 1/4,1 at 1/8",
                                                                    "2 1,1/4 to 1/4,1 at 3/8",
                                                                    "2 1,3/4 to 3/4,1 at 1/8",
                                                                    "2 1/4,0 to 0,1/4 at 3/8",
                                                                    "2 1/4,0 to 1,3/4 at 1/8",
                                                                    "2 3/4,0 to 0,3/4 at 1/8",
                                                                    "2 3/4,0 to 1,1/4 at 3/8",
                                                                    "2_1 0,1/4 to 3/4,1 at 1/8",
                                                                    "2_1 0,3/4 to 1/4,1 at 3/8",
                                                                    "2_1 1,1/4 to 1/4,1 at 1/8",
                                                                    "2_1 1,3/4 to 3/4,1 at 3/8",
                                                                    "2_1 1/4,0 to 0,1/4 at 1/8",
                                                                    "2_1 1/4,0 to 1,3/4 at 3/8",
                                                                    "2_1 3/4,0 to 0,3/4 at 3/8",
                                                                    "2_1 3/4,0 to 1,1/4 at 1/8",
                                                                    "4_1 1/4,0",
                                                                    "4_1 3/4,1/2",
                                                                    "4_3 1/4,1/2",
                                                                    "4_3 3/4,0",
                                                                    "d 0,1 to 1,0",
                                                                    "d 0,1/2 to 1/2,1",
                                                                    "d 1,1 to 0,0",
                                                                    "d 1,1/2 to 1/2,1",
                                                                    "d 1/2,0 to 0,1/2",
                                                                    "d 1/2,0 to 1,1/2"};
    // -4 at the corners and the centre; g glides through them, mirrors
    // through the edges' middles; no diagonal axes.
    QTest::newRow("P-42_1m (113)") << p421m << QStringList{"-4 0,0",
                                                           "-4 1/2,1/2",
                                                           "glide along 0,0 to 1,1",
                                                           "glide along 1,0 to 0,1",
                                                           "m 0,1/2 to 1/2,1",
                                                           "m 1,1/2 to 1/2,1",
                                                           "m 1/2,0 to 0,1/2",
                                                           "m 1/2,0 to 1,1/2"};
    // 4_1 at the edges' middles; diagonal 2 axes at 0 and 1/4, the 2_1 axes
    // along a and b at 1/8 and 3/8.
    // A -4's inversion points, a pair half a cell apart, carry the lower
    // one's height, none at 0 and 1/2: the body-centring puts those of the
    // edges' middles at 1/4.
    QTest::newRow("I4_1/a (88), origin choice 1")
        << i41a1 << QStringList{"-1 0,1/4 at 1/8",   "-1 0,3/4 at 1/8",   "-1 1/2,1/4 at 1/8",
                                "-1 1/2,3/4 at 1/8", "-1 1/4,0 at 3/8",   "-1 1/4,1/2 at 3/8",
                                "-1 3/4,0 at 3/8",   "-1 3/4,1/2 at 3/8", "-4 0,0",
                                "-4 0,1/2 at 1/4",   "-4 1/2,0 at 1/4",   "-4 1/2,1/2",
                                "4_1 1/4,3/4",       "4_1 3/4,1/4",       "4_3 1/4,1/4",
                                "4_3 3/4,3/4",       "a parallel at 3/8", "b parallel at 1/8"};
    QTest::newRow("I-42d (122)") << i42d
                                 << QStringList{"-4 0,0",
                                                "-4 0,1/2 at 1/4",
                                                "-4 1/2,0 at 1/4",
                                                "-4 1/2,1/2",
                                                "2 0,1/4 to 1,1/4 at 1/8",
                                                "2 0,3/4 to 1,3/4 at 1/8",
                                                "2 1/4,0 to 1/4,1 at 3/8",
                                                "2 3/4,0 to 3/4,1 at 3/8",
                                                "2_1 0,0 to 0,1 at 1/8",
                                                "2_1 0,0 to 1,0 at 3/8",
                                                "2_1 0,1 to 1,1 at 3/8",
                                                "2_1 0,1/2 to 1,1/2 at 3/8",
                                                "2_1 1,0 to 1,1 at 1/8",
                                                "2_1 1/2,0 to 1/2,1 at 1/8",
                                                "d 0,1/4 to 3/4,1",
                                                "d 0,3/4 to 3/4,0",
                                                "d 1,1/4 to 1/4,1",
                                                "d 1,3/4 to 1/4,0",
                                                "d 1/4,0 to 0,1/4",
                                                "d 1/4,1 to 0,3/4",
                                                "d 3/4,0 to 1,1/4",
                                                "d 3/4,1 to 1,3/4"};
    QTest::newRow("P4_1 2_1 2 (92)") << p41212
                                     << QStringList{"2 0,0 to 1,1",
                                                    "2 1,0 to 0,1 at 1/4",
                                                    "2_1 0,1/2 to 1/2,1",
                                                    "2_1 0,1/4 to 1,1/4 at 3/8",
                                                    "2_1 0,3/4 to 1,3/4 at 3/8",
                                                    "2_1 1,1/2 to 1/2,1 at 1/4",
                                                    "2_1 1/2,0 to 0,1/2 at 1/4",
                                                    "2_1 1/2,0 to 1,1/2",
                                                    "2_1 1/4,0 to 1/4,1 at 1/8",
                                                    "2_1 3/4,0 to 3/4,1 at 1/8",
                                                    "4_1 0,1/2",
                                                    "4_1 1/2,0"};
}

// The marks of the other elements in the ab projection, from the operations
// the model leaves to them: the 4-fold symbols at the corners, the edges'
// middles and the centre, the diagonal axes' arrows with their heights, the
// diagonal planes' traces in their styles.
void TestTetragonalElements::abProjection() {
    QFETCH(int, hall);
    QFETCH(QStringList, marks);
    std::vector<GeneralOperation> general;
    for (const GroupOperation& op : groupElements(settingOperations(hall)).undrawable)
        general.push_back({op, false});
    QStringList shown;
    for (const GeneralMark& m : generalMarks(general, 1))
        shown << markText(m);
    const QSet<QString> found = setOf(shown), wanted = setOf(marks);
    QVERIFY2(found == wanted, qPrintable(difference(found, wanted)));
}

QTEST_APPLESS_MAIN(TestTetragonalElements)
#include "tst_tetragonalelements.moc"
