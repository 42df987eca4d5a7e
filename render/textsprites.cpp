#include "render/textsprites.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <cmath>

namespace Module1 {

namespace {

using TextKey = TextSprites::Key;
using KeptText = TextSprites::Kept;

constexpr qsizetype keptBytesLimit = 8 * 1024 * 1024;

double eighths(double value) {
    return std::round(value * 8) / 8;
}

// A transparent picture of the device pixels that `area` (font pixels from
// the baseline's start) covers, with two more on every side for the
// smoothing.
QImage blankFor(const QRectF& area, const TextKey& key, QPoint& corner) {
    const QPointF offset(key.offsetX, key.offsetY);
    const QRect bounds = QRectF(area.topLeft() * key.scale + offset, area.size() * key.scale)
                             .toAlignedRect()
                             .adjusted(-2, -2, 2, 2);
    corner = bounds.topLeft();
    QImage picture(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

KeptText drawGlyphs(const TextKey& key) {
    const QFontMetricsF metrics(key.font);
    // The line's box and the letters' ink, which may reach beyond it.
    const QRectF area =
        QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(key.text), metrics.height())
            .united(metrics.boundingRect(key.text));
    KeptText kept;
    kept.picture = blankFor(area, key, kept.corner);
    kept.picture.setDevicePixelRatio(key.scale);
    QPainter painter(&kept.picture);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(key.font);
    painter.setPen(QColor::fromRgba(key.color));
    QStaticText text(key.text);
    text.setTextFormat(Qt::PlainText);
    const QPointF baseline = (QPointF(key.offsetX, key.offsetY) - kept.corner) / key.scale;
    painter.drawStaticText(baseline - QPointF(0, metrics.ascent()), text);
    painter.end();
    kept.picture.setDevicePixelRatio(1);
    return kept;
}

KeptText fillOutline(const TextKey& key) {
    QPainterPath outline;
    outline.addText(QPointF(0, 0), key.font, key.text);
    KeptText kept;
    kept.picture = blankFor(outline.boundingRect(), key, kept.corner);
    QPainter painter(&kept.picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(QPointF(key.offsetX, key.offsetY) - kept.corner);
    painter.scale(key.scale, key.scale);
    painter.fillPath(outline, QColor::fromRgba(key.color));
    return kept;
}

} // namespace

size_t qHash(const TextSprites::Key& key, size_t seed) {
    return qHashMulti(seed, int(key.lettering), key.text, key.font, key.scale, key.offsetX,
                      key.offsetY, key.color);
}

const QImage& TextSprites::sprite(Lettering lettering, const QString& text, const QFont& font,
                                  double scale, const QColor& color, const QPointF& origin,
                                  QPoint& at) {
    const QPoint whole(int(std::floor(origin.x())), int(std::floor(origin.y())));
    const TextKey key{lettering,
                      text,
                      font,
                      scale,
                      eighths(origin.x() - whole.x()),
                      eighths(origin.y() - whole.y()),
                      color.rgba()};
    auto found = kept.constFind(key);
    if (found == kept.constEnd()) {
        KeptText made = lettering == Lettering::glyphs ? drawGlyphs(key) : fillOutline(key);
        // Many sizes and labels seen: start afresh rather than keep them all.
        if (keptBytes + made.picture.sizeInBytes() > keptBytesLimit) {
            kept.clear();
            keptBytes = 0;
        }
        keptBytes += made.picture.sizeInBytes();
        found = kept.insert(key, made);
    }
    at = whole + found->corner;
    return found->picture;
}

TextSprites& textSprites() {
    static TextSprites sprites;
    return sprites;
}

} // namespace Module1
