#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

namespace Module1 {

// A label drawn once by the painter's own text drawing on a transparent
// picture, placed with its top left corner at `at`. `topLeft` is where the
// label's line starts (its top, not its baseline) and `scale` the device
// pixels per font pixel, both in the pixels of the device it lands on. The
// pictures are kept per text, font, scale, colour and eighth-pixel offset:
// the few labels of a diagram ("+", "–", ".5+", "1/4") are drawn hundreds of
// times a paint, and copying a finished picture is much quicker than laying
// its letters on the page one by one.
const QImage& labelSprite(const QString& text, const QFont& font, double scale,
                          const QColor& color, const QPointF& topLeft, QPoint& at);

} // namespace Module1
