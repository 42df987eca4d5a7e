#pragma once

// What an exercise's target has in place of an element the student entered
// and the target lacks, and whether what a diagram generates can still
// become the target. Plain C++: no Qt.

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

// Whether the group (closed modulo the lattice) lies in the target type in
// its standard setting or another, at any origin: whether adding elements
// alone can still make the target of it, wherever the student placed it.
bool withinType(const std::vector<GroupOperation>& group, int target);

} // namespace Module1
