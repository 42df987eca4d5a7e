#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

namespace Module1 {

// How a kept text is drawn: by the painter's own text drawing, from its glyph
// cache, or, for letters too large for that cache, filled from their outline.
enum class Lettering { glyphs, outline };

// Texts drawn once, smoothed, on transparent pictures: the few labels of a
// diagram ("+", "–", ",", ".5+", "1/4") are drawn hundreds of times a paint,
// and copying a finished picture is much quicker than laying out its letters
// each time. Each picture is kept with its text, font, scale, colour,
// lettering and eighth-pixel offset, all it is drawn from.
class TextSprites {
  public:
    // The text's picture, placed with its top left corner at `at`. `origin`
    // is the start of the baseline and `scale` the device pixels per font
    // pixel; `origin` and `at` are in the pixels of the device the text lands
    // on, so that a high-density screen gets it at its own resolution.
    const QImage& sprite(Lettering lettering, const QString& text, const QFont& font, double scale,
                         const QColor& color, const QPointF& origin, QPoint& at);

    struct Key {
        Lettering lettering;
        QString text;
        QFont font;
        double scale, offsetX, offsetY;
        QRgb color;
        bool operator==(const Key&) const = default;
    };
    // A kept picture and where its top left corner stands from the whole
    // pixel the baseline starts in.
    struct Kept {
        QImage picture;
        QPoint corner;
    };

  private:
    QHash<Key, Kept> kept;
    qsizetype keptBytes = 0;
};

size_t qHash(const TextSprites::Key& key, size_t seed = 0);

// The one store of text pictures every surface draws from. Each picture is
// kept with all it is drawn from, so it never goes stale. It is shared rather
// than kept per canvas or save because Qt's drawing of letters is not a
// function of the letters alone: it depends on what Qt's font caches already
// hold, so a text drawn anew later in the program may come out a shade
// different from its first drawing. Drawn once, a label is the same in every
// canvas, picture and page.
TextSprites& textSprites();

} // namespace Module1
