#pragma once

#include "model/table.h"
#include "render/cornerplace.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace Module1 {

class Graphics;
struct Geometry;

// Plane styles: 0 mirror, 1 glide along the projection direction (edge-on) or
// along the drawing's vertical axis (parallel), 2 glide along the line or along
// the drawing's horizontal axis, 3 diagonal glide n, 4 double glide e (both
// glides of styles 1 and 2 in one plane); and for corner symbols alone, the
// pair of d-glide planes parallel to the drawing, which writes its own heights.
inline constexpr Integer dGlideCornerStyle = 5;

// A line in one of the five plane styles, from surface pixels (x1, y1) towards (x2, y2).
void graphLine(Graphics& g, double x1, double y1, double x2, double y2, Integer style);
// An edge-on plane seen as horizontal lines at its position digit (0, 1 or 2 quarters).
void horiz(Graphics& g, Integer style, Integer position);
// An edge-on plane seen as vertical lines.
void vert(Graphics& g, Integer style, Integer position);
// A plane parallel to the drawing: the bent corner beyond the bottom-right
// corner, or at `place`.
void par(Graphics& g, Integer style, Integer position, const CornerPlace* place = nullptr);
// The same with its height label as written, or none when empty.
void par(Graphics& g, Integer style, const QString& height, const CornerPlace* place = nullptr);
// The height label of a plane at a position digit: "1/4", "1/2" or none.
QString cornerHeight(Integer position);
// The bend of a corner symbol (the corner of its L) where it is drawn alone.
QPointF cornerBend(const Geometry& geometry, Integer style);

// The rectangle a corner symbol's lines take where it is drawn alone.
QRectF cornerBox(const Geometry& geometry, Single shear, Integer style);

// The rectangle a corner symbol's lines take turned half round about this
// bend, and the ink of its height label on its left (empty for none).
QRectF turnedCornerBox(const Geometry& geometry, Integer style, QPointF bend);
QRectF turnedLabelBox(Graphics& g, QPointF bend, const QString& label);

// Where a corner symbol's height label stands when the symbol is drawn
// alone, for a label of this width and line height in this font size.
QRectF cornerLabelBox(const Geometry& geometry, Single shear, Integer style, QSizeF label,
                      double fontSize);

// The least share of its size a corner symbol may be drawn at: half, and no
// less than keeps its shortest line, the arrowhead's, one and a half pens
// long, or its size alone where even that is too small.
double cornerLeastScale(const Geometry& geometry, Single shear, Integer style);

// The room the height labels of corner symbols take in a row: each one's
// width with the gap to its symbol (0 where there is no label), and the
// tallest with its gap; and that gap.
struct CornerLabels {
    std::vector<double> widths;
    double height = 0;
    double gap = 0;
};
CornerLabels cornerLabels(Graphics& g, const std::vector<QString>& heights);

// The ways several corner symbols fit into `room`, each scaled down as far as
// it must to fit with its label: side by side in a row, or one above the
// other in a column, the labels above the symbols or on their left, the
// first symbol nearest the bottom-right corner of the room. Glides (styles 1
// to 4) and mirrors are told apart, as their sizes differ.
std::vector<std::vector<CornerPlace>> cornerLayouts(const Geometry& geometry, Single shear,
                                                    const std::vector<Integer>& styles,
                                                    const CornerLabels& labels, const QRectF& room,
                                                    bool columns);

} // namespace Module1
