#pragma once

#include "model/state.h"

#include <QString>

// The symmetry elements of the diagram on screen, entered field by field as
// the element dialogs fill them in: each complete log entry becomes one
// symmetry operation (two for face centering F), appended to the operation
// list.
namespace Module1 {

// Appends the operation of the plane described by axis, intersect and glide,
// and regenerates the positions.
[[nodiscard]] Fit plane();

// Appends the operation of the axis (axis 1 to 3, screw) or inversion centre
// (axis 0) through the point (X, Y, Z), counted in quarters of the cell edges.
[[nodiscard]] Fit rotate(Single X, Single Y, Single Z);

// Appends the translation or translations of the centering cent.
[[nodiscard]] Fit lattice();

// Writes the operations again from the complete log entries, in log order,
// and regenerates the positions from the starting position.
[[nodiscard]] Fit rebuild_operations();

} // namespace Module1
