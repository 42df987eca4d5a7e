#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>

#include "render/labelplacer.h"

#include <functional>
#include <vector>

class QPainter;

namespace Module1 {

// The colours of every diagram.
inline const QColor eraseColor{255, 255, 255};
inline const QColor inkColor{1, 1, 1};
inline const QColor frameColor{0, 0, 255};
// The lighter ink of the elements that the group implies but the student did
// not enter.
inline const QColor impliedColor{128, 128, 128};

struct FontLayouts;
struct LaidOutText;

// A label as drawn: its text and the rectangle its letters cover.
struct PlacedLabel {
    QString text;
    QRectF rect;
};

// The pen of every diagram line and outline: flat caps, mitred corners, and a
// hairline for sizes below one pixel.
QPen diagramPen(const QColor& color, double size);

// A drawing surface as the drawing routines see it: a current drawing colour,
// pen size and font, and lines, ovals and text placed in surface pixels. It
// draws on any QPainter, so the screen, pictures and printed pages share one
// code path. Lines are drawn without smoothing so that they stay crisp; ovals
// and text are smoothed.
class Graphics {
  public:
    explicit Graphics(QPainter& painter);

    QPainter& painter() { return p; }

    void setDrawingColor(const QColor& color);
    QColor drawingColor() const { return color; }
    // The ink symbols and their labels are drawn in: near-black, or the
    // lighter ink of implied elements.
    void setInk(const QColor& ink) { symbolInk = ink; }
    QColor ink() const { return symbolInk; }
    void setPenSize(double size);
    double penSize() const { return pen; }
    void setFontSize(double size);
    double fontSize() const { return font; }
    void setFontName(const QString& name);
    QString fontName() const { return family; }

    void drawLine(double x1, double y1, double x2, double y2);
    void fillRectangle(double x, double y, double width, double height);
    void fillOval(double x, double y, double width, double height);
    void drawOval(double x, double y, double width, double height);
    // y is the baseline. While labels are kept apart, a label that would
    // cover one drawn before it is moved aside by the least that separates
    // them.
    void drawText(const QString& text, double x, double y);
    // Text drawn exactly where asked and never moved: the commas inside the
    // position circles, the corner stamp.
    void drawMark(const QString& text, double x, double y);
    // Starts keeping the labels of one diagram apart, inside a surface of this
    // size; labels wholly outside it are not seen and take no room.
    void keepLabelsApart(const QSizeF& surface);
    // An area no label may enter, such as the corner stamp's.
    void reserve(const QString& name, const QRectF& area);
    // Every label drawn and area reserved since labels are kept apart.
    const std::vector<PlacedLabel>& labels() const { return placed; }
    // The rectangle the letters of a text cover when drawn at (x, y).
    QRectF inkRect(const QString& text, double x, double y) const;
    double textWidth(const QString& text) const;
    // The height of one line of text; a word wider than the wrap width is
    // never broken, so every label of the diagrams is one line.
    double textHeight(const QString& text, double wrapWidth) const;

    // A long drawing (a large picture being saved) asks between its steps
    // whether to go on; the program may have painted its windows meanwhile.
    // Once the answer is to stop, nothing more is drawn.
    enum class Pulse { goOn, goOnAfterPause, stop };
    void setPulse(std::function<Pulse()> pulse) { ask = std::move(pulse); }

  private:
    bool goOn();
    void paintText(LaidOutText& label, const QString& text, double x, double y);
    void applyPen();
    void paintOval(const QRectF& oval, bool filled);
    void applyFont();

    QPainter& p;
    QColor color = inkColor;
    double pen = 1;
    double font = 12;
    QString family = QStringLiteral("Helvetica");
    QColor symbolInk = inkColor;
    bool apart = false;
    QRectF surface;
    std::vector<PlacedLabel> placed;
    TakenAreas taken; // the rectangles of `placed`
    FontLayouts* layouts = nullptr; // of the font in force
    std::function<Pulse()> ask;
    bool halted = false;
    struct KnownFont {
        QString family;
        int pixels;
        QFont font;
        FontLayouts* layouts;
    };
    std::vector<KnownFont> knownFonts;
    int knownFontsCleared = 0;
};

} // namespace Module1
