#pragma once

#include "model/table.h"
#include "render/beside.h"

#include <QPointF>
#include <QString>

#include <vector>

namespace Module1 {

class Graphics;
struct Geometry;

// The arrow unit of the axes in the drawing: a fifth of the narrower margin.
double arrowUnit(const Geometry& geometry);
// The lens unit of the axes normal to the drawing, which grows with the
// square root of the line thickness so that a lens stays solid beside thick lines.
double lensUnit(const Geometry& geometry);
// One filled lens 2u wide and 4u tall centred at (X, Y) in surface pixels,
// with the two tails of a screw axis; the pen is back at the line unit after.
void lens(Graphics& g, double X, double Y, double u, bool screw);

// Digits count quarters of the cell edge (0, 1 or 2). A 2-fold axis repeats
// every half cell, so each routine draws its copies across the drawing.

// An axis along the drawing's vertical cell axis: arrows above and below the frame.
void vertaxis(Graphics& g, Integer horizontal, Integer height, bool screw, Beside beside = {});
// An axis along the drawing's horizontal cell axis: arrows left and right of the frame.
void horizaxis(Graphics& g, Integer vertical, Integer height, bool screw, Beside beside = {});
// An axis along the projection direction: filled lenses, with tails for a screw axis,
// but none at the `covered` points (surface pixels), where a 4-fold axis's
// square stands for the 2-fold axis it contains.
void paraxis(Graphics& g, Integer horizontal, Integer vertical, bool screw,
             const std::vector<QPointF>& covered = {});

// One line of arrows of an axis along the drawing's vertical (horizontal)
// cell axis, at a cell fraction across it, with its height label if any:
// the copy the routines above draw at each of their fractions.
void verticalArrows(Graphics& g, Single fraction, bool screw, const QString& label,
                    Beside beside = {});
void horizontalArrows(Graphics& g, Single fraction, bool screw, const QString& label,
                      Beside beside = {});

} // namespace Module1
