#include "render/frame.h"

#include "model/diagram.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

void clearwin(Graphics& g) {
    const Geometry& geo = g.geometry();
    g.setDrawingColor(eraseColor);
    g.fillRectangle(0, 0, double(geo.width), double(geo.height));
    g.setDrawingColor(inkColor);
    g.setFontSize(std::round(0.4 * double(sizeMargin(geo))) +
                  double(geo.pf * g.preferences().ifont));
    page(g);
}

QString cornerStampText(const Graphics& g) {
    const Diagram& d = g.diagram();
    return g.preferences().istep ? QString::number(d.nsym) + QStringLiteral("  ") + d.prev
                                 : QString();
}

QRectF cornerArea(const Geometry& geo) {
    return QRectF(0, 0, double(geo.xbord) / 2.0, double(geo.ybord) / 2.0);
}

QRectF cornerStampArea(const Graphics& g) {
    const QRectF corner = cornerArea(g.geometry());
    if (!g.preferences().istep) return corner;
    return corner.united(g.inkRect(cornerStampText(g), 1, g.textHeight(g.diagram().prev, g.fontSize())));
}

void page(Graphics& g) {
    g.setDrawingColor(eraseColor);
    const QRectF corner = cornerArea(g.geometry());
    g.fillRectangle(corner.x(), corner.y(), corner.width(), corner.height());
    g.setDrawingColor(inkColor);
    if (g.preferences().istep) g.drawStamp(cornerStampText(g), 1, g.textHeight(g.diagram().prev, g.fontSize()));
}

void axes(Graphics& g, Integer projection, const QString& horizontalLabel,
          const QString& verticalLabel) {
    const Single shear = projection == 3 ? g.diagram().shear() : 0;
    const auto xw = [&g](Single x) { return g.geometry().xw(x); };
    const auto yh = [&g](Single y) { return g.geometry().yh(y); };
    g.setDrawingColor(frameColor);
    g.setMarkKind(MarkKind::frame);
    g.drawLine(xw(0), yh(0), xw(-shear), yh(1));         // left edge
    g.drawLine(xw(-shear), yh(1), xw(1 - shear), yh(1)); // bottom edge
    g.drawLine(xw(1 - shear), yh(1), xw(1), yh(0));      // right edge
    g.drawLine(xw(1), yh(0), xw(0), yh(0));              // top edge

    g.setMarkKind(MarkKind::other);
    g.setDrawingColor(inkColor);
    const auto label = [&g](const QString& text, double x, double y) {
        g.drawText(text, x - 1.5 * g.textWidth(text), y - g.textHeight(text, g.fontSize()) / 4);
    };
    label(QStringLiteral("o"), xw(0), yh(0));
    label(horizontalLabel, xw(1), yh(0));
    label(verticalLabel, xw(-shear), yh(1));
}

} // namespace Module1
