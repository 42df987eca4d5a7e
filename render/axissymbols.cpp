#include "render/axissymbols.h"

#include "model/diagram.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

double arrowUnit(const Geometry& geo) {
    return 0.2 * double(Single(std::min(geo.xbord, geo.ybord)));
}

double lensUnit(const Geometry& geo) {
    return double(
        Single(std::sqrt(double(geo.thickness)) * 0.1 * double(std::min(geo.xbord, geo.ybord))));
}

QString heightLabel(Integer height) {
    if (height == 1) return QStringLiteral("1/4");
    if (height == 2) return QStringLiteral("1/2");
    return {};
}

Single copyFraction(Integer digit, int n) {
    return Single(double(digit) / 4 + double(n) / 2);
}

// How far an arrow drawn beside others on its line stands from the line,
// in pixels: three arrow units a step, towards the middle of the frame.
double besideShift(Single fraction, int beside, double o) {
    return (fraction > 0.5f ? -3 : 3) * o * beside;
}

} // namespace

void vertaxis(Graphics& g, Integer horizontal, Integer height, bool screw, int beside) {
    if (g.display().sym == 0) return;
    const Geometry& geo = g.geometry();
    const double o = arrowUnit(geo);
    const double B = geo.yh(1), T = geo.yh(0);
    const QString label = heightLabel(height);
    g.setMarkKind(MarkKind::arrow);
    for (int n = -1; n <= 2; ++n) {
        const Single f = copyFraction(horizontal, n);
        const double t = geo.xw(f) + besideShift(f, beside, o);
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
            g.drawText(label, t + o, B + o + g.textHeight(label, g.fontSize()) / 3);
            g.drawText(label, t + o, T - o);
        }
    }
    g.setMarkKind(MarkKind::other);
}

void horizaxis(Graphics& g, Integer vertical, Integer height, bool screw, int beside) {
    if (g.display().sym == 0) return;
    const Geometry& geo = g.geometry();
    const double o = arrowUnit(geo);
    const double R = geo.xw(1), L = geo.xw(0);
    const QString label = heightLabel(height);
    g.setMarkKind(MarkKind::arrow);
    for (int n = -1; n <= 2; ++n) {
        const Single f = copyFraction(vertical, n);
        const double w = geo.yh(f) + besideShift(f, beside, o);
        if (!(geo.yh(f) < double(geo.height))) continue;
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
            const double baseline = w - g.textHeight(label, g.fontSize()) / 4;
            g.drawText(label, R + 4 * o - g.textWidth(label) / 2, baseline);
            g.drawText(label, L - 4 * o - g.textWidth(label) / 2, baseline);
        }
    }
    g.setMarkKind(MarkKind::other);
}

void paraxis(Graphics& g, Integer horizontal, Integer vertical, bool screw) {
    if (g.display().sym == 0) return;
    const Geometry& geo = g.geometry();
    const double u = lensUnit(geo);
    for (int n = -1; n <= 2; ++n) {
        for (int m = -1; m <= 2; ++m) {
            const Single w = copyFraction(vertical, m);
            if (!(w < 1.1f)) continue;
            const Single c = copyFraction(horizontal, n) - w * g.diagram().shear();
            const double X = geo.xw(c), Y = geo.yh(w);
            g.setDrawingColor(g.ink());
            g.fillOval(X - u, Y - 2 * u, 2 * u, 4 * u);
            if (screw) {
                g.setPenSize(u / 2);
                g.drawLine(X, Y + 1.5 * u, X - u, Y + 2.5 * u);
                g.drawLine(X - 0.5 * u, Y - 2 * u, X + 0.5 * u, Y - 3 * u);
                g.setPenSize(geo.lineUnit());
            }
        }
    }
}

} // namespace Module1
