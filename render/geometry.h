#pragma once

#include "model/crystalsystem.h"
#include "model/table.h"

#include <QPointF>

namespace Module1 {

// A drawing surface's geometry: its size, the margins around the cell, the
// scale of pens and letters (1 on the screen, the saving factor in saved
// pictures) and the line thickness chosen in Preferences.
struct Geometry {
    Integer width = 400, height = 300, xbord = 40, ybord = 30, pf = 1, thickness = 2;
    // How far the cell's vertical edge leans back along the horizontal, in
    // cell edges: half on the 120° cell, whose a runs down to the left of
    // the origin; the margins are then kept from the leftmost corner.
    Single slant = 0;

    // Pixel column of the horizontal cell fraction x.
    Single xw(Single x) const;
    // Pixel row of the vertical cell fraction y.
    Single yh(Single y) const;
    // The pixel of the cell fractions (h, v), the vertical edge leaning back
    // by the cell's slant and by `lean` (the ca projection's monoclinic
    // shear): the one mapping every point of a leaning cell is drawn by.
    QPointF point(Single h, Single v, Single lean = 0) const {
        return {double(xw(h - v * (lean + slant))), double(yh(v))};
    }
    // The normal pen size of every symbol line.
    double lineUnit() const { return double(pf) * double(thickness); }

    bool operator==(const Geometry&) const = default;
};

// The margin around the cell along a side of the surface: a tenth of it.
Integer margin(Integer side);

// The margin the sizes of symbols and letters follow: a tenth of the
// narrower side, however wide the margins around the cell are.
Integer sizeMargin(const Geometry& geometry);

// The geometry a diagram of the system is drawn in on a surface: a cell
// drawn square keeps wider margins, so that the arrows of its diagonal axes
// find room beside those of the axes along the edges where both leave the
// frame at one point, with their heights; the symbols keep the sizes of a
// tenth's margin, only the cell is smaller. The 120° cell leans, fitted
// between margins as wide across, its height following from its angle.
Geometry drawnGeometry(const Geometry& surface, CrystalSystem system);

} // namespace Module1
