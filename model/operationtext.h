#pragma once

// The International Tables' way of writing a space group's operations: the
// coordinate triplet and the symmetry element. Plain C++: no Qt.

#include "model/groupoperation.h"

#include <string>
#include <vector>

namespace Module1 {

// "-x, y+1/2, -z+1/2"
std::string triplet(const GroupOperation& op);

// The element the operation is, with its glide or screw part and its location:
// "1", "t(1/2,1/2,0)", "2(0,1/2,0) 0,y,1/4", "-1 0,0,0", "m x,1/4,z",
// "c x,1/4,z", "n(1/2,0,1/2) x,1/4,z", "d(1/4,1/4,0) x,y,1/8". Empty for an
// operation whose matrix is not diagonal: `listedElement` names those.
std::string element(const GroupOperation& op);

// "(1/2,1/2,0)"
std::string vector(const std::array<int, 3>& w, int denominator = translationUnit);

} // namespace Module1
