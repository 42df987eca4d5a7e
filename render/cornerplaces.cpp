#include "render/cornerplaces.h"

#include "model/diagram.h"
#include "render/axissymbols.h"
#include "render/drawingmemo.h"
#include "render/frame.h"
#include "render/graphics.h"
#include "render/markers.h"
#include "render/planes.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace Module1 {

namespace {

// What corner symbols must keep clear of in a region: the lines, circles
// and letters drawn so far, and the circles of the positions to come. The
// heights of arrows and centres make way: each is repeated at the other
// copies of its symbol.
std::vector<QRectF> cornerObstacles(const Graphics& g, Integer projection, const QRectF& region,
                                    double margin) {
    std::vector<QRectF> boxes;
    const auto keep = [&](const QRectF& box) {
        const QRectF wide = box.adjusted(-margin, -margin, margin, margin);
        if (wide.intersects(region)) boxes.push_back(wide);
    };
    std::set<int> corners;
    for (const DrawnStroke& s : g.marks().strokes) {
        keep(strokeBox(s));
        if (s.kind == MarkKind::corner) corners.insert(s.symbol);
    }
    for (const DrawnOval& o : g.marks().ovals)
        keep(ovalBox(o));
    for (const DrawnLabel& l : g.marks().labels)
        if (l.symbol == 0 || corners.count(l.symbol)) keep(l.ink);
    for (const QRectF& ink : g.marks().fixedInk)
        keep(ink);
    if (g.display().eqpos == 1)
        for (const QRectF& circle : positionCircles(g, projection))
            keep(circle);
    return boxes;
}

// The free rooms of a region at least `least` large: for every pair of a
// left and a right side that lines and labels allow, each stretch between
// what stands between them that reaches as far left and right as it can.
void addRooms(const QRectF& region, std::vector<QRectF> obstacles, double apart, QSizeF least,
              std::vector<QRectF>& rooms) {
    std::sort(obstacles.begin(), obstacles.end(),
              [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    std::vector<double> lefts{region.left()}, rights{region.right()};
    for (const QRectF& o : obstacles) {
        if (o.right() + apart > region.left()) lefts.push_back(o.right() + apart);
        if (o.left() - apart < region.right()) rights.push_back(o.left() - apart);
    }
    // Whether something stands just beyond a side across the stretch.
    const auto bounded = [&](double side, bool onLeft, double top, double bottom) {
        if (side == (onLeft ? region.left() : region.right())) return true;
        return std::any_of(obstacles.begin(), obstacles.end(), [&](const QRectF& o) {
            return (onLeft ? o.right() + apart : o.left() - apart) == side && o.bottom() > top &&
                   o.top() < bottom;
        });
    };
    const auto add = [&](double left, double right, double top, double bottom) {
        if (bottom - top >= least.height() && bounded(left, true, top, bottom) &&
            bounded(right, false, top, bottom))
            rooms.emplace_back(QPointF(left, top), QPointF(right, bottom));
    };
    for (const double left : lefts)
        for (const double right : rights) {
            if (right - left < least.width()) continue;
            double top = region.top();
            for (const QRectF& o : obstacles) {
                if (o.right() <= left || o.left() >= right) continue;
                if (o.top() > top) add(left, right, top, o.top());
                top = std::max(top, o.bottom());
            }
            if (top < region.bottom()) add(left, right, top, region.bottom());
        }
}

// The free rooms outside the frame, where the Tables draw the symbols of
// planes parallel to the drawing: below the frame and right of it; the
// nearest the bottom-right corner are preferred.
std::vector<QRectF> cornerRooms(const Graphics& g, Integer projection, double margin,
                                QSizeF least) {
    const Geometry& geo = g.geometry();
    const double right = double(geo.width) - margin, bottom = double(geo.height) - margin;
    const double frameRight = std::max(geo.xw(1), geo.xw(1 - g.diagram().shear()));
    const QRectF regions[] = {QRectF(QPointF(margin, geo.yh(1) + margin), QPointF(right, bottom)),
                              QRectF(QPointF(frameRight + margin, margin), QPointF(right, bottom))};
    // A tenth of a letter more between the symbols and their neighbours on
    // either side; where a label would stand nearer a neighbour than its
    // own symbol, it is moved.
    const double apart = g.fontSize() / 10;
    std::vector<QRectF> rooms;
    for (const QRectF& region : regions)
        if (region.isValid())
            addRooms(region, cornerObstacles(g, projection, region, margin), apart, least, rooms);
    return rooms;
}

// The layout of one arrangement whose symbols come out largest, nearest the
// corner among equals.
std::vector<CornerPlace> largestLayout(const Geometry& geo, Single shear,
                                       const std::vector<Integer>& styles,
                                       const CornerLabels& labels, const std::vector<QRectF>& rooms,
                                       bool columns) {
    const QPointF corner(double(geo.width), double(geo.height));
    std::vector<CornerPlace> best;
    double bestScale = -1, bestFar = 0;
    for (const QRectF& room : rooms)
        for (std::vector<CornerPlace>& layout :
             cornerLayouts(geo, shear, styles, labels, room, columns)) {
            const double scale = layout.front().scale;
            const QPointF off = layout.back().bend - corner;
            const double far = std::hypot(off.x(), off.y());
            if (scale > bestScale * 1.01 || (scale > bestScale * 0.99 && far < bestFar)) {
                best = std::move(layout);
                bestScale = scale;
                bestFar = far;
            }
        }
    return best;
}

// The least share of their size the symbols may be drawn at.
double leastScale(const Geometry& geo, Single shear, const std::vector<Integer>& styles) {
    double least = 0;
    for (const Integer style : styles)
        least = std::max(least, cornerLeastScale(geo, shear, style));
    return least;
}

// The row whose symbols come out largest, where that keeps their arrowheads
// legible; otherwise the column, if it lets them be larger.
std::vector<CornerPlace> bestLayout(const Geometry& geo, Single shear,
                                    const std::vector<Integer>& styles, const CornerLabels& labels,
                                    const std::vector<QRectF>& rooms) {
    std::vector<CornerPlace> row = largestLayout(geo, shear, styles, labels, rooms, false);
    const double rowScale = row.empty() ? 0 : row.front().scale;
    if (styles.size() < 2 || rowScale >= leastScale(geo, shear, styles)) return row;
    std::vector<CornerPlace> column = largestLayout(geo, shear, styles, labels, rooms, true);
    return !column.empty() && column.front().scale > rowScale ? column : row;
}

// Whether a corner symbol cannot stand where it is drawn alone: a line or a
// position's circle comes near it, or it or its label would leave the
// surface.
bool cornerTaken(Graphics& g, Integer projection, Integer style, const QString& height,
                 double margin) {
    const Geometry& geo = g.geometry();
    const QRectF corner = cornerBox(geo, g.diagram().shear(), style);
    const QRectF near = corner.adjusted(-margin, -margin, margin, margin);
    for (const DrawnStroke& s : g.marks().strokes)
        if (s.kind != MarkKind::frame && strokeBox(s).intersects(near)) return true;
    if (g.display().eqpos == 1)
        for (const QRectF& circle : positionCircles(g, projection))
            if (circle.intersects(near)) return true;
    const QRectF surface(0, 0, double(geo.width), double(geo.height));
    const double pen = geo.lineUnit();
    if (!surface.adjusted(pen, pen, -pen, -pen).contains(corner)) return true;
    const CornerLabels label = cornerLabels(g, {height});
    if (label.widths.front() == 0) return false;
    const double edge = std::max(double(geo.pf), g.fontSize() / 10) + label.gap;
    const QRectF text =
        cornerLabelBox(geo, g.diagram().shear(), style,
                       QSizeF(label.widths.front() - label.gap, label.height), g.fontSize() - 2);
    return !surface.adjusted(edge, edge, -edge, -edge).contains(text);
}

// The least room a corner symbol can stand in: half the size of the
// smallest of them.
QSizeF leastRoom(const Geometry& geo, Single shear, const std::vector<Integer>& styles) {
    QSizeF least(1e9, 1e9);
    for (const Integer style : styles)
        least = least.boundedTo(cornerBox(geo, shear, style).size() / 2);
    return least;
}

// Beside the origin of the 120° cell, up and to the left of it and outside
// the cell, where the Tables draw the symbol of a plane normal to c: turned
// half round, as near the origin as the lines, circles and letters drawn
// there leave it room, clear of the stamp's corner; nothing where there is
// none.
std::optional<CornerPlace> byTheOrigin(Graphics& g, Integer projection, Integer style,
                                       const QString& height, double margin) {
    const Geometry& geo = g.geometry();
    if (geo.slant == 0 || style == dGlideCornerStyle) return std::nullopt;
    const QPointF o = geo.point(0, 0);
    const double cell = geo.point(1, 0).x() - o.x();
    // Farther from the arrows there than from other symbols, so that it is
    // not read as one of them.
    const std::vector<QRectF> obstacles =
        cornerObstacles(g, projection, QRectF(QPointF(0, 0), o + QPointF(cell, cell) / 5),
                        std::max(margin, 1.5 * arrowUnit(geo)));
    const double edge = std::max(double(geo.pf), g.fontSize() / 10) + geo.lineUnit();
    const QRectF surface =
        QRectF(0, 0, double(geo.width), double(geo.height)).adjusted(edge, edge, -edge, -edge);
    const QRectF stamp = cornerStampArea(g);
    const auto clear = [&](const QRectF& box) {
        if (box.isEmpty()) return true;
        if (!surface.contains(box) || box.intersects(stamp)) return false;
        return std::none_of(obstacles.begin(), obstacles.end(),
                            [&](const QRectF& b) { return b.intersects(box); });
    };
    // The symbol's box is found from its bend; its far corner from the bend
    // is the one nearest the origin.
    const QRectF reach = turnedCornerBox(geo, style, QPointF(0, 0));
    const double step = std::max(1.0, cell / 200);
    std::vector<std::pair<double, QPointF>> bends;
    for (double x = o.x() - reach.right(); x > 0; x -= step)
        for (double y = o.y() - reach.bottom(); y > 0; y -= step)
            bends.push_back(
                {std::hypot(o.x() - x - reach.right(), o.y() - y - reach.bottom()), QPointF(x, y)});
    std::sort(bends.begin(), bends.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [far, bend] : bends)
        if (clear(turnedCornerBox(geo, style, bend)) && clear(turnedLabelBox(g, bend, height)))
            return CornerPlace{bend, 1, false, true};
    return std::nullopt;
}

// Where each corner symbol stands (nothing where it is drawn alone), found
// as they are drawn through `draw`: one alone where nothing else stands
// stays where it is always drawn; several, or one beside arrows, together in
// a row or a column where that keeps their arrowheads legible, otherwise
// each in the room that lets it be largest, the labelled ones and the glides
// first, each drawn before the next is placed.
CornerPlaces placeCorners(Graphics& g, Integer projection, const std::vector<Integer>& styles,
                          const std::vector<QString>& heights, const DrawCorner& draw) {
    const Geometry& geo = g.geometry();
    const Single shear = g.diagram().shear();
    const double margin = double(geo.pf) * 2 + geo.lineUnit();
    CornerPlaces places(styles.size());
    const auto put = [&](std::size_t i, const CornerPlace* place) {
        if (place) places[i] = *place;
        draw(i, place);
    };
    if (styles.size() == 1)
        if (const auto spot = byTheOrigin(g, projection, styles.front(), heights.front(), margin)) {
            put(0, &*spot);
            return places;
        }
    if (styles.size() == 1 && geo.slant == 0 &&
        !cornerTaken(g, projection, styles.front(), heights.front(), margin)) {
        put(0, nullptr);
        return places;
    }
    const QSizeF least = leastRoom(geo, shear, styles);
    std::vector<CornerPlace> together = bestLayout(geo, shear, styles, cornerLabels(g, heights),
                                                   cornerRooms(g, projection, margin, least));
    if (!together.empty() && together.front().scale >= leastScale(geo, shear, styles)) {
        for (std::size_t i = 0; i < styles.size(); ++i)
            put(i, &together[i]);
        return places;
    }
    std::vector<std::size_t> order(styles.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(heights[a].isEmpty(), styles[a] == 0) <
               std::pair(heights[b].isEmpty(), styles[b] == 0);
    });
    for (const std::size_t i : order) {
        const std::vector<CornerPlace> alone =
            bestLayout(geo, shear, {styles[i]}, cornerLabels(g, {heights[i]}),
                       cornerRooms(g, projection, margin, leastRoom(geo, shear, {styles[i]})));
        put(i, alone.empty() ? nullptr : &alone.front());
    }
    return places;
}

// Everything the places of a projection's corner symbols follow from.
CornerInput cornerInput(Graphics& g, Integer projection, const std::vector<Integer>& styles,
                        const std::vector<QString>& heights) {
    CornerInput in;
    in.marks = g.marks();
    in.geometry = g.geometry();
    in.shear = g.diagram().shear();
    in.projection = projection;
    in.styles = styles;
    in.heights = heights;
    in.fontFamily = g.fontName();
    in.fontSize = g.fontSize();
    in.dpi = g.painter().device()->logicalDpiY();
    if (g.display().eqpos == 1) in.circles = positionCircles(g, projection);
    return in;
}

} // namespace

void drawCornerSymbols(Graphics& g, Integer projection, const std::vector<Integer>& styles,
                       const std::vector<QString>& heights, const DrawCorner& draw) {
    bool drawn = false; // while the places are found
    const CornerPlaces& places =
        g.memo().cornerPlaces.answer(cornerInput(g, projection, styles, heights), [&] {
            drawn = true;
            return placeCorners(g, projection, styles, heights, draw);
        });
    if (drawn) return;
    for (std::size_t i = 0; i < styles.size(); ++i)
        draw(i, places[i] ? &*places[i] : nullptr);
}

} // namespace Module1
