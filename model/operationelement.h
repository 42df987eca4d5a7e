#pragma once

// From a space-group operation to its geometric element and back, in exact
// integers. Plain C++: no Qt.

#include "model/groupoperation.h"
#include "model/symmetryelement.h"

#include <vector>

namespace Module1 {

using PointMatrix = std::array<std::array<int, 3>, 3>;

// The point operations a cell's axes can carry: the 48 signed permutations of
// the axes, or the 24 of 6/mmm on hexagonal axes.
const std::vector<PointMatrix>& pointOperations(CellAxes axes);

// The element of an operation of a space group: the type from the determinant
// and trace of W, the axis or the reversed direction from the kernel of
// W - I or W + I, the screw or glide part w_g = (1/k) sum W^j w over the k
// powers of W, and the location from (W - I) x = -(w - w_g). The translation
// may lie outside the cell (as the Tables write "-y+5/4"): the location then
// follows it.
SymmetryElement elementOf(const GroupOperation& op);

// The operation the element stands for, with its translation in the cell:
// for an axis of order 3, 4 or 6 the turn of its sense (4+ for a 4-fold axis
// entered with sense +1), so that operationOf(elementOf(op)) == op.
GroupOperation operationOf(const SymmetryElement& element);

// The cyclic group that operation generates modulo the lattice, from the
// operation itself to the last power before the identity: 4+, 2, 4- for a
// 4-fold axis; a d-glide also gives the centering translation its square is.
std::vector<GroupOperation> operationsOf(const SymmetryElement& element);

} // namespace Module1
