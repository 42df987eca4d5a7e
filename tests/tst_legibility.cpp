// Every diagram of every type the Tables list is legible in each projection,
// with only the elements entered and with every element of its group, with
// the positions shown and hidden, on the canvases of the smallest, the
// default and a full-screen window, all three projections shown or one
// alone; and from a start on each Wyckoff position of a dozen types. The
// rule is read from what the drawing noted and from the canvas's pixels.
#include "diagramcases.h"
#include "keywhole.h"
#include "legibility.h"
#include "model/wyckoff.h"
#include "pictureink.h"
#include "render/display.h"
#include "render/frame.h"
#include "render/key.h"
#include "render/squarekey.h"
#include "surface.h"

#include <QTest>

#include <cmath>
#include <map>
#include <set>

using namespace Module1;
using surface::Scene;
using namespace diagramcases;

namespace {

const char* const projectionNames[] = {"ab", "bc", "ca"};

// Every fault of one projection of a drawing on a canvas: in what it noted
// and in its pixels.
QStringList canvasFaults(const Drawing& drawing, const Geometry& geo, Integer projection) {
    const Drawn d = onCanvas(drawing, geo, projection, true);
    surface::keep(d.picture);
    QStringList found =
        legibility::faults(d.marks, cellWidth(geo)) + pictureink::faults(d.picture, d.marks);
    for (QString& f : found)
        f.prepend(
            QStringLiteral("%1, %2: ")
                .arg(QLatin1String(projectionNames[projection - 1]), displayName(drawing.display)));
    return found;
}

// The faults of the three projections in both displays, with the positions
// on and off.
QStringList everyDisplayFaults(const Diagram& diagram, const Geometry& geo,
                               Integer projections = 3) {
    QStringList found;
    for (const bool all : {false, true})
        for (const bool positions : {false, true}) {
            const Drawing drawing{diagram, displayOf(all, positions), {}};
            for (Integer projection = 1; projection <= projections; ++projection)
                found += canvasFaults(drawing, geo, projection);
        }
    return found;
}

// A tetragonal cell is seen in ab on the square canvas the window gives it,
// beside the key or alone, in the margins it is drawn with there.
Geometry squareCanvas(const WindowSize& window, bool alone) {
    Geometry geo = canvas(window, alone, Preferences{});
    geo.width = geo.height = squareDiagramSide(window.width, window.height, !alone);
    geo.xbord = geo.ybord = margin(geo.width);
    return drawnGeometry(geo, CrystalSystem::tetragonal);
}

// A trigonal or hexagonal cell is seen along c on the same square canvas,
// in the margins of the 120° cell.
Geometry hexagonalCanvas(const WindowSize& window, bool alone) {
    Geometry geo = canvas(window, alone, Preferences{});
    geo.width = geo.height = squareDiagramSide(window.width, window.height, !alone);
    geo.xbord = geo.ybord = margin(geo.width);
    return drawnGeometry(geo, CrystalSystem::hexagonal);
}

} // namespace

class TestLegibility : public QObject {
    Q_OBJECT
  private slots:
    void everyGroupLegible_data();
    void everyGroupLegible();
    void generalElementsLegible_data();
    void generalElementsLegible();
    void everySettingLegible_data();
    void everySettingLegible();
    void everyTetragonalSettingLegible_data();
    void everyTetragonalSettingLegible();
    void everyHexagonalSettingLegible_data();
    void everyHexagonalSettingLegible();
    void everyWyckoffStartLegible_data();
    void everyWyckoffStartLegible();
    void keyWhole();
    void ruleCatches_data();
    void ruleCatches();
    void labelsMoveOffWhatTheyMeet();
    void coincidingAxesSideBySide();
    void fullAndHalfArrowsKeepOneOrder_data();
    void fullAndHalfArrowsKeepOneOrder();
    void cornerSymbolsInARow();
    void cornerSymbolAloneStaysPut();
    void tetragonalCornersClearOfArrows_data();
    void tetragonalCornersClearOfArrows();
};

void TestLegibility::everyGroupLegible_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("alone");
    for (const TablesType& type : tablesTypes()) {
        // The tetragonal types are checked on their own, below, on the
        // windows their diagrams are legible from.
        if (!type.unbuildable.empty() || !drawn(type.number) || tetragonalType(type.number))
            continue;
        for (int s = 0; s < int(std::size(windowSizes)); ++s)
            for (const bool alone : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 at %3%4")
                                             .arg(type.number)
                                             .arg(QString::fromStdString(type.symbol),
                                                  QLatin1String(windowSizes[s].name),
                                                  alone ? QStringLiteral(", alone") : QString())))
                    << type.number << s << alone;
    }
}

void TestLegibility::everyGroupLegible() {
    QFETCH(int, number);
    QFETCH(int, size);
    QFETCH(bool, alone);
    const auto diagram = tablesDiagram(number);
    QVERIFY(diagram);
    const QStringList all =
        everyDisplayFaults(*diagram, canvas(windowSizes[size], alone, Preferences{}));
    QVERIFY2(all.isEmpty(), qPrintable(summary(all)));
}

// The groups whose elements lie off the quarters or along the diagonals,
// entered as their generators' lines: Fddd in its three projections, the
// tetragonal ones in ab on a square canvas.
void TestLegibility::generalElementsLegible_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("hall");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("alone");
    for (const GeneralCase& c : generalCases)
        for (int s = 0; s < int(std::size(windowSizes)); ++s)
            for (const bool alone : {false, true})
                if (s >= (alone ? c.aloneFrom : c.quarterFrom))
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1 at %2%3")
                            .arg(QLatin1String(c.name), QLatin1String(windowSizes[s].name),
                                 alone ? QStringLiteral(", alone") : QString())))
                        << c.number << c.hall << s << alone;
}

void TestLegibility::generalElementsLegible() {
    QFETCH(int, number);
    QFETCH(int, hall);
    QFETCH(int, size);
    QFETCH(bool, alone);
    const auto diagram = linesDiagram(number, hall);
    QVERIFY(diagram);
    const bool tetragonal = diagram->system == CrystalSystem::tetragonal;
    const Geometry geo = tetragonal ? squareCanvas(windowSizes[size], alone)
                                    : canvas(windowSizes[size], alone, Preferences{});
    const QStringList all = everyDisplayFaults(*diagram, geo, tetragonal ? 1 : 3);
    QVERIFY2(all.isEmpty(), qPrintable(summary(all)));
}

// The other settings the Tables' window offers (P2₁/n, Pbnm, …), on the
// canvases of the default window.
void TestLegibility::everySettingLegible_data() {
    QTest::addColumn<int>("hall");
    int n = 0;
    for (const TablesSetting& setting : tablesSettings())
        if (setting.unbuildable.empty() && !tetragonalType(setting.number) && drawn(n++))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2")
                                         .arg(setting.number)
                                         .arg(QString::fromStdString(setting.symbol))))
                << setting.hall;
}

void TestLegibility::everySettingLegible() {
    QFETCH(int, hall);
    const TablesSetting setting = [hall] {
        for (const TablesSetting& s : tablesSettings())
            if (s.hall == hall) return s;
        return TablesSetting{};
    }();
    const auto diagram = settingDiagram(setting.number, hall);
    QVERIFY(diagram);
    const QStringList all = everyDisplayFaults(*diagram, canvas(windowSizes[1], false, {}));
    QVERIFY2(all.isEmpty(), qPrintable(summary(all)));
}

// Every tetragonal setting, both origins where the Tables give two, entered
// as its generators' lines, in ab on the square canvases of each window,
// beside the key and alone.
void TestLegibility::everyTetragonalSettingLegible_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("hall");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("alone");
    for (const TetragonalSetting& setting : tetragonalSettings())
        for (const bool alone : {false, true})
            for (int s = tetragonalLegibleFrom(setting.hall, alone); s < int(std::size(windowSizes));
                 ++s)
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2%3")
                                             .arg(QString::fromStdString(setting.name),
                                                  QLatin1String(windowSizes[s].name),
                                                  alone ? QStringLiteral(", alone") : QString())))
                    << setting.number << setting.hall << s << alone;
}

void TestLegibility::everyTetragonalSettingLegible() {
    QFETCH(int, number);
    QFETCH(int, hall);
    QFETCH(int, size);
    QFETCH(bool, alone);
    const auto diagram = linesDiagram(number, hall);
    QVERIFY(diagram);
    const QStringList all = everyDisplayFaults(*diagram, squareCanvas(windowSizes[size], alone), 1);
    QVERIFY2(all.isEmpty(), qPrintable(summary(all)));
}

// Every trigonal and hexagonal setting, both axes of the R types, entered as
// its generators, along c on the square canvases of each window, beside the
// key and alone, from the size hexagonalLegibleFrom gives.
void TestLegibility::everyHexagonalSettingLegible_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("alone");
    for (const HexagonalSetting& setting : hexagonalSettings())
        for (const bool alone : {false, true})
            for (int s = hexagonalLegibleFrom(setting.hall, alone); s < int(std::size(windowSizes));
                 ++s)
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2%3")
                                             .arg(QString::fromStdString(setting.name),
                                                  QLatin1String(windowSizes[s].name),
                                                  alone ? QStringLiteral(", alone") : QString())))
                    << setting.hall << s << alone;
}

void TestLegibility::everyHexagonalSettingLegible() {
    QFETCH(int, hall);
    QFETCH(int, size);
    QFETCH(bool, alone);
    const auto diagram = hexagonalSettingDiagram(hall);
    QVERIFY(diagram);
    const QStringList all =
        everyDisplayFaults(*diagram, hexagonalCanvas(windowSizes[size], alone), 1);
    QVERIFY2(all.isEmpty(), qPrintable(summary(all)));
}

// The start on each Wyckoff position of a dozen types, its free coordinates
// kept from the usual start, on the canvases of the smallest and the default
// window.
void TestLegibility::everyWyckoffStartLegible_data() {
    wyckoffStartRows();
}

void TestLegibility::everyWyckoffStartLegible() {
    QFETCH(int, number);
    QFETCH(int, position);
    const auto diagram = wyckoffStartDiagram(number, position);
    QVERIFY(diagram);
    QStringList all;
    for (const int size : {0, 1})
        all += everyDisplayFaults(*diagram, canvas(windowSizes[size], false, {}));
    QVERIFY2(all.isEmpty(), qPrintable(summary(all)));
}

// The key drawn on a picture taller than itself leaves the part below its own
// height white, so nothing of it is cut off where it ends; each heading has a
// white line of pixels above it, clear of the captions of the row before; and
// no label of a symbol touches its lines.
void TestLegibility::keyWhole() {
    KeyMarks marks;
    const QStringList faults = keyFaults(
        keySize, 4, [](QPainter& painter, KeyMarks* m) { drawKey(painter, m); }, marks);
    // Each symbol's labels keep the rule, as in the diagrams.
    QCOMPARE(marks.size(), std::size_t(18));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char(';'))));
}

// The rule finds each kind of fault in a small drawing made for it, and none
// in a clean one.
void TestLegibility::ruleCatches_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expected");
    QTest::newRow("clean") << "clean"
                           << "";
    QTest::newRow("labels a pixel apart") << "close"
                                          << "apart";
    QTest::newRow("a line through a label") << "line"
                                            << "runs into";
    QTest::newRow("a circle over a label") << "oval"
                                           << "oval";
    QTest::newRow("a label off the panel") << "off"
                                           << "leaves the surface";
    QTest::newRow("an arrow on a corner symbol") << "symbols"
                                                 << "meet";
    QTest::newRow("a corner symbol on a lens") << "lens"
                                               << "meets oval";
    QTest::newRow("a label on the edge") << "edge"
                                         << "touches its edge";
    QTest::newRow("a line a pixel from a label") << "near line"
                                                 << "runs into";
    QTest::newRow("a comma a pixel from a label") << "comma"
                                                  << "comma";
    QTest::newRow("a height nearer another arrow") << "nearer"
                                                   << "stands nearer";
    QTest::newRow("a height far from its arrow") << "far"
                                                 << "more than a letter";
    QTest::newRow("a height of an arrow off the panel") << "orphan"
                                                        << "not on the surface";
    QTest::newRow("the date above the frame's bottom") << "date"
                                                       << "not below the frame";
    QTest::newRow("an arrow cut by the edge") << "cut"
                                              << "cut by the edge";
    QTest::newRow("a corner symbol shrunk") << "shrunk"
                                            << "of its size";
}

void TestLegibility::ruleCatches() {
    QFETCH(QString, fault);
    QFETCH(QString, expected);
    DrawnMarks m;
    m.surface = QRectF(0, 0, 400, 300);
    m.labels.push_back(
        {QStringLiteral("1/4"), QRectF(100, 100, 16, 10), 14, {}, false, 0, false, {}});
    m.strokes.push_back({QPointF(50, 50), QPointF(50, 250), 2, 1, MarkKind::planeLine});
    if (fault == QLatin1String("close"))
        m.labels.push_back(
            {QStringLiteral("1/4"), QRectF(117, 100, 16, 10), 14, {}, false, 0, false, {}});
    if (fault == QLatin1String("line"))
        m.strokes.push_back({QPointF(90, 105), QPointF(200, 105), 2, 2, MarkKind::planeLine});
    if (fault == QLatin1String("oval"))
        m.ovals.push_back({QRectF(110, 95, 24, 24), 1, 2, MarkKind::other});
    if (fault == QLatin1String("off"))
        m.labels.push_back(
            {QStringLiteral("b"), QRectF(395, 10, 8, 10), 14, {}, false, 0, false, {}});
    if (fault == QLatin1String("symbols")) {
        m.strokes.push_back({QPointF(370, 280), QPointF(390, 280), 2, 3, MarkKind::corner});
        m.strokes.push_back({QPointF(380, 270), QPointF(380, 290), 2, 4, MarkKind::arrow});
    }
    if (fault == QLatin1String("lens")) {
        m.strokes.push_back({QPointF(380, 260), QPointF(380, 290), 2, 3, MarkKind::corner});
        m.ovals.push_back({QRectF(374, 240, 12, 24), 0, 4, MarkKind::other});
    }
    if (fault == QLatin1String("edge"))
        m.labels.push_back(
            {QStringLiteral("b"), QRectF(392, 10, 8, 10), 14, {}, false, 0, false, {}});
    if (fault == QLatin1String("near line"))
        m.strokes.push_back({QPointF(90, 112), QPointF(200, 112), 2, 2, MarkKind::planeLine});
    if (fault == QLatin1String("comma")) m.fixedInk.push_back(QRectF(117, 100, 4, 6));
    // A height label of symbol 5, its arrow left of it.
    const auto height = [&m](double ownX) {
        m.labels.front().symbol = 5;
        m.strokes.push_back({QPointF(ownX, 90), QPointF(ownX, 110), 2, 5, MarkKind::arrow});
    };
    if (fault == QLatin1String("nearer")) {
        height(95);
        m.strokes.push_back({QPointF(119, 90), QPointF(119, 110), 2, 6, MarkKind::arrow});
    }
    if (fault == QLatin1String("far")) height(70);
    if (fault == QLatin1String("orphan")) height(-20);
    if (fault == QLatin1String("date")) {
        m.strokes.push_back({QPointF(40, 270), QPointF(360, 270), 1, 0, MarkKind::frame});
        m.labels.push_back(
            {QStringLiteral("1.1.26"), QRectF(180, 250, 40, 7), 7, {}, true, 0, true, {}});
    }
    if (fault == QLatin1String("cut"))
        m.strokes.push_back({QPointF(395, 200), QPointF(405, 200), 2, 3, MarkKind::arrow});
    if (fault == QLatin1String("shrunk")) {
        m.strokes.push_back({QPointF(300, 280), QPointF(307, 280), 2, 7, MarkKind::corner});
        m.strokes.push_back({QPointF(307, 280), QPointF(307, 270), 2, 7, MarkKind::corner});
        m.strokes.push_back({QPointF(307, 270), QPointF(306, 272), 2, 7, MarkKind::corner});
    }
    const QStringList found = legibility::faults(m, fault == QLatin1String("shrunk") ? 320 : 0);
    if (expected.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char(';'))));
    else
        QVERIFY2(found.size() == 1 && found.front().contains(expected),
                 qPrintable(found.join(QLatin1Char(';'))));
}

// A label that meets a line is moved off it by the least that frees it and
// stays beside it; one that meets nothing is drawn where asked.
void TestLegibility::labelsMoveOffWhatTheyMeet() {
    const Scene scene;
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics g(painter);
    surface::show(g, scene);
    g.setFontSize(surface::canvasFont);
    g.keepLabelsApart(QSizeF(400, 300));
    g.drawLine(100, 50, 100, 250);
    const QRectF asked = g.inkRect(QStringLiteral("1/4"), 95, 150);
    g.drawText(QStringLiteral("1/4"), 95, 150);
    g.drawText(QStringLiteral(".5+"), 200, 150);
    g.placeLabels();
    const DrawnMarks& m = g.marks();
    QCOMPARE(m.labels.size(), std::size_t(2));
    QVERIFY(distance(m.labels[0].ink, m.strokes[0]) > 0);
    QVERIFY(std::hypot(m.labels[0].shift.x(), m.labels[0].shift.y()) < asked.width() + 2);
    QCOMPARE(m.labels[1].shift, QPointF(0, 0));
    painter.end();
    // Its letters were painted where it was placed, clear of the line.
    QVERIFY(surface::darkIn(image, m.labels[0].ink.toAlignedRect()) > 0);
    QCOMPARE(surface::darkIn(image, QRect(95, 140, 4, 10)), 0);
}

namespace {

// The default canvas with a diagram whose log holds these entries, every
// symbol drawn as entered.
Scene withEntries(const QStringList& entries) {
    Scene scene;
    scene.display.allsym = 0;
    scene.diagram.nc = entries.size();
    for (Integer i = 1; i <= scene.diagram.nc; ++i)
        scene.diagram.comm(i) = entries[int(i - 1)];
    return scene;
}

// One projection of the scene on its canvas.
DrawnMarks drawnEntries(const Scene& scene, Integer projection, QImage* picture = nullptr) {
    QImage image(int(scene.geometry.width), int(scene.geometry.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics g(painter);
    surface::show(g, scene);
    clearwin(g);
    display(g, projection);
    painter.end();
    surface::keep(image);
    if (picture) *picture = image;
    return g.marks();
}

} // namespace

// A 2-fold axis along b at height 0 and a 2₁ axis at height 1/4 project onto
// one line in bc: the full arrow stays on the line, the half arrow stands
// three arrow units beside it, towards the middle, with its own "1/4".
void TestLegibility::coincidingAxesSideBySide() {
    QImage image;
    const Scene scene = withEntries({QStringLiteral("r2000"), QStringLiteral("s2100")});
    const DrawnMarks m = drawnEntries(scene, 2, &image);
    const Geometry& geo = scene.geometry;
    const double o = 6, T = geo.yh(0), line = geo.xw(0), beside = line + 3 * o;
    const double tip = T - 4 * o;
    // The full arrow: shaft and both barbs.
    QVERIFY(surface::darkNear(image, line, T - 2.5 * o));
    QVERIFY(surface::darkNear(image, line - o / 2, tip + o / 2));
    QVERIFY(surface::darkNear(image, line + o / 2, tip + o / 2));
    // The half arrow beside it: shaft and the right-hand barb only.
    QVERIFY(surface::darkNear(image, beside, T - 2.5 * o));
    QVERIFY(surface::darkNear(image, beside + o / 2, tip + o / 2));
    QCOMPARE(surface::darkIn(image, QRect(int(beside - o / 2) - 1, int(tip + o / 2) - 1, 3, 3)), 0);
    // Its height label near it, and none of the two runs into the other.
    bool labelled = false;
    for (const DrawnLabel& l : m.labels)
        labelled = labelled || (l.text == QLatin1String("1/4") && l.ink.center().y() < T &&
                                std::abs(l.ink.center().x() - beside) < 4 * o);
    QVERIFY(labelled);
    QVERIFY2(legibility::faults(m).isEmpty(), qPrintable(legibility::faults(m).join(';')));
}

namespace {

// An arrow beside the frame as the drawing noted it: where its shaft
// crosses the edge's direction, which edge it stands at, and whether its
// tip has both barbs (a rotation axis) or one (a screw axis).
struct Arrow {
    double along;
    int edge; // 0 top, 1 bottom, 2 left, 3 right
    bool full;
};

std::vector<Arrow> arrowsOf(const DrawnMarks& m, const Geometry& geo) {
    const double o = 0.2 * double(std::min(geo.xbord, geo.ybord));
    std::vector<Arrow> arrows;
    for (const DrawnStroke& shaft : m.strokes) {
        const QPointF d = shaft.to - shaft.from;
        if (shaft.kind != MarkKind::arrow || std::hypot(d.x(), d.y()) < 2.5 * o ||
            !m.surface.contains(strokeBox(shaft)))
            continue;
        int barbs = 0;
        for (const DrawnStroke& s : m.strokes)
            barbs += s.symbol == shaft.symbol && s.from == shaft.from && s.to != shaft.to;
        const bool upright = d.x() == 0;
        const int edge =
            upright ? (shaft.from.y() < geo.yh(0) ? 0 : 1) : (shaft.from.x() < geo.xw(0) ? 2 : 3);
        arrows.push_back({upright ? shaft.from.x() : shaft.from.y(), edge, barbs == 2});
    }
    std::sort(arrows.begin(), arrows.end(),
              [](const Arrow& a, const Arrow& b) { return a.along < b.along; });
    return arrows;
}

} // namespace

// Where a rotation axis and a screw axis project onto one line, the full and
// the half arrow stand side by side in the same order at every copy along an
// edge, and each height label stands by its own arrow (the rule).
void TestLegibility::fullAndHalfArrowsKeepOneOrder_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("projection");
    QTest::newRow("Fmm2 bc") << 42 << 2;
    QTest::newRow("Fmm2 ca") << 42 << 3;
    QTest::newRow("Cmce bc") << 64 << 2;
    QTest::newRow("Fmmm ab") << 69 << 1;
}

void TestLegibility::fullAndHalfArrowsKeepOneOrder() {
    QFETCH(int, number);
    QFETCH(int, projection);
    const auto diagram = tablesDiagram(number);
    QVERIFY(diagram);
    const Geometry geo = canvas(windowSizes[1], false, {});
    const Drawn d = onCanvas({*diagram, displayOf(true, false), {}}, geo, projection, true);
    surface::keep(d.picture);
    const std::vector<Arrow> arrows = arrowsOf(d.marks, geo);
    const double o = 0.2 * double(std::min(geo.xbord, geo.ybord));
    int pairs = 0;
    for (int edge = 0; edge < 4; ++edge) {
        std::vector<Arrow> along;
        for (const Arrow& a : arrows)
            if (a.edge == edge) along.push_back(a);
        std::optional<bool> fullFirst;
        for (std::size_t i = 1; i < along.size(); ++i) {
            if (along[i].along - along[i - 1].along > 3.5 * o || along[i].full == along[i - 1].full)
                continue;
            ++pairs;
            if (!fullFirst) fullFirst = along[i - 1].full;
            QVERIFY2(along[i - 1].full == *fullFirst,
                     qPrintable(QStringLiteral("edge %1: the order turns at %2")
                                    .arg(edge)
                                    .arg(along[i].along)));
        }
    }
    QVERIFY(pairs >= 2);
    const QStringList found = legibility::faults(d.marks, cellWidth(geo));
    QVERIFY2(found.isEmpty(), qPrintable(summary(found)));
}

// A mirror normal to c at 0 and a glide normal to c at 1/4, seen in ab: two
// corner symbols side by side below the frame's last quarter or beyond its
// bottom-right corner, apart, each on the surface, and the glide's height
// label beside the glide rather than the mirror.
void TestLegibility::cornerSymbolsInARow() {
    const Scene scene = withEntries({QStringLiteral("m30"), QStringLiteral("g311")});
    const DrawnMarks m = drawnEntries(scene, 1);
    std::map<int, QRectF> corners;
    std::map<int, int> strokes;
    for (const DrawnStroke& s : m.strokes)
        if (s.kind == MarkKind::corner) {
            corners[s.symbol] |= strokeBox(s);
            ++strokes[s.symbol];
        }
    QCOMPARE(corners.size(), std::size_t(2));
    // The mirror is a bare corner of two lines; the glide has an arrowhead.
    const bool mirrorFirst = strokes.begin()->second == 2;
    const QRectF mirror = mirrorFirst ? corners.begin()->second : corners.rbegin()->second;
    const QRectF glide = mirrorFirst ? corners.rbegin()->second : corners.begin()->second;
    QVERIFY(!mirror.intersects(glide));
    QVERIFY(std::abs(mirror.bottom() - glide.bottom()) < 3);
    const QRectF beyond(QPointF(scene.geometry.xw(0.75f), scene.geometry.yh(1)), QPointF(400, 300));
    QVERIFY(beyond.contains(mirror) && beyond.contains(glide));
    std::vector<QRectF> heights;
    for (const DrawnLabel& l : m.labels)
        if (l.text == QStringLiteral("1/4") && beyond.contains(l.ink)) heights.push_back(l.ink);
    QCOMPARE(heights.size(), std::size_t(1));
    QVERIFY(distance(heights[0], glide) < distance(heights[0], mirror));
    QVERIFY2(legibility::faults(m).isEmpty(), qPrintable(legibility::faults(m).join(';')));
}

// One corner symbol with nothing beside it is drawn where it always is.
void TestLegibility::cornerSymbolAloneStaysPut() {
    const Scene scene = withEntries({QStringLiteral("g311")});
    const DrawnMarks m = drawnEntries(scene, 1);
    const Geometry& geo = scene.geometry;
    const QPointF from(geo.xw(1.045f), geo.yh(1.075f)), to(geo.xw(1.105f), geo.yh(1.075f));
    bool found = false;
    for (const DrawnStroke& s : m.strokes)
        found = found || (s.kind == MarkKind::corner && s.from == from && s.to == to);
    QVERIFY(found);
}

// In every tetragonal type, entered as its generators' lines, the corner
// symbols of the planes parallel to the drawing keep clear of the arrows of
// the axes in it, those along the diagonals included: no line of one meets a
// line of the other, and no arrow runs into a corner symbol's height; on
// every canvas the tests draw, with every element and the positions on and
// off.
void TestLegibility::tetragonalCornersClearOfArrows_data() {
    QTest::addColumn<int>("number");
    for (int number = 75; number <= 142; ++number)
        if (drawn(number)) QTest::newRow(qPrintable(QStringLiteral("No. %1").arg(number))) << number;
}

void TestLegibility::tetragonalCornersClearOfArrows() {
    QFETCH(int, number);
    const auto group = closure(tablesOperations(number));
    QVERIFY(group);
    const auto diagram = enteredDiagram(number, generatorEntries(*group));
    QVERIFY(diagram);
    QStringList found;
    for (const WindowSize& window : windowSizes)
        for (const bool alone : {false, true})
            for (const bool positions : {false, true}) {
                const Drawn d = onCanvas({*diagram, displayOf(true, positions), {}},
                                         squareCanvas(window, alone), 1, false);
                const DrawnMarks& m = d.marks;
                std::set<int> corners;
                std::vector<const DrawnStroke*> arrows;
                for (const DrawnStroke& s : m.strokes) {
                    if (s.kind == MarkKind::corner) corners.insert(s.symbol);
                    if (s.kind == MarkKind::arrow && strokeBox(s).intersects(m.surface))
                        arrows.push_back(&s);
                }
                const QString at = QStringLiteral("%1%2: ").arg(
                    QLatin1String(window.name), alone ? QStringLiteral(", alone") : QString());
                for (const DrawnStroke* a : arrows) {
                    for (const DrawnStroke& c : m.strokes)
                        if (c.kind == MarkKind::corner && legibility::segmentsApart(*a, c) < 0)
                            found << at + QStringLiteral("arrow %1 meets corner symbol %2 at %3")
                                              .arg(a->symbol)
                                              .arg(c.symbol)
                                              .arg(legibility::where(c));
                    for (const DrawnLabel& l : m.labels)
                        if (corners.count(l.symbol) &&
                            distance(l.ink, *a) < inkSpacing(l.fontSize) - 0.01)
                            found << at + QStringLiteral("arrow %1 runs into \"%2\" %3")
                                              .arg(a->symbol)
                                              .arg(l.text, legibility::where(l.ink));
                }
            }
    QVERIFY2(found.isEmpty(), qPrintable(summary(found)));
}

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
