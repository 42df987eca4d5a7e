#include "render/geometry.h"

#include "model/state.h"

namespace Module1 {

Single xw(Single x) {
    return Single(double(xbord) + double(x) * double(canvaswidth - 2 * xbord));
}

Single yh(Single y) {
    return Single(double(ybord) + double(y) * double(canvasheight - 2 * ybord));
}

} // namespace Module1
