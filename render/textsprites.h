#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

namespace Module1 {

// How a kept text is drawn: by the painter's own text drawing, from its glyph
// cache, or, for letters too large for that cache, filled from their outline.
enum class Lettering { glyphs, outline };

// A text drawn once, smoothed, on a transparent picture that is placed with
// its top left corner at `at`. `origin` is the start of the baseline and
// `scale` the device pixels per font pixel; `origin` and `at` are in the
// pixels of the device the text lands on, so that a high-density screen gets
// it at its own resolution. The pictures are kept per text, font, scale,
// colour, lettering and eighth-pixel offset: the few labels of a diagram
// ("+", "–", ",", ".5+", "1/4") are drawn hundreds of times a paint, and
// copying a finished picture is much quicker than laying out its letters
// each time.
const QImage& textSprite(Lettering lettering, const QString& text, const QFont& font,
                         double scale, const QColor& color, const QPointF& origin, QPoint& at);

} // namespace Module1
