#include "render/icon.h"

#include "render/graphics.h"

#include <QPainter>
#include <QPainterPath>

namespace Module1 {

void drawIcon(QPainter& painter, int side) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(side / 64.0, side / 64.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
    painter.fillPath(tile, QColor(250, 250, 246));
    painter.setPen(QPen(QColor(190, 190, 200), 1.5));
    painter.drawPath(tile);

    painter.setPen(QPen(frameColor, 2.5));
    painter.drawRect(QRectF(12, 12, 40, 40));
    painter.setPen(QPen(inkColor, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(32, 6), QPointF(32, 58)); // a mirror plane, edge-on

    // Four positions: a pair across the mirror, and their images under a
    // 2-fold axis; the mirrored ones carry the comma.
    painter.setPen(QPen(inkColor, 2));
    for (const QPointF& centre :
         {QPointF(21, 22), QPointF(43, 22), QPointF(21, 42), QPointF(43, 42)})
        painter.drawEllipse(centre, 5, 5);
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    for (const QPointF& at : {QPointF(39.5, 25), QPointF(17.5, 45)})
        painter.drawText(at, QStringLiteral(","));
    painter.restore();
}

} // namespace Module1
