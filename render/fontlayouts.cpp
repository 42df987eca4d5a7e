#include "render/fontlayouts.h"

#include <QPaintDevice>

namespace Module1 {

namespace {

// More fonts than a window's canvases and the key draw in at one size.
constexpr std::size_t fontsKept = 64;
// More labels than one font draws in any diagram.
constexpr qsizetype textsKept = 1024;

} // namespace

LaidOutText& laidOut(FontLayouts& layouts, const QString& text) {
    auto found = layouts.texts.find(text);
    if (found != layouts.texts.end()) return *found;
    if (layouts.texts.size() > textsKept) layouts.texts.clear();
    LaidOutText entry;
    entry.text = QStaticText(text);
    entry.text.setTextFormat(Qt::PlainText);
    entry.text.setPerformanceHint(QStaticText::AggressiveCaching);
    entry.text.prepare(QTransform(), layouts.font);
    entry.ascent = layouts.metrics.ascent();
    entry.width = layouts.metrics.horizontalAdvance(text);
    entry.ink = layouts.metrics.tightBoundingRect(text);
    return *layouts.texts.insert(text, entry);
}

FontLayouts& FontLayoutStore::layouts(const QFont& font, const QPaintDevice* device) {
    const int dpi = device->logicalDpiY();
    for (FontLayouts& known : fonts)
        if (known.dpi == dpi && known.font == font) return known;
    return fonts.emplace_back(FontLayouts{font, dpi, QFontMetricsF(font, device), {}});
}

void FontLayoutStore::beginPaint() {
    if (fonts.size() > fontsKept) fonts.clear();
}

} // namespace Module1
