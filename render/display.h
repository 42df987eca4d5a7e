#pragma once

#include "model/table.h"

namespace Module1 {

class Graphics;

// Draws one complete projection (1 = ab, 2 = bc, 3 = ca) from the command log:
// the frame, every element's symbol, the corner stamp and, when they are shown,
// the equivalent positions. The surface is already cleared and its font set.
void display(Graphics& g, Integer projection);

// The same drawing with its labels held back, so that a caller can add
// labels of its own (a saved picture's date and time) before they are all
// placed together with Graphics::placeLabels.
void drawDiagram(Graphics& g, Integer projection);

} // namespace Module1
