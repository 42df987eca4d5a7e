#include "render/inversion.h"

#include "model/diagram.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Module1 {

namespace {
std::vector<Single> centreFractions(Integer digit) {
    if (digit == 1) return {0.25f, 0.75f};
    return {0.0f, 0.5f, 1.0f};
}
} // namespace

double centreRadius(const Geometry& geo) {
    return double(
        Single(std::sqrt(double(geo.thickness)) * 0.09 * double(sizeMargin(geo))));
}

void centre(Graphics& g, double X, double Y) {
    const Geometry& geo = g.geometry();
    const double rho = centreRadius(geo);
    g.setPenSize(geo.lineUnit() / 2);
    g.setDrawingColor(eraseColor);
    g.fillOval(X - rho, Y - rho, 2 * rho, 2 * rho);
    g.setDrawingColor(g.ink());
    g.drawOval(X - rho, Y - rho, 2 * rho, 2 * rho);
    g.setPenSize(geo.lineUnit());
}

void labelledCentre(Graphics& g, double X, double Y, const QString& height) {
    centre(g, X, Y);
    if (height.isEmpty()) return;
    const Geometry& geo = g.geometry();
    g.drawText(height, X + 5 + double(geo.pf) * centreRadius(geo) / 2, Y + 5);
}

void inversion(Graphics& g, Single shear, Integer horizontal, Integer vertical, Integer height) {
    if (g.display().sym == 0) return;
    const Geometry& geo = g.geometry();
    for (Single a : centreFractions(horizontal)) {
        for (Single b : centreFractions(vertical)) {
            const double X = geo.xw(a - b * shear), Y = geo.yh(b);
            labelledCentre(g, X, Y, height == 1 ? QStringLiteral("1/4") : QString());
        }
    }
}

} // namespace Module1
