#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRectF>

class QPainter;

namespace Module1 {

// How an oval is drawn: outlined with a pen of the given size, or filled.
struct OvalStyle {
    bool filled = false;
    double pen = 1;
    QColor color;
};

// The oval drawn once, smoothed, on a transparent picture that is placed with
// its top left corner at `at`. The pictures are kept per size, style and
// eighth-pixel offset, so the hundreds of position circles of a diagram cost
// one copy each instead of a smoothed outline each.
const QImage& ovalSprite(const QRectF& oval, const OvalStyle& style, QPoint& at);

// Draws the oval smoothed, directly on the painter.
void drawSmoothOval(QPainter& painter, const QRectF& oval, const OvalStyle& style);

} // namespace Module1
