#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

namespace Module1 {

// Letters too large for the painter's glyph cache, filled once from their
// outline, smoothed, on a transparent picture that is placed with its top
// left corner at `at`. `origin` is the start of the baseline and `scale` the
// device pixels per font pixel; `origin` and `at` are in the pixels of the
// device the letters land on, so that a high-density screen gets them at its
// own resolution. The pictures are kept per text, font, scale, colour and
// eighth-pixel offset, so the hundreds of commas of a diagram's positions cost
// one copy each instead of a filled outline each.
const QImage& letterSprite(const QString& text, const QFont& font, double scale,
                           const QColor& color, const QPointF& origin, QPoint& at);

} // namespace Module1
