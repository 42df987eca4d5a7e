// The elements no quarter position holds, as the Tables draw them in the
// projections: 4-fold axes and their squares, diagonal planes and axes,
// d-glides and heights in eighths, at every copy in the cell, entered ones
// in ink and implied ones in grey; nothing for an element oblique to the
// drawing. Set QUARZEL_TEST_PICTURES to keep the pictures (see surface.h).
#include "legibility.h"
#include "pictureink.h"
#include "render/axissymbols.h"
#include "render/display.h"
#include "render/fourfoldsymbols.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "surface.h"

#include <QLineF>
#include <QTest>

#include <cmath>

using namespace Module1;
using namespace surface;

namespace {

// A square canvas, as a tetragonal cell is drawn on it: the frame from 60
// to 340 both ways, in the wider margins of a square cell.
Geometry squareCanvas() {
    return {.width = 400, .height = 400, .xbord = 40, .ybord = 40, .pf = 1, .thickness = 2};
}

Geometry scaled(Geometry geo, int scale) {
    geo.width *= scale;
    geo.height *= scale;
    geo.xbord *= scale;
    geo.ybord *= scale;
    return geo;
}

// The groups as their generators' lines of the Tables enter them.
const QStringList fdddOrigin1{"L5", "d(1/4,1/4,0) x,y,1/8", "d(1/4,0,1/4) x,1/8,z",
                              "d(0,1/4,1/4) 1/8,y,z"};
const QStringList fdddOrigin2{"L5", "2 1/8,1/8,z", "2 1/8,y,1/8", "-1 0,0,0"};
const QStringList p4mmm{"4+ 0,0,z", "2 0,y,0", "-1 0,0,0"};
const QStringList p42mnm{"4+(0,0,1/2) 0,1/2,z", "2 x,x,0", "-1 0,0,0"};
const QStringList i41amd{"L4", "2 0,1/4,z", "2(0,1/2,0) 0,y,0", "-1 0,0,0", "2 x,-x+1/4,3/8"};
const QStringList p421m{"-4+ 0,0,z; 0,0,0", "2(0,1/2,0) 1/4,y,0"};

CrystalSystem systemOf(const QStringList& entries) {
    return entries == fdddOrigin1 || entries == fdddOrigin2 ? CrystalSystem::orthorhombic
                                                            : CrystalSystem::tetragonal;
}

// The scene of a diagram of these entries, with every element of its group
// drawn or only those entered.
Scene sceneOf(const QStringList& entries, bool all = true, int scale = 1) {
    Scene scene;
    const CrystalSystem system = systemOf(entries);
    if (system == CrystalSystem::tetragonal) scene.geometry = squareCanvas();
    scene.geometry = drawnGeometry(scaled(scene.geometry, scale), system);
    scene.display.allsym = all ? 1 : 0;
    if (const auto d = rebuilt(system, entries)) scene.diagram = *d;
    return scene;
}

// A canvas paint of one projection, and what the drawing noted.
struct Painted {
    QImage picture;
    DrawnMarks marks;
};

Painted canvas(const Scene& scene, Integer projection) {
    Painted p;
    p.picture = paint(scene, [&](Graphics& g) {
        clearwin(g);
        display(g, projection);
        p.marks = g.marks();
    });
    return p;
}

QPointF pixelOf(const Geometry& geo, double h, double v) {
    return {double(geo.xw(Single(h))), double(geo.yh(Single(v)))};
}

// Ink of an entered or an implied symbol (grey is not dark), at one pixel.
bool inked(const QImage& image, QPointF p) {
    return !white(image, int(std::floor(p.x())), int(std::floor(p.y())));
}
bool inkedNear(const QImage& image, QPointF p) {
    return markedIn(image, QRect(int(p.x()) - 1, int(p.y()) - 1, 3, 3)) > 0;
}

// The share of the points along a stretch that have ink within a pixel.
double inkedShare(const QImage& image, QPointF from, QPointF to) {
    const int n = 200;
    int inkedPoints = 0;
    for (int i = 0; i <= n; ++i)
        if (inkedNear(image, from + (to - from) * (double(i) / n))) ++inkedPoints;
    return double(inkedPoints) / (n + 1);
}

// The middle two fifths of a line between two points of the cell, away from
// the symbols at its ends and where it crosses the frame.
double lineShare(const Painted& p, const Geometry& geo, QLineF cell) {
    const QPointF a = pixelOf(geo, cell.x1(), cell.y1()), b = pixelOf(geo, cell.x2(), cell.y2());
    return inkedShare(p.picture, a + (b - a) * 0.3, a + (b - a) * 0.7);
}

enum class Line { none, solid, patterned };

bool looksLike(double share, Line line) {
    switch (line) {
    case Line::none:
        return share < 0.2;
    case Line::solid:
        return share > 0.94;
    case Line::patterned:
        return share > 0.3 && share < 0.9;
    }
    return false;
}

enum class Square { none, filled, open };

bool labelled(const DrawnMarks& marks, const QString& text) {
    return std::any_of(marks.labels.begin(), marks.labels.end(),
                       [&](const DrawnLabel& l) { return l.text == text; });
}

} // namespace

Q_DECLARE_METATYPE(Line)
Q_DECLARE_METATYPE(Square)

class TestRenderGeneral : public QObject {
    Q_OBJECT

  private slots:
    void linesOnTheQuartersDrawAsTheirEntries_data();
    void linesOnTheQuartersDrawAsTheirEntries();
    void dTraces_data();
    void dTraces();
    void dGlidesParallelToTheDrawing_data();
    void dGlidesParallelToTheDrawing();
    void heightsInEighths_data();
    void heightsInEighths();
    void squares_data();
    void squares();
    void rotoinversionHeights_data();
    void rotoinversionHeights();
    void screwsTurn_data();
    void screwsTurn();
    void diagonalPlanes_data();
    void diagonalPlanes();
    void diagonalAxes_data();
    void diagonalAxes();
    void centreLeansWithTheMonoclinicCell();
    void obliqueElementsDrawNothing_data();
    void obliqueElementsDrawNothing();
    void legible_data();
    void legible();
};

// An element entered as the Tables' line that lies on the quarters draws
// exactly as the entry of the old kind for it.
void TestRenderGeneral::linesOnTheQuartersDrawAsTheirEntries_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("entry");
    QTest::newRow("2-fold along b") << "2 0,y,0"
                                    << "r2000";
    QTest::newRow("2_1 along b") << "2(0,1/2,0) 1/4,y,0"
                                 << "s2100";
    QTest::newRow("centre") << "-1 1/4,0,1/4"
                            << "i0101";
    QTest::newRow("mirror") << "m x,y,1/4"
                            << "m31";
    QTest::newRow("n glide") << "n(1/2,1/2,0) x,y,0"
                             << "g303";
}

void TestRenderGeneral::linesOnTheQuartersDrawAsTheirEntries() {
    QFETCH(QString, line);
    QFETCH(QString, entry);
    const auto general = rebuilt(CrystalSystem::orthorhombic, {line});
    const auto old = rebuilt(CrystalSystem::orthorhombic, {entry});
    QVERIFY(general);
    QVERIFY(old);
    for (Integer projection = 1; projection <= 3; ++projection) {
        Scene a, b;
        a.diagram = *general;
        b.diagram = *old;
        QCOMPARE(differences(canvas(a, projection).picture, canvas(b, projection).picture),
                 QRect());
    }
}

// Fddd draws its d-glide planes normal to the drawing in every projection,
// along both cell axes: at 1/8, 3/8, 5/8 and 7/8 from the first origin, at
// the quarters from the second; nothing between them.
void TestRenderGeneral::dTraces_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<Integer>("projection");
    QTest::addColumn<QList<double>>("traces");
    QTest::addColumn<QList<double>>("empty");
    const QList<double> eighths{0.125, 0.375, 0.625, 0.875}, quarters{0.25, 0.5, 0.75};
    // Between them, clear of the heights of the centres and lenses there.
    const QList<double> afterEighths{0.15625, 0.40625, 0.65625, 0.90625};
    const QList<double> sixteenths{0.3125, 0.5625, 0.8125};
    for (Integer p = 1; p <= 3; ++p) {
        QTest::addRow("origin 1, %d", int(p)) << fdddOrigin1 << p << eighths << afterEighths;
        QTest::addRow("origin 2, %d", int(p)) << fdddOrigin2 << p << quarters << sixteenths;
    }
}

void TestRenderGeneral::dTraces() {
    QFETCH(QStringList, entries);
    QFETCH(Integer, projection);
    QFETCH(QList<double>, traces);
    QFETCH(QList<double>, empty);
    const Scene scene = sceneOf(entries);
    QVERIFY(scene.diagram.nc > 0);
    const Painted p = canvas(scene, projection);
    const Geometry& geo = scene.geometry;
    for (const bool across : {true, false}) {
        const auto line = [&](double f) {
            return across ? QLineF(0, f, 1, f) : QLineF(f, 0, f, 1);
        };
        for (double f : traces)
            QVERIFY2(looksLike(lineShare(p, geo, line(f)), Line::patterned),
                     qPrintable(QStringLiteral("%1 at %2").arg(across).arg(f)));
        // Crossed by the traces the other way and passing labels only.
        for (double f : empty)
            QVERIFY2(lineShare(p, geo, line(f)) < lineShare(p, geo, line(traces.front())) / 2,
                     qPrintable(QStringLiteral("%1 at %2").arg(across).arg(f)));
    }
}

// The d-glide planes parallel to the drawing come as one corner symbol,
// beyond the frame's lower right corner, with both heights.
void TestRenderGeneral::dGlidesParallelToTheDrawing_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<Integer>("projection");
    for (Integer p = 1; p <= 3; ++p) {
        QTest::addRow("origin 1, %d", int(p)) << fdddOrigin1 << p;
        QTest::addRow("origin 2, %d", int(p)) << fdddOrigin2 << p;
    }
}

void TestRenderGeneral::dGlidesParallelToTheDrawing() {
    QFETCH(QStringList, entries);
    QFETCH(Integer, projection);
    const Scene scene = sceneOf(entries);
    const Painted p = canvas(scene, projection);
    const Geometry& geo = scene.geometry;
    const QRect beyond(QPoint(int(geo.xw(1)) + 4, int(geo.yh(1)) + 4),
                       QPoint(int(geo.width) - 1, int(geo.height) - 1));
    QVERIFY(markedIn(p.picture, beyond) > 0);
    QVERIFY(labelled(p.marks, QStringLiteral("1/8")));
    QVERIFY(labelled(p.marks, QStringLiteral("3/8")));
}

// Heights off the quarters are written as the Tables write them, the
// lower of the two a half cell apart: 1/8 and 3/8, never 5/8 or 7/8.
void TestRenderGeneral::heightsInEighths_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("heights");
    QTest::addColumn<Integer>("projections");
    QTest::newRow("centre at eighths")
        << QStringList{"-1 1/8,1/8,1/8"} << false << QStringList{"1/8"} << Integer(3);
    QTest::newRow("Fddd, origin 1")
        << fdddOrigin1 << true << QStringList{"1/8", "3/8"} << Integer(3);
    QTest::newRow("Fddd, origin 2")
        << fdddOrigin2 << true << QStringList{"1/8", "3/8"} << Integer(3);
    QTest::newRow("I4_1/amd") << i41amd << true << QStringList{"1/8", "3/8"} << Integer(1);
}

void TestRenderGeneral::heightsInEighths() {
    QFETCH(QStringList, entries);
    QFETCH(bool, all);
    QFETCH(QStringList, heights);
    QFETCH(Integer, projections);
    Scene scene = sceneOf(entries, all);
    if (entries.size() == 1) {
        const auto d = rebuilt(CrystalSystem::orthorhombic, entries);
        QVERIFY(d);
        scene.diagram = *d;
    }
    for (Integer projection = 1; projection <= projections; ++projection) {
        const Painted p = canvas(scene, projection);
        for (const QString& h : heights)
            QVERIFY2(labelled(p.marks, h), qPrintable(h));
        for (const char* never : {"5/8", "7/8", "3/4"})
            QVERIFY2(!labelled(p.marks, QLatin1String(never)), never);
    }
}

// The squares of 4-fold axes where the Tables put them, filled for 4, 4_1,
// 4_2 and 4_3 (a 4-fold axis shows rather than the -4 along it), open for
// -4; a lens alone where only a 2-fold axis is; entered in ink, implied in
// grey.
void TestRenderGeneral::squares_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<Square>("square");
    QTest::addColumn<bool>("entered");
    QTest::newRow("P4/mmm, 0,0") << p4mmm << QPointF(0, 0) << Square::filled << true;
    QTest::newRow("P4/mmm, 1/2,1/2") << p4mmm << QPointF(0.5, 0.5) << Square::filled << true;
    QTest::newRow("P4/mmm, 1,1") << p4mmm << QPointF(1, 1) << Square::filled << true;
    QTest::newRow("P4/mmm, 0,1/2") << p4mmm << QPointF(0, 0.5) << Square::none << false;
    QTest::newRow("P4/mmm, 1/2,1") << p4mmm << QPointF(0.5, 1) << Square::none << false;
    QTest::newRow("P4_2/mnm, 1/2,0") << p42mnm << QPointF(0.5, 0) << Square::filled << true;
    QTest::newRow("P4_2/mnm, 0,1/2") << p42mnm << QPointF(0, 0.5) << Square::filled << true;
    QTest::newRow("P4_2/mnm, 0,0") << p42mnm << QPointF(0, 0) << Square::none << false;
    QTest::newRow("P4_2/mnm, 1/2,1/2") << p42mnm << QPointF(0.5, 0.5) << Square::none << false;
    // 4_1 at 1/4,0 and 3/4,1/2; 4_3 at 3/4,0 and 1/4,1/2; -4 at 0,1/4.
    QTest::newRow("I4_1/amd, 4_1") << i41amd << QPointF(0, 0.25) << Square::filled << false;
    QTest::newRow("I4_1/amd, 4_3") << i41amd << QPointF(0.5, 0.25) << Square::filled << false;
    QTest::newRow("I4_1/amd, -4") << i41amd << QPointF(0.25, 0) << Square::open << false;
    QTest::newRow("I4_1/amd, -4 at 1") << i41amd << QPointF(0.25, 1) << Square::open << false;
    QTest::newRow("I4_1/amd, 2/m") << i41amd << QPointF(0, 0) << Square::none << false;
    QTest::newRow("P-42_1m, 0,0") << p421m << QPointF(0, 0) << Square::open << true;
    QTest::newRow("P-42_1m, 1/2,1/2") << p421m << QPointF(0.5, 0.5) << Square::open << true;
    QTest::newRow("P-42_1m, 1/2,0") << p421m << QPointF(0.5, 0) << Square::none << false;
}

void TestRenderGeneral::squares() {
    QFETCH(QStringList, entries);
    QFETCH(QPointF, at);
    QFETCH(Square, square);
    QFETCH(bool, entered);
    const Scene scene = sceneOf(entries);
    QVERIFY(scene.diagram.nc > 0);
    const Painted p = canvas(scene, 1);
    const Geometry& geo = scene.geometry;
    const double s = fourFoldHalfSide(geo);
    const QPointF c = pixelOf(geo, at.x(), at.y());
    // Inside the square: beside a lens, clear of the diagonals through it,
    // outside a centre's circle; inside the -4's open square, clear of its
    // small lens; on its outline.
    const QPointF beside = c + QPointF(0.85 * s, 0.45 * s), inside = c + QPointF(0.5 * s, 0.45 * s);
    const QPointF outline = c + QPointF(s - 0.5, 0.45 * s);
    // A square would ink the point beside the lens on both sides of the
    // horizontal line through it; an arrowhead of a d trace along a
    // diagonal may ink one.
    const QPointF mirrored = c + QPointF(0.85 * s, -0.45 * s);
    switch (square) {
    case Square::none:
        QVERIFY(!inked(p.picture, beside) || !inked(p.picture, mirrored));
        break;
    case Square::filled:
        QVERIFY(inked(p.picture, beside));
        QVERIFY(inked(p.picture, inside));
        QCOMPARE(dark(p.picture, int(beside.x()), int(beside.y())), entered);
        break;
    case Square::open:
        QVERIFY(!inked(p.picture, inside));
        QVERIFY(inked(p.picture, outline));
        QCOMPARE(dark(p.picture, int(outline.x()), int(outline.y())), entered);
        break;
    }
}

// A -4's inversion points, h and h + 1/2 on its axis, are written as h by
// its open square, nothing for 0 and 1/2; none where a 4_2 holds the -4.
void TestRenderGeneral::rotoinversionHeights_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("height");
    QTest::newRow("at 0") << QStringList{"-4+ 1/2,1/2,z; 1/2,1/2,0"} << QPointF(0.5, 0.5)
                          << QString();
    QTest::newRow("at 1/2") << QStringList{"-4+ 1/2,1/2,z; 1/2,1/2,1/2"} << QPointF(0.5, 0.5)
                            << QString();
    QTest::newRow("at 1/4") << QStringList{"-4+ 1/2,1/2,z; 1/2,1/2,1/4"} << QPointF(0.5, 0.5)
                            << "1/4";
    QTest::newRow("at 5/8") << QStringList{"-4+ 1/2,1/2,z; 1/2,1/2,5/8"} << QPointF(0.5, 0.5)
                            << "1/8";
    QTest::newRow("I4_1/amd, 0,1/4") << i41amd << QPointF(0.25, 0) << "3/8";
    QTest::newRow("I4_1/amd, 1/2,1/4") << i41amd << QPointF(0.25, 0.5) << "1/8";
    QTest::newRow("P4_2/mnm, 4_2 at 1/2,0") << p42mnm << QPointF(0, 0.5) << QString();
}

void TestRenderGeneral::rotoinversionHeights() {
    QFETCH(QStringList, entries);
    QFETCH(QPointF, at);
    QFETCH(QString, height);
    const Scene scene = sceneOf(entries);
    QVERIFY(scene.diagram.nc > 0);
    const Painted p = canvas(scene, 1);
    const double s = fourFoldHalfSide(scene.geometry);
    const QPointF c = pixelOf(scene.geometry, at.x(), at.y());
    const QRectF square(c - QPointF(s, s), c + QPointF(s, s));
    QStringList beside;
    for (const DrawnLabel& l : p.marks.labels)
        if (distance(l.ink, square) < l.fontSize) beside << l.text;
    QCOMPARE(beside, height.isEmpty() ? QStringList{} : QStringList{height});
}

// 4_1 turns clockwise on the drawing, 4_3 the other way: in I4_1/amd the
// 4+(0,0,1/4) axis at -1/4,1/2,z is a 4_1, the 4+(0,0,3/4) at 1/4,1/2,z a 4_3.
void TestRenderGeneral::screwsTurn_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("clockwise");
    QTest::newRow("4_1") << QPointF(0.5, 0.75) << true;
    QTest::newRow("4_3") << QPointF(0.5, 0.25) << false;
}

void TestRenderGeneral::screwsTurn() {
    QFETCH(QPointF, at);
    QFETCH(bool, clockwise);
    const Scene scene = sceneOf(i41amd);
    const Painted p = canvas(scene, 1);
    const Geometry& geo = scene.geometry;
    const double u = lensUnit(geo), s = fourFoldHalfSide(geo);
    const QPointF c = pixelOf(geo, at.x(), at.y());
    // The tails along the top side, beyond its right and its left corner.
    const double up = -(s - u / 4), out = s + 0.6 * u;
    const QPointF right = c + QPointF(out, up), left = c + QPointF(-out, up);
    QCOMPARE(inked(p.picture, right), clockwise);
    QCOMPARE(inked(p.picture, left), !clockwise);
}

// The diagonal planes across the cell: mirrors solid, glides patterned,
// none where the group has none.
void TestRenderGeneral::diagonalPlanes_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<Line>("expected");
    const QLineF mainDiagonal(0, 0, 1, 1), antiDiagonal(0, 1, 1, 0);
    QTest::newRow("P4/mmm, m x,x,z") << p4mmm << mainDiagonal << Line::solid;
    QTest::newRow("P4/mmm, m x,-x,z") << p4mmm << antiDiagonal << Line::solid;
    QTest::newRow("P4/mmm, g x,x+1/2,z") << p4mmm << QLineF(0.5, 0, 1, 0.5) << Line::patterned;
    QTest::newRow("P4/mmm, g x,-x+1/2,z") << p4mmm << QLineF(0.5, 0, 0, 0.5) << Line::patterned;
    QTest::newRow("P4/mmm, none at 1/4") << p4mmm << QLineF(0.25, 0, 1, 0.75) << Line::none;
    QTest::newRow("P4_2/mnm, m x,x,z") << p42mnm << mainDiagonal << Line::solid;
    QTest::newRow("P4_2/mnm, g x,x+1/2,z") << p42mnm << QLineF(0.5, 0, 1, 0.5) << Line::patterned;
    QTest::newRow("I4_1/amd, d x,x,z") << i41amd << mainDiagonal << Line::patterned;
    QTest::newRow("I4_1/amd, d x+1/2,-x,z") << i41amd << QLineF(0.5, 0, 0, 0.5) << Line::patterned;
    QTest::newRow("I4_1/amd, none at 1/8") << i41amd << QLineF(0.125, 0, 1, 0.875) << Line::none;
    QTest::newRow("P-42_1m, m x+1/2,-x,z") << p421m << QLineF(0.5, 0, 0, 0.5) << Line::solid;
    QTest::newRow("P-42_1m, g x,x,z") << p421m << mainDiagonal << Line::patterned;
    QTest::newRow("P-42_1m, none at 1/4") << p421m << QLineF(0.25, 0, 1, 0.75) << Line::none;
}

void TestRenderGeneral::diagonalPlanes() {
    QFETCH(QStringList, entries);
    QFETCH(QLineF, line);
    QFETCH(Line, expected);
    const Scene scene = sceneOf(entries);
    const Painted p = canvas(scene, 1);
    const double share = lineShare(p, scene.geometry, line);
    QVERIFY2(looksLike(share, expected), qPrintable(QString::number(share)));
}

// The 2-fold axes along the diagonals: arrows beyond the frame's corners
// where an axis runs through them, along the diagonal.
void TestRenderGeneral::diagonalAxes_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<bool>("arrow");
    QTest::newRow("P4/mmm, 2 x,x,0") << p4mmm << QPointF(1, 1) << true;
    QTest::newRow("P4/mmm, 2 x,-x,0") << p4mmm << QPointF(0, 1) << true;
    QTest::newRow("P4_2/mnm, 2 x,x,0") << p42mnm << QPointF(1, 1) << true;
    QTest::newRow("P4_2/mnm, 2 x,-x,0") << p42mnm << QPointF(1, 0) << true;
    QTest::newRow("P-42_1m, none") << p421m << QPointF(1, 1) << false;
    QTest::newRow("I4_1/amd, none") << i41amd << QPointF(1, 1) << false;
}

void TestRenderGeneral::diagonalAxes() {
    QFETCH(QStringList, entries);
    QFETCH(QPointF, corner);
    QFETCH(bool, arrow);
    const Scene scene = sceneOf(entries);
    const Painted p = canvas(scene, 1);
    const Geometry& geo = scene.geometry;
    const QPointF c = pixelOf(geo, corner.x(), corner.y());
    // Away from the cell's middle, along the diagonal, halfway along a shaft.
    const QPointF away = c - pixelOf(geo, 0.5, 0.5);
    const QPointF shaft = c + away / std::hypot(away.x(), away.y()) * 2.5 * arrowUnit(geo);
    QCOMPARE(inkedNear(p.picture, shaft), arrow);
}

// In the ca projection of a monoclinic cell a centre off the quarters
// stands where the leaning cell puts it, as the other symbols do.
void TestRenderGeneral::centreLeansWithTheMonoclinicCell() {
    const auto d = rebuilt(CrystalSystem::monoclinic, {QStringLiteral("-1 1/8,1/8,3/8")});
    QVERIFY(d);
    Scene scene;
    scene.diagram = *d;
    const Painted p = canvas(scene, 3);
    const Geometry& geo = scene.geometry;
    const double radius = centreRadius(geo);
    const Single shear = d->shear();
    QVERIFY(shear != 0);
    // a across, c down: the centre at x = 1/8, z = 3/8, and its copies.
    for (const QPointF f : {QPointF(0.125, 0.375), QPointF(0.625, 0.875), QPointF(0.625, 0.375)}) {
        const double x = geo.xw(Single(f.x()) - Single(f.y()) * shear), y = geo.yh(Single(f.y()));
        QVERIFY2(openCircleAt(p.picture, x, y, radius),
                 qPrintable(QStringLiteral("%1").arg(f.x())));
    }
    QVERIFY(labelled(p.marks, QStringLiteral("1/8")));
}

// An element oblique to a projection draws nothing there.
void TestRenderGeneral::obliqueElementsDrawNothing_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Integer>("projection");
    for (const char* entry : {"m x,-x,z", "2 x,x,0", "d(-1/4,1/4,1/4) x+1/4,-x,z", "4+ 0,0,z"})
        for (Integer p : {2, 3})
            QTest::addRow("%s, %d", entry, int(p)) << QString::fromLatin1(entry) << p;
}

void TestRenderGeneral::obliqueElementsDrawNothing() {
    QFETCH(QString, entry);
    QFETCH(Integer, projection);
    const auto d = rebuilt(CrystalSystem::tetragonal, {entry});
    QVERIFY(d);
    Scene scene = sceneOf({}, false);
    // Without the stamp, which counts the entries.
    scene.preferences.istamp = false;
    scene.preferences.istep = false;
    const QImage emptyHere = canvas(scene, projection).picture;
    const QImage emptyAb = canvas(scene, 1).picture;
    scene.diagram = *d;
    QCOMPARE(differences(emptyHere, canvas(scene, projection).picture), QRect());
    // The same element is seen in the ab projection.
    QVERIFY(differences(emptyAb, canvas(scene, 1).picture) != QRect());
}

// No label touches a line, an arrow, a circle or another label, on the
// canvas and in larger pictures; Fddd's d-glide corner needs a canvas
// twice the smallest to stand at a legible size beside its heights.
void TestRenderGeneral::legible_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<Integer>("projection");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2, 3}) {
        for (Integer p = 1; p <= 3 && scale > 1; ++p) {
            QTest::addRow("Fddd origin 1, %d, x%d", int(p), scale) << fdddOrigin1 << p << scale;
            QTest::addRow("Fddd origin 2, %d, x%d", int(p), scale) << fdddOrigin2 << p << scale;
        }
        QTest::addRow("P4/mmm, x%d", scale) << p4mmm << Integer(1) << scale;
        QTest::addRow("P4_2/mnm, x%d", scale) << p42mnm << Integer(1) << scale;
        QTest::addRow("P-42_1m, x%d", scale) << p421m << Integer(1) << scale;
    }
}

void TestRenderGeneral::legible() {
    QFETCH(QStringList, entries);
    QFETCH(Integer, projection);
    QFETCH(int, scale);
    const Scene scene = sceneOf(entries, true, scale);
    QVERIFY(scene.diagram.nc > 0);
    const Painted p = canvas(scene, projection);
    const double cell = double(scene.geometry.xw(1)) - double(scene.geometry.xw(0));
    const QStringList faults =
        legibility::faults(p.marks, cell) + pictureink::faults(p.picture, p.marks);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

QTEST_MAIN(TestRenderGeneral)
#include "tst_render_general.moc"
