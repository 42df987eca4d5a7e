#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

namespace Module1 {

// The shortest move that takes a label's rectangle clear of every rectangle
// taken before it, with a pixel between them; no move when it is clear
// already. A label boxed in on every side stays where it is.
QPointF freeSpot(const QRectF& label, const std::vector<QRectF>& taken);

} // namespace Module1
