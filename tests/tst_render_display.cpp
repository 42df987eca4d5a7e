#include "render/display.h"
#include "render/drawingmemo.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "surface.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Module1;
using namespace surface;

namespace {

// Writes the log as it stands while entries are made, without the operations
// they stand for: the drawing reads the log alone.
void setLog(Diagram& d, const QStringList& entries) {
    d.nc = entries.size();
    for (Integer i = 1; i <= d.nc; ++i)
        d.comm(i) = entries[int(i - 1)];
}

// A canvas paint: cleared, then one projection of the scene's diagram.
QImage canvas(const Scene& scene, Integer projection) {
    return paint(scene, [&](Graphics& g) {
        clearwin(g);
        display(g, projection);
    });
}

// The same with the diagram's log replaced by these entries.
QImage canvasOf(Scene scene, const QStringList& entries, Integer projection) {
    setLog(scene.diagram, entries);
    return canvas(scene, projection);
}

// What a log entry must show in one projection.
struct Expected {
    enum Kind { rows, columns, corner, lenses, sideArrows, endArrows, centres } kind = rows;
    Integer style = 0;     // line or corner style
    QList<int> at;         // rows or columns of lines and arrows
    QString label;         // height label, empty for none
    QList<QPointF> points; // lenses and inversion centres
};

Expected lines(bool alongRow, Integer style, QList<int> at) {
    return {alongRow ? Expected::rows : Expected::columns, style, at, {}, {}};
}
Expected corner(Integer style, const QString& label) {
    return {Expected::corner, style, {}, label, {}};
}
Expected lensesAt(QList<QPointF> points) {
    return {Expected::lenses, 0, {}, {}, points};
}
Expected sideArrows(QList<int> rowsAt, const QString& label) {
    return {Expected::sideArrows, 0, rowsAt, label, {}};
}
Expected endArrows(QList<int> columnsAt, const QString& label) {
    return {Expected::endArrows, 0, columnsAt, label, {}};
}
Expected centresAt(QList<QPointF> points, const QString& label) {
    return {Expected::centres, 0, {}, label, points};
}

QList<QPointF> grid(QList<int> xs, QList<int> ys) {
    QList<QPointF> points;
    for (int y : ys)
        for (int x : xs)
            points << QPointF(x, y);
    return points;
}

const QList<int> rowsAtZero{30, 150, 270}, rowsAtQuarter{90, 210};
const QList<int> columnsAtZero{40, 200, 360}, columnsAtQuarter{120, 280};

// Where the label of a corner symbol of this style must lie, in the font two
// sizes below the canvas font: at its place, give or take a pixel of
// smoothing, or moved from there just clear of its own symbol's lines, which
// labels keep a tenth of a letter from (the label left of a glide's foot
// stands nearer its arrowhead than that).
QRectF cornerLabelBox(const Geometry& geo, Integer style, const QString& label) {
    const double font = canvasFont - 2;
    const QSizeF text = measure(label, font);
    const QPointF origin = cornerLabelOrigin(geo, style, text);
    const double x = origin.x(), baseline = origin.y();
    const double give = 1 + font / 10;
    return QRectF(x, baseline - font, text.width(), font).adjusted(-give, -give, give, give);
}

// Everything a drawing is given, to compare before and after drawing.
struct Kept {
    Diagram diagram;
    DisplayOptions display;
    Preferences preferences;
    Geometry geometry;
    explicit Kept(const Scene& scene)
        : diagram(scene.diagram), display(scene.display), preferences(scene.preferences),
          geometry(scene.geometry) {}
    bool operator==(const Kept&) const = default;
};

// A canvas paint whose surface keeps what it finds in `memo`, as a canvas's
// does from one paint to the next.
QImage canvasWith(const Scene& scene, Integer projection, DrawingMemo& memo) {
    QImage image(int(scene.geometry.width), int(scene.geometry.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        Graphics g(painter, memo);
        show(g, scene);
        clearwin(g);
        display(g, projection);
    }
    return image;
}

// A diagram built from its entries, started at this point.
Diagram builtAt(const QStringList& entries, std::array<Single, 3> start) {
    const auto d = rebuilt(CrystalSystem::orthorhombic, entries);
    Diagram diagram = d ? *d : Diagram();
    (void)diagram.moveStart(start);
    return diagram;
}

} // namespace

Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Scene)

class TestRenderDisplay : public QObject {
    Q_OBJECT

  private slots:
    void emptyLog_data();
    void emptyLog();
    void elementInEachProjection_data();
    void elementInEachProjection();
    void drawsNothing_data();
    void drawsNothing();
    void hiddenSymbols_data();
    void hiddenSymbols();
    void mirrorStaysOnTopOfGlide();
    void leavesTheStateAlone();
    void memoKeepsDrawingsApart_data();
    void memoKeepsDrawingsApart();
};

// Rows for every projection, with the positions hidden and shown.
void eachProjectionWithAndWithoutPositions() {
    QTest::addColumn<Integer>("projection");
    QTest::addColumn<bool>("positions");
    for (Integer p = 1; p <= 3; ++p) {
        QTest::addRow("projection %lld", static_cast<long long>(p)) << p << false;
        QTest::addRow("projection %lld with positions", static_cast<long long>(p)) << p << true;
    }
}

void TestRenderDisplay::emptyLog_data() {
    eachProjectionWithAndWithoutPositions();
}

// An empty log: the frame, the origin mark, the axis letters, the corner
// stamp and, when shown, the starting position.
void TestRenderDisplay::emptyLog() {
    QFETCH(Integer, projection);
    QFETCH(bool, positions);
    Scene scene;
    scene.display.eqpos = positions ? 1 : 0;
    const QImage image = canvas(scene, projection);
    QVERIFY(blue(image, 200, 30) && blue(image, 200, 270));
    QVERIFY(blue(image, 40, 150) && blue(image, 360, 150));
    QVERIFY(darkIn(image, QRect(20, 10, 20, 20)) > 0);  // "o"
    QVERIFY(darkIn(image, QRect(330, 5, 30, 25)) > 0);  // horizontal letter
    QVERIFY(darkIn(image, QRect(20, 245, 20, 25)) > 0); // vertical letter
    QVERIFY(darkIn(image, QRect(0, 0, 20, 17)) > 0);    // "1  P"
    QCOMPARE(openCircleAt(image, 72, 54, 12), positions);
    // Inside the frame only the starting position, if anything.
    const QRect cell(41, 31, 319, 239);
    QCOMPARE(markedIn(image, cell), positions ? markedIn(image, QRect(41, 31, 45, 40)) : 0);
    QCOMPARE(markedIn(image, QRect(361, 31, 39, 269)), 0);
    QCOMPARE(markedIn(image, QRect(41, 271, 359, 29)), 0);
}

void TestRenderDisplay::elementInEachProjection_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<float>("shear");
    QTest::addColumn<Integer>("projection");
    QTest::addColumn<Expected>("expected");

    const auto row = [](const char* entry, Integer projection, const Expected& e, float shear = 0) {
        QTest::addRow("%s in %s", entry,
                      projection == 1   ? "ab"
                      : projection == 2 ? "bc"
                                        : "ca")
            << QString::fromLatin1(entry) << shear << projection << e;
    };
    const QString quarter = QStringLiteral("1/4"), half = QStringLiteral("1/2");

    // Every plane: normal to axis A (a, b, c), with glide code D (0 mirror, 1
    // and 2 the first and second axis in the plane, 3 n), at a position that
    // varies with them; among them m12 and g213. A plane normal to the drawing's
    // horizontal axis is drawn as columns, one normal to its vertical axis as
    // rows, one parallel to it as the corner symbol. Style per projection:
    // 1 dotted when the glide points out of the drawing, 2 dashed along the line.
    enum Shape { R, C, K }; // rows, columns, corner
    struct Seen {
        Shape shape;
        Integer style;
    };
    const Seen planes[3][4][3] = {
        {{{R, 0}, {K, 0}, {C, 0}},
         {{R, 2}, {K, 1}, {C, 1}},
         {{R, 1}, {K, 2}, {C, 2}},
         {{R, 3}, {K, 3}, {C, 3}}},
        {{{C, 0}, {R, 0}, {K, 0}},
         {{C, 2}, {R, 1}, {K, 2}},
         {{C, 1}, {R, 2}, {K, 1}},
         {{C, 3}, {R, 3}, {K, 3}}},
        {{{K, 0}, {C, 0}, {R, 0}},
         {{K, 1}, {C, 1}, {R, 2}},
         {{K, 2}, {C, 2}, {R, 1}},
         {{K, 3}, {C, 3}, {R, 3}}},
    };
    for (int a = 1; a <= 3; ++a) {
        for (int d = 0; d <= 3; ++d) {
            const int p = (2 * a + d) % 3;
            const QByteArray entry =
                d == 0 ? QByteArray("m") + QByteArray::number(a) + QByteArray::number(p)
                       : QByteArray("g") + QByteArray::number(a) + QByteArray::number(p) +
                             QByteArray::number(d);
            for (Integer projection = 1; projection <= 3; ++projection) {
                const Seen seen = planes[a - 1][d][projection - 1];
                const QString label = p == 1 ? quarter : p == 2 ? half : QString();
                Expected e;
                if (seen.shape == K)
                    e = corner(seen.style, label);
                else if (seen.shape == R)
                    e = lines(true, seen.style, p == 1 ? rowsAtQuarter : rowsAtZero);
                else
                    e = lines(false, seen.style, p == 1 ? columnsAtQuarter : columnsAtZero);
                row(entry.constData(), projection, e);
            }
        }
    }
    // 2-fold axis along c through (1/4, 1/2, 0).
    row("r3120", 1, lensesAt(grid(columnsAtZero, rowsAtQuarter)));
    row("r3120", 2, sideArrows(rowsAtZero, quarter));
    row("r3120", 3, endArrows(columnsAtQuarter, half));
    // 2-fold axis along a through (0, 1/4, 1/2).
    row("r1012", 1, endArrows(columnsAtQuarter, half));
    row("r1012", 2, lensesAt(grid(columnsAtZero, rowsAtQuarter)));
    row("r1012", 3, sideArrows(rowsAtZero, quarter));
    // 2-fold axis along b through (1/2, 0, 1/4).
    row("r2201", 1, sideArrows(rowsAtZero, quarter));
    row("r2201", 2, endArrows(columnsAtQuarter, half));
    row("r2201", 3, lensesAt(grid(columnsAtZero, rowsAtQuarter)));
    // Inversion centre at (1/4, 1/2, 1/4).
    row("i0121", 1, centresAt(grid(columnsAtZero, rowsAtQuarter), quarter));
    row("i0121", 2, centresAt(grid(columnsAtQuarter, rowsAtZero), quarter));
    row("i0121", 3, centresAt(grid(columnsAtQuarter, rowsAtQuarter), {}));
    // In a monoclinic ca projection the symbols follow the parallelogram.
    row("i0000", 3,
        centresAt({{40, 30},
                   {200, 30},
                   {360, 30},
                   {32, 150},
                   {192, 150},
                   {352, 150},
                   {24, 270},
                   {184, 270},
                   {344, 270}},
                  {}),
        0.05f);
    row("r2000", 3,
        lensesAt({{40, 30},
                  {200, 30},
                  {360, 30},
                  {32, 150},
                  {192, 150},
                  {352, 150},
                  {24, 270},
                  {184, 270},
                  {344, 270}}),
        0.05f);
}

// One entry of the log, seen in each projection: the right symbol, in the
// right place, in the right style, with its height label; nothing else inside
// the frame.
void TestRenderDisplay::elementInEachProjection() {
    QFETCH(QString, entry);
    QFETCH(float, shear);
    QFETCH(Integer, projection);
    QFETCH(Expected, expected);
    Scene scene;
    scene.diagram.system = shear != 0 ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic;
    const Geometry& geo = scene.geometry;
    const QImage empty = canvasOf(scene, {}, projection);
    const QImage image = canvasOf(scene, {entry}, projection);
    QVERIFY(!differences(image, empty).isNull());

    switch (expected.kind) {
    case Expected::rows:
    case Expected::columns: {
        const bool alongRow = expected.kind == Expected::rows;
        const int first = alongRow ? 20 : 15, end = alongRow ? 380 : 285;
        const QList<int> all =
            alongRow ? QList<int>{30, 90, 150, 210, 270} : QList<int>{40, 120, 200, 280, 360};
        for (int p : all) {
            const QList<Run> runs =
                alongRow ? darkRunsInRow(image, p, 41, 359) : darkRunsInColumn(image, p, 31, 269);
            if (!expected.at.contains(p)) {
                QVERIFY2(runs.isEmpty(), qPrintable(QStringLiteral("nothing at %1").arg(p)));
                continue;
            }
            const QList<Run> whole =
                alongRow ? darkRunsInRow(image, p) : darkRunsInColumn(image, p);
            const QList<Run> want = planeRuns(expected.style, first, end);
            QVERIFY2(whole == want, qPrintable(QStringLiteral("line at %1: %2\nexpected %3")
                                                   .arg(p)
                                                   .arg(describeRuns(whole), describeRuns(want))));
        }
        QCOMPARE(darkIn(image, QRect(362, 272, 38, 28)), 0); // no corner symbol
        break;
    }
    case Expected::corner: {
        // The mirror corner's leg at 1.075 of the width, the glide corner's at 1.105.
        const bool mirror = expected.style == 0;
        QVERIFY(darkNear(image, geo.xw(1.075f), geo.yh(1.0f)) == mirror);
        QVERIFY(darkNear(image, geo.xw(1.105f), geo.yh(1.03f)) == !mirror);
        // The arrowhead of a glide: on the leg (1), at the start of the foot (2)
        // or on the diagonal (3).
        QCOMPARE(darkNear(image, geo.xw(1.0975f), geo.yh(1.005f)), expected.style == 1);
        QCOMPARE(darkNear(image, geo.xw(1.065f), geo.yh(1.065f)), expected.style == 2);
        QCOMPARE(darkNear(image, geo.xw(1.09f), geo.yh(1.0525f)), expected.style == 3);
        const QRectF labelBox = expected.label.isEmpty()
                                    ? QRectF()
                                    : cornerLabelBox(geo, expected.style, expected.label);
        // The label is what the entry with its plane at 0 lacks.
        QString atZero = entry;
        atZero[2] = QLatin1Char('0');
        const QRect label = differences(image, canvasOf(scene, {atZero}, projection));
        QCOMPARE(label.isNull(), expected.label.isEmpty());
        if (!label.isNull())
            QVERIFY2(labelBox.contains(label), qPrintable(QStringLiteral("label at %1,%2 %3x%4")
                                                              .arg(label.x())
                                                              .arg(label.y())
                                                              .arg(label.width())
                                                              .arg(label.height())));
        // No edge-on lines.
        QCOMPARE(markedIn(image, QRect(41, 31, 319, 239)), 0);
        break;
    }
    case Expected::lenses: {
        const QRect cell(30, 20, 340, 260);
        QCOMPARE(darkBlobs(image, cell.adjusted(4, 40, -4, -40)),
                 int(std::count_if(expected.points.begin(), expected.points.end(),
                                   [](const QPointF& p) { return p.y() > 60 && p.y() < 240; })));
        for (const QPointF& p : expected.points) {
            QVERIFY2(dark(image, int(p.x()), int(p.y())), qPrintable(QStringLiteral("lens")));
            QVERIFY(dark(image, int(p.x()), int(p.y()) - 6));
            QVERIFY(!dark(image, int(p.x()) - 6, int(p.y())));
        }
        // No arrows.
        QCOMPARE(darkIn(image, QRect(367, 20, 20, 260)), 0);
        QCOMPARE(darkIn(image, QRect(41, 281, 359, 19)), 0);
        break;
    }
    case Expected::sideArrows: {
        for (int w : expected.at) {
            QVERIFY(dark(image, 375, w) && dark(image, 25, w));
            QVERIFY(white(image, 364, w) && white(image, 36, w));
        }
        for (int w : QList<int>{30, 90, 150, 210, 270})
            if (!expected.at.contains(w)) QVERIFY(!dark(image, 375, w) && !dark(image, 25, w));
        // The label centred above the right tip at 384 and the left tip at 16.
        for (int w : expected.at) {
            QVERIFY(darkIn(image, QRect(374, w - 15, 20, 7)) > 0);
            QVERIFY(darkIn(image, QRect(6, w - 15, 20, 7)) > 0);
        }
        QCOMPARE(markedIn(image, QRect(41, 31, 319, 239)), 0);
        break;
    }
    case Expected::endArrows: {
        for (int t : expected.at) {
            QVERIFY(dark(image, t, 15) && dark(image, t, 285));
            QVERIFY(white(image, t, 274) && white(image, t, 26));
            // The label right of the stem, next to the frame.
            QVERIFY(darkIn(image, QRect(t + 8, 14, 18, 11)) > 0);
            QVERIFY(darkIn(image, QRect(t + 8, 271, 18, 11)) > 0);
        }
        for (int t : QList<int>{40, 120, 200, 280, 360})
            if (!expected.at.contains(t)) QVERIFY(!dark(image, t, 15) && !dark(image, t, 285));
        QCOMPARE(markedIn(image, QRect(41, 31, 319, 239)), 0);
        break;
    }
    case Expected::centres: {
        const double rho = std::sqrt(2.0) * 2.7;
        for (const QPointF& p : expected.points) {
            QVERIFY2(openCircleAt(image, p.x(), p.y(), rho),
                     qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
            QCOMPARE(darkIn(image, QRect(int(p.x()) + 7, int(p.y()) - 5, 16, 10)) > 0,
                     !expected.label.isEmpty());
        }
        break;
    }
    }
}

void TestRenderDisplay::drawsNothing_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("centering L1") << QStringLiteral("L1");
    QTest::newRow("centering L5") << QStringLiteral("L5");
    // Entries whose dialogs are still open.
    QTest::newRow("m") << QStringLiteral("m");
    QTest::newRow("m1") << QStringLiteral("m1");
    QTest::newRow("g") << QStringLiteral("g");
    QTest::newRow("g1") << QStringLiteral("g1");
    QTest::newRow("g12") << QStringLiteral("g12");
    QTest::newRow("r") << QStringLiteral("r");
    QTest::newRow("r2") << QStringLiteral("r2");
    QTest::newRow("s311") << QStringLiteral("s311");
    QTest::newRow("i") << QStringLiteral("i");
    QTest::newRow("i0") << QStringLiteral("i0");
    QTest::newRow("L") << QStringLiteral("L");
}

// A centering entry and an entry still being entered leave every projection
// as the empty log leaves it.
void TestRenderDisplay::drawsNothing() {
    QFETCH(QString, entry);
    Scene scene;
    scene.display.eqpos = 1;
    for (Integer projection = 1; projection <= 3; ++projection) {
        const QImage empty = canvasOf(scene, {}, projection);
        QCOMPARE(differences(canvasOf(scene, {entry}, projection), empty), QRect());
        // Also after a complete element.
        const QImage mirror = canvasOf(scene, {QStringLiteral("m21")}, projection);
        QCOMPARE(differences(canvasOf(scene, {QStringLiteral("m21"), entry}, projection), mirror),
                 QRect());
    }
}

void TestRenderDisplay::hiddenSymbols_data() {
    eachProjectionWithAndWithoutPositions();
}

// With symbol display off a full log shows what the empty log shows: the
// frame, its letters, the stamp and the positions. No operation count appears.
void TestRenderDisplay::hiddenSymbols() {
    QFETCH(Integer, projection);
    QFETCH(bool, positions);
    Scene scene;
    scene.display.eqpos = positions ? 1 : 0;
    scene.diagram.nsym = 5;
    const QImage empty = canvasOf(scene, {}, projection);
    scene.display.sym = 0;
    const QStringList full{QStringLiteral("m12"),   QStringLiteral("g213"),
                           QStringLiteral("r3120"), QStringLiteral("s2101"),
                           QStringLiteral("i0111"), QStringLiteral("g302"),
                           QStringLiteral("L1")};
    QCOMPARE(differences(canvasOf(scene, full, projection), empty), QRect());
    QCOMPARE(differences(canvasOf(scene, {}, projection), empty), QRect());
}

// Where a mirror and a glide share a place, the mirror is seen, in whichever
// order they were entered.
void TestRenderDisplay::mirrorStaysOnTopOfGlide() {
    const Scene scene;
    const QImage mirror = canvasOf(scene, {QStringLiteral("m10")}, 1);
    QCOMPARE(
        differences(canvasOf(scene, {QStringLiteral("g101"), QStringLiteral("m10")}, 1), mirror),
        QRect());
    QCOMPARE(
        differences(canvasOf(scene, {QStringLiteral("m10"), QStringLiteral("g101")}, 1), mirror),
        QRect());
    QVERIFY(differences(canvasOf(scene, {QStringLiteral("g101")}, 1), mirror) != QRect());
}

// Drawing reads the diagram and changes nothing in it, even while an element
// is being entered; it leaves the surface with the line-unit pen, the symbol
// colour and, after the positions, Helvetica.
void TestRenderDisplay::leavesTheStateAlone() {
    Scene scene;
    Diagram& d = scene.diagram;
    d.system = CrystalSystem::monoclinic;
    scene.display.eqpos = 1;
    d.nsym = 3;
    d.np = 2;
    d.pos(1, 2) = 0.9f;
    d.pos(2, 2) = 0.1f;
    d.pos(3, 2) = 0.9f;
    d.pos(4, 2) = -1;
    setLog(d, {QStringLiteral("m21"), QStringLiteral("g203"), QStringLiteral("s2111"),
               QStringLiteral("i0121"), QStringLiteral("L3"), QStringLiteral("r3")});
    d.prev = QStringLiteral("C");
    d.cent = 3;
    const Kept before(scene);
    for (Integer projection = 1; projection <= 3; ++projection) {
        double pen = 0;
        QColor colour;
        QString family;
        paint(scene, [&](Graphics& g) {
            clearwin(g);
            display(g, projection);
            pen = g.penSize();
            colour = g.drawingColor();
            family = g.fontName();
        });
        QVERIFY(Kept(scene) == before);
        QCOMPARE(pen, 2.0);
        QCOMPARE(colour, inkColor);
        QCOMPARE(family, QStringLiteral("Helvetica"));
    }
}

void TestRenderDisplay::memoKeepsDrawingsApart_data() {
    QTest::addColumn<Scene>("first");
    QTest::addColumn<Scene>("second");
    QTest::addColumn<Integer>("projection");
    // Corner symbols in ab, and arrows, lenses and centres with heights.
    const QStringList entries{"m31", "g302", "r1012", "s2101", "i0111"};
    Scene a;
    a.diagram = builtAt(entries, {0.1f, 0.1f, 0.1f});
    a.display.eqpos = 1;
    const auto with = [&a](const std::function<void(Scene&)>& change) {
        Scene s = a;
        change(s);
        return s;
    };
    QTest::newRow("another log") << a << with([](Scene& s) {
        s.diagram = builtAt({"m30", "g312", "r1012"}, {0.1f, 0.1f, 0.1f});
    }) << Integer(1);
    QTest::newRow("positions hidden")
        << a << with([](Scene& s) { s.display.eqpos = 0; }) << Integer(1);
    // The positions' circles come near the corner symbols, which make way.
    QTest::newRow("the start by the corner") << a << with([](Scene& s) {
        s.diagram = builtAt({"m31", "g302", "r1012", "s2101", "i0111"}, {0.97f, 0.98f, 0.1f});
    }) << Integer(1);
    QTest::newRow("another size") << a << with([](Scene& s) {
        s.geometry.width = 600;
        s.geometry.height = 450;
        s.geometry.xbord = 60;
        s.geometry.ybord = 45;
    }) << Integer(1);
    QTest::newRow("another font step")
        << a << with([](Scene& s) { s.preferences.ifont = 6; }) << Integer(2);
    QTest::newRow("every element")
        << a << with([](Scene& s) { s.display.allsym = 1; }) << Integer(3);
    QTest::newRow("another group, every element")
        << with([](Scene& s) { s.display.allsym = 1; }) << with([](Scene& s) {
               s.diagram = builtAt({"m31", "g302", "L3"}, {0.1f, 0.1f, 0.1f});
               s.display.allsym = 1;
           })
        << Integer(3);
}

// A memo kept from paint to paint hands back only what was found for the
// very drawing being painted: two drawings painted in turn with one memo
// come out as each does alone.
void TestRenderDisplay::memoKeepsDrawingsApart() {
    QFETCH(Scene, first);
    QFETCH(Scene, second);
    QFETCH(Integer, projection);
    DrawingMemo freshFirst, freshSecond;
    const QImage alone = canvasWith(first, projection, freshFirst);
    const QImage otherAlone = canvasWith(second, projection, freshSecond);
    QVERIFY(alone != otherAlone);
    DrawingMemo kept;
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(canvasWith(first, projection, kept), alone);
        QCOMPARE(canvasWith(second, projection, kept), otherAlone);
    }
}

QTEST_MAIN(TestRenderDisplay)
#include "tst_render_display.moc"
