#pragma once

#include "model/groupoperation.h"

#include <vector>

namespace Module1 {

// The diagram's operations 1 .. nsym as exact operations.
std::vector<GroupOperation> diagramOperations();

} // namespace Module1
