#include "render/ovalsprites.h"

#include "render/diagrampen.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

constexpr qsizetype keptBytesLimit = 16 * 1024 * 1024;

double eighths(double value) {
    return std::round(value * 8) / 8;
}

} // namespace

size_t qHash(const OvalSprites::Key& key, size_t seed) {
    return qHashMulti(seed, key.width, key.height, key.pen, key.offsetX, key.offsetY, key.color,
                      key.filled);
}

void drawSmoothOval(QPainter& painter, const QRectF& oval, const OvalStyle& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (style.filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.color);
    } else {
        painter.setPen(diagramPen(style.color, style.pen));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(oval);
    painter.restore();
}

bool ovalWithinReach(const QRectF& oval) {
    const double numbers[] = {oval.left(), oval.top(), oval.right(), oval.bottom()};
    return std::all_of(std::begin(numbers), std::end(numbers),
                       [](double v) { return std::abs(v) <= farthestOval; });
}

const QImage& OvalSprites::sprite(const QRectF& oval, const OvalStyle& style, QPoint& at) {
    static const QImage none;
    at = {};
    if (!ovalWithinReach(oval)) return none;
    const double margin = std::ceil(style.pen / 2) + 1;
    const double left = std::floor(oval.x() - margin), top = std::floor(oval.y() - margin);
    at = QPoint(int(left), int(top));
    const Key key{oval.width(),
                  oval.height(),
                  style.pen,
                  eighths(oval.x() - left),
                  eighths(oval.y() - top),
                  style.color.rgba(),
                  style.filled};
    auto found = sprites.constFind(key);
    if (found != sprites.constEnd()) return *found;

    const QRectF place(key.offsetX, key.offsetY, key.width, key.height);
    QImage sprite(int(std::ceil(place.right() + margin)) + 1,
                  int(std::ceil(place.bottom() + margin)) + 1, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    drawSmoothOval(painter, place, style);
    painter.end();
    // Many window sizes and picture factors seen: start afresh rather than
    // keep every size ever drawn.
    if (keptBytes + sprite.sizeInBytes() > keptBytesLimit) {
        sprites.clear();
        keptBytes = 0;
    }
    keptBytes += sprite.sizeInBytes();
    return *sprites.insert(key, sprite);
}

} // namespace Module1
