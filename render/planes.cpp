#include "render/planes.h"

#include "model/state.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <cmath>
#include <vector>

namespace Module1 {

namespace {

// A plane at 0 repeats at 1/2 and 1; a plane at 1/4 at 3/4. A plane at 1/2
// draws the same lines as one at 0.
std::vector<Single> planeFractions(Integer position) {
    if (position == 1) return {0.25f, 0.75f};
    return {0.0f, 0.5f, 1.0f};
}

QString heightLabel(Integer position) {
    if (position == 1) return QStringLiteral("1/4");
    if (position == 2) return QStringLiteral("1/2");
    return {};
}

} // namespace

void graphLine(Graphics& g, double x1, double y1, double x2, double y2, Integer style) {
    const double k = lineUnit();
    if (style == 0) {
        g.drawLine(x1, y1, x2, y2);
        g.setPenSize(k);
        return;
    }
    const double theta = std::atan2(y2 - y1, x2 - x1);
    const double dx = std::cos(theta), dy = std::sin(theta);
    // The pattern needs lengths of at least a pixel to move on.
    const double unit = std::max(k, 1.0);
    double px = x1, py = y1;
    const auto segment = [&](double length) {
        g.drawLine(px, py, px + length * dx, py + length * dy);
    };
    const auto advance = [&](double length) {
        px += length * dx;
        py += length * dy;
    };
    const double xEnd = double(canvaswidth) - double(canvaswidth) / 20.0;
    const double yEnd = double(canvasheight) - double(canvasheight) / 20.0;
    g.setPenSize(style == 1 ? 1.5 * k : k);
    // A line drawn up or to the left would never reach the far edges: it also
    // ends once it has left the surface.
    const double xStart = -double(canvaswidth), yStart = -double(canvasheight);
    while (px < xEnd && py < yEnd && px > xStart && py > yStart) {
        if (style == 1) {
            const double dash = std::trunc(1.5 * unit), gap = 3 * unit;
            segment(dash);
            advance(dash + gap);
        } else if (style == 2) {
            const double dash = 6 * unit, gap = 4 * unit;
            segment(dash);
            advance(dash + gap);
        } else if (style == 3) {
            const double dash = 6 * unit, gap = std::trunc(1.5 * unit);
            const double period = 2 * (dash + gap);
            segment(dash);
            advance(0.6 * period);
            segment(dash / 4);
            advance(0.3 * period);
        } else {
            // The double glide e: a dash and two dots, set apart from the
            // single dot of the n glide.
            const double dash = 6 * unit, dot = 1.5 * unit, gap = 2.5 * unit;
            segment(dash);
            advance(dash + gap);
            segment(dot);
            advance(dot + gap);
            segment(dot);
            advance(dot + gap);
        }
    }
    g.setPenSize(k);
}

namespace {

// Edge-on plane lines from 5 % to 95 % of the surface at each plane fraction,
// across the drawing (horizontal) or up and down it: first erased in white,
// which removes what lies there, then drawn in the plane's style.
void edgeOn(Graphics& g, Integer style, Integer position, bool horizontal) {
    if (sym == 0) return;
    const Integer length = horizontal ? canvaswidth : canvasheight;
    const double m = Single(length) / 20;
    const double end = double(length) - m;
    const auto line = [&](Single f, auto&& draw) {
        if (horizontal)
            draw(m, yh(f), end, yh(f));
        else
            draw(xw(f), m, xw(f), end);
    };
    g.setDrawingColor(eraseColor);
    for (Single f : planeFractions(position))
        line(f, [&g](double x1, double y1, double x2, double y2) { g.drawLine(x1, y1, x2, y2); });
    g.setDrawingColor(g.ink());
    for (Single f : planeFractions(position))
        line(f, [&g, style](double x1, double y1, double x2, double y2) {
            graphLine(g, x1, y1, x2, y2, style);
        });
}

} // namespace

void horiz(Graphics& g, Integer style, Integer position) {
    edgeOn(g, style, position, true);
}

void vert(Graphics& g, Integer style, Integer position) {
    edgeOn(g, style, position, false);
}

void par(Graphics& g, Integer style, Integer position) {
    if (sym == 0) return;
    g.setDrawingColor(g.ink());
    g.setFontSize(g.fontSize() - 2);
    const double s = double(aa) / 10;
    const auto line = [&g](double a1, double b1, double a2, double b2) {
        g.drawLine(xw(Single(a1)), yh(Single(b1)), xw(Single(a2)), yh(Single(b2)));
    };
    switch (style) {
    case 0:
        line(1.015, 1.04, 1.075, 1.04);
        line(1.075, 1.04, 1.075 + s, 0.955);
        break;
    case 1:
        line(1.045, 1.075, 1.105, 1.075);
        line(1.105, 1.075, 1.105 + s, 0.99);
        line(1.105 + s, 0.99, 1.095 + s, 1.01);
        line(1.105 + s, 0.99, 1.115 + s, 1.01);
        break;
    case 2:
        line(1.045, 1.075, 1.105, 1.075);
        line(1.105, 1.075, 1.105 + s, 0.99);
        line(1.045, 1.075, 1.065, 1.065);
        line(1.045, 1.075, 1.065, 1.085);
        break;
    case 3:
        line(1.045, 1.075, 1.105, 1.075);
        line(1.105, 1.075, 1.105 + s, 0.99);
        line(1.105, 1.075, 1.075, 1.03);
        line(1.075, 1.03, 1.075, 1.05);
        line(1.075, 1.03, 1.09, 1.03);
        break;
    default:
        // The double glide e: the arrowheads of both glides on one corner.
        line(1.045, 1.075, 1.105, 1.075);
        line(1.105, 1.075, 1.105 + s, 0.99);
        line(1.105 + s, 0.99, 1.095 + s, 1.01);
        line(1.105 + s, 0.99, 1.115 + s, 1.01);
        line(1.045, 1.075, 1.065, 1.065);
        line(1.045, 1.075, 1.065, 1.085);
        break;
    }
    const QString label = heightLabel(position);
    if (!label.isEmpty()) {
        const double tw = g.textWidth(label);
        const double th = g.textHeight(label, g.fontSize());
        switch (style) {
        case 0:
            g.drawText(label, xw(1.07f) - tw / 2, yh(0.945f));
            break;
        case 1:
            g.drawText(label, xw(1.1f) - tw / 2, yh(0.98f));
            break;
        case 2:
        case 4:
            g.drawText(label, xw(1.04f) - tw, yh(1.075f) + th / 5);
            break;
        default:
            g.drawText(label, xw(1.07f) - tw, yh(1.03f) + th / 5);
            break;
        }
    }
    g.setFontSize(g.fontSize() + 2);
}

} // namespace Module1
