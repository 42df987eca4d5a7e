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
    // The rhombus spans an edge and a half across and sin 60° of an edge down.
    geo.slant = 0.5f;
    geo.xbord = Integer(0.165 * side);
    const double edge = double(surface.width - 2 * geo.xbord) / 1.5;
    geo.ybord = Integer(std::lround((double(surface.height) - edge * std::sqrt(3.0) / 2) / 2));
    return geo;
}

} // namespace Module1
