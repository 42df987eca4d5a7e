#include "render/geometry.h"

#include <algorithm>

namespace Module1 {

Single Geometry::xw(Single x) const {
    return Single(double(xbord) + double(x) * double(width - 2 * xbord));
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
    geo.xbord = geo.ybord = Integer(0.15 * double(std::min(surface.width, surface.height)));
    return geo;
}

} // namespace Module1
