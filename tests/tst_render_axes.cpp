#include "render/axissymbols.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/planes.h"
#include "surface.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Module1;
using namespace surface;

namespace {

// On a 400 × 300 canvas: the arrow unit is 6 pixels, the lens unit
// sqrt(2) · 3 and the inversion-circle radius sqrt(2) · 2.7.
constexpr double o = 6;
const double u = std::sqrt(2.0) * 3;
const double rho = std::sqrt(2.0) * 2.7;

using Points = QList<QPointF>;

QString at(double x, double y) {
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

// Every copy of a 2-fold symbol: at digit/4 + n/2 for n = -1 .. 2.
QList<double> copies(Integer digit) {
    QList<double> result;
    for (int n = -1; n <= 2; ++n)
        result << double(digit) / 4 + n / 2.0;
    return result;
}

QString heightLabel(Integer height) {
    if (height == 1) return QStringLiteral("1/4");
    if (height == 2) return QStringLiteral("1/2");
    return {};
}

// A barb drawn: dark pixels around the middle of the stroke from the arrow tip.
bool barb(const QImage& image, double tipX, double tipY, double dx, double dy) {
    return darkNear(image, tipX + dx / 2, tipY + dy / 2);
}
// No barb: nothing at all in a small square around the middle of that stroke.
bool noBarb(const QImage& image, double tipX, double tipY, double dx, double dy) {
    const int x = int(std::floor(tipX + dx / 2)), y = int(std::floor(tipY + dy / 2));
    return markedIn(image, QRect(x - 1, y - 1, 3, 3)) == 0;
}

} // namespace

class TestRenderAxes : public QObject {
    Q_OBJECT

  private slots:
    void verticalAxisArrows_data();
    void verticalAxisArrows();
    void horizontalAxisArrows_data();
    void horizontalAxisArrows();
    void arrowHeightLabels_data();
    void arrowHeightLabels();
    void arrowsEraseThePlaneLineUnderThem();
    void lenses_data();
    void lenses();
    void inversionCircles_data();
    void inversionCircles();
    void inversionHeightLabel_data();
    void inversionHeightLabel();
    void inversionBlanksAPlaneUnderIt();
    void hiddenSymbolsDrawNothing_data();
    void hiddenSymbolsDrawNothing();
};

void TestRenderAxes::verticalAxisArrows_data() {
    QTest::addColumn<Integer>("horizontal");
    QTest::addColumn<bool>("screw");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QList<int>>("free");

    QTest::newRow("rotation at 0")
        << Integer(0) << false << QList<int>{40, 200, 360} << QList<int>{120, 280};
    QTest::newRow("rotation at 1/4")
        << Integer(1) << false << QList<int>{120, 280} << QList<int>{40, 200, 360};
    QTest::newRow("screw at 1/2") << Integer(2) << true << QList<int>{40, 200, 360}
                                  << QList<int>{120, 280};
}

// An axis along the drawing's vertical: an arrow above and one below the frame
// at every half-cell copy, the stems from 6 to 24 pixels beyond the frame edge,
// the tips pointing away from the frame. A screw axis keeps only the barb on
// the right of each stem.
void TestRenderAxes::verticalAxisArrows() {
    QFETCH(Integer, horizontal);
    QFETCH(bool, screw);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, free);
    const Scene scene;
    double penAfter = 0;
    const QImage image = paintOnFrame(scene, 1, [&](Graphics& g) {
        vertaxis(g, horizontal, 0, screw);
        penAfter = g.penSize();
    });

    for (int t : columns) {
        for (int y = 277; y <= 292; ++y)
            QVERIFY2(dark(image, t, y), qPrintable(QStringLiteral("bottom stem") + at(t, y)));
        for (int y = 7; y <= 22; ++y)
            QVERIFY2(dark(image, t, y), qPrintable(QStringLiteral("top stem") + at(t, y)));
        // The frame edge, then white up to the stem; nothing beyond the tip.
        QCOMPARE(markedIn(image, QRect(t - 1, 272, 2, 4)), 0);
        QCOMPARE(markedIn(image, QRect(t - 1, 25, 2, 4)), 0);
        QCOMPARE(markedIn(image, QRect(t - 8, 296, 16, 4)), 0);
        QCOMPARE(markedIn(image, QRect(t - 8, 0, 16, 4)), 0);
        // Barbs from the tips (t, 294) and (t, 6) back towards the frame.
        QVERIFY2(barb(image, t, 270 + 4 * o, o, -o), qPrintable(at(t, 294)));
        QVERIFY2(barb(image, t, 30 - 4 * o, o, o), qPrintable(at(t, 6)));
        if (screw) {
            QVERIFY2(noBarb(image, t, 270 + 4 * o, -o, -o), qPrintable(at(t, 294)));
            QVERIFY2(noBarb(image, t, 30 - 4 * o, -o, o), qPrintable(at(t, 6)));
        } else {
            QVERIFY2(barb(image, t, 270 + 4 * o, -o, -o), qPrintable(at(t, 294)));
            QVERIFY2(barb(image, t, 30 - 4 * o, -o, o), qPrintable(at(t, 6)));
        }
    }
    for (int t : free) {
        QCOMPARE(darkIn(image, QRect(t - 2, 271, 5, 29)), 0);
        QCOMPARE(darkIn(image, QRect(t - 2, 0, 5, 29)), 0);
    }
    // Nothing inside the frame or beside it.
    QCOMPARE(darkIn(image, QRect(41, 31, 319, 239)), 0);
    QCOMPARE(penAfter, 2.0);
}

void TestRenderAxes::horizontalAxisArrows_data() {
    QTest::addColumn<Integer>("vertical");
    QTest::addColumn<bool>("screw");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("free");

    QTest::newRow("rotation at 1/2")
        << Integer(2) << false << QList<int>{30, 150, 270} << QList<int>{90, 210};
    QTest::newRow("rotation at 1/4")
        << Integer(1) << false << QList<int>{90, 210} << QList<int>{30, 150, 270};
    QTest::newRow("screw at 0") << Integer(0) << true << QList<int>{30, 150, 270}
                                << QList<int>{90, 210};
}

// An axis along the drawing's horizontal: arrows beyond the left and right
// frame edges. A screw axis keeps the upper barb at the right end and the
// lower barb at the left end.
void TestRenderAxes::horizontalAxisArrows() {
    QFETCH(Integer, vertical);
    QFETCH(bool, screw);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, free);
    const Scene scene;
    const QImage image =
        paintOnFrame(scene, 1, [&](Graphics& g) { horizaxis(g, vertical, 0, screw); });

    for (int w : rows) {
        for (int x = 367; x <= 382; ++x)
            QVERIFY2(dark(image, x, w), qPrintable(QStringLiteral("right stem") + at(x, w)));
        for (int x = 17; x <= 32; ++x)
            QVERIFY2(dark(image, x, w), qPrintable(QStringLiteral("left stem") + at(x, w)));
        QCOMPARE(markedIn(image, QRect(362, w - 1, 4, 2)), 0);
        QCOMPARE(markedIn(image, QRect(35, w - 1, 4, 2)), 0);
        QCOMPARE(markedIn(image, QRect(386, w - 8, 14, 16)), 0);
        QCOMPARE(markedIn(image, QRect(0, w - 8, 14, 16)), 0);
        QVERIFY2(barb(image, 360 + 4 * o, w, -o, -o), qPrintable(at(384, w)));
        QVERIFY2(barb(image, 40 - 4 * o, w, o, o), qPrintable(at(16, w)));
        if (screw) {
            QVERIFY2(noBarb(image, 360 + 4 * o, w, -o, o), qPrintable(at(384, w)));
            QVERIFY2(noBarb(image, 40 - 4 * o, w, o, -o), qPrintable(at(16, w)));
        } else {
            QVERIFY2(barb(image, 360 + 4 * o, w, -o, o), qPrintable(at(384, w)));
            QVERIFY2(barb(image, 40 - 4 * o, w, o, -o), qPrintable(at(16, w)));
        }
    }
    for (int w : free) {
        QCOMPARE(darkIn(image, QRect(361, w - 2, 39, 5)), 0);
        QCOMPARE(darkIn(image, QRect(0, w - 2, 40, 5)), 0);
    }
    QCOMPARE(darkIn(image, QRect(41, 31, 319, 239)), 0);
}

void TestRenderAxes::arrowHeightLabels_data() {
    QTest::addColumn<bool>("alongVertical");
    QTest::addColumn<Integer>("position");
    QTest::addColumn<Integer>("height");
    QTest::addColumn<bool>("screw");

    QTest::newRow("vertical axis at height 1/4") << true << Integer(0) << Integer(1) << false;
    QTest::newRow("vertical axis at height 1/2") << true << Integer(1) << Integer(2) << true;
    QTest::newRow("horizontal axis at height 1/4") << false << Integer(2) << Integer(1) << false;
    QTest::newRow("horizontal axis at height 1/2") << false << Integer(1) << Integer(2) << true;
}

// The height label of an axis in the drawing appears at every arrow: for an
// axis along the vertical just right of the stem, its letters level with
// the stem's end nearest the frame; for one along the horizontal centred
// above the arrow tip, clear of its barbs by an eighth of a letter.
void TestRenderAxes::arrowHeightLabels() {
    QFETCH(bool, alongVertical);
    QFETCH(Integer, position);
    QFETCH(Integer, height);
    QFETCH(bool, screw);
    const Scene scene;
    const auto arrows = [&](Graphics& g, Integer h) {
        if (alongVertical)
            vertaxis(g, position, h, screw);
        else
            horizaxis(g, position, h, screw);
    };
    const QString label = heightLabel(height);
    const QSizeF text = measure(label, canvasFont);
    const QImage labelled = paint(scene, [&](Graphics& g) { arrows(g, height); });
    const QImage expected = paint(scene, [&](Graphics& g) {
        arrows(g, 0);
        const QRectF ink = g.inkRect(label, 0, 0);
        for (double f : copies(position)) {
            if (alongVertical) {
                const double t = scene.geometry.xw(float(f));
                g.drawText(label, t + o, 270 + o - ink.top());
                g.drawText(label, t + o, 30 - o);
            } else {
                const double w = scene.geometry.yh(float(f));
                const double baseline = w - o - canvasFont / 8 - ink.bottom();
                g.drawText(label, 360 + 4 * o - text.width() / 2, baseline);
                g.drawText(label, 40 - 4 * o - text.width() / 2, baseline);
            }
        }
    });
    QCOMPARE(differences(labelled, expected), QRect());

    // The labels are there, and they differ with the height.
    const QImage bare = paint(scene, [&](Graphics& g) { arrows(g, 0); });
    const QRect where = differences(labelled, bare);
    QVERIFY(!where.isNull());
    const QImage other = paint(scene, [&](Graphics& g) { arrows(g, 3 - height); });
    QVERIFY(!differences(labelled, other).isNull());
    // Beside the frame only, never inside it.
    QCOMPARE(markedIn(labelled, QRect(41, 31, 319, 239)), 0);
}

// The white stroke laid under each arrow shaft removes what an earlier plane
// drew there, between the frame and the arrow.
void TestRenderAxes::arrowsEraseThePlaneLineUnderThem() {
    const Scene scene;
    const QImage across = paintOnFrame(scene, 1, [](Graphics& g) {
        horiz(g, 0, 0);
        horizaxis(g, 2, 0, false);
    });
    for (int x : {363, 364, 365, 35, 36})
        QVERIFY2(white(across, x, 150), qPrintable(at(x, 150)));
    QVERIFY(dark(across, 362, 150));
    QVERIFY(dark(across, 100, 150));
    const QImage down = paintOnFrame(scene, 1, [](Graphics& g) {
        vert(g, 0, 1);
        vertaxis(g, 1, 0, false);
    });
    for (int y : {273, 274, 275, 25, 26})
        QVERIFY2(white(down, 120, y), qPrintable(at(120, y)));
    QVERIFY(dark(down, 120, 272));
    QVERIFY(dark(down, 120, 100));
}

void TestRenderAxes::lenses_data() {
    QTest::addColumn<Integer>("horizontal");
    QTest::addColumn<Integer>("vertical");
    QTest::addColumn<float>("shear");
    QTest::addColumn<bool>("screw");
    QTest::addColumn<Points>("centres");

    QTest::newRow("through (1/4, 1/4): four")
        << Integer(1) << Integer(1) << 0.0f << false
        << Points{{120, 90}, {280, 90}, {120, 210}, {280, 210}};
    const Points nine{{40, 30},   {200, 30}, {360, 30},  {40, 150}, {200, 150},
                      {360, 150}, {40, 270}, {200, 270}, {360, 270}};
    QTest::newRow("through (0, 0): nine") << Integer(0) << Integer(0) << 0.0f << false << nine;
    QTest::newRow("screw through (0, 0)") << Integer(0) << Integer(0) << 0.0f << true << nine;
    QTest::newRow("through (1/2, 1/4): six")
        << Integer(2) << Integer(1) << 0.0f << false
        << Points{{40, 90}, {200, 90}, {360, 90}, {40, 210}, {200, 210}, {360, 210}};
    QTest::newRow("sheared: lower rows move left")
        << Integer(0) << Integer(0) << 0.05f << false
        << Points{{40, 30},   {200, 30}, {360, 30},  {32, 150}, {192, 150},
                  {352, 150}, {24, 270}, {184, 270}, {344, 270}};
}

// An axis normal to the drawing: a filled lens 2u wide and 4u tall at every
// half-cell copy on the canvas, with a tail below on the left and one above on
// the right for a screw axis.
void TestRenderAxes::lenses() {
    QFETCH(Integer, horizontal);
    QFETCH(Integer, vertical);
    QFETCH(float, shear);
    QFETCH(bool, screw);
    QFETCH(Points, centres);
    Scene scene;
    scene.diagram.system = shear != 0 ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic;
    double penAfter = 0;
    const QImage image = paint(scene, [&](Graphics& g) {
        paraxis(g, horizontal, vertical, screw);
        penAfter = g.penSize();
    });

    QCOMPARE(darkBlobs(image, image.rect()), int(centres.size()));
    for (const QPointF& c : centres) {
        const int x = int(c.x()), y = int(c.y());
        QVERIFY2(dark(image, x, y), qPrintable(at(x, y)));
        QVERIFY2(dark(image, x, y - 6) && dark(image, x, y + 6), qPrintable(at(x, y)));
        QVERIFY2(white(image, x - 6, y) && white(image, x + 6, y), qPrintable(at(x, y)));
        const QRect tailBelow(x - 5, y + 9, 4, 3), tailAbove(x - 1, y - 13, 4, 3);
        QCOMPARE(darkIn(image, tailBelow) > 0, screw);
        QCOMPARE(darkIn(image, tailAbove) > 0, screw);
        if (!screw) {
            const QRect lens = darkBounds(image, QRect(x - 10, y - 12, 21, 25));
            QVERIFY2(lens.width() >= 7 && lens.width() <= 9, qPrintable(at(x, y)));
            QVERIFY2(lens.height() >= 15 && lens.height() <= 17, qPrintable(at(x, y)));
        }
    }
    QCOMPARE(penAfter, 2.0);
}

void TestRenderAxes::inversionCircles_data() {
    QTest::addColumn<float>("shear");
    QTest::addColumn<Integer>("horizontal");
    QTest::addColumn<Integer>("vertical");
    QTest::addColumn<Points>("centres");

    QTest::newRow("at the origin: nine")
        << 0.0f << Integer(0) << Integer(0)
        << Points{{40, 30},   {200, 30}, {360, 30},  {40, 150}, {200, 150},
                  {360, 150}, {40, 270}, {200, 270}, {360, 270}};
    QTest::newRow("at (1/4, 1/4): four")
        << 0.0f << Integer(1) << Integer(1) << Points{{120, 90}, {280, 90}, {120, 210}, {280, 210}};
    QTest::newRow("at (1/4, 1/2): six")
        << 0.0f << Integer(1) << Integer(2)
        << Points{{120, 30}, {280, 30}, {120, 150}, {280, 150}, {120, 270}, {280, 270}};
    QTest::newRow("sheared: the bottom edge 16 pixels left")
        << 0.05f << Integer(0) << Integer(0)
        << Points{{40, 30},   {200, 30}, {360, 30},  {32, 150}, {192, 150},
                  {352, 150}, {24, 270}, {184, 270}, {344, 270}};
}

// An inversion centre: an open circle at every half-cell copy; the blue frame
// that runs through a circle is blanked inside it.
void TestRenderAxes::inversionCircles() {
    QFETCH(float, shear);
    QFETCH(Integer, horizontal);
    QFETCH(Integer, vertical);
    QFETCH(Points, centres);
    Scene scene;
    scene.diagram.system = shear != 0 ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic;
    double penAfter = 0;
    const QImage image = paintOnFrame(scene, 3, [&](Graphics& g) {
        inversion(g, shear, horizontal, vertical, 0);
        penAfter = g.penSize();
    });
    for (const QPointF& c : centres) {
        QVERIFY2(openCircleAt(image, c.x(), c.y(), rho), qPrintable(at(c.x(), c.y())));
        QVERIFY2(darkIn(image, QRect(int(c.x()) - 5, int(c.y()) - 5, 11, 11)) >= 8,
                 qPrintable(at(c.x(), c.y())));
    }
    // Inside the frame, away from the circles, nothing.
    for (int y = 31; y < 270; ++y)
        for (int x = 41; x < 360; ++x) {
            const bool nearCircle =
                std::any_of(centres.begin(), centres.end(), [&](const QPointF& c) {
                    return std::abs(x - c.x()) <= 6 && std::abs(y - c.y()) <= 6;
                });
            if (!nearCircle) QVERIFY2(!dark(image, x, y), qPrintable(at(x, y)));
        }
    QCOMPARE(penAfter, 2.0);
}

void TestRenderAxes::inversionHeightLabel_data() {
    QTest::addColumn<Integer>("height");
    QTest::addColumn<bool>("labelled");
    QTest::newRow("at 1/4: labelled") << Integer(1) << true;
    QTest::newRow("at 1/2: no label") << Integer(2) << false;
    QTest::newRow("at 0: no label") << Integer(0) << false;
}

// A centre a quarter cell above the drawing carries "1/4" to the lower right
// of each circle.
void TestRenderAxes::inversionHeightLabel() {
    QFETCH(Integer, height);
    QFETCH(bool, labelled);
    const Scene scene;
    const QImage image = paint(scene, [&](Graphics& g) { inversion(g, 0, 1, 1, height); });
    const QImage expected = paint(scene, [&](Graphics& g) {
        inversion(g, 0, 1, 1, 0);
        if (labelled)
            for (double x : {120.0, 280.0})
                for (double y : {90.0, 210.0})
                    g.drawText(QStringLiteral("1/4"), x + 5 + rho / 2, y + 5);
    });
    QCOMPARE(differences(image, expected), QRect());
    for (int x : {120, 280})
        for (int y : {90, 210})
            QCOMPARE(darkIn(image, QRect(x + 6, y - 6, 22, 12)) > 0, labelled);
}

void TestRenderAxes::inversionBlanksAPlaneUnderIt() {
    const Scene scene;
    const QImage image = paintOnFrame(scene, 1, [](Graphics& g) {
        horiz(g, 0, 0);
        inversion(g, 0, 0, 0, 0);
    });
    QVERIFY(openCircleAt(image, 200, 150, rho));
    QVERIFY(white(image, 200, 150));
    QVERIFY(white(image, 200, 149));
    QVERIFY(dark(image, 190, 150));
    QVERIFY(dark(image, 210, 150));
}

enum class Symbol { vertaxis, horizaxis, paraxis, inversion };
Q_DECLARE_METATYPE(Symbol)

void TestRenderAxes::hiddenSymbolsDrawNothing_data() {
    QTest::addColumn<Symbol>("symbol");
    QTest::newRow("axis along the vertical") << Symbol::vertaxis;
    QTest::newRow("axis along the horizontal") << Symbol::horizaxis;
    QTest::newRow("axis normal to the drawing") << Symbol::paraxis;
    QTest::newRow("inversion centre") << Symbol::inversion;
}

void TestRenderAxes::hiddenSymbolsDrawNothing() {
    QFETCH(Symbol, symbol);
    Scene scene;
    scene.display.sym = 0;
    const QImage image = paintOnFrame(scene, 1, [&](Graphics& g) {
        switch (symbol) {
        case Symbol::vertaxis:
            vertaxis(g, 0, 1, true);
            break;
        case Symbol::horizaxis:
            horizaxis(g, 1, 2, false);
            break;
        case Symbol::paraxis:
            paraxis(g, 0, 0, true);
            break;
        case Symbol::inversion:
            inversion(g, 0, 1, 1, 1);
            break;
        }
    });
    QCOMPARE(differences(image, paintOnFrame(scene, 1, [](Graphics&) {})), QRect());
}

QTEST_MAIN(TestRenderAxes)
#include "tst_render_axes.moc"
