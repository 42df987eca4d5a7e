#pragma once

namespace Module1 {
enum class Fit;
}

// Tells the student why an element or a starting position was not taken; the
// diagram is left as it was.
void explainRefusal(Module1::Fit fit);
void explainFullLog();
void explainStartingPositionRefused();
void explainStartingPositionOutOfReach();
