#pragma once

#include "model/table.h"

namespace Module1 {

// A drawing surface's geometry: its size, the margins around the cell, the
// scale of pens and letters (1 on the screen, the saving factor in saved
// pictures) and the line thickness chosen in Preferences.
struct Geometry {
    Integer width = 400, height = 300, xbord = 40, ybord = 30, pf = 1, thickness = 2;

    // Pixel column of the horizontal cell fraction x.
    Single xw(Single x) const;
    // Pixel row of the vertical cell fraction y.
    Single yh(Single y) const;
    // The normal pen size of every symbol line.
    double lineUnit() const { return double(pf) * double(thickness); }

    bool operator==(const Geometry&) const = default;
};

// The margin around the cell along a side of the surface: a tenth of it.
Integer margin(Integer side);

} // namespace Module1
