#pragma once

// A drawing surface for the rendering tests: a white 400 × 300 picture set up
// as a main-window canvas, and small probes that look at its pixels.
//
// Symbols, labels and positions are drawn in (1, 1, 1) and the cell frame in
// blue; lines are not smoothed, so a line pixel is either ink or untouched,
// while ovals and text have grey fringes. The probes therefore ask for "dark"
// (every channel below 128) where ink must be, and for pure white where
// nothing may be.
//
// Set QUARZEL_TEST_PICTURES to a folder to keep every painted picture there as
// a PNG named after the test function and its data row.

#include "model/diagram.h"
#include "model/displayoptions.h"
#include "model/preferences.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <QDir>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

namespace surface {

using Module1::Graphics;

inline constexpr int width = 400;
inline constexpr int height = 300;
// The font size clearwin gives a 400 × 300 canvas with the start preferences.
inline constexpr double canvasFont = 14;

// What a picture shows and how: a diagram, the Display switches, the
// preferences and the surface's geometry. A Scene as made is the main
// window's canvas at start-up: 400 × 300 with margins 40 and 30, scale 1,
// line thickness 2, font step 2, an empty orthorhombic diagram with the
// starting position (0.1, 0.1, 0.1), the symmetry elements shown, the
// positions hidden and the step stamp on.
struct Scene {
    Module1::Diagram diagram;
    Module1::DisplayOptions display{.sym = 1, .eqpos = 0, .allsym = 0};
    Module1::Preferences preferences{
        .linethickness = 2, .ifont = 2, .ipf = 4, .istamp = true, .istep = true, .psettings = {}};
    Module1::Geometry geometry{
        .width = width, .height = height, .xbord = 40, .ybord = 30, .pf = 1, .thickness = 2};
};

inline void keep(const QImage& image) {
    const QString folder = qEnvironmentVariable("QUARZEL_TEST_PICTURES");
    if (folder.isEmpty()) return;
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* tag = QTest::currentDataTag())
        name += QLatin1Char('_') + QString::fromUtf8(tag);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    QDir().mkpath(folder);
    int n = 0;
    QString file;
    do
        file = QStringLiteral("%1/%2_%3.png").arg(folder, name).arg(n++);
    while (QFile::exists(file));
    image.save(file);
}

// Has a surface draw the scene: its diagram, switches, preferences and
// geometry. The scene must outlive the drawing.
inline void show(Graphics& g, const Scene& scene) {
    g.setGeometry(scene.geometry);
    g.setDiagram(scene.diagram);
    g.setDisplay(scene.display);
    g.setPreferences(scene.preferences);
}

// A diagram of `system` whose log holds these complete entries, with the
// centering of its centering entry, and the operations and positions derived
// from the log as a log read back in derives them; nothing when they do not
// fit.
inline std::optional<Module1::Diagram> rebuilt(Module1::CrystalSystem system,
                                               const QStringList& entries) {
    using namespace Module1;
    Diagram d;
    d.system = system;
    d.nc = entries.size();
    for (Integer i = 1; i <= d.nc; ++i) {
        d.comm(i) = entries[int(i - 1)];
        if (d.comm(i).startsWith(QLatin1Char('L'))) {
            d.cent = d.comm(i).mid(1).toInt();
            d.prev = QStringLiteral("PABCIF").at(int(d.cent));
        }
    }
    if (d.rebuild_operations() != Fit::ok) return std::nullopt;
    return d;
}

// A white picture of the scene's size on which `draw` runs with the scene
// shown, and with the state a canvas paint leaves for the symbol routines:
// drawing colour (1, 1, 1), the canvas font size and the pen at the line unit.
inline QImage paint(const Scene& scene, const std::function<void(Graphics&)>& draw) {
    const Module1::Geometry& geo = scene.geometry;
    QImage image(int(geo.width), int(geo.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        Graphics g(painter);
        show(g, scene);
        g.setDrawingColor(Module1::inkColor);
        g.setFontSize(canvasFont);
        g.setPenSize(geo.lineUnit());
        draw(g);
    }
    keep(image);
    return image;
}

// The same, with the cell frame of a projection drawn first as the composition
// draws it: pen 1, then the pen back at the line unit.
inline QImage paintOnFrame(const Scene& scene, Module1::Integer projection,
                           const std::function<void(Graphics&)>& draw) {
    return paint(scene, [&](Graphics& g) {
        static const char* const horizontal[] = {"b", "c", "a"};
        static const char* const vertical[] = {"a", "b", "c"};
        g.setPenSize(1);
        Module1::axes(g, projection, QLatin1String(horizontal[projection - 1]),
                      QLatin1String(vertical[projection - 1]));
        g.setPenSize(g.geometry().lineUnit());
        draw(g);
    });
}

inline bool inside(const QImage& image, int x, int y) {
    return image.rect().contains(x, y);
}

inline bool dark(const QImage& image, int x, int y) {
    if (!inside(image, x, y)) return false;
    const QColor c = image.pixelColor(x, y);
    return c.red() < 128 && c.green() < 128 && c.blue() < 128;
}

inline bool blue(const QImage& image, int x, int y) {
    if (!inside(image, x, y)) return false;
    const QColor c = image.pixelColor(x, y);
    return c.blue() > 200 && c.red() < 80 && c.green() < 80;
}

inline bool white(const QImage& image, int x, int y) {
    return inside(image, x, y) && image.pixel(x, y) == qRgb(255, 255, 255);
}

inline int count(const QImage& image, const QRect& rect,
                 const std::function<bool(const QImage&, int, int)>& test) {
    int n = 0;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(image, x, y)) ++n;
    return n;
}

inline int darkIn(const QImage& image, const QRect& rect) {
    return count(image, rect, dark);
}
inline int blueIn(const QImage& image, const QRect& rect) {
    return count(image, rect, blue);
}
// Pixels that are not pure white: ink, its grey fringes or the frame.
inline int markedIn(const QImage& image, const QRect& rect) {
    return count(image, rect, [](const QImage& im, int x, int y) { return !white(im, x, y); });
}

// Whether a dark (blue) pixel lies within `slack` pixels of (x, y): lines are
// placed at fractional positions, so their pixels may sit one row or column off.
inline bool darkNear(const QImage& image, double x, double y, int slack = 1) {
    return darkIn(image, QRect(int(x) - slack, int(y) - slack, 2 * slack + 1, 2 * slack + 1)) > 0;
}
inline bool blueNear(const QImage& image, double x, double y, int slack = 1) {
    return blueIn(image, QRect(int(x) - slack, int(y) - slack, 2 * slack + 1, 2 * slack + 1)) > 0;
}

// The smallest rectangle holding every dark pixel of `rect` (null when none).
inline QRect darkBounds(const QImage& image, const QRect& rect) {
    QRect bounds;
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (dark(image, x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The smallest rectangle holding every pixel in which two pictures differ.
inline QRect differences(const QImage& a, const QImage& b) {
    QRect bounds;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Groups of touching dark pixels (8-neighbourhood) inside `rect`.
inline int darkBlobs(const QImage& image, const QRect& rect) {
    const QRect r = rect & image.rect();
    QList<bool> seen(qsizetype(r.width()) * r.height(), false);
    const auto index = [&](int x, int y) {
        return qsizetype(y - r.top()) * r.width() + (x - r.left());
    };
    int blobs = 0;
    for (int y0 = r.top(); y0 <= r.bottom(); ++y0) {
        for (int x0 = r.left(); x0 <= r.right(); ++x0) {
            if (seen[index(x0, y0)] || !dark(image, x0, y0)) continue;
            ++blobs;
            QList<QPoint> stack{{x0, y0}};
            seen[index(x0, y0)] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (!r.contains(x, y) || seen[index(x, y)] || !dark(image, x, y)) continue;
                        seen[index(x, y)] = true;
                        stack.append({x, y});
                    }
            }
        }
    }
    return blobs;
}

// A run of dark pixels along a row or column: where it starts and how long it is.
struct Run {
    int start;
    int length;
    bool operator==(const Run&) const = default;
};

inline QList<Run> darkRuns(const QImage& image, bool alongRow, int line, int from, int to) {
    QList<Run> runs;
    for (int i = from; i <= to; ++i) {
        const bool d = alongRow ? dark(image, i, line) : dark(image, line, i);
        if (!d) continue;
        if (!runs.isEmpty() && runs.last().start + runs.last().length == i)
            runs.last().length += 1;
        else
            runs.append({i, 1});
    }
    return runs;
}
// Along a whole row or column unless limited to `from`..`to`.
inline QList<Run> darkRunsInRow(const QImage& image, int y, int from = 0, int to = -1) {
    return darkRuns(image, true, y, from, to < 0 ? image.width() - 1 : to);
}
inline QList<Run> darkRunsInColumn(const QImage& image, int x, int from = 0, int to = -1) {
    return darkRuns(image, false, x, from, to < 0 ? image.height() - 1 : to);
}

inline QString describeRuns(const QList<Run>& runs) {
    QStringList parts;
    for (const Run& r : runs)
        parts << QStringLiteral("%1+%2").arg(r.start).arg(r.length);
    return parts.join(QLatin1Char(' '));
}

// The line style of a plane seen edge-on, for a line unit k (scale times line
// thickness) that keeps the pattern on whole pixels, such as 2 or 4: the
// lengths of the strokes drawn in one period, the offsets of their starts
// within it, the period and the pen. Solid is one stroke without period.
struct PlanePattern {
    QList<int> lengths;
    QList<int> offsets;
    int period;
    double pen;
};

inline PlanePattern planePattern(Module1::Integer style, int k = 2) {
    const int dot = int(1.5 * k);
    switch (style) {
    case 0:
        return {{}, {}, 0, double(k)};
    // Dots of trunc(1.5k) every trunc(1.5k) + 3k, pen 1.5k: 3 every 9 for k = 2.
    case 1:
        return {{dot}, {0}, dot + 3 * k, 1.5 * k};
    // Dashes of 6k every 10k: 12 every 20.
    case 2:
        return {{6 * k}, {0}, 10 * k, double(k)};
    // A dash of 6k, then a dot of 1.5k at 0.6 of P = 2 (6k + trunc(1.5k)), every
    // 0.9 P: dash 12, gap 6, dot 3, gap 6, every 27.
    default: {
        const int period = 2 * (6 * k + dot);
        return {{6 * k, dot}, {0, period * 6 / 10}, period * 9 / 10, double(k)};
    }
    }
}

// The runs a plane line leaves along its track from `first`, where it starts,
// to `end`, 95 % of the canvas: a solid line covers exactly that stretch; a
// pattern repeats one period after the other as long as a period starts
// before the end.
inline QList<Run> planeRuns(Module1::Integer style, int first, int end, int k = 2) {
    const PlanePattern pattern = planePattern(style, k);
    if (pattern.period == 0) return {{first, end - first}};
    QList<Run> runs;
    for (int start = first; start < end; start += pattern.period)
        for (qsizetype i = 0; i < pattern.lengths.size(); ++i)
            runs.append({start + pattern.offsets[i], pattern.lengths[i]});
    return runs;
}

// How many dark pixels a line is thick where it crosses row or column `at`.
inline int thicknessOfVertical(const QImage& image, int y, int xAround) {
    return darkIn(image, QRect(xAround - 4, y, 9, 1));
}
inline int thicknessOfHorizontal(const QImage& image, int x, int yAround) {
    return darkIn(image, QRect(x, yAround - 4, 1, 9));
}

// An open circle around the point (x, y) of the surface (a pixel i covers
// i to i + 1): ink on the ring of radius `radius` in the four compass
// directions, and white inside.
inline bool openCircleAt(const QImage& image, double x, double y, double radius) {
    const double inner = radius * 0.6;
    for (int py = int(std::floor(y - inner)); py <= int(std::ceil(y + inner)); ++py)
        for (int px = int(std::floor(x - inner)); px <= int(std::ceil(x + inner)); ++px)
            if (std::hypot(px + 0.5 - x, py + 0.5 - y) <= inner && !white(image, px, py))
                return false;
    const auto ring = [&](double px, double py) {
        return markedIn(image, QRect(int(std::floor(px)) - 1, int(std::floor(py)) - 1, 3, 3)) >= 2;
    };
    return ring(x - radius, y) && ring(x + radius, y) && ring(x, y - radius) && ring(x, y + radius);
}

// Text as the program draws it, alone on a white picture of a surface's size,
// to compare a label's ink with.
inline QImage textAlone(const Module1::Geometry& geometry, const QString& text, double fontSize,
                        double x, double baseline,
                        const QString& family = QStringLiteral("Helvetica")) {
    QImage image(int(geometry.width), int(geometry.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics g(painter);
    g.setDrawingColor(Module1::inkColor);
    g.setFontName(family);
    g.setFontSize(fontSize);
    g.drawText(text, x, baseline);
    return image;
}

// Whether the dark pixels of two pictures agree everywhere in `rect`.
inline bool sameDarkIn(const QImage& a, const QImage& b, const QRect& rect) {
    const QRect r = rect & a.rect() & b.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (dark(a, x, y) != dark(b, x, y)) return false;
    return true;
}

// The width and line height of a text in the canvas font of a given size, as
// the drawing routines measure it.
inline QSizeF measure(const QString& text, double fontSize,
                      const QString& family = QStringLiteral("Helvetica")) {
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    Graphics g(painter);
    g.setFontName(family);
    g.setFontSize(fontSize);
    return {g.textWidth(text), g.textHeight(text, fontSize)};
}

// The geometry of a picture saved at three times the canvas.
inline Module1::Geometry savedTimesThree() {
    return {.width = 1200, .height = 900, .xbord = 120, .ybord = 90, .pf = 3, .thickness = 2};
}

// The surfaces a symbol's size is checked on, with the lens unit each gives:
// the canvas, thicker lines (the unit grows with their root) and a picture
// saved at three times.
inline void lensUnitRows() {
    QTest::addColumn<Module1::Geometry>("geometry");
    QTest::addColumn<double>("lensUnit");
    QTest::newRow("canvas") << Scene().geometry << std::sqrt(2.0) * 3;
    Module1::Geometry thick = Scene().geometry;
    thick.thickness = 4;
    QTest::newRow("thick lines: the lens unit grows with their root") << thick << 2.0 * 3;
    QTest::newRow("saved at three times") << savedTimesThree() << std::sqrt(2.0) * 9;
}

// Where a point lies from a line: along it from its start, and to the right
// of its way (the surface's y grows downwards).
struct Offset {
    double along, right;
};
inline Offset offsetFrom(const QLineF& line, QPointF p) {
    const QPointF way = (line.p2() - line.p1()) / line.length();
    const QPointF d = p - line.p1();
    return {d.x() * way.x() + d.y() * way.y(), d.x() * -way.y() + d.y() * way.x()};
}

} // namespace surface

// Where the height label of a corner symbol starts, and its baseline, for a
// label of the given measured size, on a surface of this geometry. Above the
// mirror's leg or the vertical glide's arrowhead it is centred, or, where
// that would take it within a tenth of its letters of the surface's right
// edge, ends at the upright leg.
inline QPointF cornerLabelOrigin(const Module1::Geometry& geo, Module1::Integer style,
                                 const QSizeF& text) {
    const double right =
        double(geo.width) - std::max(double(geo.pf), (surface::canvasFont - 2) / 10);
    const auto above = [&](float centre, float upright, float baseline) {
        const double x = geo.xw(centre) - text.width() / 2;
        return QPointF(x + text.width() <= right ? x : geo.xw(upright) - text.width(),
                       geo.yh(baseline));
    };
    switch (style) {
    case 0:
        return above(1.07f, 1.075f, 0.945f);
    case 1:
        return above(1.1f, 1.105f, 0.98f);
    case 2:
        return {geo.xw(1.04f) - text.width(), geo.yh(1.075f) + text.height() / 5};
    default:
        return {geo.xw(1.07f) - text.width(), geo.yh(1.03f) + text.height() / 5};
    }
}
