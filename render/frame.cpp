#include "render/frame.h"

#include "model/state.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

double lineUnit() {
    return double(pf) * double(linethickness);
}

void clearwin(Graphics& g) {
    g.setDrawingColor(eraseColor);
    g.fillRectangle(0, 0, double(canvaswidth), double(canvasheight));
    g.setDrawingColor(inkColor);
    g.setFontSize(std::round(0.4 * double(std::min(xbord, ybord))) + double(pf * ifont));
    page(g);
}

QString cornerStampText() {
    return istep ? QString::number(nsym) + QStringLiteral("  ") + prev : QString();
}

QRectF cornerArea() {
    return QRectF(0, 0, double(xbord) / 2.0, double(ybord) / 2.0);
}

QRectF cornerStampArea(const Graphics& g) {
    if (!istep) return cornerArea();
    return cornerArea().united(g.inkRect(cornerStampText(), 1, g.textHeight(prev, g.fontSize())));
}

void page(Graphics& g) {
    g.setDrawingColor(eraseColor);
    g.fillRectangle(0, 0, double(xbord) / 2.0, double(ybord) / 2.0);
    g.setDrawingColor(inkColor);
    if (istep) g.drawStamp(cornerStampText(), 1, g.textHeight(prev, g.fontSize()));
}

void axes(Graphics& g, Integer projection, const QString& horizontalLabel,
          const QString& verticalLabel) {
    const Single shear = projection == 3 ? aa : 0;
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
