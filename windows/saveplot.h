#pragma once

class Window1;

namespace Module1 {

// Draws the three projections as enlarged pictures and offers each for saving
// through its own save dialog: "ab.png", "bc.png", "ac.png", as a PNG picture,
// an SVG drawing or a PDF document.
void saveplot(Window1& window);

} // namespace Module1
