#pragma once

#include "model/table.h"

#include <QString>

namespace Module1 {

class Graphics;
struct Geometry;

// The radius of a centre's small open circle.
double centreRadius(const Geometry& geometry);
// One centre's circle at (X, Y) in surface pixels: white inside, so that
// what lies under it is blanked, with a thin outline; the pen is back at the
// line unit after.
void centre(Graphics& g, double X, double Y);

// The same with its height beside it, unless the height is empty.
void labelledCentre(Graphics& g, double X, double Y, const QString& height);

// An inversion centre: small open circles repeated every half cell, labelled
// "1/4" when the centre lies a quarter cell above the drawing. The digits are
// already permuted for the projection; shear is that of the projection.
void inversion(Graphics& g, Single shear, Integer horizontal, Integer vertical, Integer height);

} // namespace Module1
