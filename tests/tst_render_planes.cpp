#include "render/geometry.h"
#include "render/graphics.h"
#include "render/planes.h"
#include "surface.h"

#include <QTest>

#include <algorithm>

using namespace Module1;
using namespace surface;

namespace {

enum class Routine { horiz, vert, par };

void drawPlane(Graphics& g, Routine routine, Integer style, Integer position) {
    switch (routine) {
    case Routine::horiz:
        horiz(g, style, position);
        break;
    case Routine::vert:
        vert(g, style, position);
        break;
    case Routine::par:
        par(g, style, position);
        break;
    }
}

// Where an edge-on plane line lies across the canvas: along a row (horiz) or a
// column (vert), from 5 % to 95 % of the canvas.
struct Track {
    bool alongRow;
    int first; // 20 or 15 on a 400 × 300 canvas
    int end;   // 380 or 285: the first pixel not covered by a solid line
};

Track trackOf(const Geometry& geo, Routine routine) {
    const int size = int(routine == Routine::horiz ? geo.width : geo.height);
    return {routine == Routine::horiz, size / 20, size - size / 20};
}

// A line at pixel position p covers the pixel rows (or columns) p - 1 and p
// with pen 2, and p - 1 to p + 1 with pen 3; p itself is inked either way.
QList<Run> runsOn(const QImage& image, const Track& track, int p) {
    return track.alongRow ? darkRunsInRow(image, p) : darkRunsInColumn(image, p);
}

int thicknessAt(const QImage& image, const Track& track, int along, int p) {
    return track.alongRow ? thicknessOfHorizontal(image, along, p)
                          : thicknessOfVertical(image, along, p);
}

} // namespace

Q_DECLARE_METATYPE(Routine)

class TestRenderPlanes : public QObject {
    Q_OBJECT

  private slots:
    void solidLines_data();
    void solidLines();
    void positionHalfDrawsTheLinesOfZero_data();
    void positionHalfDrawsTheLinesOfZero();
    void patternedLines_data();
    void patternedLines();
    void patternRunsOnToTheEndWhateverTheEndPoint_data();
    void patternRunsOnToTheEndWhateverTheEndPoint();
    void lineStartingBeyondTheEnd_data();
    void lineStartingBeyondTheEnd();
    void laterPlaneReplacesEarlier_data();
    void laterPlaneReplacesEarlier();
    void cornerSymbol_data();
    void cornerSymbol();
    void cornerHeightLabel_data();
    void cornerHeightLabel();
    void mirrorAndGlideCornersDoNotMeet_data();
    void mirrorAndGlideCornersDoNotMeet();
    void hiddenSymbolsDrawNothing_data();
    void hiddenSymbolsDrawNothing();
};

void TestRenderPlanes::solidLines_data() {
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<Integer>("position");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QList<int>>("free");

    QTest::newRow("horizontal at 0")
        << Routine::horiz << Integer(0) << QList<int>{30, 150, 270} << QList<int>{90, 210};
    QTest::newRow("horizontal at 1/4")
        << Routine::horiz << Integer(1) << QList<int>{90, 210} << QList<int>{30, 150, 270};
    QTest::newRow("vertical at 0")
        << Routine::vert << Integer(0) << QList<int>{40, 200, 360} << QList<int>{120, 280};
    QTest::newRow("vertical at 1/4")
        << Routine::vert << Integer(1) << QList<int>{120, 280} << QList<int>{40, 200, 360};
}

// A mirror seen edge-on: solid lines at its place and the half-cell repeats,
// reaching from 5 % to 95 % of the canvas, over the frame edges they cover.
void TestRenderPlanes::solidLines() {
    QFETCH(Routine, routine);
    QFETCH(Integer, position);
    QFETCH(QList<int>, lines);
    QFETCH(QList<int>, free);
    const Scene scene;
    const Track track = trackOf(scene.geometry, routine);
    const QImage image =
        paintOnFrame(scene, 1, [&](Graphics& g) { drawPlane(g, routine, 0, position); });

    for (int p : lines) {
        QCOMPARE(runsOn(image, track, p), (QList<Run>{{track.first, track.end - track.first}}));
        QCOMPARE(runsOn(image, track, p - 1), (QList<Run>{{track.first, track.end - track.first}}));
        QCOMPARE(thicknessAt(image, track, (track.first + track.end) / 2 + 3, p), 2);
    }
    // Nothing along the places in between: the frame edges that cross them are blue.
    for (int p : free)
        QVERIFY(runsOn(image, track, p).isEmpty());

    // The frame edges that lie under a line are no longer blue; the others are.
    const bool edgesCovered = position != 1;
    if (track.alongRow) {
        QCOMPARE(blueIn(image, QRect(41, 25, 319, 10)) == 0, edgesCovered);
        QCOMPARE(blueIn(image, QRect(41, 265, 319, 10)) == 0, edgesCovered);
        QVERIFY(blue(image, 40, 100));
        QVERIFY(blue(image, 360, 100));
    } else {
        QCOMPARE(blueIn(image, QRect(35, 31, 10, 239)) == 0, edgesCovered);
        QCOMPARE(blueIn(image, QRect(355, 31, 10, 239)) == 0, edgesCovered);
        QVERIFY(blue(image, 100, 30));
        QVERIFY(blue(image, 100, 270));
    }
}

void TestRenderPlanes::positionHalfDrawsTheLinesOfZero_data() {
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<Integer>("style");
    QTest::newRow("horizontal mirror") << Routine::horiz << Integer(0);
    QTest::newRow("vertical dash-dot") << Routine::vert << Integer(3);
}

void TestRenderPlanes::positionHalfDrawsTheLinesOfZero() {
    QFETCH(Routine, routine);
    QFETCH(Integer, style);
    const Scene scene;
    const QImage zero =
        paintOnFrame(scene, 1, [&](Graphics& g) { drawPlane(g, routine, style, 0); });
    const QImage half =
        paintOnFrame(scene, 1, [&](Graphics& g) { drawPlane(g, routine, style, 2); });
    QCOMPARE(differences(zero, half), QRect());
}

void TestRenderPlanes::patternedLines_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<Integer>("style");
    QTest::addColumn<Integer>("position");
    QTest::addColumn<QList<int>>("lines");

    const QList<int> rows0{30, 150, 270}, rows1{90, 210}, columns0{40, 200, 360},
        columns1{120, 280};
    QTest::newRow("horizontal dotted at 0")
        << 1 << 2 << Routine::horiz << Integer(1) << Integer(0) << rows0;
    QTest::newRow("horizontal dashed at 1/4")
        << 1 << 2 << Routine::horiz << Integer(2) << Integer(1) << rows1;
    QTest::newRow("horizontal dash-dot at 0")
        << 1 << 2 << Routine::horiz << Integer(3) << Integer(0) << rows0;
    QTest::newRow("vertical dotted at 1/4")
        << 1 << 2 << Routine::vert << Integer(1) << Integer(1) << columns1;
    QTest::newRow("vertical dashed at 0")
        << 1 << 2 << Routine::vert << Integer(2) << Integer(0) << columns0;
    QTest::newRow("vertical dash-dot at 1/4")
        << 1 << 2 << Routine::vert << Integer(3) << Integer(1) << columns1;
    // Line thickness 4: everything twice as long and as wide.
    QTest::newRow("thickness 4: horizontal dotted at 1/4")
        << 1 << 4 << Routine::horiz << Integer(1) << Integer(1) << rows1;
    QTest::newRow("thickness 4: vertical dash-dot at 0")
        << 1 << 4 << Routine::vert << Integer(3) << Integer(0) << columns0;
    // A picture saved at twice the size: 800 × 600, scale 2.
    QTest::newRow("scale 2: horizontal mirror at 1/4")
        << 2 << 2 << Routine::horiz << Integer(0) << Integer(1) << QList<int>{180, 420};
    QTest::newRow("scale 2: vertical dashed at 0")
        << 2 << 2 << Routine::vert << Integer(2) << Integer(0) << QList<int>{80, 400, 720};
    QTest::newRow("scale 2: horizontal dash-dot at 0")
        << 2 << 2 << Routine::horiz << Integer(3) << Integer(0) << QList<int>{60, 300, 540};
}

// Dotted: dots of 3 every 9 pixels, pen 3; dashed: dashes of 12 every 20; dash-dot:
// a dash of 12, a gap of 6, a dot of 3, a gap of 6, every 27 pixels; lengths
// and pens grow with scale times line thickness. The pattern starts at 5 % of
// the canvas and runs on while a period starts before 95 %; the frame under
// the line is erased first, so the gaps are white.
void TestRenderPlanes::patternedLines() {
    QFETCH(int, scale);
    QFETCH(int, thickness);
    QFETCH(Routine, routine);
    QFETCH(Integer, style);
    QFETCH(Integer, position);
    QFETCH(QList<int>, lines);
    Scene scene;
    scene.geometry.pf = scale;
    scene.geometry.thickness = thickness;
    scene.preferences.linethickness = thickness;
    scene.geometry.width *= scale;
    scene.geometry.height *= scale;
    scene.geometry.xbord *= scale;
    scene.geometry.ybord *= scale;
    const int k = scale * thickness;
    const Track track = trackOf(scene.geometry, routine);
    const PlanePattern pattern = planePattern(style, k);
    double penAfter = 0;
    const QImage image = paintOnFrame(scene, 1, [&](Graphics& g) {
        drawPlane(g, routine, style, position);
        penAfter = g.penSize();
    });

    const QList<Run> expected = planeRuns(style, track.first, track.end, k);
    for (int p : lines) {
        const QList<Run> runs = runsOn(image, track, p);
        QVERIFY2(runs == expected,
                 qPrintable(QStringLiteral("line at %1: %2\nexpected %3")
                                .arg(p)
                                .arg(describeRuns(runs), describeRuns(expected))));
        QCOMPARE(runsOn(image, track, p - 1), expected);
        const int across = track.alongRow ? darkIn(image, QRect(track.first + 1, p - 8, 1, 17))
                                          : darkIn(image, QRect(p - 8, track.first + 1, 17, 1));
        QCOMPARE(across, int(pattern.pen));
        // The gaps are white, also where the line runs along or across the frame.
        for (int i = track.first; i < track.end; ++i) {
            const bool inRun = std::any_of(expected.begin(), expected.end(), [i](const Run& r) {
                return i >= r.start && i < r.start + r.length;
            });
            const int x = track.alongRow ? i : p, y = track.alongRow ? p : i;
            if (!inRun)
                QVERIFY2(white(image, x, y),
                         qPrintable(QStringLiteral("gap at (%1, %2)").arg(x).arg(y)));
        }
    }
    QCOMPARE(penAfter, double(k));
}

void TestRenderPlanes::patternRunsOnToTheEndWhateverTheEndPoint_data() {
    QTest::addColumn<Integer>("style");
    QTest::newRow("dotted") << Integer(1);
    QTest::newRow("dashed") << Integer(2);
    QTest::newRow("dash-dot") << Integer(3);
}

// The end point of a patterned line only gives its direction: the pattern
// always runs on to 95 % of the canvas.
void TestRenderPlanes::patternRunsOnToTheEndWhateverTheEndPoint() {
    QFETCH(Integer, style);
    const Scene scene;
    const QImage shortLine =
        paint(scene, [&](Graphics& g) { graphLine(g, 20, 100, 100, 100, style); });
    const QImage longLine =
        paint(scene, [&](Graphics& g) { graphLine(g, 20, 100, 380, 100, style); });
    const QImage overlong =
        paint(scene, [&](Graphics& g) { graphLine(g, 20, 100, 2000, 100, style); });
    QCOMPARE(differences(shortLine, longLine), QRect());
    QCOMPARE(differences(overlong, longLine), QRect());
    QCOMPARE(darkRunsInRow(shortLine, 100), planeRuns(style, 20, 380));
    // Downwards it stops at 95 % of the height.
    const QImage down = paint(scene, [&](Graphics& g) { graphLine(g, 100, 15, 100, 16, style); });
    QCOMPARE(darkRunsInColumn(down, 100), planeRuns(style, 15, 285));
    // Towards the left or upwards it never reaches those edges: it ends once
    // it has left the canvas, and draws its pattern to the edge.
    const QImage left = paint(scene, [&](Graphics& g) { graphLine(g, 200, 100, 100, 100, style); });
    QVERIFY(dark(left, 200, 100) || dark(left, 199, 100));
    QVERIFY(darkIn(left, QRect(0, 95, 30, 10)) > 0);
    QCOMPARE(darkIn(left, QRect(202, 95, 198, 10)), 0);
    const QImage up = paint(scene, [&](Graphics& g) { graphLine(g, 100, 200, 100, 100, style); });
    QVERIFY(darkIn(up, QRect(95, 0, 10, 30)) > 0);
}

void TestRenderPlanes::lineStartingBeyondTheEnd_data() {
    QTest::addColumn<Integer>("style");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("drawn");

    const QPointF right(380, 100), rightEnd(396, 100), low(100, 285), lowEnd(100, 298);
    QTest::newRow("solid from 95 % of the width") << Integer(0) << right << rightEnd << true;
    QTest::newRow("solid from 95 % of the height") << Integer(0) << low << lowEnd << true;
    QTest::newRow("dotted from 95 % of the width") << Integer(1) << right << rightEnd << false;
    QTest::newRow("dashed from 95 % of the width") << Integer(2) << right << rightEnd << false;
    QTest::newRow("dash-dot from 95 % of the width") << Integer(3) << right << rightEnd << false;
    QTest::newRow("dashed from 95 % of the height") << Integer(2) << low << lowEnd << false;
    QTest::newRow("dash-dot beyond the width")
        << Integer(3) << QPointF(390, 10) << QPointF(398, 10) << false;
    QTest::newRow("dashed just before 95 %: one dash")
        << Integer(2) << QPointF(379, 100) << rightEnd << true;
}

void TestRenderPlanes::lineStartingBeyondTheEnd() {
    QFETCH(Integer, style);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, drawn);
    const Scene scene;
    double penAfter = 0;
    const QImage image = paint(scene, [&](Graphics& g) {
        graphLine(g, from.x(), from.y(), to.x(), to.y(), style);
        penAfter = g.penSize();
    });
    QCOMPARE(darkIn(image, image.rect()) > 0, drawn);
    QCOMPARE(markedIn(image, image.rect()) > 0, drawn);
    QCOMPARE(penAfter, 2.0);
}

void TestRenderPlanes::laterPlaneReplacesEarlier_data() {
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<Integer>("earlier");
    QTest::addColumn<Integer>("later");
    QTest::newRow("dashed, then a mirror") << Routine::horiz << Integer(2) << Integer(0);
    QTest::newRow("dashed, then dotted") << Routine::horiz << Integer(2) << Integer(1);
    QTest::newRow("mirror, then dashed") << Routine::vert << Integer(0) << Integer(2);
    QTest::newRow("mirror, then dash-dot") << Routine::horiz << Integer(0) << Integer(3);
}

// A plane drawn at the place of an earlier one erases it: the picture is that
// of the later plane alone. (A pattern whose last period starts just before
// 95 % of the canvas reaches beyond the erased stretch; the cases here end
// inside it.)
void TestRenderPlanes::laterPlaneReplacesEarlier() {
    QFETCH(Routine, routine);
    QFETCH(Integer, earlier);
    QFETCH(Integer, later);
    const Scene scene;
    const QImage both = paintOnFrame(scene, 1, [&](Graphics& g) {
        drawPlane(g, routine, earlier, 0);
        drawPlane(g, routine, later, 0);
    });
    const QImage alone =
        paintOnFrame(scene, 1, [&](Graphics& g) { drawPlane(g, routine, later, 0); });
    QCOMPARE(differences(both, alone), QRect());
}

using Segments = QList<QLineF>; // in cell fractions

void TestRenderPlanes::cornerSymbol_data() {
    QTest::addColumn<Integer>("style");
    QTest::addColumn<Segments>("segments");

    const QLineF mirrorFoot(1.015, 1.04, 1.075, 1.04), mirrorLeg(1.075, 1.04, 1.075, 0.955);
    const QLineF foot(1.045, 1.075, 1.105, 1.075), leg(1.105, 1.075, 1.105, 0.99);
    QTest::newRow("mirror: bent corner") << Integer(0) << Segments{mirrorFoot, mirrorLeg};
    QTest::newRow("glide along the vertical: arrow on the leg")
        << Integer(1)
        << Segments{foot, leg, {1.105, 0.99, 1.095, 1.01}, {1.105, 0.99, 1.115, 1.01}};
    QTest::newRow("glide along the horizontal: arrow on the foot")
        << Integer(2)
        << Segments{foot, leg, {1.045, 1.075, 1.065, 1.065}, {1.045, 1.075, 1.065, 1.085}};
    QTest::newRow("n glide: diagonal arrow") << Integer(3)
                                             << Segments{foot,
                                                         leg,
                                                         {1.105, 1.075, 1.075, 1.03},
                                                         {1.075, 1.03, 1.075, 1.05},
                                                         {1.075, 1.03, 1.09, 1.03}};
}

// The symbol of a plane parallel to the drawing lies beyond the bottom-right
// corner of the frame: every stroke is inked along its length and nothing is
// drawn outside the strokes.
void TestRenderPlanes::cornerSymbol() {
    QFETCH(Integer, style);
    QFETCH(Segments, segments);
    const Scene scene;
    double fontAfter = 0;
    const QImage image = paint(scene, [&](Graphics& g) {
        par(g, style, 0);
        fontAfter = g.fontSize();
    });
    QRect box;
    for (const QLineF& s : segments) {
        const QPointF a(scene.geometry.xw(float(s.x1())), scene.geometry.yh(float(s.y1())));
        const QPointF b(scene.geometry.xw(float(s.x2())), scene.geometry.yh(float(s.y2())));
        for (double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            const QPointF p = a + t * (b - a);
            QVERIFY2(darkNear(image, p.x(), p.y()),
                     qPrintable(QStringLiteral("stroke at (%1, %2)").arg(p.x()).arg(p.y())));
        }
        box |= QRectF(a, b).normalized().toAlignedRect();
    }
    box.adjust(-2, -2, 2, 2);
    QVERIFY(darkIn(image, box) > 0);
    QCOMPARE(markedIn(image, image.rect()), markedIn(image, box));
    // Wholly outside the frame, below its bottom edge or right of its right edge.
    QCOMPARE(markedIn(image, QRect(0, 0, 360, 270)), 0);
    QCOMPARE(fontAfter, canvasFont);
}

void TestRenderPlanes::cornerHeightLabel_data() {
    QTest::addColumn<Integer>("style");
    QTest::addColumn<Integer>("position");
    QTest::addColumn<QString>("label");

    for (Integer style = 0; style <= 3; ++style) {
        QTest::addRow("style %lld at 1/4", static_cast<long long>(style))
            << style << Integer(1) << QStringLiteral("1/4");
        QTest::addRow("style %lld at 1/2", static_cast<long long>(style))
            << style << Integer(2) << QStringLiteral("1/2");
    }
}

// The height label, in a font 2 smaller: centred above the leg of the mirror
// corner and of the vertical glide arrow, or ending at that leg where a
// centred label would reach the canvas's edge; ending at the foot's start
// for the horizontal glide and at the diagonal arrow's head for the n glide.
void TestRenderPlanes::cornerHeightLabel() {
    QFETCH(Integer, style);
    QFETCH(Integer, position);
    QFETCH(QString, label);
    const Scene scene;
    const double size = canvasFont - 2;
    const QSizeF text = measure(label, size);
    const QPointF origin = cornerLabelOrigin(scene.geometry, style, text);
    const double x = origin.x(), baseline = origin.y();
    const QImage labelled = paint(scene, [&](Graphics& g) { par(g, style, position); });
    const QImage expected = paint(scene, [&](Graphics& g) {
        par(g, style, 0);
        g.setFontSize(size);
        g.drawText(label, x, baseline);
    });
    QCOMPARE(differences(labelled, expected), QRect());
    // The label is there at all, next to the symbol.
    const QImage bare = paint(scene, [&](Graphics& g) { par(g, style, 0); });
    const QRect where = differences(labelled, bare);
    QVERIFY(!where.isNull());
    QVERIFY(where.bottom() <= baseline + 1);
    QVERIFY(where.left() >= x - 1);
}

void TestRenderPlanes::mirrorAndGlideCornersDoNotMeet_data() {
    QTest::addColumn<Integer>("glide");
    QTest::newRow("vertical glide") << Integer(1);
    QTest::newRow("horizontal glide") << Integer(2);
}

// A mirror and a glide parallel to the drawing can be shown together: the
// mirror corner is smaller and nearer the frame, so no stroke of one touches
// the other. (The short stroke of the n-glide arrowhead crosses the mirror
// corner's bend, so the n glide is not among these.)
void TestRenderPlanes::mirrorAndGlideCornersDoNotMeet() {
    QFETCH(Integer, glide);
    const Scene scene;
    const QImage mirrorCorner = paint(scene, [](Graphics& g) { par(g, 0, 0); });
    const QImage glideCorner = paint(scene, [&](Graphics& g) { par(g, glide, 0); });
    for (int y = 240; y < 300; ++y)
        for (int x = 330; x < 400; ++x)
            QVERIFY2(!(dark(mirrorCorner, x, y) && dark(glideCorner, x, y)),
                     qPrintable(QStringLiteral("both at (%1, %2)").arg(x).arg(y)));
}

void TestRenderPlanes::hiddenSymbolsDrawNothing_data() {
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<Integer>("style");
    QTest::addColumn<Integer>("position");
    QTest::newRow("horizontal mirror at 0") << Routine::horiz << Integer(0) << Integer(0);
    QTest::newRow("horizontal dotted at 1/4") << Routine::horiz << Integer(1) << Integer(1);
    QTest::newRow("vertical dash-dot at 0") << Routine::vert << Integer(3) << Integer(0);
    QTest::newRow("mirror corner at 1/2") << Routine::par << Integer(0) << Integer(2);
    QTest::newRow("glide corner at 1/4") << Routine::par << Integer(2) << Integer(1);
}

// With the symbols hidden the routines leave the frame, the pen and the font alone.
void TestRenderPlanes::hiddenSymbolsDrawNothing() {
    QFETCH(Routine, routine);
    QFETCH(Integer, style);
    QFETCH(Integer, position);
    Scene scene;
    scene.display.sym = 0;
    double pen = 0, font = 0;
    const QImage image = paintOnFrame(scene, 1, [&](Graphics& g) {
        g.setPenSize(5);
        drawPlane(g, routine, style, position);
        pen = g.penSize();
        font = g.fontSize();
    });
    QCOMPARE(differences(image, paintOnFrame(scene, 1, [](Graphics&) {})), QRect());
    QCOMPARE(pen, 5.0);
    QCOMPARE(font, canvasFont);
}

QTEST_MAIN(TestRenderPlanes)
#include "tst_render_planes.moc"
