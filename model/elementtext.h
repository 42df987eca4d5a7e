#pragma once

// Reading back the Tables' line for a symmetry element, as `text` writes it:
// "4+(0,0,1/4) 0,1/2,z", "-4+ 0,0,z; 0,0,1/4", "d(1/4,1/4,1/4) x+1/4,-x,z".
// Plain C++: no Qt.

#include "model/symmetryelement.h"

#include <optional>
#include <string_view>

namespace Module1 {

// The element the line names in a cell with these axes ("2 x,0,0" turns
// x-y,-y,-z on hexagonal axes and x,-y,-z on the others); nothing for a line
// `text` would not write exactly so, or that names no element of such a
// cell.
std::optional<SymmetryElement> elementOfText(std::string_view line, CellAxes axes);

} // namespace Module1
