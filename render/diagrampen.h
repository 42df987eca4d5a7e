#pragma once

#include <QColor>
#include <QPen>

namespace Module1 {

// The pen of every diagram line and outline: flat caps, mitred corners, and a
// hairline for sizes below one pixel.
QPen diagramPen(const QColor& color, double size);

} // namespace Module1
