#pragma once

#include "model/table.h"

namespace Module1 {

class Graphics;

// Every equivalent position in one projection: an open circle with its height
// relative to the starting position ("+", "–", ".5+", ".5–") and a comma when
// its handedness is opposite.
void plot_equiv(Graphics& g, Integer projection);

} // namespace Module1
