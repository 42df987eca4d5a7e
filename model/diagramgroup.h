#pragma once

#include "model/groupoperation.h"

#include <vector>

namespace Module1 {

struct Diagram;

// A diagram's operations 1 .. nsym as exact operations.
std::vector<GroupOperation> diagramOperations(const Diagram& diagram);

} // namespace Module1
