#pragma once

// A space group's operations listed as the International Tables list them,
// under its centering translations, each with its triplet and element.
// Plain C++: no Qt.

#include "model/groupoperation.h"

#include <string>
#include <vector>

namespace Module1 {

struct OperationLine {
    std::string triplet;
    std::string element;
};

// A group listed as the International Tables list it: its pure translations
// (the centering, starting with (0,0,0)) and, for each of them, the same
// coset representatives shifted by it.
struct GroupListing {
    std::vector<std::array<int, 3>> centering;
    std::vector<std::vector<OperationLine>> sets; // one per centering translation
};

GroupListing listing(const std::vector<GroupOperation>& group);

// The element of an operation as its line of the listing names it: along the
// cell's edges as `element` names it, any other by its geometric element
// ("4+(0,0,1/4) -1/4,1/4,z", "-4+ 0,0,z; 0,0,0", "2 x,x,0").
std::string listedElement(const GroupOperation& op);

} // namespace Module1
