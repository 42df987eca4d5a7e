/*
 * Maps cell fractions to pixels inside the margins: with width 400 and xbord 40, 0.25 gives column
 * 120.
 */
#include "render/geometry.h"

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

} // namespace Module1
