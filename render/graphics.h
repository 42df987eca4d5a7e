#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>

class QPainter;

namespace Module1 {

// The colours of every diagram.
inline const QColor eraseColor{255, 255, 255};
inline const QColor inkColor{1, 1, 1};
inline const QColor frameColor{0, 0, 255};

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
    // y is the baseline.
    void drawText(const QString& text, double x, double y);
    double textWidth(const QString& text) const;
    // The height of one line of text; a word wider than the wrap width is
    // never broken, so every label of the diagrams is one line.
    double textHeight(const QString& text, double wrapWidth) const;

  private:
    void applyPen();
    void paintOval(const QRectF& oval, bool filled);
    void applyFont();

    QPainter& p;
    QColor color = inkColor;
    double pen = 1;
    double font = 12;
    QString family = QStringLiteral("Helvetica");
};

} // namespace Module1
