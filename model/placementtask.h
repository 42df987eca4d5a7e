#pragma once

// What a placement exercise asks: the starting point on a special position
// of a type built as the Tables give it. A plain value, so that diagram
// files can keep it. Plain C++: no Qt.

namespace Module1 {

struct PlacementTask {
    int number = 0;      // the type, in its standard setting
    char letter = '?';   // the position asked for
    bool byName = false; // "4c"; otherwise its multiplicity and site symmetry

    bool operator==(const PlacementTask&) const = default;
};

} // namespace Module1
