#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace Module1 {

// What one diagram put on its surface, as far as legibility goes: the ink of
// every line and oval, and the letters of every label. White lines and fills
// only erase, so they are not kept.

// What a line or an oval is part of.
enum class MarkKind : char { frame, planeLine, corner, arrow, position, other };

struct DrawnStroke {
    QPointF from, to;
    double width = 1; // a hairline counts as one pixel
    int symbol = 0;   // the symbol it belongs to; 0 for the frame
    MarkKind kind = MarkKind::other;
    bool operator==(const DrawnStroke&) const = default;
};

struct DrawnOval {
    QRectF box;
    double pen = 1; // an outline's pen; a filled oval has none
    int symbol = 0;
    MarkKind kind = MarkKind::other;
    bool operator==(const DrawnOval&) const = default;
};

// A label: its text, the rectangle its letters cover once placed, the font
// size it was drawn at, and where it was asked to stand.
struct DrawnLabel {
    QString text;
    QRectF ink;
    double fontSize = 12;
    QPointF shift;           // from where it was asked to stand to where it stands
    bool stamp = false;      // a stamp is placed before any other label
    int symbol = 0;          // the symbol whose height or sign it gives; 0 for none
    bool belowFrame = false; // the date stamp, which stays below the cell frame
    QString family;          // the font it is drawn in
    bool operator==(const DrawnLabel&) const = default;
};

struct DrawnMarks {
    QRectF surface;
    // The least room between a label and a line, in surface pixels, where a
    // drawing is shown much smaller than drawn (the key).
    double inkRoom = 0;
    // One pixel of the window on this surface: the saving factor of a saved
    // picture, 1 on the screen.
    double pixel = 1;
    std::vector<DrawnStroke> strokes;
    std::vector<DrawnOval> ovals;
    std::vector<QRectF> fixedInk; // letters that never move: the commas of positions
    std::vector<QRectF> reserved; // areas no label may enter: the corner stamp's
    std::vector<DrawnLabel> labels;
    bool operator==(const DrawnMarks&) const = default;
};

// The distances the diagrams keep: between the letters of two labels, a
// tenth of the larger font size...
double labelSpacing(double fontSize, double otherFontSize);
// ...and between a label's letters and any line or oval, a little less, so
// that even smoothed they do not touch.
double inkSpacing(double fontSize);
double distance(const QRectF& a, const QRectF& b);
double distance(const QRectF& box, const DrawnStroke& stroke);
// How far an oval's ink lies outside the box; zero or less when they meet.
double distance(const QRectF& box, const DrawnOval& oval);
// The bottom of the cell frame, or the surface's top where none is drawn.
double frameBottom(const DrawnMarks& marks);
// The rectangle a stroke's ink lies in.
QRectF strokeBox(const DrawnStroke& stroke);
QRectF ovalBox(const DrawnOval& oval);

} // namespace Module1
