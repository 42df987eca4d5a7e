/*
 * Draws a short text into a small picture once and hands that picture out again for every later
 * call with an equal key. A call splits the wanted place into a whole pixel and a fraction: the
 * fraction goes into the key and is drawn into the picture, while the whole pixel is added back
 * only to work out `at`. The store is shared by all callers and has no lock, so calls must not
 * overlap.
 */
#include "render/labelsprites.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <cmath>

namespace Module1 {

namespace {

struct LabelKey {
    QString text;
    QFont font;
    double scale, offsetX, offsetY;
    QRgb color;
    bool operator==(const LabelKey&) const = default;
};

size_t qHash(const LabelKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.font, key.scale, key.offsetX, key.offsetY, key.color);
}

struct KeptLabel {
    QImage picture;
    QPoint corner; // from the whole pixel the label's line starts in
};

constexpr qsizetype keptBytesLimit = 8 * 1024 * 1024;

// A fraction may round up to a full pixel: 0.96 gives 1.0, not 0. That needs no carry, since the
// picture is then drawn one pixel further on.
double eighths(double value) {
    return std::round(value * 8) / 8;
}

KeptLabel drawLabel(const LabelKey& key) {
    const QFontMetricsF metrics(key.font);
    // The line's box and the letters' ink, which may reach beyond it, from
    // the top left of the line.
    const QRectF box = QRectF(0, 0, metrics.horizontalAdvance(key.text), metrics.height())
                           .united(metrics.boundingRect(key.text).translated(0, metrics.ascent()));
    const QPointF offset(key.offsetX, key.offsetY);
    // Two pixels on every side for the smoothing.
    const QRect bounds = QRectF(box.topLeft() * key.scale + offset, box.size() * key.scale)
                             .toAlignedRect()
                             .adjusted(-2, -2, 2, 2);
    QImage picture(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // The painter now counts in font pixels, so the start, known in device pixels, is divided by
    // the scale below. With scale 2, offset 0.5 and bounds starting at -2 it is 2.5 / 2 = 1.25.
    picture.setDevicePixelRatio(key.scale);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(key.font);
    painter.setPen(QColor::fromRgba(key.color));
    QStaticText text(key.text);
    text.setTextFormat(Qt::PlainText);
    painter.drawStaticText((offset - QPointF(bounds.topLeft())) / key.scale, text);
    painter.end();
    // Without this, drawing the finished picture would shrink it by the scale.
    picture.setDevicePixelRatio(1);
    return {picture, bounds.topLeft()};
}

} // namespace

// The reference points into the store, and a later call may empty or regrow it: use or copy the
// picture before asking for another.
const QImage& labelSprite(const QString& text, const QFont& font, double scale,
                          const QColor& color, const QPointF& topLeft, QPoint& at) {
    static QHash<LabelKey, KeptLabel> kept;
    static qsizetype keptBytes = 0;
    const QPoint whole(int(std::floor(topLeft.x())), int(std::floor(topLeft.y())));
    const LabelKey key{text,
                       font,
                       scale,
                       eighths(topLeft.x() - whole.x()),
                       eighths(topLeft.y() - whole.y()),
                       color.rgba()};
    auto found = kept.constFind(key);
    if (found == kept.constEnd()) {
        KeptLabel label = drawLabel(key);
        // Many sizes and labels seen: start afresh rather than keep them all.
        if (keptBytes + label.picture.sizeInBytes() > keptBytesLimit) {
            kept.clear();
            keptBytes = 0;
        }
        keptBytes += label.picture.sizeInBytes();
        found = kept.insert(key, label);
    }
    at = whole + found->corner;
    return found->picture;
}

} // namespace Module1
