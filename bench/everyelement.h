#pragma once

// A trigonal or hexagonal diagram with every element of its group entered,
// for measuring the largest ones.

#include "model/diagram.h"

#include <string>
#include <vector>

namespace bench {

// The entries of a type's group as the Tables give it with every element
// entered: its lattice, the elements on the quarters as the dialogs enter
// them, the others as the Tables' lines for them. The largest trigonal and
// hexagonal diagrams are those of R-3m (No. 166, 33 entries, 88 operations)
// and P6/mmm (No. 191, 23 entries, 50 operations).
std::vector<std::string> everyElementEntries(int number);

// That diagram from the program's starting point.
Module1::Diagram everyElementDiagram(int number);

} // namespace bench
