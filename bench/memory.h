#pragma once

// The resident memory of this process, as Linux counts it.

namespace bench {

// Starts a new peak at the present resident size; false if the system does
// not allow it.
bool resetPeakMemory();
// Resident and peak resident size in bytes.
double residentBytes();
double peakResidentBytes();

} // namespace bench
