#include "render/geometry.h"
#include "render/graphics.h"
#include "render/markers.h"
#include "surface.h"

#include <QTest>

using namespace Module1;
using namespace surface;

namespace {

// The marker radius on a 400 × 300 canvas: 0.4 · min(40, 30).
constexpr double r = 12;
const QString serif = QStringLiteral("Times New Roman");

// Where a height label sits around its circle: 1 "+" upper left, 2 "–" lower
// left, 3 ".5+" upper right, 4 ".5–" lower right; 0 for no label. The
// heights a quarter and three quarters away stand where the halves do.
enum Place {
    none = 0,
    plus = 1,
    minus = 2,
    halfPlus = 3,
    halfMinus = 4,
    quarterPlus = 5,
    quarterMinus = 6,
    threeQuartersPlus = 7,
    threeQuartersMinus = 8
};

// The place a label shares with the halves' labels.
Place side(Place place) {
    switch (place) {
    case quarterPlus:
    case threeQuartersPlus:
        return halfPlus;
    case quarterMinus:
    case threeQuartersMinus:
        return halfMinus;
    default:
        return place;
    }
}

struct Marker {
    QPointF centre;
    Place place;
    bool comma;
};
using Markers = QList<Marker>;

QString labelOf(Place place) {
    switch (place) {
    case plus:
        return QStringLiteral("+");
    case minus:
        return QStringLiteral("\u2013");
    case halfPlus:
        return QStringLiteral(".5+");
    case halfMinus:
        return QStringLiteral(".5\u2013");
    case quarterPlus:
        return QStringLiteral(".25+");
    case quarterMinus:
        return QStringLiteral(".25\u2013");
    case threeQuartersPlus:
        return QStringLiteral(".75+");
    case threeQuartersMinus:
        return QStringLiteral(".75\u2013");
    default:
        return {};
    }
}

// The label's baseline point and the comma's, in marker radii from the centre.
QPointF labelOffset(Place place) {
    switch (side(place)) {
    case plus:
        return {-1.75, -0.5};
    case minus:
        return {-1.75, 1};
    case halfPlus:
        return {1, -0.5};
    default:
        return {1, 1};
    }
}
QPointF commaOffset(Place place) {
    switch (side(place)) {
    case plus:
        return {-0.6, -1.0 / 3};
    case minus:
        return {-0.6, 1.0 / 3};
    case halfPlus:
        return {0, -1.0 / 3};
    default:
        return {0, 1.0 / 3};
    }
}

// The markers as they must look: an open circle of radius r drawn with pen 1,
// the label in the 14-pixel serif font and a comma at twice that size.
QImage expectedMarkers(const Scene& scene, const Markers& markers) {
    return paint(scene, [&](Graphics& g) {
        g.setFontName(serif);
        for (const Marker& m : markers) {
            const double x = m.centre.x(), y = m.centre.y();
            g.setPenSize(1);
            g.drawOval(x - r, y - r, 2 * r, 2 * r);
            if (m.place == none) continue;
            const QPointF l = labelOffset(m.place), c = commaOffset(m.place);
            g.drawText(labelOf(m.place), x + l.x() * r, y + l.y() * r);
            if (m.comma) {
                g.setFontSize(2 * canvasFont);
                g.drawText(QStringLiteral(","), x + c.x() * r, y + c.y() * r);
                g.setFontSize(canvasFont);
            }
        }
    });
}

// Pixel boxes around a circle at (x, y) where each label's ink lies, clear
// of the circle itself...
QRect labelBox(Place place, int x, int y) {
    switch (side(place)) {
    case plus:
        return {x - 23, y - 18, 10, 13};
    case minus:
        return {x - 23, y, 10, 13};
    case halfPlus:
        return {x + 13, y - 18, 24, 13};
    default:
        return {x + 13, y + 1, 24, 12};
    }
}
// ...and where a comma lies inside it: upper or lower, left or right half.
QRect commaBox(Place place, int x, int y) {
    switch (side(place)) {
    case plus:
        return {x - 6, y - 7, 5, 5};
    case minus:
        return {x - 6, y + 2, 5, 6};
    case halfPlus:
        return {x + 1, y - 7, 5, 5};
    default:
        return {x + 1, y + 2, 5, 6};
    }
}

void setPositions(Diagram& d, const QList<QList<float>>& points) {
    d.np = points.size();
    for (Integer j = 1; j <= d.np; ++j)
        for (Integer f = 1; f <= 4; ++f)
            d.pos(f, j) = points[int(j - 1)][int(f - 1)];
}

// A mirror normal to c at height 0: z becomes -z with opposite handedness.
void addMirrorNormalToC(Diagram& d) {
    d.nsym += 1;
    for (Integer l = 1; l <= 3; ++l)
        for (Integer k = 1; k <= 3; ++k)
            d.fs(l, k, d.nsym) = l == k ? (k == 3 ? -1.0f : 1.0f) : 0.0f;
    for (Integer k = 1; k <= 3; ++k)
        d.ts(k, d.nsym) = 0;
    d.ts(4, d.nsym) = -1;
}

// The standard canvas with the equivalent positions shown.
Scene positionsShown() {
    Scene scene;
    scene.display.eqpos = 1;
    return scene;
}

QString describe(const QPointF& p) {
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

Q_DECLARE_METATYPE(Markers)

class TestRenderMarkers : public QObject {
    Q_OBJECT

  private slots:
    void startingPositionAlone_data();
    void startingPositionAlone();
    void mirrorNormalToC_data();
    void mirrorNormalToC();
    void heightLabels_data();
    void heightLabels();
    void monoclinicShift_data();
    void monoclinicShift();
};

void TestRenderMarkers::startingPositionAlone_data() {
    QTest::addColumn<Integer>("projection");
    QTest::newRow("ab") << Integer(1);
    QTest::newRow("bc") << Integer(2);
    QTest::newRow("ca") << Integer(3);
}

// The starting position (0.1, 0.1, 0.1) alone: one open circle at fractions
// (0.1, 0.1) of the frame with "+" at its upper left and no comma.
void TestRenderMarkers::startingPositionAlone() {
    const Scene scene = positionsShown();
    QFETCH(Integer, projection);
    double pen = 0, font = 0;
    QString family;
    const QImage image = paint(scene, [&](Graphics& g) {
        plot_equiv(g, projection);
        pen = g.penSize();
        font = g.fontSize();
        family = g.fontName();
    });
    QVERIFY(openCircleAt(image, 72, 54, r));
    QVERIFY(darkIn(image, labelBox(plus, 72, 54)) > 0);
    for (Place p : {minus, halfPlus, halfMinus})
        QCOMPARE(darkIn(image, labelBox(p, 72, 54)), 0);
    for (Place p : {plus, minus, halfPlus, halfMinus})
        QCOMPARE(darkIn(image, commaBox(p, 72, 54)), 0);
    // Nothing else on the canvas.
    QCOMPARE(markedIn(image, image.rect()), markedIn(image, QRect(45, 30, 45, 40)));
    QCOMPARE(differences(image, expectedMarkers(scene, {{{72, 54}, plus, false}})), QRect());
    // The surface is left with the line-unit pen, its font size and Helvetica.
    QCOMPARE(pen, 2.0);
    QCOMPARE(font, canvasFont);
    QCOMPARE(family, QStringLiteral("Helvetica"));
}

void TestRenderMarkers::mirrorNormalToC_data() {
    QTest::addColumn<Integer>("projection");
    QTest::addColumn<Markers>("markers");

    // In ab both positions fall on one circle: "+" and "–", and the comma of
    // the mirrored one in the lower half.
    QTest::newRow("ab: one circle, both heights")
        << Integer(1) << Markers{{{72, 54}, plus, false}, {{72, 54}, minus, true}};
    // In bc and ca the image lies elsewhere at the same height.
    QTest::newRow("bc: the image at the far side")
        << Integer(2) << Markers{{{72, 54}, plus, false}, {{328, 54}, plus, true}};
    QTest::newRow("ca: the image near the bottom")
        << Integer(3) << Markers{{{72, 54}, plus, false}, {{72, 246}, plus, true}};
}

void TestRenderMarkers::mirrorNormalToC() {
    QFETCH(Integer, projection);
    QFETCH(Markers, markers);
    Scene scene = positionsShown();
    addMirrorNormalToC(scene.diagram);
    QVERIFY(scene.diagram.make_equiv());
    QCOMPARE(scene.diagram.np, 2);
    const QImage image = paint(scene, [&](Graphics& g) { plot_equiv(g, projection); });

    QCOMPARE(differences(image, expectedMarkers(scene, markers)), QRect());
    for (const Marker& m : markers) {
        const int x = int(m.centre.x()), y = int(m.centre.y());
        QVERIFY2(darkIn(image, labelBox(m.place, x, y)) > 0, qPrintable(describe(m.centre)));
    }
    const Marker& image2 = markers[1];
    const int x = int(image2.centre.x()), y = int(image2.centre.y());
    QVERIFY(darkIn(image, commaBox(image2.place, x, y)) > 0);
    // The comma of the lower row lies in the lower half of the circle only, and
    // the other way round.
    const Place other = image2.place == plus ? minus : plus;
    QCOMPARE(darkIn(image, commaBox(other, x, y)), 0);
    if (projection == 1) {
        QCOMPARE(darkIn(image, labelBox(halfPlus, x, y)), 0);
        QCOMPARE(darkIn(image, labelBox(halfMinus, x, y)), 0);
    } else {
        QVERIFY(openCircleAt(image, 72, 54, r)); // the starting position has no comma
        QCOMPARE(darkIn(image, labelBox(minus, x, y)), 0);
    }
}

void TestRenderMarkers::heightLabels_data() {
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("sign");
    QTest::addColumn<int>("place");

    QTest::newRow("z") << 0.1f << 0.1f << 1.0f << int(plus);
    QTest::newRow("-z") << 0.1f << 0.9f << 1.0f << int(minus);
    QTest::newRow("1/2 + z") << 0.1f << 0.6f << 1.0f << int(halfPlus);
    QTest::newRow("1/2 - z") << 0.1f << 0.4f << 1.0f << int(halfMinus);
    QTest::newRow("z, opposite hand") << 0.1f << 0.1f << -1.0f << int(plus);
    QTest::newRow("-z, opposite hand") << 0.1f << 0.9f << -1.0f << int(minus);
    QTest::newRow("1/2 + z, opposite hand") << 0.1f << 0.6f << -1.0f << int(halfPlus);
    QTest::newRow("1/2 - z, opposite hand") << 0.1f << 0.4f << -1.0f << int(halfMinus);
    QTest::newRow("no match: circle only") << 0.1f << 0.3f << 1.0f << int(none);
    QTest::newRow("no match, opposite hand: no comma") << 0.1f << 0.3f << -1.0f << int(none);
    // z = 1/2 is also 1 - z: the first match, "+", wins.
    QTest::newRow("start 0.5: 0.5 is +") << 0.5f << 0.5f << -1.0f << int(plus);
    QTest::newRow("start 0.5: 0 is .5-") << 0.5f << 0.0f << 1.0f << int(halfMinus);
    // z = 1/4: 1/4 is both z and 1/2 - z, 3/4 both 1 - z and 1/2 + z.
    QTest::newRow("start 0.25: 0.25 is +, not .5-") << 0.25f << 0.25f << 1.0f << int(plus);
    QTest::newRow("start 0.25: 0.75 is -, not .5+") << 0.25f << 0.75f << -1.0f << int(minus);
    // From z = 0.6 on, 1/2 + z and 1/2 - z are 1.1 and -0.1, the heights 0.1 and
    // 0.9 in the cell.
    QTest::newRow("start 0.6: 0.1 is .5+") << 0.6f << 0.1f << -1.0f << int(halfPlus);
    QTest::newRow("start 0.6: 0.9 is .5-") << 0.6f << 0.9f << 1.0f << int(halfMinus);
    QTest::newRow("start 0.6: 0.4 is -") << 0.6f << 0.4f << -1.0f << int(minus);
    QTest::newRow("start 0.9: 0.4 is .5+") << 0.9f << 0.4f << 1.0f << int(halfPlus);
    QTest::newRow("start 0.9: 0.6 is .5-") << 0.9f << 0.6f << -1.0f << int(halfMinus);
    // A start typed outside the cell, with its images brought into it.
    QTest::newRow("start 1.1: 0.9 is -") << 1.1f << 0.9f << -1.0f << int(minus);
    QTest::newRow("start 1.1: 0.6 is .5+") << 1.1f << 0.6f << 1.0f << int(halfPlus);
    QTest::newRow("start -0.2: 0.2 is -") << -0.2f << 0.2f << -1.0f << int(minus);
    // A 4_1 axis or a d-glide moves heights by quarters.
    QTest::newRow("1/4 + z") << 0.1f << 0.35f << 1.0f << int(quarterPlus);
    QTest::newRow("1/4 - z, opposite hand") << 0.1f << 0.15f << -1.0f << int(quarterMinus);
    QTest::newRow("3/4 + z") << 0.1f << 0.85f << 1.0f << int(threeQuartersPlus);
    QTest::newRow("3/4 - z") << 0.1f << 0.65f << -1.0f << int(threeQuartersMinus);
    QTest::newRow("start 0.6: 0.35 is .75+") << 0.6f << 0.35f << -1.0f << int(threeQuartersPlus);
}

// The label of a position names its height relative to the starting one; a
// comma marks the opposite handedness, inside the circle on the label's side.
void TestRenderMarkers::heightLabels() {
    QFETCH(float, start);
    QFETCH(float, height);
    QFETCH(float, sign);
    QFETCH(int, place);
    Scene scene = positionsShown();
    setPositions(scene.diagram, {{0.1f, 0.1f, start, 1}, {0.5f, 0.5f, height, sign}});
    const QImage image = paint(scene, [](Graphics& g) { plot_equiv(g, 1); });

    const bool comma = sign < 0 && place != none;
    QCOMPARE(differences(image, expectedMarkers(scene, {{{72, 54}, plus, false},
                                                        {{200, 150}, Place(place), comma}})),
             QRect());
    for (Place p : {plus, minus, halfPlus, halfMinus}) {
        QCOMPARE(darkIn(image, labelBox(p, 200, 150)) > 0, p == side(Place(place)));
        QCOMPARE(darkIn(image, commaBox(p, 200, 150)) > 0, comma && p == side(Place(place)));
    }
    if (!comma) QVERIFY(openCircleAt(image, 200, 150, r));
}

void TestRenderMarkers::monoclinicShift_data() {
    QTest::addColumn<Integer>("projection");
    QTest::addColumn<QList<float>>("second");
    QTest::addColumn<QPointF>("centre");

    // In ca (x across, z down) a position at z = 1 is drawn 0.05 of the cell
    // width, 16 pixels, left of one at z = 0; halfway down by 8.
    QTest::newRow("ca, z = 1") << Integer(3) << QList<float>{0.5f, 0.1f, 1, 1} << QPointF(184, 270);
    QTest::newRow("ca, z = 1/2") << Integer(3) << QList<float>{0.5f, 0.1f, 0.5f, 1}
                                 << QPointF(192, 150);
    QTest::newRow("ca, z = 0") << Integer(3) << QList<float>{0.5f, 0.1f, 0, 1} << QPointF(200, 30);
    // The other projections are not sheared.
    QTest::newRow("ab, x = 1") << Integer(1) << QList<float>{1, 0.5f, 0.1f, 1} << QPointF(200, 270);
    QTest::newRow("bc, y = 1") << Integer(2) << QList<float>{0.1f, 1, 0.5f, 1} << QPointF(200, 270);
}

void TestRenderMarkers::monoclinicShift() {
    QFETCH(Integer, projection);
    QFETCH(QList<float>, second);
    QFETCH(QPointF, centre);
    Scene scene = positionsShown();
    scene.diagram.system = CrystalSystem::monoclinic;
    setPositions(scene.diagram, {{0.1f, 0.1f, 0.1f, 1}, second});
    const QImage image = paint(scene, [&](Graphics& g) { plot_equiv(g, projection); });
    QVERIFY(openCircleAt(image, centre.x(), centre.y(), r));
    if (centre.x() != 200) QVERIFY(!openCircleAt(image, 200, centre.y(), r));
    const QPointF first = projection == 3 ? QPointF(72 - 0.1 * 16, 54) : QPointF(72, 54);
    QCOMPARE(
        differences(image, expectedMarkers(scene, {{first, plus, false}, {centre, plus, false}})),
        QRect());
}

QTEST_MAIN(TestRenderMarkers)
#include "tst_render_markers.moc"
