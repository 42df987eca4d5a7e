#pragma once

#include <QColor>
#include <QHash>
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

// Whether an oval lies where pixel positions can be counted: its numbers
// finite and within farthestOval of the origin. Beyond that it lies past
// any picture or page, and nothing is drawn.
inline constexpr double farthestOval = 1 << 24;
bool ovalWithinReach(const QRectF& oval);

// Ovals drawn once, smoothed, on transparent pictures: the hundreds of
// position circles of a diagram cost one copy each instead of a smoothed
// outline each. Each picture is kept with its size, style and eighth-pixel
// offset, all it is drawn from.
class OvalSprites {
  public:
    // The oval's picture, placed with its top left corner at `at`; an empty
    // picture for an oval out of reach. The oval, its pen and `at` are in the
    // pixels of the device it lands on, so that a high-density screen gets it
    // at its own resolution.
    const QImage& sprite(const QRectF& oval, const OvalStyle& style, QPoint& at);

    struct Key {
        double width, height, pen, offsetX, offsetY;
        QRgb color;
        bool filled;
        bool operator==(const Key&) const = default;
    };

  private:
    QHash<Key, QImage> sprites;
    qsizetype keptBytes = 0;
};

size_t qHash(const OvalSprites::Key& key, size_t seed = 0);

// Draws the oval smoothed, directly on the painter.
void drawSmoothOval(QPainter& painter, const QRectF& oval, const OvalStyle& style);

} // namespace Module1
