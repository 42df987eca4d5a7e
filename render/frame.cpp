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
    const Geometry& geo = g.geometry();
    const QPointF o = geo.point(0, 0, shear), h = geo.point(1, 0, shear),
                  v = geo.point(0, 1, shear), hv = geo.point(1, 1, shear);
    g.setDrawingColor(frameColor);
    g.setMarkKind(MarkKind::frame);
    g.drawLine(o.x(), o.y(), v.x(), v.y());   // left edge
    g.drawLine(v.x(), v.y(), hv.x(), hv.y()); // bottom edge
    g.drawLine(hv.x(), hv.y(), h.x(), h.y()); // right edge
    g.drawLine(h.x(), h.y(), o.x(), o.y());   // top edge

    g.setMarkKind(MarkKind::other);
    g.setDrawingColor(inkColor);
    const auto label = [&g](const QString& text, double x, double y) {
        g.drawText(text, x - 1.5 * g.textWidth(text), y - g.textHeight(text, g.fontSize()) / 4);
    };
    label(QStringLiteral("o"), o.x(), o.y());
    label(horizontalLabel, h.x(), h.y());
    label(verticalLabel, v.x(), v.y());
}

} // namespace Module1
