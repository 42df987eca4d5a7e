#include "output/plotdrawing.h"

#include "model/diagram.h"
#include "output/outputsize.h"
#include "render/display.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Module1 {

namespace {

// The stamp keeps its size down to this share of it, to find room below
// the frame between the arrows there.
constexpr double smallestStamp = 0.6;

// What stands below the frame that the stamp must keep clear of: lines,
// circles, commas and the labels that name no symbol. The heights of arrows
// make way, as they move or are repeated at the arrows' other copies.
std::vector<QRectF> belowFrame(const DrawnMarks& marks, double top, double room) {
    std::vector<QRectF> boxes;
    const auto keep = [&](const QRectF& box) {
        const QRectF wide = box.adjusted(-room, -room, room, room);
        if (wide.bottom() > top) boxes.push_back(wide);
    };
    for (const DrawnStroke& s : marks.strokes)
        if (s.kind != MarkKind::frame) keep(strokeBox(s));
    for (const DrawnOval& o : marks.ovals)
        keep(ovalBox(o));
    for (const QRectF& ink : marks.fixedInk)
        keep(ink);
    for (const DrawnLabel& l : marks.labels)
        if (l.symbol == 0) keep(l.ink);
    return boxes;
}

// The left end nearest `wanted` at which a stamp of this width stands clear
// of every obstacle across its rows, within [left, right].
std::optional<double> freeLeft(const std::vector<QRectF>& obstacles, const QRectF& rows,
                               double width, double wanted, double left, double right) {
    std::vector<double> starts{wanted, left, right - width};
    for (const QRectF& o : obstacles) {
        starts.push_back(o.right());
        starts.push_back(o.left() - width);
    }
    std::optional<double> best;
    for (const double x : starts) {
        if (x < left || x + width > right) continue;
        const QRectF box(x, rows.top(), width, rows.height());
        const bool clear = std::none_of(obstacles.begin(), obstacles.end(),
                                        [&box](const QRectF& o) { return o.intersects(box); });
        if (clear && (!best || std::abs(x - wanted) < std::abs(*best - wanted))) best = x;
    }
    return best;
}

// Writes the stamp below the frame: centred on the bottom edge where nothing
// stands there, otherwise the nearest place along it that is free, made
// smaller if it must be to fit below the arrows there. It never stands in
// the diagram, whatever the date.
void drawDateStamp(Graphics& g, const QString& stamp) {
    const Geometry& geo = g.geometry();
    const DrawnMarks& marks = g.marks();
    const double edge = double(std::max<Integer>(geo.pf, 1));
    const double full = g.fontSize() / 2;
    const double drawing = g.fontSize();
    double x = 0, baseline = 0;
    for (double share = 1; share >= smallestStamp - 1e-9; share -= 0.05) {
        g.setFontSize(full * share);
        const QRectF ink = g.inkRect(stamp, 0, 0);
        const double room = 0.15 * g.fontSize();
        const double width = g.textWidth(stamp);
        baseline = double(geo.height) - edge - ink.bottom();
        const double wanted = double(geo.width) * 0.5 - width * 0.5;
        x = wanted;
        const QRectF rows(0, baseline + ink.top(), 0, ink.height());
        if (rows.top() < frameBottom(marks) + room) continue;
        const auto left = freeLeft(belowFrame(marks, rows.top(), room), rows, width, wanted,
                                   edge, double(geo.width) - edge);
        if (!left) continue;
        x = *left;
        break;
    }
    g.drawStamp(stamp, x, baseline, true);
    g.setFontSize(drawing);
}

} // namespace

QString stampText(const QDateTime& moment) {
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(moment.time(), QLocale::ShortFormat);
}

void drawPlot(Graphics& g, Integer projection, const QString& stamp) {
    drawDiagram(g, projection);
    if (g.preferences().istamp && !stamp.isEmpty()) drawDateStamp(g, stamp);
    g.placeLabels();
}

} // namespace Module1
