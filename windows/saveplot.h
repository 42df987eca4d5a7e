#pragma once

namespace Module1 {

// Draws the three projections as enlarged pictures and offers each for saving
// as PNG through its own save dialog: "ab.png", "bc.png", "ac.png".
void saveplot();

} // namespace Module1
