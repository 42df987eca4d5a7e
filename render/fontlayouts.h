#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QRectF>
#include <QStaticText>
#include <QString>

#include <list>

class QPaintDevice;

namespace Module1 {

// The diagrams draw the same few labels ("+", "–", ",", "1/4", …) hundreds of
// times a paint; laying them out once per font keeps repaints quick.
struct LaidOutText {
    QStaticText text;
    double ascent = 0;
    double width = 0;
    QRectF ink;           // the letters' bounds, from the origin of the baseline
    QPainterPath outline; // made when first drawn at a size Qt fills as outlines
};

// The layouts of one font on a device of one resolution, and its metrics.
struct FontLayouts {
    QFont font;
    int dpi = 0;
    QFontMetricsF metrics;
    QHash<QString, LaidOutText> texts;
};

// The text laid out in the font, kept with the font's other layouts.
LaidOutText& laidOut(FontLayouts& layouts, const QString& text);

// The layouts of every font a surface has drawn in. A font's layouts stay
// where they are until the next paint begins, so a surface may hold on to
// them while it draws.
class FontLayoutStore {
  public:
    FontLayouts& layouts(const QFont& font, const QPaintDevice* device);
    // A paint begins: after many window sizes and saving factors, the fonts
    // seen are let go rather than all kept.
    void beginPaint();

  private:
    std::list<FontLayouts> fonts;
};

} // namespace Module1
