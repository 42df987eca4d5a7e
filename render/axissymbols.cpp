#include "render/axissymbols.h"

#include "model/diagram.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

QString heightLabel(Integer height) {
    if (height == 1) return QStringLiteral("1/4");
    if (height == 2) return QStringLiteral("1/2");
    return {};
}

Single copyFraction(Integer digit, int n) {
    return Single(double(digit) / 4 + double(n) / 2);
}

// How far an arrow drawn beside others on its line stands from the line,
// in pixels: three arrow units a step, the row starting or ending on the
// line.
double besideShift(Single fraction, Beside beside, double o) {
    bool ending = fraction > 0.5f;
    if (fraction > 0.01f && fraction < 0.99f && beside.labelled != 0) ending = beside.labelled > 0;
    const int fromLine = ending ? beside.step - (beside.count - 1) : beside.step;
    return 3 * o * fromLine;
}

// Which side of its arrow a height label stands on: -1 before it (left or
// above), 1 after it, 0 where a single arrow's label stands.
int labelSide(Beside beside) {
    if (beside.count < 2) return 0;
    if (beside.step == 0) return -1;
    return beside.step == beside.count - 1 ? 1 : 0;
}

// Whether a line across the surface at this coordinate is on it: copies of
// an arrow beyond the surface are not drawn, nor their labels.
bool onSurface(double at, Integer extent) {
    return at >= 0 && at <= double(extent);
}

} // namespace

double arrowUnit(const Geometry& geo) {
    return 0.2 * double(Single(sizeMargin(geo)));
}

double lensUnit(const Geometry& geo) {
    return double(
        Single(std::sqrt(double(geo.thickness)) * 0.1 * double(sizeMargin(geo))));
}

void lens(Graphics& g, double X, double Y, double u, bool screw) {
    g.setDrawingColor(g.ink());
    g.fillOval(X - u, Y - 2 * u, 2 * u, 4 * u);
    if (screw) {
        g.setPenSize(u / 2);
        g.drawLine(X, Y + 1.5 * u, X - u, Y + 2.5 * u);
        g.drawLine(X - 0.5 * u, Y - 2 * u, X + 0.5 * u, Y - 3 * u);
        g.setPenSize(g.geometry().lineUnit());
    }
}

void verticalArrows(Graphics& g, Single fraction, bool screw, const QString& label, Beside beside) {
    if (g.display().sym == 0) return;
    const Geometry& geo = g.geometry();
    const double o = arrowUnit(geo);
    const double B = geo.yh(1), T = geo.yh(0);
    const int side = labelSide(beside);
    const double t = geo.xw(fraction) + besideShift(fraction, beside, o);
    if (!onSurface(t, geo.width)) return;
    g.setMarkKind(MarkKind::arrow);
    // Bottom arrow, its tip pointing away from the frame.
    g.setDrawingColor(eraseColor);
    g.drawLine(t, B + 5 * o, t, B + 0.5 * o);
    g.setDrawingColor(g.ink());
    g.drawLine(t, B + 4 * o, t, B + o);
    g.drawLine(t, B + 4 * o, t + o, B + 3 * o);
    if (!screw) g.drawLine(t, B + 4 * o, t - o, B + 3 * o);
    // Top arrow.
    g.setDrawingColor(eraseColor);
    g.drawLine(t, T - 5 * o, t, T - 0.5 * o);
    g.setDrawingColor(g.ink());
    g.drawLine(t, T - 4 * o, t, T - o);
    g.drawLine(t, T - 4 * o, t + o, T - 3 * o);
    if (!screw) g.drawLine(t, T - 4 * o, t - o, T - 3 * o);
    if (!label.isEmpty()) {
        // Beside the shaft, its letters level with the shaft's end at
        // the frame, clear of the barbs at the tip.
        const double x = side < 0 ? t - o - g.textWidth(label) : t + o;
        g.drawText(label, x, B + o - g.inkRect(label, 0, 0).top());
        g.drawText(label, x, T - o);
    }
    g.setMarkKind(MarkKind::other);
}

void vertaxis(Graphics& g, Integer horizontal, Integer height, bool screw, Beside beside) {
    for (int n = -1; n <= 2; ++n)
        verticalArrows(g, copyFraction(horizontal, n), screw, heightLabel(height), beside);
}

void horizontalArrows(Graphics& g, Single fraction, bool screw, const QString& label,
                      Beside beside) {
    if (g.display().sym == 0) return;
    const Geometry& geo = g.geometry();
    const double o = arrowUnit(geo);
    const double R = geo.xw(1), L = geo.xw(0);
    const int side = labelSide(beside);
    const double w = geo.yh(fraction) + besideShift(fraction, beside, o);
    if (!onSurface(w, geo.height)) return;
    g.setMarkKind(MarkKind::arrow);
    // Right arrow.
    g.setDrawingColor(eraseColor);
    g.drawLine(R + 5 * o, w, R + 0.5 * o, w);
    g.setDrawingColor(g.ink());
    g.drawLine(R + 4 * o, w, R + o, w);
    g.drawLine(R + 4 * o, w, R + 3 * o, w - o);
    if (!screw) g.drawLine(R + 4 * o, w, R + 3 * o, w + o);
    // Left arrow.
    g.setDrawingColor(eraseColor);
    g.drawLine(L - 5 * o, w, L - 0.5 * o, w);
    g.setDrawingColor(g.ink());
    g.drawLine(L - 4 * o, w, L - o, w);
    g.drawLine(L - 4 * o, w, L - 3 * o, w + o);
    if (!screw) g.drawLine(L - 4 * o, w, L - 3 * o, w - o);
    if (!label.isEmpty()) {
        // Over the tip, clear of its barbs, or under it for the last of
        // a row.
        const QRectF ink = g.inkRect(label, 0, 0);
        const double clear = o + g.fontSize() / 8;
        const double baseline = side > 0 ? w + clear - ink.top() : w - clear - ink.bottom();
        g.drawText(label, R + 4 * o - g.textWidth(label) / 2, baseline);
        g.drawText(label, L - 4 * o - g.textWidth(label) / 2, baseline);
    }
    g.setMarkKind(MarkKind::other);
}

void horizaxis(Graphics& g, Integer vertical, Integer height, bool screw, Beside beside) {
    for (int n = -1; n <= 2; ++n)
        horizontalArrows(g, copyFraction(vertical, n), screw, heightLabel(height), beside);
}

void paraxis(Graphics& g, Integer horizontal, Integer vertical, bool screw,
             const std::vector<QPointF>& covered) {
    if (g.display().sym == 0) return;
    const Geometry& geo = g.geometry();
    const double u = lensUnit(geo);
    const auto isCovered = [&covered](double X, double Y) {
        return std::any_of(covered.begin(), covered.end(), [&](QPointF p) {
            return std::abs(p.x() - X) < 0.5 && std::abs(p.y() - Y) < 0.5;
        });
    };
    // Copies a quarter cell beyond an unsheared cell's edges are off the
    // surface at a tenth's margin; a wider margin would show them cut.
    const auto inCell = [](Single f) { return f > -0.01f && f < 1.01f; };
    const bool sheared = g.diagram().shear() != 0;
    for (int n = -1; n <= 2; ++n) {
        for (int m = -1; m <= 2; ++m) {
            const Single w = copyFraction(vertical, m);
            if (!(w < 1.1f) || (!sheared && !inCell(w))) continue;
            if (!sheared && !inCell(copyFraction(horizontal, n))) continue;
            const Single c = copyFraction(horizontal, n) - w * g.diagram().shear();
            const double X = geo.xw(c), Y = geo.yh(w);
            if (isCovered(X, Y)) continue;
            lens(g, X, Y, u, screw);
        }
    }
}

} // namespace Module1
