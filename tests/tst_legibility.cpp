// Every diagram the Tables' window opens, with all its elements and the
// positions shown, is legible in each projection, on the smallest, the
// default and a full-screen window and in a saved picture: no label touches
// another label, a line or an oval, none leaves its panel, and no symbol
// beside the frame runs into another.
#include "legibility.h"
#include "model/diagramgroup.h"
#include "model/spacegrouptype.h"
#include "output/outputsize.h"
#include "output/plotdrawing.h"
#include "render/display.h"
#include "render/frame.h"
#include "render/key.h"
#include "surface.h"

#include <QTest>

#include <cmath>
#include <map>

using namespace Module1;
using surface::Scene;

namespace {

struct Size {
    const char* name;
    int width, height;
    bool saved;
};

// The canvases of the smallest window Preferences offers, of the default
// window and of a 1920 × 1080 screen, all three projections shown; and the
// picture saved from the default window at the saving factor 4.
const Size sizes[] = {{"640x480", 320, 240, false},
                      {"800x600", 400, 300, false},
                      {"1920x1080", 960, 520, false},
                      {"saved", 3200, 2400, true}};

// Makes the scene's diagram the Tables' group entered as a student would.
bool enterGroup(Scene& scene, int number) {
    QStringList entries;
    for (const std::string& entry : tablesEntries(number))
        entries << QString::fromStdString(entry);
    const auto d = surface::rebuilt(systemOfType(number), entries);
    if (!d) return false;
    scene.diagram = *d;
    return true;
}

// The geometry a canvas or a saved picture of that size draws with under
// these preferences.
Geometry geometryOf(const Size& size, const Preferences& preferences) {
    if (size.saved) return outputGeometry({size.width, size.height, 4}, preferences);
    Geometry geo;
    geo.width = size.width;
    geo.height = size.height;
    geo.xbord = Integer(0.1 * size.width);
    geo.ybord = Integer(0.1 * size.height);
    geo.pf = 1;
    geo.thickness = preferences.linethickness;
    return geo;
}

// Draws one projection of the scene as the canvas or the saved picture does
// and returns what the drawing noted.
DrawnMarks drawn(const Scene& scene, Integer projection, bool saved) {
    const Geometry& geo = scene.geometry;
    QImage image(int(geo.width), int(geo.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics g(painter);
    surface::show(g, scene);
    if (saved) {
        g.setFontSize(outputFontSize(geo, scene.preferences));
        drawPlot(g, projection, stampText(QDateTime(QDate(2026, 12, 14), QTime(9, 30))));
    } else {
        clearwin(g);
        display(g, projection);
    }
    painter.end();
    surface::keep(image);
    return g.marks();
}

} // namespace

class TestLegibility : public QObject {
    Q_OBJECT
  private slots:
    void everyGroupLegible_data();
    void everyGroupLegible();
    void keyWhole();
    void ruleCatches_data();
    void ruleCatches();
    void labelsMoveOffWhatTheyMeet();
    void coincidingAxesSideBySide();
    void cornerSymbolsInARow();
    void cornerSymbolAloneStaysPut();
};

void TestLegibility::everyGroupLegible_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("size");
    for (const TablesType& type : tablesTypes()) {
        if (!type.unbuildable.empty()) continue;
        for (int s = 0; s < int(std::size(sizes)); ++s)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 at %3")
                                         .arg(type.number)
                                         .arg(QString::fromStdString(type.symbol),
                                              QLatin1String(sizes[s].name))))
                << type.number << s;
    }
}

void TestLegibility::everyGroupLegible() {
    QFETCH(int, number);
    QFETCH(int, size);
    Scene scene;
    QVERIFY(enterGroup(scene, number));
    scene.display.allsym = 1;
    scene.display.eqpos = 1;
    scene.preferences.istamp = true;
    scene.geometry = geometryOf(sizes[size], scene.preferences);
    QStringList all;
    for (Integer projection = 1; projection <= 3; ++projection) {
        const DrawnMarks marks = drawn(scene, projection, sizes[size].saved);
        QVERIFY(marks.labels.size() > 4);
        for (const QString& fault : legibility::faults(marks))
            all << QStringLiteral("%1: %2").arg(QStringLiteral("ab,bc,ca").split(',')[int(projection - 1)], fault);
    }
    for (const QString& f : all) qInfo("%s", qPrintable(f));
    QVERIFY2(all.isEmpty(), qPrintable(QStringLiteral("%1 faults, first: %2")
                                           .arg(all.size())
                                           .arg(all.mid(0, 6).join(QStringLiteral("; ")))));
}

// The key drawn on a picture taller than itself leaves the part below its own
// height white, so nothing of it is cut off where it ends; each heading has a
// white line of pixels above it, clear of the captions of the row before; and
// no label of a symbol touches its lines.
void TestLegibility::keyWhole() {
    QImage picture(keySize.width(), keySize.height() + 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    KeyMarks marks;
    {
        QPainter painter(&picture);
        drawKey(painter, &marks);
    }
    surface::keep(picture);
    // Each symbol's labels keep the rule, as in the diagrams.
    QCOMPARE(marks.size(), std::size_t(18));
    for (const DrawnMarks& m : marks)
        QVERIFY2(legibility::faults(m).isEmpty(), qPrintable(legibility::faults(m).join(';')));
    const auto whiteRow = [&picture](int y) {
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) return false;
        return true;
    };
    for (int y = keySize.height(); y < picture.height(); ++y)
        QVERIFY2(whiteRow(y), qPrintable(QStringLiteral("ink at %1, below the key").arg(y)));
    for (int row = 1; row < 4; ++row) {
        const int top = int(row * keySize.height() / 4.0);
        bool gap = false;
        for (int y = top - 4; y <= top + 10; ++y)
            gap = gap || whiteRow(y);
        QVERIFY2(gap, qPrintable(QStringLiteral("heading %1 touches the row above").arg(row + 1)));
    }
}

// The rule finds each kind of fault in a small drawing made for it, and none
// in a clean one.
void TestLegibility::ruleCatches_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expected");
    QTest::newRow("clean") << "clean" << "";
    QTest::newRow("labels a pixel apart") << "close" << "apart";
    QTest::newRow("a line through a label") << "line" << "runs into";
    QTest::newRow("a circle over a label") << "oval" << "oval";
    QTest::newRow("a label off the panel") << "off" << "leaves the surface";
    QTest::newRow("an arrow on a corner symbol") << "symbols" << "meet";
    QTest::newRow("a corner symbol on a lens") << "lens" << "meets oval";
}

void TestLegibility::ruleCatches() {
    QFETCH(QString, fault);
    QFETCH(QString, expected);
    DrawnMarks m;
    m.surface = QRectF(0, 0, 400, 300);
    m.labels.push_back({QStringLiteral("1/4"), QRectF(100, 100, 16, 10), 14, {}, false});
    m.strokes.push_back({QPointF(50, 50), QPointF(50, 250), 2, 1, MarkKind::planeLine});
    if (fault == QLatin1String("close"))
        m.labels.push_back({QStringLiteral("1/4"), QRectF(117, 100, 16, 10), 14, {}, false});
    if (fault == QLatin1String("line"))
        m.strokes.push_back({QPointF(90, 105), QPointF(200, 105), 2, 2, MarkKind::planeLine});
    if (fault == QLatin1String("oval")) m.ovals.push_back({QRectF(110, 95, 24, 24), 1, 2});
    if (fault == QLatin1String("off"))
        m.labels.push_back({QStringLiteral("b"), QRectF(395, 10, 8, 10), 14, {}, false});
    if (fault == QLatin1String("symbols")) {
        m.strokes.push_back({QPointF(370, 280), QPointF(390, 280), 2, 3, MarkKind::corner});
        m.strokes.push_back({QPointF(380, 270), QPointF(380, 290), 2, 4, MarkKind::arrow});
    }
    if (fault == QLatin1String("lens")) {
        m.strokes.push_back({QPointF(380, 260), QPointF(380, 290), 2, 3, MarkKind::corner});
        m.ovals.push_back({QRectF(374, 240, 12, 24), 0, 4});
    }
    const QStringList found = legibility::faults(m);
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

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
