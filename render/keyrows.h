#pragma once

// The rows the keys are made of: a heading across the key, and below it
// symbols side by side, each drawn by the diagram's own routines in a part of
// an enlarged diagram, with a short caption.

#include "render/drawnmarks.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace Module1 {

// The context every key's words are translated in.
struct KeyText {
    Q_DECLARE_TR_FUNCTIONS(Key)
};

using KeyMarks = std::vector<DrawnMarks>;

// The enlarged diagram the keys' symbols are drawn in: four times a 400 x
// 300 canvas, as a key is shown at about a quarter of its size.
extern const Geometry keyGeometry;

// The width of a key and the height of each of its rows, in its own units.
struct KeyShape {
    double width;
    double rowHeight;
};

// One entry of a key: the part of the enlarged diagram around (cx, cy),
// where one copy of a symbol stands alone, and its caption.
struct KeyItem {
    double cx, cy;
    std::function<void(Graphics&)> draw;
    QString caption;
    double width = 1; // in shares of the row
    QColor ink = inkColor;
    double scale = 1; // the corner symbols with their labels are too tall for a row
    double room = 8;  // between labels and lines, in the key's units
};

// Row `index` (from 0, top down): its heading, then its items side by side,
// their captions in the largest size at which all of them fit. What each
// symbol's drawing noted is added to `marks` when given.
void keyRow(QPainter& painter, const KeyShape& shape, int index, const QString& title,
            const std::vector<KeyItem>& items, KeyMarks* marks);

// A corner symbol of a plane parallel to the drawing (`style` as the
// diagrams' corner symbols take it), whole, with its height label 1/4 beside
// it: above the mirror and the glide up the drawing, left of the others.
KeyItem keyCorner(Integer style, const QString& caption);

// The last row's items, as wide as `width` shares of their row and drawn at
// `scale`: a centre at height 1/4, the key diagram's four positions, and
// the lighter ink of implied elements.
KeyItem keyCentre(double width, double scale);
KeyItem keyPositions(double width, double scale);
KeyItem keyImplied(double width, double scale);

// A key drawn by `draw` in its own units (`units` across and down) on a
// white picture of `size` pixels of a screen with this device pixel ratio.
QImage keyImage(const QSize& size, double devicePixelRatio, const QSize& units,
                const std::function<void(QPainter&)>& draw);

// Words in the key's type, centred at the top of `box` and wrapped.
void keyText(QPainter& painter, const QRectF& box, const QString& words, double size, bool bold);

} // namespace Module1
