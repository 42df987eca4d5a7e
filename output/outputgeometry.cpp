#include "output/outputgeometry.h"

#include "model/state.h"

namespace Module1 {

OutputGeometry::OutputGeometry() : screen(current()) {
    screen.scale = 1;
}

OutputGeometry::~OutputGeometry() {
    use(screen);
}

OutputGeometry::Geometry OutputGeometry::current() {
    return {canvaswidth, canvasheight, xbord, ybord, pf};
}

void OutputGeometry::use(const Geometry& geometry) {
    canvaswidth = geometry.width;
    canvasheight = geometry.height;
    xbord = geometry.left;
    ybord = geometry.top;
    pf = geometry.scale;
}

bool OutputGeometry::withScreenGeometry(const std::function<bool()>& work) {
    const Geometry drawing = current();
    use(screen);
    struct Back {
        OutputGeometry& self;
        const Geometry& drawing;
        ~Back() {
            self.screen = current();
            use(drawing);
        }
    } back{*this, drawing};
    return work();
}

} // namespace Module1
