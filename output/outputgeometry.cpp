#include "output/outputgeometry.h"

#include "model/state.h"

namespace Module1 {

OutputGeometry::OutputGeometry()
    : width(canvaswidth), height(canvasheight), left(xbord), top(ybord) {}

OutputGeometry::~OutputGeometry() {
    canvaswidth = width;
    canvasheight = height;
    xbord = left;
    ybord = top;
    pf = 1;
}

} // namespace Module1
