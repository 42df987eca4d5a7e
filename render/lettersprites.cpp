/*
 * Turns a text's outline into a filled picture and keeps it for later calls with an equal key. The
 * key holds only the fraction of the baseline's start, so letters at different whole pixels share
 * one picture, and `at` adds the whole pixel to the kept corner. The returned reference lasts only
 * until the next call, which may empty or regrow the store.
 */
#include "render/lettersprites.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace Module1 {

namespace {

struct LetterKey {
    QString text;
    QFont font;
    double scale, offsetX, offsetY;
    QRgb color;
    bool operator==(const LetterKey&) const = default;
};

size_t qHash(const LetterKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.font, key.scale, key.offsetX, key.offsetY, key.color);
}

// A kept picture and where its top left corner stands from the whole pixel
// the baseline starts in.
struct KeptLetters {
    QImage picture;
    QPoint corner;
};

constexpr qsizetype keptBytesLimit = 4 * 1024 * 1024;

double eighths(double value) {
    return std::round(value * 8) / 8;
}

// The outline is scaled first and then shifted, so the offset stays in device pixels: at scale 2
// and offset 0.5 a point at 3 lands on 6.5. Text without ink leaves just the margin, a clear
// picture of two by two pixels.
KeptLetters fillLetters(const LetterKey& key) {
    QPainterPath outline;
    outline.addText(QPointF(0, 0), key.font, key.text);
    outline = QTransform(key.scale, 0, 0, key.scale, key.offsetX, key.offsetY).map(outline);
    // A pixel on every side for the smoothing.
    const QRect bounds = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    QImage picture(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(-bounds.topLeft());
    painter.fillPath(outline, QColor::fromRgba(key.color));
    return {picture, bounds.topLeft()};
}

} // namespace

const QImage& letterSprite(const QString& text, const QFont& font, double scale,
                           const QColor& color, const QPointF& origin, QPoint& at) {
    static QHash<LetterKey, KeptLetters> kept;
    static qsizetype keptBytes = 0;
    // Rounding down, not towards zero, keeps the fraction positive left of the origin too: -0.3
    // gives pixel -1 and fraction 0.7, kept as 0.75.
    const QPoint whole(int(std::floor(origin.x())), int(std::floor(origin.y())));
    const LetterKey key{
        text,        font, scale, eighths(origin.x() - whole.x()), eighths(origin.y() - whole.y()),
        color.rgba()};
    auto found = kept.constFind(key);
    if (found == kept.constEnd()) {
        KeptLetters letters = fillLetters(key);
        // Many sizes and labels seen: start afresh rather than keep them all.
        if (keptBytes + letters.picture.sizeInBytes() > keptBytesLimit) {
            // A picture larger than the whole limit is still kept, alone, until the next new one
            // clears it.
            kept.clear();
            keptBytes = 0;
        }
        keptBytes += letters.picture.sizeInBytes();
        found = kept.insert(key, letters);
    }
    at = whole + found->corner;
    return found->picture;
}

} // namespace Module1
