#pragma once

#include "model/state.h"

// The operations of the diagram on screen, written again from its log.
namespace Module1 {

// Writes the operations again from the complete log entries, in log order,
// and regenerates the positions from the starting position.
[[nodiscard]] Fit rebuild_operations();

} // namespace Module1
