#pragma once

// What an exercise's target has in place of an element the student entered
// and the target lacks. Plain C++: no Qt.

#include "model/groupelements.h"
#include "model/groupoperation.h"

#include <string>
#include <vector>

namespace Module1 {

// Why the target (its group closed modulo the lattice, and its short symbol)
// lacks the element, entered as `words` say, and what it has there instead:
// "P2₁/c has no 2-fold rotation axes; its axes ∥ b are 2₁ screw axes at 0, y, ¼",
// "C2/c has no 2-fold rotation axis ∥ b at 0, y, 0; its 2-fold rotation axes
// ∥ b are at 0, y, ¼". UTF-8.
std::string lackingReason(const DrawnElement& lacking, const std::string& words,
                          const std::string& symbol, const std::vector<GroupOperation>& target);

} // namespace Module1
