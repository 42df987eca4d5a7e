#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "model/diagram.h"
#include "model/displayoptions.h"
#include "model/preferences.h"
#include "render/drawnmarks.h"
#include "render/geometry.h"

#include <functional>
#include <memory>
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

struct DrawingMemo;
struct FontLayouts;
struct LaidOutText;

// A label as drawn: its text and the rectangle its letters cover.
struct PlacedLabel {
    QString text;
    QRectF rect;
};

// What a drawing shows: a diagram under the Display switches and the
// preferences it is drawn with. Saves and prints draw from their own copy,
// so the diagram on screen may change meanwhile.
struct Drawing {
    Diagram diagram;
    DisplayOptions display;
    Preferences preferences;
};

// A drawing surface as the drawing routines see it: a current drawing colour,
// pen size and font, and lines, ovals and text placed in surface pixels. It
// draws on any QPainter, so the screen, pictures and printed pages share one
// code path. Lines are drawn without smoothing so that they stay crisp; ovals
// and text are smoothed.
class Graphics {
  public:
    // A surface that keeps what it found for this paint alone...
    explicit Graphics(QPainter& painter);
    // ...or in the memo of what paints this drawing again, such as a canvas.
    // The memo serves one surface at a time and outlives it.
    Graphics(QPainter& painter, DrawingMemo& memo);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // What the surface keeps for the next paint of its drawing.
    DrawingMemo& memo() { return *kept; }

    QPainter& painter() { return p; }

    // The surface's geometry: a 400 × 300 canvas unless another is set.
    const Geometry& geometry() const { return geo; }
    void setGeometry(const Geometry& geometry) { geo = geometry; }

    // What the surface draws: a diagram, with the Display switches and the
    // preferences it is drawn under; an empty diagram unless another is set.
    // The caller keeps them alive while the surface draws.
    const Diagram& diagram() const { return *drawn; }
    const DisplayOptions& display() const { return *shown; }
    const Preferences& preferences() const { return *settings; }
    void setDiagram(const Diagram& diagram) { drawn = &diagram; }
    void setDisplay(const DisplayOptions& display) { shown = &display; }
    void setPreferences(const Preferences& preferences) { settings = &preferences; }
    void setDrawing(const Drawing& drawing) {
        setDiagram(drawing.diagram);
        setDisplay(drawing.display);
        setPreferences(drawing.preferences);
    }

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
    // y is the baseline. While labels are kept apart, labels are held back
    // until the drawing is complete, then placed clear of everything drawn
    // and of each other, and painted last.
    void drawText(const QString& text, double x, double y);
    // A stamp: a label placed before every other one, so it moves only when
    // a line runs through it. One below the frame (the date) stays there.
    void drawStamp(const QString& text, double x, double y, bool belowFrame = false);
    // Text drawn exactly where asked and never moved: the commas inside the
    // position circles. Labels keep clear of it.
    void drawMark(const QString& text, double x, double y);
    // Starts keeping the labels of one diagram apart, inside a surface of this
    // size, where a pixel of the window is `pixel` pixels; every line, oval
    // and label drawn is noted from now on.
    void keepLabelsApart(const QSizeF& surface, double pixel = 1);
    // The same for a surface that shows only this part of the drawing.
    // Labels keep at least `inkRoom` pixels from lines and ovals.
    void keepLabelsApart(const QRectF& shown, double inkRoom = 0);
    // An area no label may enter, such as the corner stamp's.
    void reserve(const QRectF& area);
    // Places the labels held back and paints them; labels are drawn straight
    // away again afterwards.
    void placeLabels();
    // Lines drawn from here to endSymbol belong to one symbol.
    void beginSymbol();
    void endSymbol() { symbol = 0; }
    // What the lines and ovals drawn from now on are part of.
    void setMarkKind(MarkKind kind) { markKind = kind; }
    // While false, lines are drawn but not noted: the dashes of a patterned
    // line, which is noted whole.
    void setNoting(bool on) { noting = on; }
    // Notes a line as drawn without drawing it: a patterned line's extent.
    void noteStroke(double x1, double y1, double x2, double y2, double width);
    // Every label placed since labels were last kept apart, the stamps
    // among them.
    const std::vector<PlacedLabel>& labels() const { return placed; }
    // Everything noted since labels were kept apart, labels as placed; a
    // height left out at a copy of its symbol is not among them.
    const DrawnMarks& marks() const { return noted; }
    // The rectangle the letters of a text cover when drawn at (x, y).
    QRectF inkRect(const QString& text, double x, double y) const;
    double textWidth(const QString& text) const;
    // The height of one line of text; a word wider than the wrap width is
    // never broken, so every label of the diagrams is one line.
    double textHeight(const QString& text, double wrapWidth) const;

    // A long drawing (a large picture being saved) asks between its steps
    // whether to go on; the program may have painted its windows meanwhile.
    // Once the answer is to stop, nothing more is drawn.
    enum class Pulse { goOn, stop };
    void setPulse(std::function<Pulse()> pulse) { ask = std::move(pulse); }

  private:
    Graphics(QPainter& painter, std::unique_ptr<DrawingMemo> memo);
    bool goOn();
    void paintText(LaidOutText& label, const QString& text, double x, double y);
    void applyPen();
    void paintOval(const QRectF& oval, bool filled);
    void applyFont();

    QPainter& p;
    Geometry geo;
    const Diagram* drawn;
    const DisplayOptions* shown;
    const Preferences* settings;
    QColor color = inkColor;
    double pen = 1;
    double font = 12;
    QString family = QStringLiteral("Helvetica");
    QColor symbolInk = inkColor;
    bool apart = false;
    bool noting = true;
    int symbol = 0, symbols = 0;
    MarkKind markKind = MarkKind::other;
    // A label held back until the diagram is complete.
    struct HeldLabel {
        QString text;
        double x, y;
        QString family;
        double font;
        QColor color;
    };
    std::vector<HeldLabel> held;
    DrawnMarks noted;
    std::vector<PlacedLabel> placed;
    FontLayouts* layouts = nullptr; // of the font in force
    std::function<Pulse()> ask;
    bool halted = false;
    // The few fonts this surface switches between, which the memo keeps in
    // place until the next paint.
    struct KnownFont {
        QString family;
        int pixels;
        QFont font;
        FontLayouts* layouts;
    };
    std::vector<KnownFont> knownFonts;
    std::unique_ptr<DrawingMemo> own;
    DrawingMemo* kept;
};

} // namespace Module1
