#include "render/graphics.h"

#include "render/diagrampen.h"
#include "render/drawingmemo.h"
#include "render/fontlayouts.h"
#include "render/labelplacer.h"
#include "render/ovalsprites.h"
#include "render/textsprites.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

// The size from which the painter fills letters as outlines rather than
// copying them from its glyph cache: the large labels of saved pictures, and
// the commas of the positions on a high-density screen.
constexpr double largestCachedGlyph = 64;
// Ovals and letters larger than this, in device pixels, are drawn directly
// rather than kept as pictures.
constexpr double largestKept = 256;

// The device pixels per surface pixel when the painter only enlarges evenly
// and moves, as on a screen of any pixel ratio; zero for any other
// transformation, and for one that shrinks, where a pen below one device
// pixel would have to stay thinner than a hairline.
double enlargement(const QTransform& t) {
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() < 1) return 0;
    return t.m11();
}

// The style of an oval drawn in device pixels: the pen grows with the scale,
// but a hairline stays one device pixel wide.
OvalStyle inDevicePixels(OvalStyle style, double scale) {
    if (style.pen >= 1) style.pen *= scale;
    return style;
}

// Whether a point lies where pixel positions can be counted, as for ovals.
bool withinReach(const QPointF& point) {
    return std::abs(point.x()) <= farthestOval && std::abs(point.y()) <= farthestOval;
}

// Draws a kept picture whose top left corner is at `at` in device pixels,
// placed so that its pixels fall one to one on the device's, which the raster
// engine then copies without resampling.
void drawOnDevicePixels(QPainter& painter, const QTransform& t, const QImage& picture, QPoint at) {
    painter.drawImage(t.inverted().mapRect(QRectF(at, picture.size())), picture);
}

} // namespace

namespace {
// What a surface draws until it is told otherwise: an empty diagram, its
// symbols shown, with the preferences the program starts with.
const Drawing nothingYet;
} // namespace

Graphics::Graphics(QPainter& painter) : Graphics(painter, std::make_unique<DrawingMemo>()) {}

Graphics::Graphics(QPainter& painter, std::unique_ptr<DrawingMemo> memo)
    : Graphics(painter, *memo) {
    own = std::move(memo);
}

Graphics::Graphics(QPainter& painter, DrawingMemo& memo)
    : p(painter), drawn(&nothingYet.diagram), shown(&nothingYet.display),
      settings(&nothingYet.preferences), kept(&memo) {
    kept->fonts.beginPaint();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::Antialiasing, false);
    applyPen();
    applyFont();
}

Graphics::~Graphics() = default;

void Graphics::setDrawingColor(const QColor& c) {
    color = c;
    applyPen();
}

void Graphics::setPenSize(double size) {
    pen = size;
    applyPen();
}

void Graphics::setFontSize(double size) {
    font = size;
    applyFont();
}

void Graphics::setFontName(const QString& name) {
    family = name;
    applyFont();
}

void Graphics::applyPen() {
    p.setPen(diagramPen(color, pen));
    p.setBrush(Qt::NoBrush);
}

// Each position switches between a few fonts; those met before on this
// surface are set without building the font and finding its layouts again.
void Graphics::applyFont() {
    const int pixels = std::max(1, int(std::lround(font)));
    for (const KnownFont& known : knownFonts)
        if (known.pixels == pixels && known.family == family) {
            p.setFont(known.font);
            layouts = known.layouts;
            return;
        }
    QFont f(family);
    f.setPixelSize(pixels);
    p.setFont(f);
    layouts = &kept->fonts.layouts(f, p.device());
    if (knownFonts.size() < 8) knownFonts.push_back({family, pixels, f, layouts});
}

bool Graphics::goOn() {
    if (halted) return false;
    if (ask && ask() == Pulse::stop) halted = true;
    return !halted;
}

void Graphics::drawLine(double x1, double y1, double x2, double y2) {
    if (!goOn()) return;
    if (noting) noteStroke(x1, y1, x2, y2, pen);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// White lines only erase, and are not noted.
void Graphics::noteStroke(double x1, double y1, double x2, double y2, double width) {
    if (!apart || color == eraseColor) return;
    noted.strokes.push_back(
        {QPointF(x1, y1), QPointF(x2, y2), std::max(width, 1.0), symbol, markKind});
}

void Graphics::beginSymbol() {
    symbol = ++symbols;
}

void Graphics::fillRectangle(double x, double y, double width, double height) {
    if (!goOn()) return;
    p.fillRect(QRectF(x, y, width, height), color);
}

void Graphics::fillOval(double x, double y, double width, double height) {
    if (!goOn()) return;
    paintOval(QRectF(x, y, width, height), true);
}

void Graphics::drawOval(double x, double y, double width, double height) {
    if (!goOn()) return;
    paintOval(QRectF(x, y, width, height), false);
}

// On pictures and the screen, small ovals are copied from pictures drawn once
// in device pixels, so a high-density screen gets them as sharp as drawn
// directly; a printer, a rotated or shrinking painter or a large oval gets
// the oval drawn directly.
void Graphics::paintOval(const QRectF& oval, bool filled) {
    const OvalStyle style{filled, pen, color};
    if (apart && color != eraseColor)
        noted.ovals.push_back({oval, filled ? 0.0 : std::max(pen, 1.0), symbol, markKind});
    // The transformation to device pixels, which includes a high-density
    // screen's scale.
    const QTransform t = p.deviceTransform();
    const QRectF device = t.mapRect(oval);
    if (!ovalWithinReach(oval) || !ovalWithinReach(device)) return;
    const double scale = enlargement(t);
    const bool copied = p.paintEngine()->type() == QPaintEngine::Raster && scale > 0 &&
                        device.width() <= largestKept && device.height() <= largestKept;
    if (!copied) return drawSmoothOval(p, oval, style);
    QPoint at;
    const QImage& sprite = kept->ovals.sprite(device, inDevicePixels(style, scale), at);
    drawOnDevicePixels(p, t, sprite, at);
}

void Graphics::drawText(const QString& text, double x, double y) {
    if (!goOn()) return;
    if (!apart) return paintText(laidOut(*layouts, text), text, x, y);
    const QRectF ink = laidOut(*layouts, text).ink.translated(x, y);
    // Labels wholly off the surface are not seen, and the same label twice
    // in one place (positions that coincide in projection) is one label.
    if (ink.isEmpty() || !ink.intersects(noted.surface)) return;
    for (const DrawnLabel& l : noted.labels)
        if (l.ink == ink && l.text == text) return;
    noted.labels.push_back({text, ink, font, {}, false, symbol, false, family});
    held.push_back({text, x, y, family, font, color});
}

void Graphics::drawStamp(const QString& text, double x, double y, bool belowFrame) {
    if (text.isEmpty()) return;
    if (!apart) return drawMark(text, x, y);
    drawText(text, x, y);
    if (noted.labels.empty() || noted.labels.back().text != text) return;
    noted.labels.back().stamp = true;
    noted.labels.back().belowFrame = belowFrame;
}

void Graphics::drawMark(const QString& text, double x, double y) {
    if (!goOn()) return;
    LaidOutText& label = laidOut(*layouts, text);
    if (apart && color != eraseColor) noted.fixedInk.push_back(label.ink.translated(x, y));
    paintText(label, text, x, y);
}

void Graphics::keepLabelsApart(const QSizeF& size, double pixel) {
    keepLabelsApart(QRectF(QPointF(0, 0), size));
    noted.pixel = pixel;
}

void Graphics::keepLabelsApart(const QRectF& shown, double inkRoom) {
    apart = true;
    noted = DrawnMarks{};
    noted.surface = shown;
    noted.inkRoom = inkRoom;
    held.clear();
    placed.clear();
    symbol = symbols = 0;
}

void Graphics::reserve(const QRectF& area) {
    noted.reserved.push_back(area);
}

void Graphics::placeLabels() {
    if (!apart) return;
    apart = false;
    const LabelPlaces places =
        kept->labelPlaces.answer(noted, [this] { return Module1::placeLabels(noted); });
    const QColor drawing = color;
    const QString drawingFamily = family;
    const double drawingFont = font;
    std::vector<DrawnLabel> shown;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (!places[i]) continue; // left out: its symbol's other copies give it
        const QPointF shift = *places[i];
        const HeldLabel& h = held[i];
        DrawnLabel l = noted.labels[i];
        l.shift = shift;
        l.ink.translate(shift);
        placed.push_back({l.text, l.ink});
        shown.push_back(l);
        if (family != h.family) setFontName(h.family);
        if (font != h.font) setFontSize(h.font);
        if (color != h.color) setDrawingColor(h.color);
        if (!goOn()) break;
        paintText(laidOut(*layouts, h.text), h.text, h.x + shift.x(), h.y + shift.y());
    }
    noted.labels = std::move(shown);
    held.clear();
    setFontName(drawingFamily);
    setFontSize(drawingFont);
    setDrawingColor(drawing);
}

QRectF Graphics::inkRect(const QString& text, double x, double y) const {
    return laidOut(*layouts, text).ink.translated(x, y);
}

// Printers take the text as it is; pictures and the screen draw the laid-out
// label.
void Graphics::paintText(LaidOutText& label, const QString& text, double x, double y) {
    if (p.paintEngine()->type() != QPaintEngine::Raster) {
        p.drawText(QPointF(x, y), text);
        return;
    }
    // Labels are copied from pictures drawn once while the painter only
    // enlarges evenly: letters the glyph cache takes are drawn from it, larger
    // ones filled from their outlines, as the painter itself would.
    const QTransform t = p.deviceTransform();
    const double devicePixels = p.font().pixelSize() * std::sqrt(std::abs(t.determinant()));
    const Lettering lettering =
        devicePixels <= largestCachedGlyph ? Lettering::glyphs : Lettering::outline;
    const double scale = enlargement(t);
    const QPointF origin = t.map(QPointF(x, y));
    if (scale > 0 && devicePixels <= largestKept && withinReach(origin)) {
        QPoint at;
        const QImage& picture =
            textSprites().sprite(lettering, text, p.font(), scale, color, origin, at);
        return drawOnDevicePixels(p, t, picture, at);
    }
    if (lettering == Lettering::glyphs)
        return p.drawStaticText(QPointF(x, y - label.ascent), label.text);
    // Otherwise filled here, from outlines read from the font only once.
    if (label.outline.isEmpty()) label.outline.addText(QPointF(0, 0), p.font(), text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(label.outline.translated(x, y), color);
    p.restore();
}

double Graphics::textWidth(const QString& text) const {
    return laidOut(*layouts, text).width;
}

double Graphics::textHeight(const QString&, double) const {
    return layouts->metrics.height();
}

} // namespace Module1
