#include "render/geometry.h"

#include "model/state.h"

namespace Module1 {

Single Geometry::xw(Single x) const {
    return Single(double(xbord) + double(x) * double(width - 2 * xbord));
}

Single Geometry::yh(Single y) const {
    return Single(double(ybord) + double(y) * double(height - 2 * ybord));
}

Geometry currentGeometry() {
    return {canvaswidth, canvasheight, xbord, ybord, pf, linethickness};
}

Single xw(Single x) {
    return currentGeometry().xw(x);
}

Integer margin(Integer side) {
    return Integer(0.1 * double(side));
}

Single yh(Single y) {
    return currentGeometry().yh(y);
}

} // namespace Module1
