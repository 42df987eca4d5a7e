#pragma once

#include "model/table.h"

namespace Module1 {

class Graphics;

// Plane styles: 0 mirror, 1 glide along the projection direction (edge-on) or
// along the drawing's vertical axis (parallel), 2 glide along the line or along
// the drawing's horizontal axis, 3 diagonal glide n, 4 double glide e (both
// glides of styles 1 and 2 in one plane).

// A line in one of the five plane styles, from surface pixels (x1, y1) towards (x2, y2).
void graphLine(Graphics& g, double x1, double y1, double x2, double y2, Integer style);
// An edge-on plane seen as horizontal lines at its position digit (0, 1 or 2 quarters).
void horiz(Graphics& g, Integer style, Integer position);
// An edge-on plane seen as vertical lines.
void vert(Graphics& g, Integer style, Integer position);
// A plane parallel to the drawing: the bent corner beyond the bottom-right corner.
void par(Graphics& g, Integer style, Integer position);

} // namespace Module1
