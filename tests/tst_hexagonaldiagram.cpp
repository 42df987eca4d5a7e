// Trigonal and hexagonal diagrams drawn whole, in the projection along c on
// the 120° cell: the frame, the symbols of every element where the Tables
// put them, the general position, and the legibility rule for every
// setting. Set QUARZEL_HEXAGONAL_PICTURES to a folder to keep a few
// diagrams there as pictures to look at.
#include "diagramcases.h"
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/spacegrouptype.h"
#include "render/display.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/axissymbols.h"
#include "render/generalmarks.h"
#include "render/inversion.h"
#include "render/sixfoldsymbols.h"
#include "render/squarekey.h"
#include "render/threefoldsymbols.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <map>
#include <numeric>

#include <spglib.h>

using namespace Module1;
using namespace diagramcases;

namespace {

int typeOf(int hall) {
    return spg_get_spacegroup_type(hall).number;
}

// The library's first setting of a type, or its setting on `choice` ("H"
// or "R") axes.
int hallOf(int number, const char* choice = nullptr) {
    for (int hall = 1; hall <= 530; ++hall) {
        const SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
        if (t.number == number && (!choice || std::string(t.choice) == choice)) return hall;
    }
    return 0;
}

// A setting entered as its generators, held on hexagonal axes.
std::optional<Diagram> hexagonalDiagram(int hall, std::array<Single, 3> start = usualStart) {
    const int number = typeOf(hall);
    return Diagram::make(systemOfType(number), start,
                         generatorEntries(diagramSettingOperations(hall)));
}

// The square canvas a diagram along c gets in a window, beside the key or
// alone, in the margins the 120° cell is drawn with.
Geometry hexagonalCanvas(const WindowSize& window, bool alone) {
    Geometry geo = canvas(window, alone, Preferences{});
    geo.width = geo.height = squareDiagramSide(window.width, window.height, !alone);
    geo.xbord = geo.ybord = margin(geo.width);
    return drawnGeometry(geo, CrystalSystem::hexagonal);
}

Drawn drawnOf(const Diagram& diagram, bool all, bool positions,
              const Geometry& geo = hexagonalCanvas(windowSizes[1], true)) {
    return onCanvas({diagram, displayOf(all, positions), {}}, geo, 1, true);
}

// Off every special place of every type and away from the cell's edges.
constexpr std::array<Single, 3> generalStart{0.13f, 0.27f, 0.29f};

const Geometry defaultCanvas = hexagonalCanvas(windowSizes[1], true);

// The cell fractions (along b, along a) of a pixel, undoing the lean.
QPointF fractionsOf(const Geometry& geo, QPointF pixel) {
    const double edge = double(geo.point(1, 0).x() - geo.point(0, 0).x());
    const double v = (pixel.y() - geo.point(0, 0).y()) / (geo.point(0, 1).y() - geo.point(0, 0).y());
    const double h = (pixel.x() - geo.point(0, 0).x()) / edge + 0.5 * v;
    return {h, v};
}

bool inked(QRgb c) {
    return qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200;
}

// How much of a symbol drawn alone on a white surface of the same geometry
// is found in the diagram's picture about the same point: 1 when all of it.
template <class Draw>
double found(const QImage& picture, const Geometry& geo, Draw&& draw) {
    QImage alone(picture.size(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        Graphics g(painter);
        g.setGeometry(geo);
        g.setPenSize(geo.lineUnit());
        draw(g);
    }
    int ink = 0, there = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (inked(alone.pixel(x, y))) {
                ++ink;
                if (inked(picture.pixel(x, y))) ++there;
            }
    return ink ? double(there) / ink : 0;
}

// A symbol normal to the drawing at cell fractions (along b, along a).
struct AlongC {
    QPointF at;
    int fold;
    int kind;
};

void drawAlongC(Graphics& g, const AlongC& s) {
    const QPointF p = g.geometry().point(Single(s.at.x()), Single(s.at.y()));
    if (s.fold == 3)
        threeFold(g, p, ThreeFold(s.kind));
    else if (s.fold == 6)
        sixFold(g, p, SixFold(s.kind));
    else {
        // A lens: kind 1 a 2_1's, 2 a 2-fold axis's with a centre on it.
        lens(g, p.x(), p.y(), lensUnit(g.geometry()), s.kind == 1);
        if (s.kind == 2) labelledCentre(g, p.x(), p.y(), {});
    }
}

// The symbol at each lattice copy of a point in the cell, edges included.
QList<AlongC> copies(int fold, int kind, QList<QPointF> points) {
    QList<AlongC> all;
    for (const QPointF p : points)
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) {
                const QPointF q = p + QPointF(i, j);
                if (q.x() > -0.01 && q.x() < 1.01 && q.y() > -0.01 && q.y() < 1.01)
                    all << AlongC{q, fold, kind};
            }
    return all;
}

} // namespace

Q_DECLARE_METATYPE(AlongC)
Q_DECLARE_METATYPE(QList<AlongC>)

class TestHexagonalDiagram : public QObject {
    Q_OBJECT

  private slots:
    void settingsAreTheSystems();
    void frameIsTheRhombus();
    void rhombusFitsEverySurface_data();
    void rhombusFitsEverySurface();
    void symbolsWhereTheTablesPutThem_data();
    void symbolsWhereTheTablesPutThem();
    void polygonsHaveOneSize_data();
    void polygonsHaveOneSize();
    void screwsTurnTheirWay_data();
    void screwsTurnTheirWay();
    void polygonsHoldWhatTheyCover();
    void enteredElementsMakeTheirAxis_data();
    void enteredElementsMakeTheirAxis();
    void centresOfMinusThreeHaveHeights();
    void planeNormalToCByTheOrigin_data();
    void planeNormalToCByTheOrigin();
    void arrowsAlongTheSixDirections();
    void orderOfCirclesPerCell_data();
    void orderOfCirclesPerCell();
    void heightsInThirdsAndSixths_data();
    void heightsInThirdsAndSixths();
    void keepPictures();
};

// The library's numbers from firstHexagonalHall to lastHexagonalHall are
// exactly the settings of types 143 to 194.
void TestHexagonalDiagram::settingsAreTheSystems() {
    QCOMPARE(typeOf(firstHexagonalHall - 1), 142);
    QCOMPARE(typeOf(firstHexagonalHall), 143);
    QCOMPARE(typeOf(lastHexagonalHall), 194);
    QCOMPARE(typeOf(lastHexagonalHall + 1), 195);
}

// The frame is the rhombus with the origin at the top left, b along the top
// edge to the right and a at 120° from it down to the left, inside the
// margins; nothing of its blue lies off its four edges.
void TestHexagonalDiagram::frameIsTheRhombus() {
    const auto diagram = hexagonalDiagram(hallOf(168));
    QVERIFY(diagram);
    const Geometry& geo = defaultCanvas;
    const Drawing drawing{*diagram, {.sym = 0, .eqpos = 0, .allsym = 0}, {}};
    const Drawn d = onCanvas(drawing, geo, 1, true);
    const QPointF o = geo.point(0, 0), b = geo.point(1, 0), a = geo.point(0, 1),
                  ab = geo.point(1, 1);
    const QLineF top(o, b), left(o, a);
    QCOMPARE(top.dy(), 0.0);
    QVERIFY(top.dx() > 0);
    QVERIFY(qAbs(top.angleTo(left) - 240) < 0.5); // 120° clockwise on the page
    QVERIFY(qAbs(left.length() - top.length()) < 1.5);
    QVERIFY(a.x() >= geo.xbord - 0.5 && b.x() <= geo.width - geo.xbord + 0.5);
    QVERIFY(o.y() >= geo.ybord - 0.5 && a.y() <= geo.height - geo.ybord + 0.5);
    // The frame's strokes are its four edges.
    QList<QLineF> edges;
    for (const DrawnStroke& s : d.marks.strokes)
        if (s.kind == MarkKind::frame) edges << QLineF(s.from, s.to);
    const auto sameEdge = [](QLineF x, QLineF y) {
        return (QLineF(x.p1(), y.p1()).length() < 0.5 && QLineF(x.p2(), y.p2()).length() < 0.5) ||
               (QLineF(x.p1(), y.p2()).length() < 0.5 && QLineF(x.p2(), y.p1()).length() < 0.5);
    };
    QCOMPARE(edges.size(), 4);
    for (const QLineF& edge : {top, left, QLineF(a, ab), QLineF(ab, b)})
        QVERIFY(std::any_of(edges.begin(), edges.end(), [&](QLineF e) { return sameEdge(e, edge); }));
    const auto nearEdge = [&](QPointF p) {
        for (const QLineF& e : edges) {
            const QPointF way = (e.p2() - e.p1()) / e.length();
            const QPointF dp = p - e.p1();
            const double along = QPointF::dotProduct(dp, way);
            const double off = std::abs(dp.x() * way.y() - dp.y() * way.x());
            if (along > -2 && along < e.length() + 2 && off < 2) return true;
        }
        return false;
    };
    int blue = 0;
    for (int y = 0; y < d.picture.height(); ++y)
        for (int x = 0; x < d.picture.width(); ++x) {
            const QRgb c = d.picture.pixel(x, y);
            if (qBlue(c) > 200 && qRed(c) < 100 && qGreen(c) < 100) {
                ++blue;
                QVERIFY2(nearEdge(QPointF(x + 0.5, y + 0.5)),
                         qPrintable(QStringLiteral("frame ink at %1, %2").arg(x).arg(y)));
            }
        }
    QVERIFY(blue > 3 * int(top.length()));
    // The corners are labelled o, b and a.
    QStringList labels;
    for (const DrawnLabel& l : d.marks.labels)
        labels << l.text;
    for (const char* name : {"o", "a", "b"})
        QVERIFY(labels.contains(QLatin1String(name)));
}

// On a surface of any shape the rhombus keeps its angle and its equal
// edges, centred, with at least the margins a square canvas gives it.
void TestHexagonalDiagram::rhombusFitsEverySurface_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("square") << 600 << 600;
    QTest::newRow("saved picture") << 1200 << 900;
    QTest::newRow("wide and low") << 800 << 300;
    QTest::newRow("narrow and tall") << 300 << 800;
}

void TestHexagonalDiagram::rhombusFitsEverySurface() {
    QFETCH(int, width);
    QFETCH(int, height);
    Geometry surface;
    surface.width = width;
    surface.height = height;
    const Geometry geo = drawnGeometry(surface, CrystalSystem::trigonal);
    const QPointF o = geo.point(0, 0), b = geo.point(1, 0), a = geo.point(0, 1),
                  ab = geo.point(1, 1);
    QVERIFY(qAbs(QLineF(o, b).length() - QLineF(o, a).length()) < 1.5);
    QVERIFY(qAbs(QLineF(o, b).angleTo(QLineF(o, a)) - 240) < 0.5);
    const double least = 0.165 * std::min(width, height) - 1;
    QVERIFY(a.x() >= least && b.x() <= width - least);
    QVERIFY(o.y() >= least && ab.y() <= height - least);
    QVERIFY(qAbs((a.x() + b.x()) / 2 - width / 2.0) < 1);
    QVERIFY(qAbs((o.y() + ab.y()) / 2 - height / 2.0) < 1);
}

// Every element's symbol stands at each copy of its point in the cell,
// upright, and no other is drawn at the points where another must stand.
void TestHexagonalDiagram::symbolsWhereTheTablesPutThem_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<QList<AlongC>>("present");
    QTest::addColumn<QList<AlongC>>("absent");
    const QList<QPointF> corner{{0, 0}}, thirds{{1.0 / 3, 2.0 / 3}, {2.0 / 3, 1.0 / 3}},
        middles{{0.5, 0}, {0, 0.5}, {0.5, 0.5}};
    const int lens = 7;
    QTest::newRow("P6/mmm") << hallOf(191)
                            << copies(6, int(SixFold::rotationCentred), corner) +
                                   copies(6, int(SixFold::rotoinversion), thirds) +
                                   copies(lens, 2, middles)
                            << copies(6, int(SixFold::rotation), thirds) + copies(3, 0, middles);
    QTest::newRow("P6_3mc") << hallOf(186)
                            << copies(6, int(SixFold::screw63), corner) +
                                   copies(3, int(ThreeFold::rotation), thirds)
                            << copies(6, int(SixFold::rotation), thirds) +
                                   copies(6, int(SixFold::screw63), thirds);
    QTest::newRow("P-6m2") << hallOf(187)
                           << copies(6, int(SixFold::rotoinversion), corner + thirds)
                           << copies(3, int(ThreeFold::rotation), middles);
    QTest::newRow("R-3m") << hallOf(166, "H")
                          << copies(3, int(ThreeFold::rotoinversion), corner + thirds)
                          << copies(6, int(SixFold::rotation), corner + thirds);
    QTest::newRow("P6_3/m") << hallOf(176)
                            << copies(6, int(SixFold::screw63Centred), corner) +
                                   copies(6, int(SixFold::rotoinversion), thirds)
                            << copies(6, int(SixFold::screw63), corner);
    QTest::newRow("P-3") << hallOf(147)
                         << copies(3, int(ThreeFold::rotoinversion), corner) +
                                copies(3, int(ThreeFold::rotation), thirds)
                         << copies(6, int(SixFold::rotation), corner + thirds);
}

void TestHexagonalDiagram::symbolsWhereTheTablesPutThem() {
    QFETCH(int, hall);
    QFETCH(QList<AlongC>, present);
    QFETCH(QList<AlongC>, absent);
    const auto diagram = hexagonalDiagram(hall, generalStart);
    QVERIFY(diagram);
    const Drawn d = drawnOf(*diagram, true, false);
    for (const AlongC& s : present) {
        const double share = found(d.picture, defaultCanvas, [&](Graphics& g) { drawAlongC(g, s); });
        QVERIFY2(share > 0.97, qPrintable(QStringLiteral("%1-fold kind %2 at %3, %4: %5")
                                              .arg(s.fold).arg(s.kind).arg(s.at.x())
                                              .arg(s.at.y()).arg(share)));
    }
    for (const AlongC& s : absent) {
        const double share = found(d.picture, defaultCanvas, [&](Graphics& g) { drawAlongC(g, s); });
        QVERIFY2(share < 0.95, qPrintable(QStringLiteral("%1-fold kind %2 at %3, %4: %5")
                                              .arg(s.fold).arg(s.kind).arg(s.at.x())
                                              .arg(s.at.y()).arg(share)));
    }
}

// Every 3-fold and 6-fold symbol is drawn at the one size of its polygon,
// entered or implied, a screw's or a -3's, wherever it stands: R-3m's
// implied 3_1 and 3_2 as large as its -3.
void TestHexagonalDiagram::polygonsHaveOneSize_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<int>("window");
    const std::pair<const char*, int> types[] = {
        {"R-3m", hallOf(166, "H")}, {"R-3m R", hallOf(166, "R")}, {"R3", hallOf(146, "H")},
        {"R3c", hallOf(161, "H")},  {"P3_121", hallOf(152)},      {"P-3", hallOf(147)},
        {"P6_122", hallOf(178)},    {"P6/mmm", hallOf(191)},      {"P6_3/mmc", hallOf(194)}};
    for (const auto& [name, hall] : types)
        for (int window = 0; window < 3; ++window)
            QTest::addRow("%s %s", name, windowSizes[window].name) << hall << window;
}

void TestHexagonalDiagram::polygonsHaveOneSize() {
    QFETCH(int, hall);
    QFETCH(int, window);
    const auto diagram = hexagonalDiagram(hall);
    QVERIFY(diagram);
    const Geometry geo = hexagonalCanvas(windowSizes[window], true);
    const Drawn d = drawnOf(*diagram, true, true, geo);
    std::vector<GeneralOperation> ops;
    for (const GroupOperation& op : diagramSettingOperations(hall))
        ops.push_back({op, true});
    const double r3 = threeFoldRadius(geo), r6 = sixFoldRadius(geo);
    // Each polygon is noted as one stroke across its box.
    const QSizeF triangle(std::sqrt(3.0) * r3, 1.5 * r3), hexagon(2 * r6, std::sqrt(3.0) * r6);
    int seen = 0;
    for (const GeneralMark& m : generalMarks(ops, 1)) {
        if (m.kind != GeneralMark::Kind::triangle && m.kind != GeneralMark::Kind::hexagon) continue;
        const QPointF at = geo.point(Single(m.at.x1()), Single(m.at.y1()));
        const QSizeF size = m.kind == GeneralMark::Kind::triangle ? triangle : hexagon;
        const QPointF middle = m.kind == GeneralMark::Kind::triangle
                                   ? at - QPointF(0, 0.25 * r3) // its box's middle
                                   : at;
        const auto noted =
            std::find_if(d.marks.strokes.begin(), d.marks.strokes.end(), [&](const DrawnStroke& s) {
                return QLineF((s.from + s.to) / 2, middle).length() < 1 && s.from.y() == s.to.y() &&
                       s.width > 3 * geo.lineUnit();
            });
        const QString where =
            QStringLiteral("%1 at %2, %3").arg(int(m.kind)).arg(m.at.x1()).arg(m.at.y1());
        QVERIFY2(noted != d.marks.strokes.end(), qPrintable(where));
        QVERIFY2(std::abs(QLineF(noted->from, noted->to).length() - size.width()) < 1 &&
                     std::abs(noted->width - size.height()) < 1,
                 qPrintable(where + QStringLiteral(": %1 by %2")
                                        .arg(QLineF(noted->from, noted->to).length())
                                        .arg(noted->width)));
        ++seen;
    }
    QVERIFY(seen > 0);
}

// A screw's tails turn the way of its own symbol, not of its mirror image.
void TestHexagonalDiagram::screwsTurnTheirWay_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<AlongC>("screw");
    QTest::addColumn<AlongC>("mirrored");
    const QPointF t(1.0 / 3, 2.0 / 3);
    QTest::newRow("P3_121") << hallOf(152) << AlongC{t, 3, int(ThreeFold::screw31)}
                            << AlongC{t, 3, int(ThreeFold::screw32)};
    QTest::newRow("P3_221") << hallOf(154) << AlongC{t, 3, int(ThreeFold::screw32)}
                            << AlongC{t, 3, int(ThreeFold::screw31)};
    QTest::newRow("P6_1") << hallOf(169) << AlongC{{0, 0}, 6, int(SixFold::screw61)}
                          << AlongC{{0, 0}, 6, int(SixFold::screw65)};
    QTest::newRow("P6_4") << hallOf(172) << AlongC{{0, 0}, 6, int(SixFold::screw64)}
                          << AlongC{{0, 0}, 6, int(SixFold::screw62)};
}

void TestHexagonalDiagram::screwsTurnTheirWay() {
    QFETCH(int, hall);
    QFETCH(AlongC, screw);
    QFETCH(AlongC, mirrored);
    const auto diagram = hexagonalDiagram(hall, generalStart);
    QVERIFY(diagram);
    const Drawn d = drawnOf(*diagram, true, false);
    QVERIFY(found(d.picture, defaultCanvas, [&](Graphics& g) { drawAlongC(g, screw); }) > 0.97);
    QVERIFY(found(d.picture, defaultCanvas, [&](Graphics& g) { drawAlongC(g, mirrored); }) < 0.95);
}

// One symbol stands at each point along c: a hexagon for the 3-fold and
// 2-fold axes it holds, a -3 for its 3 and its centre; a lens only where no
// polygon stands.
void TestHexagonalDiagram::polygonsHoldWhatTheyCover() {
    const auto group = diagramSettingOperations(hallOf(191));
    std::vector<GeneralOperation> ops;
    for (const GroupOperation& op : group)
        ops.push_back({op, true});
    const std::vector<GeneralMark> marks = generalMarks(ops, 1);
    std::map<std::pair<double, double>, int> alongC;
    for (const GeneralMark& m : marks)
        if (m.kind == GeneralMark::Kind::hexagon || m.kind == GeneralMark::Kind::triangle ||
            m.kind == GeneralMark::Kind::lens ||
            (m.kind == GeneralMark::Kind::centre && m.at.p1() == QPointF(0, 0)))
            ++alongC[{m.at.x1(), m.at.y1()}];
    QCOMPARE(alongC[std::pair(0.0, 0.0)], 1);
    QCOMPARE(alongC[std::pair(1.0 / 3, 2.0 / 3)], 1);
    QCOMPARE(alongC[std::pair(0.5, 0.0)], 1);
    const auto r = diagramSettingOperations(hallOf(166, "H"));
    ops.clear();
    for (const GroupOperation& op : r)
        ops.push_back({op, true});
    for (const GeneralMark& m : generalMarks(ops, 1))
        if (m.at.p1() == QPointF(0, 0) && m.at.length() == 0)
            QVERIFY(m.kind == GeneralMark::Kind::triangle);
}

// Where entered elements along c meet, what they make together is drawn, in
// the entered ink, as the Tables' symbol of that axis, with only the entered
// elements shown: P6/mmm's 2 along c, -1 and -6 at the origin make 6/m, not
// an open hexagon holding a centre's circle.
void TestHexagonalDiagram::enteredElementsMakeTheirAxis_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<AlongC>("made");
    const QPointF o(0, 0);
    QTest::newRow("P6/mmm: 2, -1 and -6 make 6/m")
        << hallOf(191) << AlongC{o, 6, int(SixFold::rotationCentred)};
    QTest::newRow("P6/m: 2, -1 and -6 make 6/m")
        << hallOf(175) << AlongC{o, 6, int(SixFold::rotationCentred)};
    QTest::newRow("P6_3/mmc: 2_1, -1 and -6 make 6_3/m")
        << hallOf(194) << AlongC{o, 6, int(SixFold::screw63Centred)};
    QTest::newRow("P6_4: 2 and 3_2 make 6_4") << hallOf(172) << AlongC{o, 6, int(SixFold::screw64)};
    QTest::newRow("P-3c1: 3 and -1 make -3")
        << hallOf(165) << AlongC{o, 3, int(ThreeFold::rotoinversion)};
}

void TestHexagonalDiagram::enteredElementsMakeTheirAxis() {
    QFETCH(int, hall);
    QFETCH(AlongC, made);
    const auto diagram = hexagonalDiagram(hall, generalStart);
    QVERIFY(diagram);
    const Drawn d = drawnOf(*diagram, false, false);
    for (const AlongC& s : copies(made.fold, made.kind, {made.at})) {
        QVERIFY2(found(d.picture, defaultCanvas, [&](Graphics& g) { drawAlongC(g, s); }) > 0.97,
                 qPrintable(QStringLiteral("at %1, %2").arg(s.at.x()).arg(s.at.y())));
        // Filled in the entered ink, beside the middle a centre's circle takes.
        const double r =
            made.fold == 6 ? sixFoldRadius(defaultCanvas) : threeFoldRadius(defaultCanvas) / 2;
        const QPointF p = defaultCanvas.point(Single(s.at.x()), Single(s.at.y()));
        const QRgb c = d.picture.pixel((p + QPointF(0, 0.75 * r)).toPoint());
        QVERIFY2(qGray(c) < 60, qPrintable(QStringLiteral("grey %1").arg(qGray(c))));
    }
}

// R-3m's -3 axes at the R points carry their centres' heights: 1/3 at
// (2/3, 1/3), whose centre lies at z = 1/3, and 1/6 at (1/3, 2/3), whose
// centres lie at 2/3 and 1/6.
void TestHexagonalDiagram::centresOfMinusThreeHaveHeights() {
    const auto group = diagramSettingOperations(hallOf(166, "H"));
    std::vector<GeneralOperation> ops;
    for (const GroupOperation& op : group)
        ops.push_back({op, false});
    std::map<std::pair<double, double>, QString> heights;
    for (const GeneralMark& m : generalMarks(ops, 1))
        if (m.kind == GeneralMark::Kind::triangle &&
            ThreeFold(m.style) == ThreeFold::rotoinversion)
            heights[{m.at.x1(), m.at.y1()}] = m.height;
    QCOMPARE(heights[std::pair(0.0, 0.0)], QString());
    // Keyed along b, then along a.
    QCOMPARE(heights[std::pair(2.0 / 3, 1.0 / 3)], QStringLiteral("1/6"));
    QCOMPARE(heights[std::pair(1.0 / 3, 2.0 / 3)], QStringLiteral("1/3"));
}

// The symbol of a plane normal to c stands by the origin, up and to the
// left of it outside the cell, turned with its legs towards the origin, its
// height on its left, and clear of the arrows there, on every canvas.
void TestHexagonalDiagram::planeNormalToCByTheOrigin_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("alone");
    QTest::addColumn<QString>("height");
    const std::tuple<const char*, int, QString> types[] = {{"P6/mmm", 191, QString()},
                                                           {"P6_3/m", 176, QStringLiteral("1/4")},
                                                           {"P-6", 174, QString()},
                                                           {"P-6c2", 188, QStringLiteral("1/4")}};
    for (const auto& [name, number, height] : types)
        for (int window = 0; window < 3; ++window)
            for (const bool alone : {false, true})
                QTest::addRow("%s %s %s", name, windowSizes[window].name,
                              alone ? "alone" : "beside the key")
                    << hallOf(number) << window << alone << height;
}

void TestHexagonalDiagram::planeNormalToCByTheOrigin() {
    QFETCH(int, hall);
    QFETCH(int, window);
    QFETCH(bool, alone);
    QFETCH(QString, height);
    const auto diagram = hexagonalDiagram(hall);
    QVERIFY(diagram);
    const Geometry geo = hexagonalCanvas(windowSizes[window], alone);
    const Drawn d = drawnOf(*diagram, true, true, geo);
    const QPointF o = geo.point(0, 0);
    const double edge = geo.point(1, 0).x() - o.x();
    QList<QLineF> corner, arrows;
    int symbol = 0;
    for (const DrawnStroke& s : d.marks.strokes) {
        if (s.kind == MarkKind::corner) corner << QLineF(s.from, s.to), symbol = s.symbol;
        if (s.kind == MarkKind::arrow) arrows << QLineF(s.from, s.to);
    }
    QCOMPARE(corner.size(), 2); // a mirror's two legs
    QRectF box;
    for (const QLineF& l : corner)
        box = box.united(QRectF(l.p1(), l.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5));
    QVERIFY2(box.right() < o.x() + 1 && box.bottom() < o.y(),
             qPrintable(QStringLiteral("corner at %1, %2 - %3, %4, origin %5, %6")
                            .arg(box.left())
                            .arg(box.top())
                            .arg(box.right())
                            .arg(box.bottom())
                            .arg(o.x())
                            .arg(o.y())));
    QVERIFY(QLineF(box.bottomRight(), o).length() < edge / 2);
    // The legs run right and down from the bend, the symbol's top left.
    for (const QLineF& l : corner)
        QVERIFY(QLineF(l.p1(), box.topLeft()).length() < 1.5 ||
                QLineF(l.p2(), box.topLeft()).length() < 1.5);
    for (const QLineF& l : corner)
        for (const QLineF& a : arrows)
            QVERIFY(QLineF(l.pointAt(0.5), a.pointAt(0.5)).length() > 0 &&
                    l.intersects(a, nullptr) != QLineF::BoundedIntersection);
    const auto label = std::find_if(d.marks.labels.begin(), d.marks.labels.end(),
                                    [&](const DrawnLabel& l) { return l.symbol == symbol; });
    if (height.isEmpty()) {
        QVERIFY(label == d.marks.labels.end());
        return;
    }
    QVERIFY(label != d.marks.labels.end());
    QCOMPARE(label->text, height);
    QVERIFY(label->ink.right() < box.left());
    QVERIFY(std::abs(label->ink.center().y() - box.top()) < label->ink.height());
}

// P622's 2-fold axes lie along all six directions, each with arrows beyond
// the frame along its own line; P6_122's stand at their heights, 0 along
// [100], 1/3 along [010], 1/4 along [120] and 1/12 along [210], and
// P3_121's as the Tables' lines for them say.
void TestHexagonalDiagram::arrowsAlongTheSixDirections() {
    const auto ways = [](int hall) {
        std::vector<GeneralOperation> ops;
        for (const GroupOperation& op : diagramSettingOperations(hall))
            ops.push_back({op, false});
        std::map<std::pair<int, int>, QStringList> found;
        for (const GeneralMark& m : generalMarks(ops, 1)) {
            if (m.kind != GeneralMark::Kind::arrow) continue;
            // Along b and along a, in 96ths of the edges.
            int h = int(std::lround(m.at.dx() * 96)), v = int(std::lround(m.at.dy() * 96));
            const int g = std::gcd(h, v);
            h /= g, v /= g;
            if (h < 0 || (h == 0 && v < 0)) h = -h, v = -v;
            found[{h, v}] << m.height;
        }
        return found;
    };
    const auto p622 = ways(hallOf(177));
    for (const std::pair<int, int>& way : {std::pair(1, 0), {0, 1}, {1, 1}, {1, -1}, {2, 1}, {1, 2}})
        QVERIFY2(p622.count(way), qPrintable(QStringLiteral("[%1 %2]").arg(way.second).arg(way.first)));
    const auto p6122 = ways(hallOf(178));
    QVERIFY(p6122.at({0, 1}).contains(QString())); // 2 x,0,0
    QVERIFY(p6122.at({1, 0}).contains(QStringLiteral("1/3")));
    QVERIFY(p6122.at({2, 1}).contains(QStringLiteral("1/4")));  // along [120]
    QVERIFY(p6122.at({1, 2}).contains(QStringLiteral("1/12"))); // along [210]
    // P3_121's: 2 x,x,0, 2 x,0,1/3 and 2 0,y,2/3, which repeats at 1/6.
    const auto p3121 = ways(hallOf(152));
    QCOMPARE(p3121.at({1, 1}), QStringList(3, QString()));
    QVERIFY(p3121.at({0, 1}).contains(QStringLiteral("1/3")));
    QVERIFY(p3121.at({1, 0}).contains(QStringLiteral("1/6")));
    // On the picture, ink beyond the frame along [210], the drawing's vertical.
    const auto diagram = hexagonalDiagram(hallOf(177), generalStart);
    QVERIFY(diagram);
    const Drawn d = drawnOf(*diagram, true, false);
    const Geometry& geo = defaultCanvas;
    const double o = arrowUnit(geo);
    bool ink = false;
    for (double s = 1.5; s <= 3.5; s += 0.25) {
        const QPointF p = geo.point(0.5, 1) + QPointF(0, s * o);
        ink = ink || inked(d.picture.pixel(p.toPoint()));
    }
    QVERIFY(ink);
}

// Each setting's general position shows the group's order of circles in
// the cell (the copies on its far edges aside).
void TestHexagonalDiagram::orderOfCirclesPerCell_data() {
    QTest::addColumn<int>("hall");
    for (const HexagonalSetting& setting : hexagonalSettings())
        QTest::newRow(setting.name.c_str()) << setting.hall;
}

void TestHexagonalDiagram::orderOfCirclesPerCell() {
    QFETCH(int, hall);
    const auto diagram = hexagonalDiagram(hall, generalStart);
    QVERIFY(diagram);
    const auto group = closure(diagramSettingOperations(hall));
    QVERIFY(group);
    const Drawn d = drawnOf(*diagram, false, true);
    int inCell = 0, all = 0;
    for (const DrawnOval& o : d.marks.ovals) {
        if (o.kind != MarkKind::position) continue;
        ++all;
        const QPointF f = fractionsOf(defaultCanvas, o.box.center());
        QVERIFY(f.x() > -0.01 && f.x() < 1.01 && f.y() > -0.01 && f.y() < 1.01);
        if (f.x() < 0.999 && f.y() < 0.999) ++inCell;
    }
    QCOMPARE(inCell, int(group->size()));
    QVERIFY(all >= inCell);
}

// Heights that 3-fold and 6-fold screws and the R centering give are
// written in thirds and sixths; z alone stays "+".
void TestHexagonalDiagram::heightsInThirdsAndSixths_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<QStringList>("heights");
    QTest::newRow("P3_1") << hallOf(144) << QStringList{"+", "1/3+", "2/3+"};
    QTest::newRow("P3_2") << hallOf(145) << QStringList{"+", "1/3+", "2/3+"};
    QTest::newRow("P6_1") << hallOf(169)
                          << QStringList{"+", "1/6+", "1/3+", ".5+", "2/3+", "5/6+"};
    QTest::newRow("R3") << hallOf(146, "H") << QStringList{"+", "1/3+", "2/3+"};
    QTest::newRow("P6_3") << hallOf(173) << QStringList{"+", ".5+"};
}

void TestHexagonalDiagram::heightsInThirdsAndSixths() {
    QFETCH(int, hall);
    QFETCH(QStringList, heights);
    const auto diagram = hexagonalDiagram(hall, generalStart);
    QVERIFY(diagram);
    const Drawn d = drawnOf(*diagram, false, true);
    QSet<QString> written;
    for (const DrawnLabel& l : d.marks.labels)
        if (!l.stamp && l.text != "o" && l.text != "a" && l.text != "b") written << l.text;
    QCOMPARE(written, QSet<QString>(heights.begin(), heights.end()));
}

void TestHexagonalDiagram::keepPictures() {
    const QString folder = qEnvironmentVariable("QUARZEL_HEXAGONAL_PICTURES");
    if (folder.isEmpty()) QSKIP("no folder for the pictures");
    const std::pair<const char*, int> kept[] = {
        {"P3_121", hallOf(152)},  {"P-3m1", hallOf(164)},  {"R-3m", hallOf(166, "H")},
        {"P6_3-mmc", hallOf(194)}, {"P6_3mc", hallOf(186)}, {"P6-mmm", hallOf(191)},
        {"P-6m2", hallOf(187)},   {"P6_122", hallOf(178)}, {"R3c", hallOf(161, "H")},
        {"P6_3-m", hallOf(176)},  {"P-31c", hallOf(163)},  {"R-3", hallOf(148, "H")}};
    for (const auto& [name, hall] : kept) {
        const auto diagram = hexagonalDiagram(hall);
        QVERIFY(diagram);
        QVERIFY(drawnOf(*diagram, true, true)
                    .picture.save(folder + QLatin1Char('/') + QLatin1String(name) + ".png"));
    }
}

QTEST_MAIN(TestHexagonalDiagram)
#include "tst_hexagonaldiagram.moc"
