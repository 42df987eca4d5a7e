#include "render/geometry.h"

#include "model/state.h"

namespace Module1 {

Single xw(Single x) {
    return Single(double(xbord) + double(x) * double(canvaswidth - 2 * xbord));
}

Integer margin(Integer side) {
    return Integer(0.1 * double(side));
}

Single yh(Single y) {
    return Single(double(ybord) + double(y) * double(canvasheight - 2 * ybord));
}

} // namespace Module1
