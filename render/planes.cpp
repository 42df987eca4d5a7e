#include "render/planes.h"

#include "model/diagram.h"
#include "render/dashpattern.h"
#include "render/diagonalsymbols.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Module1 {

namespace {

// A plane at 0 repeats at 1/2 and 1; a plane at 1/4 at 3/4. A plane at 1/2
// draws the same lines as one at 0.
std::vector<Single> planeFractions(Integer position) {
    if (position == 1) return {0.25f, 0.75f};
    return {0.0f, 0.5f, 1.0f};
}

// Between a corner symbol in a row and its label: a third of a letter.
double labelGap(const Graphics& g) {
    return 0.3 * g.fontSize();
}

} // namespace

QString cornerHeight(Integer position) {
    if (position == 1) return QStringLiteral("1/4");
    if (position == 2) return QStringLiteral("1/2");
    return {};
}

QPointF cornerBend(const Geometry& geo, Integer style) {
    // Beyond the bottom-right corner, which the 120° cell's lean moves left.
    return style == 0 ? QPointF(geo.xw(1.075f - geo.slant), geo.yh(1.04f))
                      : QPointF(geo.xw(1.105f - geo.slant), geo.yh(1.075f));
}

void graphLine(Graphics& g, double x1, double y1, double x2, double y2, Integer style) {
    const Geometry& geo = g.geometry();
    const double k = geo.lineUnit();
    if (style == 0) {
        g.drawLine(x1, y1, x2, y2);
        g.setPenSize(k);
        return;
    }
    const double theta = std::atan2(y2 - y1, x2 - x1);
    const double dx = std::cos(theta), dy = std::sin(theta);
    double px = x1, py = y1;
    const auto draw = [&](double length) {
        g.drawLine(px, py, px + length * dx, py + length * dy);
    };
    const auto advance = [&](double length) {
        px += length * dx;
        py += length * dy;
    };
    // Where the lines end, as far beyond the frame in a wider margin.
    const double xEnd =
        double(geo.width) - double(geo.width) / 20.0 - double(geo.xbord - margin(geo.width));
    const double yEnd =
        double(geo.height) - double(geo.height) / 20.0 - double(geo.ybord - margin(geo.height));
    const DashPattern pattern = dashPattern(style, k);
    g.setPenSize(pattern.pen);
    // The dashes are noted as one line, so that no label sits in a gap.
    g.setNoting(false);
    double lastX = x1, lastY = y1;
    // A dash begun near the end of the line is cut short two pixels of the
    // window inside the surface, so that none runs into its edge.
    const double edge = 2 * double(std::max<Integer>(geo.pf, 1));
    const auto room = [&](double at, double d, double size) {
        if (d > 1e-9) return (size - edge - at) / d;
        if (d < -1e-9) return (edge - at) / d;
        return std::numeric_limits<double>::infinity();
    };
    const auto segment = [&](double length) {
        length = std::min({length, room(px, dx, double(geo.width)), room(py, dy, double(geo.height))});
        if (length <= 0) return;
        draw(length);
        lastX = px + length * dx;
        lastY = py + length * dy;
    };
    // A line drawn up or to the left would never reach the far edges: it also
    // ends once it has left the surface.
    const double xStart = -double(geo.width), yStart = -double(geo.height);
    while (px < xEnd && py < yEnd && px > xStart && py > yStart) {
        for (const DashStep& step : pattern.steps) {
            segment(step.stroke);
            advance(step.advance);
        }
    }
    g.setNoting(true);
    if (lastX != x1 || lastY != y1) g.noteStroke(x1, y1, lastX, lastY, g.penSize());
    g.setPenSize(k);
}

namespace {

// Edge-on plane lines from 5 % to 95 % of the surface at each plane fraction,
// across the drawing (horizontal) or up and down it, half a tenth's margin
// beyond the frame, and as far beyond it in a wider margin: first erased in
// white, which removes what lies there, then drawn in the plane's style.
void edgeOn(Graphics& g, Integer style, Integer position, bool horizontal) {
    if (g.display().sym == 0) return;
    const Geometry& geo = g.geometry();
    const Integer length = horizontal ? geo.width : geo.height;
    const Integer wider = (horizontal ? geo.xbord : geo.ybord) - margin(length);
    const double m = double(wider) + Single(length) / 20;
    const double end = double(length) - m;
    const auto line = [&](Single f, auto&& draw) {
        if (horizontal)
            draw(m, geo.yh(f), end, geo.yh(f));
        else
            draw(geo.xw(f), m, geo.xw(f), end);
    };
    g.setMarkKind(MarkKind::planeLine);
    g.setDrawingColor(eraseColor);
    for (Single f : planeFractions(position))
        line(f, [&g](double x1, double y1, double x2, double y2) { g.drawLine(x1, y1, x2, y2); });
    g.setDrawingColor(g.ink());
    for (Single f : planeFractions(position))
        line(f, [&g, style](double x1, double y1, double x2, double y2) {
            graphLine(g, x1, y1, x2, y2, style);
        });
    g.setMarkKind(MarkKind::other);
}

} // namespace

void horiz(Graphics& g, Integer style, Integer position) {
    edgeOn(g, style, position, true);
}

void vert(Graphics& g, Integer style, Integer position) {
    edgeOn(g, style, position, false);
}

namespace {

// How far a corner symbol reaches from its bend, in cell fractions: left,
// right, up and down; a glide's arrowhead stands beside its upright leg.
// The d-glide pair's corner reaches as far as the heights it writes beside
// its arrows: 1/8 on the left, 3/8 above and over the upright leg.
QRectF cornerReach(Single shear, Integer style) {
    const double right = std::abs(double(shear)) / 10 + (style == 0 ? 0.002 : 0.012);
    if (style == dGlideCornerStyle) return QRectF(QPointF(-0.125, -0.14), QPointF(0.03, 0.012));
    return style == 0 ? QRectF(QPointF(-0.06, -0.085), QPointF(right, 0.002))
                      : QRectF(QPointF(-0.062, -0.087), QPointF(right, 0.012));
}

// The d-glide pair's legs and diagonals, which shrink with the symbol, and
// its arrowheads, which keep a legible length (cornerHeadLength).
const std::vector<QLineF> dGlideLegs{{1.045, 1.075, 1.105, 1.075},
                                     {1.105, 1.075, 1.105, 0.99},
                                     {1.1, 1.07, 1.053, 1.0},
                                     {1.05, 1.07, 1.093, 1.0}};
const std::vector<QLineF> dGlideHeads{{1.053, 1.0, 1.053, 1.02},
                                      {1.053, 1.0, 1.068, 1.0},
                                      {1.093, 1.0, 1.093, 1.02},
                                      {1.093, 1.0, 1.078, 1.0}};

// The lines of a corner symbol in cell fractions where it is drawn alone;
// s = shear/10 leans the upright leg in a sheared drawing.
std::vector<QLineF> cornerLines(Integer style, double s) {
    if (style == 0) return {{1.015, 1.04, 1.075, 1.04}, {1.075, 1.04, 1.075 + s, 0.955}};
    if (style == dGlideCornerStyle) {
        std::vector<QLineF> lines = dGlideLegs;
        lines.insert(lines.end(), dGlideHeads.begin(), dGlideHeads.end());
        return lines;
    }
    std::vector<QLineF> lines{{1.045, 1.075, 1.105, 1.075}, {1.105, 1.075, 1.105 + s, 0.99}};
    // The arrowhead on the upright leg: a glide along the drawing's vertical axis.
    const std::vector<QLineF> upward{{1.105 + s, 0.99, 1.095 + s, 1.01},
                                     {1.105 + s, 0.99, 1.115 + s, 1.01}};
    // The arrowhead on the horizontal leg: a glide along its horizontal axis.
    const std::vector<QLineF> leftward{{1.045, 1.075, 1.065, 1.065}, {1.045, 1.075, 1.065, 1.085}};
    switch (style) {
    case 1: lines.insert(lines.end(), upward.begin(), upward.end()); break;
    case 2: lines.insert(lines.end(), leftward.begin(), leftward.end()); break;
    case 3:
        lines.insert(lines.end(), {{1.105, 1.075, 1.075, 1.03},
                                   {1.075, 1.03, 1.075, 1.05},
                                   {1.075, 1.03, 1.09, 1.03}});
        break;
    default:
        // The double glide e: the arrowheads of both glides on one corner.
        lines.insert(lines.end(), upward.begin(), upward.end());
        lines.insert(lines.end(), leftward.begin(), leftward.end());
        break;
    }
    return lines;
}

double cellWidth(const Geometry& geo) {
    return double(geo.xw(1)) - double(geo.xw(0));
}
double cellHeight(const Geometry& geo) {
    return double(geo.yh(1)) - double(geo.yh(0));
}

} // namespace

QRectF cornerBox(const Geometry& geo, Single shear, Integer style) {
    const QRectF r = cornerReach(shear, style);
    const double width = cellWidth(geo), height = cellHeight(geo);
    const QPointF bend = cornerBend(geo, style);
    return QRectF(bend + QPointF(r.left() * width, r.top() * height),
                  bend + QPointF(r.right() * width, r.bottom() * height));
}

QRectF turnedCornerBox(const Geometry& geo, Integer style, QPointF bend) {
    const QRectF box = cornerBox(geo, 0, style);
    const QPointF natural = cornerBend(geo, style);
    return QRectF(bend - (box.bottomRight() - natural), bend - (box.topLeft() - natural));
}

QRectF turnedLabelBox(Graphics& g, QPointF bend, const QString& label) {
    if (label.isEmpty()) return {};
    g.setFontSize(g.fontSize() - 2);
    const QRectF ink = g.inkRect(label, 0, 0);
    const double left = bend.x() - labelGap(g) - g.textWidth(label);
    g.setFontSize(g.fontSize() + 2);
    return ink.translated(left, bend.y() - ink.center().y());
}

double cornerLeastScale(const Geometry& geo, Single shear, Integer style) {
    double shortest = std::numeric_limits<double>::infinity();
    const std::vector<QLineF> lines =
        style == dGlideCornerStyle ? dGlideLegs : cornerLines(style, double(shear) / 10);
    for (const QLineF& l : lines)
        shortest = std::min(shortest, std::hypot(l.dx() * cellWidth(geo), l.dy() * cellHeight(geo)));
    return std::clamp(cornerHeadLength(geo) / shortest, 0.5, 1.0);
}

namespace {

// The widest label of a row or column, which a label above its symbol needs
// as room.
double widestLabel(const CornerLabels& labels) {
    return *std::max_element(labels.widths.begin(), labels.widths.end());
}

// A row of corner symbols in `room`, from the right, the first symbol
// nearest the frame, each label above its symbol or on its left. A label
// above ends at its symbol's upright leg; where it is wider than its symbol
// the row leaves room for it, so that it stands over its own symbol alone.
std::vector<CornerPlace> rowOf(const Geometry& geo, Single shear, const std::vector<Integer>& styles,
                               const CornerLabels& labels, const QRectF& room, bool labelLeft) {
    const double width = cellWidth(geo), height = cellHeight(geo);
    double natural = 0, tallest = 0;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const QRectF r = cornerReach(shear, styles[i]);
        natural += r.width() * width;
        tallest = std::max(tallest, r.height() * height);
    }
    // The pen and the labels do not shrink with the symbols.
    // A label on the left stands three times nearer its own symbol than the
    // symbol before it.
    const double gap = std::max(room.width() / 20 + geo.lineUnit(), labelLeft ? 3 * labels.gap : 0);
    // The room each label takes beside its symbol at a scale.
    const auto lettering = [&](double scale, std::size_t i) {
        if (labelLeft) return labels.widths[i];
        const double symbol = cornerReach(shear, styles[i]).width() * width * scale;
        return std::max(0.0, labels.widths[i] + labels.gap - symbol);
    };
    const auto lettered = [&](double scale) {
        double sum = 0;
        for (std::size_t i = 0; i < styles.size(); ++i)
            sum += lettering(scale, i);
        return sum;
    };
    const double high = room.height() - (labelLeft ? 0 : labels.height);
    double scale = 1;
    for (int round = 0; round < 4; ++round) {
        const double wide = room.width() - lettered(scale) - gap * double(styles.size() - 1);
        scale = std::max(0.0, std::min({1.0, wide / natural, high / tallest}));
    }
    if (labelLeft ? room.height() < labels.height : room.width() < widestLabel(labels)) scale = 0;
    std::vector<CornerPlace> places;
    double left = room.right() - (natural * scale + lettered(scale) + gap * double(styles.size() - 1));
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const QRectF r = cornerReach(shear, styles[i]);
        left += lettering(scale, i);
        const QPointF bend(left - r.left() * width * scale,
                           room.bottom() - r.bottom() * height * scale);
        places.push_back({bend, scale, labelLeft});
        left += r.width() * width * scale + gap;
    }
    return places;
}

// A column of corner symbols in `room`, from the bottom, the first symbol
// nearest the corner, each label on its left or above it.
std::vector<CornerPlace> columnOf(const Geometry& geo, Single shear,
                                  const std::vector<Integer>& styles, const CornerLabels& labels,
                                  const QRectF& room, bool labelLeft) {
    const double width = cellWidth(geo), height = cellHeight(geo);
    double widest = 0, natural = 0;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const QRectF r = cornerReach(shear, styles[i]);
        widest = std::max(widest, r.width() * width);
        natural += r.height() * height;
    }
    const double lettering = labelLeft ? widestLabel(labels) : 0;
    // Between two symbols a gap, and the label of the lower one if above
    // it, twice as far from the upper symbol as from its own.
    const double above = labelLeft ? 0 : labels.height;
    const double gap = 3 * labels.gap + geo.lineUnit() + above;
    const double high = room.height() - gap * double(styles.size() - 1) - above;
    double scale =
        std::max(0.0, std::min({1.0, (room.width() - lettering) / widest, high / natural}));
    if (room.height() < labels.height || room.width() < widestLabel(labels)) scale = 0;
    std::vector<CornerPlace> places;
    double bottom = room.bottom();
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const QRectF r = cornerReach(shear, styles[i]);
        const QPointF bend(room.right() - r.right() * width * scale,
                           bottom - r.bottom() * height * scale);
        places.push_back({bend, scale, labelLeft});
        bottom -= r.height() * height * scale + gap;
    }
    return places;
}

} // namespace

std::vector<std::vector<CornerPlace>> cornerLayouts(const Geometry& geo, Single shear,
                                                    const std::vector<Integer>& styles,
                                                    const CornerLabels& labels,
                                                    const QRectF& room, bool columns) {
    std::vector<std::vector<CornerPlace>> layouts;
    for (const bool labelLeft : {false, true})
        layouts.push_back(columns ? columnOf(geo, shear, styles, labels, room, labelLeft)
                                  : rowOf(geo, shear, styles, labels, room, labelLeft));
    return layouts;
}

CornerLabels cornerLabels(Graphics& g, const std::vector<QString>& heights) {
    CornerLabels labels;
    g.setFontSize(g.fontSize() - 2);
    for (const QString& label : heights) {
        const QRectF ink = label.isEmpty() ? QRectF() : g.inkRect(label, 0, 0);
        labels.gap = labelGap(g);
        labels.widths.push_back(label.isEmpty() ? 0 : g.textWidth(label) + labelGap(g));
        labels.height = std::max(labels.height, label.isEmpty() ? 0 : ink.height() + labelGap(g));
    }
    g.setFontSize(g.fontSize() + 2);
    return labels;
}

namespace {

// Where the height label of a corner symbol drawn alone starts, and its
// baseline, for a label of this size: above the upright leg of a mirror or
// the arrowhead of a glide along the vertical axis, or, where that would
// reach past `right`, ending at the upright leg; left of the symbol
// otherwise.
QPointF naturalLabelOrigin(const Geometry& geo, Single shear, Integer style, QSizeF text,
                           double right) {
    const double s = double(shear) / 10, tw = text.width(), th = text.height();
    const auto at = [&geo](double a, double b) {
        return QPointF(geo.xw(Single(a) - geo.slant), geo.yh(Single(b)));
    };
    const auto above = [&](double a, double b, double upright) {
        const QPointF centred = at(a + s, b) + QPointF(-tw / 2, 0);
        return centred.x() + tw <= right ? centred : QPointF(at(upright + s, b).x() - tw, centred.y());
    };
    switch (style) {
    case 0: return above(1.07, 0.945, 1.075);
    case 1: return above(1.1, 0.98, 1.105);
    case 2:
    case 4: return at(1.04, 1.075) + QPointF(-tw, th / 5);
    default: return at(1.07, 1.03) + QPointF(-tw, th / 5);
    }
}

// The right end a label may reach: the surface's, less a tenth of a letter.
double labelRight(const Geometry& geo, double fontSize) {
    return double(geo.width) - std::max(double(geo.pf), fontSize / 10);
}

} // namespace

QRectF cornerLabelBox(const Geometry& geo, Single shear, Integer style, QSizeF label,
                      double fontSize) {
    const QPointF origin =
        naturalLabelOrigin(geo, shear, style, label, labelRight(geo, fontSize));
    return QRectF(origin.x(), origin.y() - label.height(), label.width(), label.height());
}

void par(Graphics& g, Integer style, Integer position, const CornerPlace* place) {
    par(g, style, cornerHeight(position), place);
}

void par(Graphics& g, Integer style, const QString& label, const CornerPlace* place) {
    if (g.display().sym == 0) return;
    if (style == dGlideCornerStyle) {
        dGlideCorner(g, place ? place->bend : cornerBend(g.geometry(), style),
                     place ? place->scale : 1);
        return;
    }
    g.setDrawingColor(g.ink());
    g.setMarkKind(MarkKind::corner);
    g.setFontSize(g.fontSize() - 2);
    const double s = double(g.diagram().shear()) / 10;
    const Geometry& geo = g.geometry();
    const QPointF bend = cornerBend(geo, style);
    // A point of the symbol, in cell fractions, where it is drawn.
    const auto at = [&](double a, double b) {
        const QPointF p(geo.xw(Single(a) - geo.slant), geo.yh(Single(b)));
        if (place && place->turned) return place->bend - (p - bend) * place->scale;
        return place ? place->bend + (p - bend) * place->scale : p;
    };
    for (const QLineF& l : cornerLines(style, s)) {
        const QPointF p = at(l.x1(), l.y1()), q = at(l.x2(), l.y2());
        g.drawLine(p.x(), p.y(), q.x(), q.y());
    }
    if (!label.isEmpty()) {
        const double tw = g.textWidth(label);
        const double th = g.textHeight(label, g.fontSize());
        const auto text = [&](double a, double b, double dx, double dy) {
            const QPointF p = at(a, b);
            g.drawText(label, p.x() + dx, p.y() + dy);
        };
        // In a row or a column the label stands where it has left room for
        // it: above its symbol, ending at its upright leg, or left of its
        // symbol, on its level.
        const double upright = style == 0 ? 1.075 : 1.105, top = style == 0 ? 0.955 : 0.99;
        const double left = style == 0 ? 1.015 : 1.045, level = style == 0 ? 1.04 : 1.075;
        if (place && place->turned) {
            // On the bend's level, its letters' middle there.
            const QRectF ink = g.inkRect(label, 0, 0);
            g.drawText(label, place->bend.x() - labelGap(g) - tw,
                       place->bend.y() - ink.center().y());
        } else if (place && place->labelLeft) {
            text(left, level, -tw - labelGap(g), 0);
        } else if (place) {
            text(upright + s, top, -tw, -labelGap(g));
        } else {
            const QPointF origin = naturalLabelOrigin(geo, g.diagram().shear(), style, {tw, th},
                                                      labelRight(geo, g.fontSize()));
            g.drawText(label, origin.x(), origin.y());
        }
    }
    g.setFontSize(g.fontSize() + 2);
    g.setMarkKind(MarkKind::other);
}

} // namespace Module1
