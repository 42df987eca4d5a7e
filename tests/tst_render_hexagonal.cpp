// The symbols of 3-fold and 6-fold axes normal to the drawing, and the
// plane traces and 2-fold axes along the hexagonal directions, drawn on a
// picture. Set QUARZEL_TEST_PICTURES to keep the pictures (see surface.h).
#include "render/axissymbols.h"
#include "render/diagonalsymbols.h"
#include "render/fourfoldsymbols.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/planes.h"
#include "render/sixfoldsymbols.h"
#include "render/threefoldsymbols.h"
#include "surface.h"

#include <QLineF>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Module1;
using namespace surface;

namespace {

// On a 400 × 300 canvas: the lens unit is sqrt(2) · 3; the triangle's
// corners lie 2.6 of it from its middle, the hexagon's 2; a tail is half a
// lens unit wide and one long; the centre's circle has the radius
// sqrt(2) · 2.7.
const double u = std::sqrt(2.0) * 3;
const double tailPen = u / 2;
const double rho = std::sqrt(2.0) * 2.7;
// Where the symbols are drawn.
const QPointF middle(200, 150);

QString at(double x, double y) {
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

// An axis normal to the drawing: which fold and which kind of it.
struct Axis {
    int fold = 3;
    int kind = 0;
    bool operator==(const Axis&) const = default;
};

void draw(Graphics& g, QPointF p, Axis axis) {
    if (axis.fold == 3)
        threeFold(g, p, ThreeFold(axis.kind));
    else
        sixFold(g, p, SixFold(axis.kind));
}

Axis three(ThreeFold kind) {
    return {3, int(kind)};
}
Axis six(SixFold kind) {
    return {6, int(kind)};
}

// The corners of an axis's polygon, drawn at `p` with lens unit `unit`,
// clockwise on the drawing: the triangle's from its top corner, the
// hexagon's from its right one.
QList<QPointF> corners(Axis axis, QPointF p, double unit = u) {
    const double radius = axis.fold == 3 ? 2.6 * unit : 2 * unit;
    const double first = axis.fold == 3 ? 90 : 0;
    QList<QPointF> list;
    for (int k = 0; k < axis.fold; ++k) {
        const double a = (first - 360.0 * k / axis.fold) * std::numbers::pi / 180;
        list << p + radius * QPointF(std::cos(a), -std::sin(a));
    }
    return list;
}

QPointF towards(QPointF from, QPointF to, double share) {
    return from + share * (to - from);
}

// A place a tail can have: at a corner, continuing the side that arrives
// there going clockwise or going anticlockwise round the polygon.
struct Slot {
    int corner = 0;
    bool clockwise = true;
    bool operator==(const Slot&) const = default;
};
using Slots = QList<Slot>;

// A point on the middle line of a tail in a slot, half a pen inside the side
// it continues, near its end: a hexagon's next side runs close by its start.
QPointF slotMiddle(Axis axis, Slot slot) {
    const QList<QPointF> c = corners(axis, middle);
    const int n = axis.fold;
    const QPointF corner = c[slot.corner];
    const QPointF from = c[slot.clockwise ? (slot.corner + n - 1) % n : (slot.corner + 1) % n];
    const QPointF way = (corner - from) / QLineF(from, corner).length();
    const QPointF right(-way.y(), way.x());
    return corner + 0.85 * u * way + tailPen / 2 * (slot.clockwise ? right : -right);
}

Slots allCorners(int n, bool clockwise) {
    Slots s;
    for (int k = 0; k < n; ++k)
        s << Slot{k, clockwise};
    return s;
}

// A segment through the middle of the canvas at `degrees` anticlockwise from
// the rightward horizontal, `length` long.
QLineF slanted(double degrees, double length) {
    const double a = degrees * std::numbers::pi / 180;
    const QPointF half = length / 2 * QPointF(std::cos(a), -std::sin(a));
    return {middle - half, middle + half};
}

} // namespace

Q_DECLARE_METATYPE(Axis)
Q_DECLARE_METATYPE(Slots)
Q_DECLARE_METATYPE(Trace)
Q_DECLARE_METATYPE(Geometry)

class TestRenderHexagonal : public QObject {
    Q_OBJECT

  private slots:
    void filledPolygons_data();
    void filledPolygons();
    void tails_data();
    void tails();
    void screwsAreMirrorImages_data();
    void screwsAreMirrorImages();
    void centredPolygons_data();
    void centredPolygons();
    void sixFoldRotoinversion();
    void sizeFollowsTheGeometry_data();
    void sizeFollowsTheGeometry();
    void impliedSymbolsAreGrey_data();
    void impliedSymbolsAreGrey();
    void labelsKeepClear_data();
    void labelsKeepClear();
    void hiddenSymbolsDrawNothing_data();
    void hiddenSymbolsDrawNothing();
    void axisAlongAHexagonalDirection_data();
    void axisAlongAHexagonalDirection();
    void traceAlongAHexagonalDirection_data();
    void traceAlongAHexagonalDirection();
    void sheetOfSymbols_data();
    void sheetOfSymbols();
};

void TestRenderHexagonal::filledPolygons_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<bool>("tailed");
    QTest::newRow("3") << three(ThreeFold::rotation) << false;
    QTest::newRow("3_1") << three(ThreeFold::screw31) << true;
    QTest::newRow("3_2") << three(ThreeFold::screw32) << true;
    QTest::newRow("6") << six(SixFold::rotation) << false;
    QTest::newRow("6_1") << six(SixFold::screw61) << true;
    QTest::newRow("6_2") << six(SixFold::screw62) << true;
    QTest::newRow("6_3") << six(SixFold::screw63) << true;
    QTest::newRow("6_4") << six(SixFold::screw64) << true;
    QTest::newRow("6_5") << six(SixFold::screw65) << true;
}

// The filled triangle or hexagon: ink all over its inside, up to its
// corners; without tails, nothing just beyond the middle of any side;
// nothing far from it; the state the routines leave.
void TestRenderHexagonal::filledPolygons() {
    QFETCH(Axis, axis);
    QFETCH(bool, tailed);
    const Scene scene;
    double penAfter = 0;
    QColor colorAfter;
    const QImage image = paint(scene, [&](Graphics& g) {
        draw(g, middle, axis);
        penAfter = g.penSize();
        colorAfter = g.drawingColor();
    });
    const QList<QPointF> c = corners(axis, middle);
    QVERIFY(dark(image, int(middle.x()), int(middle.y())));
    for (int k = 0; k < axis.fold; ++k) {
        const QPointF nearCorner = towards(middle, c[k], 0.8);
        QVERIFY2(dark(image, int(nearCorner.x()), int(nearCorner.y())),
                 qPrintable(at(nearCorner.x(), nearCorner.y())));
        const QPointF side = towards(c[k], c[(k + 1) % axis.fold], 0.5);
        const QPointF inside = towards(middle, side, 0.8);
        QVERIFY2(dark(image, int(inside.x()), int(inside.y())),
                 qPrintable(at(inside.x(), inside.y())));
        if (tailed) continue;
        const QPointF outside = side + 2.5 * (side - middle) / QLineF(middle, side).length();
        QVERIFY2(markedIn(image, QRect(int(outside.x()) - 1, int(outside.y()) - 1, 3, 3)) == 0,
                 qPrintable(at(outside.x(), outside.y())));
    }
    const double reach = 2.6 * u + 1.5 * u;
    const QRect around(int(middle.x() - reach), int(middle.y() - reach), int(2 * reach) + 1,
                       int(2 * reach) + 1);
    QCOMPARE(markedIn(image, image.rect()), markedIn(image, around));
    QCOMPARE(darkBlobs(image, image.rect()), 1);
    QCOMPARE(penAfter, 2.0);
    QCOMPARE(colorAfter, inkColor);
}

void TestRenderHexagonal::tails_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<Slots>("inked");
    QTest::newRow("3: none") << three(ThreeFold::rotation) << Slots{};
    QTest::newRow("3_1: clockwise, as 4_1") << three(ThreeFold::screw31) << allCorners(3, true);
    QTest::newRow("3_2: anticlockwise") << three(ThreeFold::screw32) << allCorners(3, false);
    QTest::newRow("-3: none") << three(ThreeFold::rotoinversion) << Slots{};
    QTest::newRow("6: none") << six(SixFold::rotation) << Slots{};
    QTest::newRow("6_1: clockwise") << six(SixFold::screw61) << allCorners(6, true);
    QTest::newRow("6_5: anticlockwise") << six(SixFold::screw65) << allCorners(6, false);
    // The top side on to the right, the bottom one on to the left, as a 2_1
    // lens's tails; 6_4 the mirror image.
    QTest::newRow("6_2: two, clockwise") << six(SixFold::screw62) << Slots{{5, true}, {2, true}};
    QTest::newRow("6_4: two, anticlockwise")
        << six(SixFold::screw64) << Slots{{4, false}, {1, false}};
    QTest::newRow("6_3: every other corner")
        << six(SixFold::screw63) << Slots{{5, true}, {3, true}, {1, true}};
    QTest::newRow("6_3/m: those of 6_3")
        << six(SixFold::screw63Centred) << Slots{{5, true}, {3, true}, {1, true}};
    QTest::newRow("6/m: none") << six(SixFold::rotationCentred) << Slots{};
    QTest::newRow("-6: none") << six(SixFold::rotoinversion) << Slots{};
}

// Each tail where its kind has one, and none in any other slot.
void TestRenderHexagonal::tails() {
    QFETCH(Axis, axis);
    QFETCH(Slots, inked);
    const Scene scene;
    const QImage image = paint(scene, [&](Graphics& g) { draw(g, middle, axis); });
    for (int k = 0; k < axis.fold; ++k)
        for (const bool clockwise : {true, false}) {
            const Slot slot{k, clockwise};
            const QPointF m = slotMiddle(axis, slot);
            const bool expected = inked.contains(slot);
            const QString where = QStringLiteral("corner %1 %2 at %3")
                                      .arg(k)
                                      .arg(clockwise ? "clockwise" : "anticlockwise")
                                      .arg(at(m.x(), m.y()));
            if (expected)
                QVERIFY2(darkNear(image, m.x(), m.y()), qPrintable(where));
            else
                QVERIFY2(darkIn(image, QRect(int(m.x()) - 1, int(m.y()) - 1, 3, 3)) == 0,
                         qPrintable(where));
        }
}

void TestRenderHexagonal::screwsAreMirrorImages_data() {
    QTest::addColumn<Axis>("right");
    QTest::addColumn<Axis>("left");
    QTest::newRow("3_1 and 3_2") << three(ThreeFold::screw31) << three(ThreeFold::screw32);
    QTest::newRow("6_1 and 6_5") << six(SixFold::screw61) << six(SixFold::screw65);
    QTest::newRow("6_2 and 6_4") << six(SixFold::screw62) << six(SixFold::screw64);
}

// The left-handed screw is the right-handed one seen in a mirror across the
// vertical through the axis: the same ink, pixel for pixel, but where
// rounding puts a slanted line's edge a pixel over; and the two differ.
void TestRenderHexagonal::screwsAreMirrorImages() {
    QFETCH(Axis, right);
    QFETCH(Axis, left);
    const Scene scene;
    const QImage a = paint(scene, [&](Graphics& g) { draw(g, middle, right); });
    const QImage b = paint(scene, [&](Graphics& g) { draw(g, middle, left); });
    QVERIFY(differences(a, b).isValid());
    const double reach = 4 * u;
    const QRect around(int(middle.x() - reach), int(middle.y() - reach), int(2 * reach),
                       int(2 * reach));
    for (const auto& [one, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        int unlike = 0;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x) {
                const int mirrored = int(2 * middle.x()) - 1 - x;
                const bool near = darkIn(*other, QRect(mirrored - 1, y - 1, 3, 3)) > 0;
                if (dark(*one, x, y) && !near) ++unlike;
            }
        QCOMPARE(unlike, 0);
    }
    QVERIFY(std::abs(darkIn(a, a.rect()) - darkIn(b, b.rect())) <= 4);
}

void TestRenderHexagonal::centredPolygons_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<Axis>("plain");
    QTest::newRow("-3") << three(ThreeFold::rotoinversion) << three(ThreeFold::rotation);
    QTest::newRow("6/m") << six(SixFold::rotationCentred) << six(SixFold::rotation);
    QTest::newRow("6_3/m") << six(SixFold::screw63Centred) << six(SixFold::screw63);
}

// -3, 6/m and 6_3/m: the centre's small open circle inside the filled
// polygon, white within it, the polygon's ink around it to its corners and
// its sides; beyond the circle the symbol is that of the axis alone.
void TestRenderHexagonal::centredPolygons() {
    QFETCH(Axis, axis);
    QFETCH(Axis, plain);
    const Scene scene;
    double penAfter = 0;
    const QImage image = paint(scene, [&](Graphics& g) {
        draw(g, middle, axis);
        penAfter = g.penSize();
    });
    QVERIFY(openCircleAt(image, middle.x(), middle.y(), rho));
    QVERIFY(white(image, int(middle.x()), int(middle.y())));
    const QList<QPointF> c = corners(axis, middle);
    for (const QPointF& corner : c) {
        const QPointF p = towards(middle, corner, 0.8);
        QVERIFY2(dark(image, int(p.x()), int(p.y())), qPrintable(at(p.x(), p.y())));
    }
    // The circle's outline is the centre's: drawn alone it leaves the same
    // pixels white inside.
    const QImage alone = paint(scene, [](Graphics& g) { Module1::centre(g, 200, 150); });
    const QImage without = paint(scene, [&](Graphics& g) { draw(g, middle, plain); });
    const double clear = rho + 2;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double r = std::hypot(x + 0.5 - middle.x(), y + 0.5 - middle.y());
            if (r < rho && white(alone, x, y)) QVERIFY2(white(image, x, y), qPrintable(at(x, y)));
            if (r > clear) QVERIFY2(image.pixel(x, y) == without.pixel(x, y), qPrintable(at(x, y)));
        }
    QCOMPARE(penAfter, 2.0);
}

// -6: an open hexagon, white inside but for a filled triangle turned as a
// 3-fold axis's, which stands apart from its sides; a plane line through it
// is blanked inside and runs on outside.
void TestRenderHexagonal::sixFoldRotoinversion() {
    const Scene scene;
    double penAfter = 0;
    const QImage image = paintOnFrame(scene, 3, [&](Graphics& g) {
        horiz(g, 0, 2);
        Module1::sixFoldRotoinversion(g, middle);
        penAfter = g.penSize();
    });
    const Axis axis = six(SixFold::rotoinversion);
    const QList<QPointF> hexagon = corners(axis, middle);
    const QList<QPointF> triangle = corners(three(ThreeFold::rotation), middle, u / 2.6);
    QVERIFY(dark(image, int(middle.x()), int(middle.y())));
    for (const QPointF& corner : triangle) {
        const QPointF p = towards(middle, corner, 0.6);
        QVERIFY2(dark(image, int(p.x()), int(p.y())), qPrintable(at(p.x(), p.y())));
    }
    for (int k = 0; k < 6; ++k) {
        // White between the triangle and the hexagon's corners, and beside
        // the triangle's corners.
        const QPointF inCorner = towards(middle, hexagon[k], 0.72);
        QVERIFY2(white(image, int(inCorner.x()), int(inCorner.y())),
                 qPrintable(at(inCorner.x(), inCorner.y())));
        // The outline on every side.
        const QPointF side = towards(hexagon[k], hexagon[(k + 1) % 6], 0.5);
        const QPointF edge = towards(side, middle, 0.5 / QLineF(middle, side).length());
        QVERIFY2(markedIn(image, QRect(int(edge.x()) - 1, int(edge.y()) - 1, 3, 3)) >= 2,
                 qPrintable(at(edge.x(), edge.y())));
    }
    // The plane line, blanked inside the hexagon, runs on beyond its left
    // and right corners.
    QVERIFY(dark(image, int(middle.x() - 2 * u) - 4, int(middle.y())));
    QVERIFY(dark(image, int(middle.x() + 2 * u) + 4, int(middle.y())));
    QVERIFY(white(image, int(middle.x() - 1.4 * u), int(middle.y())));
    QVERIFY(white(image, int(middle.x() + 1.4 * u), int(middle.y())));
    QCOMPARE(penAfter, 2.0);
}

void TestRenderHexagonal::sizeFollowsTheGeometry_data() {
    lensUnitRows();
}

// The triangle's corners lie 2.6 lens units from its middle, the hexagon's 2,
// whatever the surface: the triangle a little wider than a 2-fold axis's lens
// is tall, the hexagon across its sides a little wider than a 4-fold axis's
// square; 6_1's tails reach a lens unit beyond the hexagon's corners.
void TestRenderHexagonal::sizeFollowsTheGeometry() {
    QFETCH(Geometry, geometry);
    QFETCH(double, lensUnit);
    Scene scene;
    scene.geometry = geometry;
    const QPointF here(double(geometry.width) / 2, double(geometry.height) / 2);
    // Smoothed, a sharp corner's pixels are grey: every mark counts.
    const auto bounds = [&](const std::function<void(Graphics&)>& drawing) {
        const QImage image = paint(scene, drawing);
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!white(image, x, y)) box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect triangle = bounds([&](Graphics& g) { threeFoldRotation(g, here); });
    const QRect hexagon = bounds([&](Graphics& g) { sixFoldRotation(g, here); });
    const QRect tailed = bounds([&](Graphics& g) { sixFoldScrew61(g, here); });
    const QRect lensBox = bounds(
        [&](Graphics& g) { lens(g, here.x(), here.y(), Module1::lensUnit(g.geometry()), false); });
    const QRect square = bounds([&](Graphics& g) { fourFoldRotation(g, here); });
    // A partly covered row or column at each side.
    const auto near = [](int pixels, double expected) { return std::abs(pixels - expected) <= 2; };
    const double r3 = 2.6 * lensUnit, r6 = 2 * lensUnit;
    QVERIFY2(near(triangle.width(), std::sqrt(3.0) * r3),
             qPrintable(QString::number(triangle.width())));
    QVERIFY2(near(triangle.height(), 1.5 * r3), qPrintable(QString::number(triangle.height())));
    QVERIFY2(near(hexagon.width(), 2 * r6), qPrintable(QString::number(hexagon.width())));
    QVERIFY2(near(hexagon.height(), std::sqrt(3.0) * r6),
             qPrintable(QString::number(hexagon.height())));
    QVERIFY(triangle.width() > lensBox.height());
    QVERIFY(hexagon.height() >= square.height());
    QVERIFY(hexagon.height() <= 1.15 * square.height());
    // The right corner's tail runs on up and to the right of it, the left
    // one's down and to the left: a lens unit beyond, at 60° to the horizontal.
    const double beyond = std::cos(std::numbers::pi / 3) * lensUnit;
    QVERIFY2(std::abs(tailed.width() - (2 * r6 + 2 * beyond)) <= 2,
             qPrintable(QString::number(tailed.width())));
}

void TestRenderHexagonal::impliedSymbolsAreGrey_data() {
    QTest::addColumn<Axis>("axis");
    QTest::newRow("3_1") << three(ThreeFold::screw31);
    QTest::newRow("-3") << three(ThreeFold::rotoinversion);
    QTest::newRow("6_2") << six(SixFold::screw62);
    QTest::newRow("-6") << six(SixFold::rotoinversion);
}

// An element the group implies is drawn in the lighter ink: its polygon,
// its tails and its outline; the circle stays white inside.
void TestRenderHexagonal::impliedSymbolsAreGrey() {
    QFETCH(Axis, axis);
    const Scene scene;
    const QImage image = paint(scene, [&](Graphics& g) {
        g.setInk(impliedColor);
        draw(g, middle, axis);
    });
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY2(qGray(p) >= impliedColor.red() - 1, qPrintable(at(x, y)));
            if (p == impliedColor.rgb()) ++grey;
        }
    QVERIFY(grey > 5);
}

void TestRenderHexagonal::labelsKeepClear_data() {
    QTest::addColumn<Axis>("axis");
    QTest::newRow("3") << three(ThreeFold::rotation);
    QTest::newRow("6_1") << six(SixFold::screw61);
    QTest::newRow("-6") << six(SixFold::rotoinversion);
}

// A label asked for over the symbol is moved off its polygon, as off a
// 4-fold axis's square.
void TestRenderHexagonal::labelsKeepClear() {
    QFETCH(Axis, axis);
    const Scene scene;
    std::vector<PlacedLabel> labels;
    paint(scene, [&](Graphics& g) {
        g.keepLabelsApart(QSizeF(scene.geometry.width, scene.geometry.height));
        draw(g, middle, axis);
        const QRectF ink = g.inkRect(QStringLiteral("1/4"), 0, 0);
        g.drawText(QStringLiteral("1/4"), middle.x() - ink.center().x(),
                   middle.y() - ink.center().y());
        g.placeLabels();
        labels = g.labels();
    });
    QCOMPARE(labels.size(), std::size_t(1));
    const QList<QPointF> c = corners(axis, middle);
    const QRectF polygon = QPolygonF(c).boundingRect();
    QVERIFY2(!labels[0].rect.intersects(polygon),
             qPrintable(at(labels[0].rect.x(), labels[0].rect.y())));
}

void TestRenderHexagonal::hiddenSymbolsDrawNothing_data() {
    QTest::addColumn<Axis>("axis");
    for (int k = 0; k <= int(ThreeFold::rotoinversion); ++k)
        QTest::addRow("3-fold kind %d", k) << Axis{3, k};
    for (int k = 0; k <= int(SixFold::screw63Centred); ++k)
        QTest::addRow("6-fold kind %d", k) << Axis{6, k};
}

void TestRenderHexagonal::hiddenSymbolsDrawNothing() {
    QFETCH(Axis, axis);
    Scene scene;
    scene.display.sym = 0;
    const QImage image = paintOnFrame(scene, 3, [&](Graphics& g) { draw(g, middle, axis); });
    QCOMPARE(differences(image, paintOnFrame(scene, 3, [](Graphics&) {})), QRect());
}

void TestRenderHexagonal::axisAlongAHexagonalDirection_data() {
    QTest::addColumn<QLineF>("across");
    QTest::addColumn<bool>("screw");
    QTest::newRow("rotation axis at 30°") << slanted(30, 180) << false;
    QTest::newRow("2_1 at 30°") << slanted(30, 180) << true;
    QTest::newRow("rotation axis at 60°") << slanted(60, 180) << false;
    QTest::newRow("2_1 at 60°") << slanted(60, 180) << true;
    QTest::newRow("2_1 at 120°") << slanted(120, 180) << true;
    QTest::newRow("2_1 at 150°, drawn the other way")
        << QLineF(slanted(150, 180).p2(), slanted(150, 180).p1()) << true;
}

// A 2-fold axis in the drawing along a direction at 30° or 60° to the
// drawing's horizontal, as the hexagonal cell has them: beyond each end of
// its stretch an arrow points on along it, its shaft from 1 to 4 arrow units
// out, a rotation axis's with both barbs, a screw axis's with the one on the
// left of its way; its height label stands beside each arrow on the right,
// clear of it.
void TestRenderHexagonal::axisAlongAHexagonalDirection() {
    QFETCH(QLineF, across);
    QFETCH(bool, screw);
    const Scene scene;
    const double o = 6; // a fifth of the narrower margin, 30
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
        const QPointF before = edge + 0.4 * o * out, past = tip + 1.5 * o * out;
        QCOMPARE(markedIn(image, QRect(int(before.x()) - 1, int(before.y()) - 1, 3, 3)), 0);
        QCOMPARE(markedIn(image, QRect(int(past.x()) - 1, int(past.y()) - 1, 3, 3)), 0);
    }
    // Nothing along the stretch itself, and two arrows.
    for (double t = 0.05; t < 0.96; t += 0.05) {
        const QPointF p = across.pointAt(t);
        QVERIFY2(markedIn(image, QRect(int(p.x()) - 2, int(p.y()) - 2, 5, 5)) == 0,
                 qPrintable(at(p.x(), p.y())));
    }
    QCOMPARE(darkBlobs(image, image.rect()), 2);
    QCOMPARE(penAfter, 2.0);

    const QImage labelled =
        paint(scene, [&](Graphics& g) { diagonalAxis(g, across, screw, QStringLiteral("1/4")); });
    int beside[2] = {0, 0};
    for (int y = 0; y < labelled.height(); ++y)
        for (int x = 0; x < labelled.width(); ++x) {
            if (labelled.pixel(x, y) == image.pixel(x, y)) continue;
            QVERIFY2(white(image, x, y), qPrintable(at(x, y)));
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

void TestRenderHexagonal::traceAlongAHexagonalDirection_data() {
    QTest::addColumn<Trace>("style");
    QTest::addColumn<double>("degrees");
    for (const double degrees : {30.0, 60.0, 120.0}) {
        QTest::addRow("mirror at %g°", degrees) << Trace::mirror << degrees;
        QTest::addRow("dashed at %g°", degrees) << Trace::glideAlong << degrees;
        QTest::addRow("dotted at %g°", degrees) << Trace::glideNormal << degrees;
    }
}

// A plane normal to the drawing along a hexagonal direction: as many strokes
// as along a row, all within the trace's band and between its ends.
void TestRenderHexagonal::traceAlongAHexagonalDirection() {
    QFETCH(Trace, style);
    QFETCH(double, degrees);
    const Scene scene;
    const QLineF row = slanted(0, 200), trace = slanted(degrees, 200);
    const QImage straight = paint(scene, [&](Graphics& g) { planeTrace(g, row, style); });
    const QImage slant = paint(scene, [&](Graphics& g) { planeTrace(g, trace, style); });
    QCOMPARE(darkBlobs(slant, slant.rect()), darkBlobs(straight, straight.rect()));
    const double aside = 1.5 + 1;
    const int astray = count(slant, slant.rect(), [&](const QImage& im, int x, int y) {
        if (!dark(im, x, y)) return false;
        const Offset o = offsetFrom(trace, QPointF(x + 0.5, y + 0.5));
        return std::abs(o.right) > aside || o.along < -1 || o.along > trace.length() + 1;
    });
    QCOMPARE(astray, 0);
}

void TestRenderHexagonal::sheetOfSymbols_data() {
    QTest::addColumn<Geometry>("geometry");
    QTest::newRow("canvas") << Scene().geometry;
    Geometry thick = Scene().geometry;
    thick.thickness = 4;
    QTest::newRow("thick lines") << thick;
    QTest::newRow("saved at three times") << savedTimesThree();
}

// Every 3-fold and 6-fold symbol on one sheet, beside the 2-fold lenses, the
// 4-fold square and the centre they go with, each in its own box, which it
// does not leave: no mark touches another. Kept as a picture where
// QUARZEL_TEST_PICTURES names a folder, to be laid beside the Tables.
void TestRenderHexagonal::sheetOfSymbols() {
    QFETCH(Geometry, geometry);
    Scene scene;
    scene.geometry = geometry;
    const double f = double(geometry.width) / 400;
    QList<Axis> axes;
    for (int k = 0; k <= int(ThreeFold::rotoinversion); ++k)
        axes << Axis{3, k};
    for (int k = 0; k <= int(SixFold::screw63Centred); ++k)
        axes << Axis{6, k};
    // Marks each symbol makes that do not touch: -6's triangle stands apart
    // from its hexagon.
    const auto marks = [](Axis a) { return a == six(SixFold::rotoinversion) ? 2 : 1; };
    const auto place = [&](int i) {
        return QPointF(f * (35 + 55 * (i % 7)), f * (40 + 60 * (i / 7)));
    };
    const QImage sheet = paint(scene, [&](Graphics& g) {
        for (int i = 0; i < axes.size(); ++i)
            draw(g, place(i), axes[i]);
        const double l = lensUnit(g.geometry());
        lens(g, f * 35, f * 220, l, false);
        lens(g, f * 90, f * 220, l, true);
        fourFoldRotation(g, QPointF(f * 145, f * 220));
        fourFoldScrew41(g, QPointF(f * 200, f * 220));
        Module1::centre(g, f * 255, f * 220);
    });
    for (int i = 0; i < axes.size(); ++i) {
        const QPointF p = place(i);
        const QRect box(int(p.x() - f * 26), int(p.y() - f * 26), int(f * 52), int(f * 52));
        const QString which = QStringLiteral("symbol %1").arg(i);
        QVERIFY2(darkBlobs(sheet, box) == marks(axes[i]), qPrintable(which));
        QVERIFY2(markedIn(sheet, box.adjusted(-2, -2, 2, 2)) - markedIn(sheet, box) == 0,
                 qPrintable(which));
    }
}

QTEST_MAIN(TestRenderHexagonal)
#include "tst_render_hexagonal.moc"
