#pragma once

#include "model/table.h"

namespace Module1 {

class Graphics;

// Digits count quarters of the cell edge (0, 1 or 2). A 2-fold axis repeats
// every half cell, so each routine draws its copies across the drawing.

// Axes that project onto one line are drawn side by side: the first on the
// line, each further one (`beside` 1, 2, …) three arrow units further
// across, towards the middle of the frame, so that the corners stay free.

// An axis along the drawing's vertical cell axis: arrows above and below the frame.
void vertaxis(Graphics& g, Integer horizontal, Integer height, bool screw, int beside = 0);
// An axis along the drawing's horizontal cell axis: arrows left and right of the frame.
void horizaxis(Graphics& g, Integer vertical, Integer height, bool screw, int beside = 0);
// An axis along the projection direction: filled lenses, with tails for a screw axis.
void paraxis(Graphics& g, Integer horizontal, Integer vertical, bool screw);

} // namespace Module1
