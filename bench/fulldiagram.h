#pragma once

// The largest diagram the program's tables can hold, for measuring: a full
// command log of every kind of element, 20 operations and as many equivalent
// positions as fit, drawn with symbols and positions shown.

#include "render/graphics.h"

namespace bench {

// The diagram, in the orthorhombic system; it reaches every position the
// table holds.
Module1::Diagram largestDiagram();

// That diagram with its symbols and positions shown and the preferences as
// the program starts.
Module1::Drawing largestDrawing();

} // namespace bench
