#pragma once

// The largest diagram the program's tables can hold, for measuring: a full
// command log of every kind of element, 20 operations and as many equivalent
// positions as fit, with symbols and positions shown.

namespace bench {

// Fills the diagram state in the orthorhombic system. Returns the number of
// positions it reached.
long long fillLargestDiagram();

} // namespace bench
