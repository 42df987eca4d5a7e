#pragma once

#include "model/table.h"

#include <QRectF>

#include <vector>

namespace Module1 {

class Graphics;

// Every equivalent position in one projection: an open circle with its height
// relative to the starting position ("+", "–", ".5+", ".5–") and a comma when
// its handedness is opposite.
void plot_equiv(Graphics& g, Integer projection);

// The boxes of the circles plot_equiv draws, for what is placed before them.
std::vector<QRectF> positionCircles(const Graphics& g, Integer projection);

} // namespace Module1
