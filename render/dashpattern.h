#pragma once

#include "model/table.h"

#include <vector>

namespace Module1 {

// One stroke of a plane line's pattern and how far the pattern moves on from
// the stroke's start to the next one's.
struct DashStep {
    double stroke;
    double advance;
};

// The pattern of a plane line of a style, repeated along the line one period
// after the other, and the pen it is drawn with. A mirror's solid line has no
// steps. Styles: 0 mirror, 1 dotted, 2 dashed, 3 dash-dot (n), 4 dash and
// two dots (e), 5 dash-dot with an arrowhead at each dash's end (d).
struct DashPattern {
    std::vector<DashStep> steps;
    double pen;
    bool arrowheads = false;
};

// The pattern for a line unit k (the preferences' thickness at the surface's
// scale). Its lengths are at least a pixel whatever k, so that it moves on.
DashPattern dashPattern(Integer style, double k);

} // namespace Module1
