#include "render/axissymbols.h"
#include "render/diagonalsymbols.h"
#include "render/fourfoldsymbols.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/planes.h"
#include "surface.h"

#include <QLineF>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Module1;
using namespace surface;

namespace {

// On a 400 × 300 canvas: the lens unit is sqrt(2) · 3, the square's half
// side 1.6 of it, a tail half a lens unit wide and one long; the centre's
// circle has the radius sqrt(2) · 2.7.
const double u = std::sqrt(2.0) * 3;
const double s = 1.6 * u;
const double tailPen = u / 2;
const double rho = std::sqrt(2.0) * 2.7;
// Where the symbols are drawn.
const QPointF middle(200, 150);

QString at(double x, double y) {
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

// The eight places a tail can have: at a corner of the square, continuing
// its horizontal side (across) or its vertical side (upright) beyond it.
enum Slot {
    topRightAcross,
    topRightUpright,
    bottomRightAcross,
    bottomRightUpright,
    bottomLeftAcross,
    bottomLeftUpright,
    topLeftAcross,
    topLeftUpright,
};
using Slots = QList<int>;

// The middle of a tail in a slot: half a pen inside the side it continues,
// 0.6 lens units beyond the corner.
QPointF slotMiddle(Slot slot) {
    const bool right = slot <= bottomRightUpright;
    const bool top = slot == topRightAcross || slot == topRightUpright || slot == topLeftAcross ||
                     slot == topLeftUpright;
    const bool across = slot % 2 == 0;
    const double sx = right ? 1 : -1, sy = top ? -1 : 1;
    const double x = across ? sx * (s + 0.6 * u) : sx * (s - tailPen / 2);
    const double y = across ? sy * (s - tailPen / 2) : sy * (s + 0.6 * u);
    return middle + QPointF(x, y);
}

bool inkedSlot(const QImage& image, Slot slot) {
    const QPointF m = slotMiddle(slot);
    return darkNear(image, m.x(), m.y());
}
bool emptySlot(const QImage& image, Slot slot) {
    const QPointF m = slotMiddle(slot);
    return markedIn(image, QRect(int(m.x()) - 1, int(m.y()) - 1, 3, 3)) == 0;
}

// The Tables' 4_1 turns clockwise on the drawing; 4_3 is its mirror image.
const Slots clockwise{topRightAcross, bottomRightUpright, bottomLeftAcross, topLeftUpright};
const Slots anticlockwise{topLeftAcross, bottomLeftUpright, bottomRightAcross, topRightUpright};

// A square canvas, as a tetragonal cell is drawn: its frame from 40 to 360
// both ways, the arrow unit 8.
Geometry squareCanvas() {
    return {.width = 400, .height = 400, .xbord = 40, .ybord = 40, .pf = 1, .thickness = 2};
}

// The dark pixels of an image whose middle lies outside the band of a line:
// farther aside than `aside`, or before its start or past its end by more
// than `beyond`.
int darkOutsideBand(const QImage& image, const QLineF& line, double aside, double beyond) {
    return count(image, image.rect(), [&](const QImage& im, int x, int y) {
        if (!dark(im, x, y)) return false;
        const Offset o = offsetFrom(line, QPointF(x + 0.5, y + 0.5));
        return std::abs(o.right) > aside || o.along < -beyond || o.along > line.length() + beyond;
    });
}

} // namespace

Q_DECLARE_METATYPE(FourFold)
Q_DECLARE_METATYPE(Trace)
Q_DECLARE_METATYPE(Geometry)

class TestRenderTetragonal : public QObject {
    Q_OBJECT

  private slots:
    void squares_data();
    void squares();
    void tails_data();
    void tails();
    void screwsAreMirrorImages();
    void rotoinversion();
    void centredSquares_data();
    void centredSquares();
    void squareSizeFollowsTheGeometry_data();
    void squareSizeFollowsTheGeometry();
    void hiddenSymbolsDrawNothing_data();
    void hiddenSymbolsDrawNothing();
    void traceAlongAnEdgeKeepsThePlaneLinePattern_data();
    void traceAlongAnEdgeKeepsThePlaneLinePattern();
    void slantedTraceKeepsItsStrokes_data();
    void slantedTraceKeepsItsStrokes();
    void dGlideArrowheadsPointAlongTheTrace_data();
    void dGlideArrowheadsPointAlongTheTrace();
    void traceErasesWhatLiesUnderIt();
    void diagonalAxisArrows_data();
    void diagonalAxisArrows();
    void diagonalAxisLabel();
    void dGlideCorner();
    void sheetOfSymbols_data();
    void sheetOfSymbols();
};

void TestRenderTetragonal::squares_data() {
    QTest::addColumn<FourFold>("kind");
    QTest::newRow("4") << FourFold::rotation;
    QTest::newRow("4_1") << FourFold::screw41;
    QTest::newRow("4_2") << FourFold::screw42;
    QTest::newRow("4_3") << FourFold::screw43;
}

// The filled square of a 4-fold axis, its sides along the cell edges: ink
// all over its inside, nothing beyond its sides' middles, where no tail runs.
void TestRenderTetragonal::squares() {
    QFETCH(FourFold, kind);
    const Scene scene;
    double penAfter = 0;
    const QImage image = paint(scene, [&](Graphics& g) {
        fourFold(g, middle, kind);
        penAfter = g.penSize();
    });
    const double in = s - 1.5;
    for (const QPointF& p : {QPointF(0, 0), QPointF(-in, -in), QPointF(in, -in), QPointF(in, in),
                             QPointF(-in, in), QPointF(0, -in), QPointF(in, 0)}) {
        const QPointF q = middle + p;
        QVERIFY2(dark(image, int(q.x()), int(q.y())), qPrintable(at(q.x(), q.y())));
    }
    const double out = s + 1.5;
    for (const QPointF& p :
         {QPointF(out, 0), QPointF(-out, 0), QPointF(0, out), QPointF(0, -out)}) {
        const QPointF q = middle + p;
        QVERIFY2(white(image, int(q.x()), int(q.y())), qPrintable(at(q.x(), q.y())));
    }
    // Nothing far from the symbol.
    QCOMPARE(markedIn(image, image.rect()),
             markedIn(image, QRect(int(middle.x() - 2 * s), int(middle.y() - 2 * s), int(4 * s) + 1,
                                   int(4 * s) + 1)));
    QCOMPARE(darkBlobs(image, image.rect()), 1);
    QCOMPARE(penAfter, 2.0);
}

void TestRenderTetragonal::tails_data() {
    QTest::addColumn<FourFold>("kind");
    QTest::addColumn<Slots>("inked");
    QTest::newRow("4: none") << FourFold::rotation << Slots{};
    QTest::newRow("4_1: clockwise") << FourFold::screw41 << clockwise;
    QTest::newRow("4_3: anticlockwise") << FourFold::screw43 << anticlockwise;
    QTest::newRow("4_2: the 2_1's two")
        << FourFold::screw42 << Slots{topRightAcross, bottomLeftAcross};
    QTest::newRow("4_2/m: those of 4_2")
        << FourFold::screw42Centred << Slots{topRightAcross, bottomLeftAcross};
    QTest::newRow("4/m: none") << FourFold::rotationCentred << Slots{};
}

// Each tail where its kind has one, and none anywhere else.
void TestRenderTetragonal::tails() {
    QFETCH(FourFold, kind);
    QFETCH(Slots, inked);
    const Scene scene;
    const QImage image = paint(scene, [&](Graphics& g) { fourFold(g, middle, kind); });
    for (int slot = topRightAcross; slot <= topLeftUpright; ++slot) {
        const bool expected = inked.contains(slot);
        QVERIFY2(expected ? inkedSlot(image, Slot(slot)) : emptySlot(image, Slot(slot)),
                 qPrintable(QStringLiteral("slot %1").arg(slot)));
    }
}

// 4_3 is 4_1 seen in a mirror across the vertical through the axis: the
// same ink, pixel for pixel, but where rounding puts a side's edge a
// column over.
void TestRenderTetragonal::screwsAreMirrorImages() {
    const Scene scene;
    const QImage four1 = paint(scene, [](Graphics& g) { fourFoldScrew41(g, middle); });
    const QImage four3 = paint(scene, [](Graphics& g) { fourFoldScrew43(g, middle); });
    QVERIFY(differences(four1, four3).isValid());
    int unlike = 0;
    const QRect around(int(middle.x() - 3 * s), int(middle.y() - 3 * s), int(6 * s), int(6 * s));
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            const int mirrored = int(2 * middle.x()) - 1 - x;
            const bool near = dark(four3, mirrored, y) || dark(four3, mirrored - 1, y) ||
                              dark(four3, mirrored + 1, y);
            if (dark(four1, x, y) && !near) ++unlike;
        }
    QCOMPARE(unlike, 0);
    QCOMPARE(darkIn(four1, four1.rect()), darkIn(four3, four3.rect()));
}

// -4: an open square, white inside but for a filled lens half a 2-fold
// axis's size, which stands apart from the square's sides.
void TestRenderTetragonal::rotoinversion() {
    const Scene scene;
    const QImage image = paintOnFrame(scene, 3, [](Graphics& g) {
        // A plane line through it is blanked inside the square.
        horiz(g, 0, 2);
        fourFoldRotoinversion(g, middle);
    });
    const int x = int(middle.x()), y = int(middle.y());
    QVERIFY(dark(image, x, y));
    QVERIFY(dark(image, x, y - int(u / 2)));
    // Between the lens and the sides, and at the inside corners: white.
    const int gap = int((s + u / 2) / 2);
    QVERIFY(white(image, x - gap, y - 1));
    QVERIFY(white(image, x + gap, y));
    QVERIFY(white(image, x - gap, y - gap));
    QVERIFY(white(image, x + gap - 1, y + gap - 1));
    // The outline on all four sides.
    QVERIFY(darkNear(image, middle.x() - s + 0.5, middle.y()));
    QVERIFY(darkNear(image, middle.x() + s - 0.5, middle.y()));
    QVERIFY(darkNear(image, middle.x(), middle.y() - s + 0.5));
    QVERIFY(darkNear(image, middle.x(), middle.y() + s - 0.5));
    // The lens and the outline are two marks; the plane line runs on
    // outside the square.
    const QRect square(int(middle.x() - s) - 1, int(middle.y() - s) - 1, int(2 * s) + 3,
                       int(2 * s) + 3);
    QCOMPARE(darkBlobs(image, square.adjusted(1, 1, -1, -1)), 2);
    QVERIFY(dark(image, int(middle.x() - s) - 4, y));
    QVERIFY(dark(image, int(middle.x() + s) + 4, y));
}

void TestRenderTetragonal::centredSquares_data() {
    QTest::addColumn<FourFold>("kind");
    QTest::newRow("4/m") << FourFold::rotationCentred;
    QTest::newRow("4_2/m") << FourFold::screw42Centred;
}

// 4/m and 4_2/m: the centre's small open circle inside the filled square,
// white within it, the square's ink around it to its corners.
void TestRenderTetragonal::centredSquares() {
    QFETCH(FourFold, kind);
    const Scene scene;
    double penAfter = 0;
    const QImage image = paint(scene, [&](Graphics& g) {
        fourFold(g, middle, kind);
        penAfter = g.penSize();
    });
    QVERIFY(openCircleAt(image, middle.x(), middle.y(), rho));
    QVERIFY(white(image, int(middle.x()), int(middle.y())));
    const double in = s - 1.5;
    for (const QPointF& p :
         {QPointF(-in, -in), QPointF(in, -in), QPointF(in, in), QPointF(-in, in)})
        QVERIFY(dark(image, int(middle.x() + p.x()), int(middle.y() + p.y())));
    // The circle's outline is the centre's: drawn alone it inks the same
    // pixels inside the square.
    const QImage alone = paint(scene, [](Graphics& g) { Module1::centre(g, 200, 150); });
    const QRect inside(int(middle.x() - rho) - 1, int(middle.y() - rho) - 1, int(2 * rho) + 3,
                       int(2 * rho) + 3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (white(alone, x, y) && std::hypot(x + 0.5 - middle.x(), y + 0.5 - middle.y()) < rho)
                QVERIFY2(white(image, x, y), qPrintable(at(x, y)));
    QCOMPARE(penAfter, 2.0);
}

void TestRenderTetragonal::squareSizeFollowsTheGeometry_data() {
    lensUnitRows();
}

// The square is 3.2 lens units wide whatever the surface: four fifths of a
// 2-fold axis's lens is tall; 4_1's tails reach a lens unit beyond it.
void TestRenderTetragonal::squareSizeFollowsTheGeometry() {
    QFETCH(Geometry, geometry);
    QFETCH(double, lensUnit);
    Scene scene;
    scene.geometry = geometry;
    const QPointF here(double(geometry.width) / 2, double(geometry.height) / 2);
    const QImage square = paint(scene, [&](Graphics& g) { fourFoldRotation(g, here); });
    const QImage screw = paint(scene, [&](Graphics& g) { fourFoldScrew41(g, here); });
    const QImage twofold = paint(scene, [&](Graphics& g) {
        lens(g, here.x(), here.y(), Module1::lensUnit(g.geometry()), false);
    });
    const QRect box = darkBounds(square, square.rect());
    const double side = 3.2 * lensUnit;
    QVERIFY2(std::abs(box.width() - side) <= 1, qPrintable(QString::number(box.width())));
    QVERIFY2(std::abs(box.height() - side) <= 1, qPrintable(QString::number(box.height())));
    const QRect lensBox = darkBounds(twofold, twofold.rect());
    QVERIFY(std::abs(box.height() - 0.8 * lensBox.height()) <= 2);
    const QRect tailed = darkBounds(screw, screw.rect());
    QVERIFY2(std::abs(tailed.width() - (side + 2 * lensUnit)) <= 2,
             qPrintable(QString::number(tailed.width())));
    QVERIFY2(std::abs(tailed.height() - (side + 2 * lensUnit)) <= 2,
             qPrintable(QString::number(tailed.height())));
}

enum class NewSymbol { fourFold, trace, axis, corner };
Q_DECLARE_METATYPE(NewSymbol)

void TestRenderTetragonal::hiddenSymbolsDrawNothing_data() {
    QTest::addColumn<NewSymbol>("symbol");
    QTest::addColumn<int>("variant");
    for (int k = 0; k <= int(FourFold::screw42Centred); ++k)
        QTest::addRow("4-fold kind %d", k) << NewSymbol::fourFold << k;
    for (int t = 0; t <= int(Trace::dGlide); ++t)
        QTest::addRow("trace style %d", t) << NewSymbol::trace << t;
    QTest::newRow("diagonal 2_1 axis") << NewSymbol::axis << 0;
    QTest::newRow("d-glide corner") << NewSymbol::corner << 0;
}

void TestRenderTetragonal::hiddenSymbolsDrawNothing() {
    QFETCH(NewSymbol, symbol);
    QFETCH(int, variant);
    Scene scene;
    scene.display.sym = 0;
    const QImage image = paintOnFrame(scene, 3, [&](Graphics& g) {
        switch (symbol) {
        case NewSymbol::fourFold:
            fourFold(g, middle, FourFold(variant));
            break;
        case NewSymbol::trace:
            planeTrace(g, QLineF(40, 30, 360, 270), Trace(variant));
            break;
        case NewSymbol::axis:
            diagonalAxis(g, QLineF(40, 30, 360, 270), true, QStringLiteral("1/4"));
            break;
        case NewSymbol::corner:
            Module1::dGlideCorner(g, QPointF(376, 282));
            break;
        }
    });
    QCOMPARE(differences(image, paintOnFrame(scene, 3, [](Graphics&) {})), QRect());
}

void TestRenderTetragonal::traceAlongAnEdgeKeepsThePlaneLinePattern_data() {
    QTest::addColumn<Trace>("style");
    QTest::addColumn<Integer>("lineStyle");
    QTest::newRow("mirror") << Trace::mirror << Integer(0);
    QTest::newRow("glide normal to the drawing: dotted") << Trace::glideNormal << Integer(1);
    QTest::newRow("glide along the trace: dashed") << Trace::glideAlong << Integer(2);
    QTest::newRow("n glide: dash-dot") << Trace::nGlide << Integer(3);
}

// Drawn along a row, a trace has the strokes of the plane line of its
// style, from its start to its end, where the last is cut short.
void TestRenderTetragonal::traceAlongAnEdgeKeepsThePlaneLinePattern() {
    QFETCH(Trace, style);
    QFETCH(Integer, lineStyle);
    const Scene scene;
    double penAfter = 0;
    const QImage image = paint(scene, [&](Graphics& g) {
        planeTrace(g, QLineF(20, 100, 250, 100), style);
        penAfter = g.penSize();
    });
    QList<Run> expected;
    for (Run run : planeRuns(lineStyle, 20, 250)) {
        run.length = std::min(run.length, 250 - run.start);
        if (run.length > 0) expected.append(run);
    }
    QCOMPARE(darkRunsInRow(image, 100), expected);
    QCOMPARE(penAfter, 2.0);
}

void TestRenderTetragonal::slantedTraceKeepsItsStrokes_data() {
    QTest::addColumn<Trace>("style");
    QTest::newRow("mirror") << Trace::mirror;
    QTest::newRow("dotted") << Trace::glideNormal;
    QTest::newRow("dashed") << Trace::glideAlong;
    QTest::newRow("n glide") << Trace::nGlide;
    QTest::newRow("e glide") << Trace::eGlide;
    QTest::newRow("d glide") << Trace::dGlide;
}

// Slanted, a trace has as many strokes as along a row, all within its band
// and between its ends.
void TestRenderTetragonal::slantedTraceKeepsItsStrokes() {
    QFETCH(Trace, style);
    const Scene scene;
    const QLineF across(20, 100, 270, 100), slanted(50, 20, 200, 220);
    const QImage straight = paint(scene, [&](Graphics& g) { planeTrace(g, across, style); });
    const QImage slant = paint(scene, [&](Graphics& g) { planeTrace(g, slanted, style); });
    const int strokes = darkBlobs(straight, straight.rect());
    QCOMPARE(darkBlobs(slant, slant.rect()), strokes);
    QCOMPARE(strokes == 1, style == Trace::mirror);
    // Half the dotted pen, or a d glide's barbs, aside; a pixel's corner
    // beyond the ends.
    const double aside = style == Trace::dGlide ? 2 * 2 + 1.5 : 1.5 + 1;
    QCOMPARE(darkOutsideBand(slant, slanted, aside, 1), 0);
    QCOMPARE(darkOutsideBand(straight, across, aside, 1), 0);
}

void TestRenderTetragonal::dGlideArrowheadsPointAlongTheTrace_data() {
    QTest::addColumn<bool>("rightwards");
    QTest::newRow("drawn to the right") << true;
    QTest::newRow("drawn to the left") << false;
}

// A d glide's trace: a dash 12 pixels long, a dot of 3 each 18 pixels on,
// every 27; at the far end of each dash two barbs 6 pixels back and 4
// aside, none at its near end.
void TestRenderTetragonal::dGlideArrowheadsPointAlongTheTrace() {
    QFETCH(bool, rightwards);
    const Scene scene;
    const QLineF trace = rightwards ? QLineF(20, 100, 290, 100) : QLineF(380, 100, 110, 100);
    const QImage image = paint(scene, [&](Graphics& g) { planeTrace(g, trace, Trace::dGlide); });
    const double way = rightwards ? 1 : -1;
    for (int n = 0; n < 10; ++n) {
        const double start = trace.x1() + way * 27 * n, end = start + way * 12;
        const QString where = QStringLiteral("dash %1").arg(n);
        QVERIFY2(dark(image, int(start + way * 6), 100), qPrintable(where));
        QVERIFY2(dark(image, int(start + way * 18.5), 100), qPrintable(where));
        QVERIFY2(white(image, int(start + way * 15), 100), qPrintable(where));
        // Barbs behind the tip, above and below the dash.
        QVERIFY2(darkNear(image, end - way * 3, 100 - 2), qPrintable(where));
        QVERIFY2(darkNear(image, end - way * 3, 100 + 2), qPrintable(where));
        QVERIFY2(white(image, int(end - way * 1), 96), qPrintable(where));
        // Nothing beside the dash's other end.
        QVERIFY2(markedIn(image, QRect(int(start + way * 2) - 1, 96, 3, 2)) == 0,
                 qPrintable(where));
        QVERIFY2(markedIn(image, QRect(int(start + way * 2) - 1, 102, 3, 2)) == 0,
                 qPrintable(where));
    }
}

// Like the plane lines across the drawing, a trace first blanks the lines it
// runs over, so that its gaps are seen.
void TestRenderTetragonal::traceErasesWhatLiesUnderIt() {
    const Scene scene;
    const QImage image = paint(scene, [](Graphics& g) {
        planeTrace(g, QLineF(20, 100, 380, 100), Trace::mirror);
        planeTrace(g, QLineF(20, 100, 380, 100), Trace::glideAlong);
    });
    QCOMPARE(darkRunsInRow(image, 100),
             darkRunsInRow(paint(scene,
                                 [](Graphics& g) {
                                     planeTrace(g, QLineF(20, 100, 380, 100), Trace::glideAlong);
                                 }),
                           100));
}

void TestRenderTetragonal::diagonalAxisArrows_data() {
    QTest::addColumn<QLineF>("across");
    QTest::addColumn<bool>("screw");
    const QLineF main(40, 40, 360, 360), other(360, 40, 40, 360), half(200, 40, 40, 200);
    QTest::newRow("rotation axis along [110]") << main << false;
    QTest::newRow("2_1 along [110]") << main << true;
    QTest::newRow("rotation axis along [1-10]") << other << false;
    QTest::newRow("2_1 along [1-10]") << other << true;
    QTest::newRow("2_1 through the middles of two edges") << half << true;
}

// Beyond each end of the axis's stretch in the cell an arrow points on along
// it, its shaft from 1 to 4 arrow units out; a rotation axis has both barbs,
// a screw axis only the one on the left of the arrow's way. Inside the cell
// nothing is drawn.
void TestRenderTetragonal::diagonalAxisArrows() {
    QFETCH(QLineF, across);
    QFETCH(bool, screw);
    Scene scene;
    scene.geometry = squareCanvas();
    const double o = 8;
    double penAfter = 0;
    const QImage image = paint(scene, [&](Graphics& g) {
        diagonalAxis(g, across, screw);
        penAfter = g.penSize();
    });
    const QPointF way = (across.p2() - across.p1()) / across.length();
    for (const auto& [edge, out] : {std::pair{across.p2(), way}, std::pair{across.p1(), -way}}) {
        const QPointF left(out.y(), -out.x());
        const QPointF tip = edge + 4 * o * out;
        const QPointF shaft = edge + 2.5 * o * out;
        QVERIFY2(darkNear(image, shaft.x(), shaft.y()), qPrintable(at(shaft.x(), shaft.y())));
        const QPointF barbLeft = tip + 0.5 * o * (-out + left);
        const QPointF barbRight = tip + 0.5 * o * (-out - left);
        QVERIFY2(darkNear(image, barbLeft.x(), barbLeft.y()), qPrintable(at(tip.x(), tip.y())));
        const QRect rightBox(int(barbRight.x()) - 1, int(barbRight.y()) - 1, 3, 3);
        QCOMPARE(markedIn(image, rightBox) == 0, screw);
        // Nothing before the shaft starts, nor past the tip.
        const QPointF before = edge + 0.4 * o * out, past = tip + 1.5 * o * out;
        QCOMPARE(markedIn(image, QRect(int(before.x()) - 1, int(before.y()) - 1, 3, 3)), 0);
        QCOMPARE(markedIn(image, QRect(int(past.x()) - 1, int(past.y()) - 1, 3, 3)), 0);
    }
    QCOMPARE(darkIn(image, QRect(44, 44, 312, 312)), 0);
    QCOMPARE(darkBlobs(image, image.rect()), 2);
    QCOMPARE(penAfter, 2.0);
}

// A height label stands beside each arrow, on its right, clear of the arrow.
void TestRenderTetragonal::diagonalAxisLabel() {
    Scene scene;
    scene.geometry = squareCanvas();
    const QLineF across(40, 40, 360, 360);
    const QImage bare = paint(scene, [&](Graphics& g) { diagonalAxis(g, across, true); });
    const QImage labelled =
        paint(scene, [&](Graphics& g) { diagonalAxis(g, across, true, QStringLiteral("1/4")); });
    const double o = 8;
    int beside[2] = {0, 0};
    for (int y = 0; y < labelled.height(); ++y)
        for (int x = 0; x < labelled.width(); ++x) {
            if (labelled.pixel(x, y) == bare.pixel(x, y)) continue;
            // Every letter pixel lies on white, on the right of the arrow's way
            // and beside one of the arrows.
            QVERIFY2(white(bare, x, y), qPrintable(at(x, y)));
            const QPointF p(x + 0.5, y + 0.5);
            const Offset far =
                offsetFrom(QLineF(across.p2(), across.p2() + (across.p2() - across.p1())), p);
            const Offset near =
                offsetFrom(QLineF(across.p1(), across.p1() - (across.p2() - across.p1())), p);
            if (far.along > 0 && far.along < 6 * o && far.right > o / 2)
                ++beside[0];
            else if (near.along > 0 && near.along < 6 * o && near.right > o / 2)
                ++beside[1];
            else
                QFAIL(qPrintable(QStringLiteral("label pixel astray at ") + at(x, y)));
        }
    QVERIFY(beside[0] > 10);
    QVERIFY(beside[1] > 10);
}

// The d-glide planes parallel to the drawing: the glide's corner with two
// arrows that stand apart from each other, and the heights 1/8 and 3/8.
void TestRenderTetragonal::dGlideCorner() {
    const Scene scene;
    const Geometry& geo = scene.geometry;
    const QPointF bend(geo.xw(1.105f), geo.yh(1.075f));
    double penAfter = 0, fontAfter = 0;
    std::vector<PlacedLabel> labels;
    DrawnMarks marks;
    const QImage image = paintOnFrame(scene, 3, [&](Graphics& g) {
        g.keepLabelsApart(QSizeF(geo.width, geo.height));
        Module1::dGlideCorner(g, bend);
        g.placeLabels();
        labels = g.labels();
        marks = g.marks();
        penAfter = g.penSize();
        fontAfter = g.fontSize();
    });
    // Its legs as long as a glide's corner's.
    QVERIFY(darkNear(image, geo.xw(1.05f), bend.y()));
    QVERIFY(darkNear(image, bend.x(), geo.yh(0.995f)));
    QStringList texts;
    for (const PlacedLabel& l : labels)
        texts << l.text;
    QCOMPARE(texts, (QStringList{QStringLiteral("1/8"), QStringLiteral("3/8")}));
    // Each height by its own arrow's head, where nothing else lies: the
    // labels stand where they are drawn, and apart.
    for (const DrawnLabel& l : marks.labels)
        QCOMPARE(l.shift, QPointF());
    const QRectF eighth = labels[0].rect, threeEighths = labels[1].rect;
    QVERIFY(!eighth.intersects(threeEighths));
    QVERIFY(eighth.right() < geo.xw(1.053f) && eighth.top() > geo.yh(1));
    QVERIFY(threeEighths.left() > geo.xw(1) && threeEighths.bottom() < geo.yh(0.99f));
    QVERIFY(threeEighths.right() <= geo.width);
    // The frame's corner beside it stays whole.
    QVERIFY(blueNear(image, geo.xw(1), geo.yh(1)));
    QVERIFY(blueNear(image, geo.xw(1), geo.yh(0.95f)));
    // The arrowheads stand apart: white between them, and between the
    // second and the upright leg.
    QVERIFY(white(image, int(geo.xw(1.073f)), int(geo.yh(1.0f))));
    QVERIFY(white(image, int(geo.xw(1.073f)), int(geo.yh(1.0f)) + 1));
    QVERIFY(white(image, int(geo.xw(1.099f)), int(geo.yh(1.005f))));
    QCOMPARE(penAfter, 2.0);
    QCOMPARE(fontAfter, canvasFont);
}

void TestRenderTetragonal::sheetOfSymbols_data() {
    QTest::addColumn<Geometry>("geometry");
    QTest::newRow("canvas") << squareCanvas();
    Geometry thick = squareCanvas();
    thick.thickness = 4;
    QTest::newRow("thick lines") << thick;
    QTest::newRow("saved at three times") << Geometry{
        .width = 1200, .height = 1200, .xbord = 120, .ybord = 120, .pf = 3, .thickness = 2};
}

// Every new symbol on one sheet, each in its own box, which it does not
// leave: no mark touches another. Kept as a picture where
// QUARZEL_TEST_PICTURES names a folder, to be laid beside the Tables.
void TestRenderTetragonal::sheetOfSymbols() {
    QFETCH(Geometry, geometry);
    Scene scene;
    scene.geometry = geometry;
    const double f = double(geometry.width) / 400;
    const QList<FourFold> kinds{FourFold::rotation,      FourFold::screw41,
                                FourFold::screw42,       FourFold::screw43,
                                FourFold::rotoinversion, FourFold::rotationCentred,
                                FourFold::screw42Centred};
    // Marks each symbol makes that do not touch: -4's lens stands apart from
    // its square.
    const QList<int> fourFoldMarks{1, 1, 1, 1, 2, 1, 1};
    const QList<Trace> traces{Trace::mirror, Trace::glideAlong, Trace::glideNormal,
                              Trace::nGlide, Trace::eGlide,     Trace::dGlide};
    const QImage sheet = paint(scene, [&](Graphics& g) {
        for (int i = 0; i < kinds.size(); ++i)
            fourFold(g, QPointF(f * (35 + 50 * i), f * 35), kinds[i]);
        // Beside them, the 2-fold axis and the centre they go with.
        lens(g, f * 35, f * 90, lensUnit(g.geometry()), false);
        lens(g, f * 85, f * 90, lensUnit(g.geometry()), true);
        Module1::centre(g, f * 135, f * 90);
        for (int i = 0; i < traces.size(); ++i)
            planeTrace(g, QLineF(f * (20 + 62 * i), f * 170, f * (70 + 62 * i), f * 120),
                       traces[i]);
        diagonalAxis(g, QLineF(f * 80, f * 220, f * 150, f * 290), false, QStringLiteral("1/4"));
        diagonalAxis(g, QLineF(f * 300, f * 220, f * 230, f * 290), true, QStringLiteral("1/4"));
        Module1::dGlideCorner(g, QPointF(f * 370, f * 370));
    });
    for (int i = 0; i < kinds.size(); ++i) {
        const QRect box(int(f * (35 + 50 * i - 24)), int(f * 11), int(f * 48), int(f * 48));
        QCOMPARE(darkBlobs(sheet, box), fourFoldMarks[i]);
        QCOMPARE(darkBlobs(sheet, box.adjusted(-1, -1, 1, 1)), fourFoldMarks[i]);
        QCOMPARE(markedIn(sheet, box.adjusted(-2, -2, 2, 2)) - markedIn(sheet, box), 0);
    }
    for (int i = 0; i < traces.size(); ++i) {
        const QRect box(int(f * (20 + 62 * i - 6)), int(f * 114), int(f * 62), int(f * 62));
        QCOMPARE(markedIn(sheet, box.adjusted(-2, -2, 2, 2)) - markedIn(sheet, box), 0);
    }
}

QTEST_MAIN(TestRenderTetragonal)
#include "tst_render_tetragonal.moc"
