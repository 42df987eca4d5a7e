#include "render/geometry.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

Single Geometry::xw(Single x) const {
    return Single(double(xbord) +
                  double(x + slant) * double(width - 2 * xbord) / double(1 + slant));
}

Single Geometry::yh(Single y) const {
    return Single(double(ybord) + double(y) * double(height - 2 * ybord));
}

Integer margin(Integer side) {
    return Integer(0.1 * double(side));
}

Integer sizeMargin(const Geometry& geo) {
    return margin(std::min(geo.width, geo.height));
}

Geometry drawnGeometry(const Geometry& surface, CrystalSystem system) {
    if (rulesOf(system).projections != Projections::alongC) return surface;
    Geometry geo = surface;
    const double side = double(std::min(surface.width, surface.height));
    if (cellAxesOf(system) != CellAxes::hexagonal) {
        geo.xbord = geo.ybord = Integer(0.15 * side);
        return geo;
    }
    // The rhombus spans an edge and a half across and sin 60° of an edge
    // down; on a surface too low for that, the height sets the edge.
    const double m = 0.165 * side, across = 1.5, down = std::sqrt(3.0) / 2;
    geo.slant = 0.5f;
    geo.xbord = Integer(m);
    double edge = double(surface.width - 2 * geo.xbord) / across;
    if (edge * down > double(surface.height) - 2 * m) {
        edge = (double(surface.height) - 2 * m) / down;
        geo.xbord = Integer(std::lround((double(surface.width) - edge * across) / 2));
    }
    geo.ybord = Integer(std::lround((double(surface.height) - edge * down) / 2));
    return geo;
}

} // namespace Module1
