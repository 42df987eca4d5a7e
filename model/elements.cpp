#include "model/elements.h"

#include "model/element.h"
#include "model/state.h"

namespace Module1 {

Fit plane() {
    Element e;
    e.kind = glide == 0 ? Element::Kind::mirror : Element::Kind::glide;
    e.axis = int(axis);
    e.point[std::size_t(axis - 1)] = int(intersect);
    e.glide = int(glide);
    return currentDiagram().append(e);
}

Fit rotate(Single X, Single Y, Single Z) {
    Element e;
    e.kind = axis == 0    ? Element::Kind::centre
             : screw == 1 ? Element::Kind::screw
                          : Element::Kind::rotation;
    e.axis = int(axis);
    e.point = {int(X), int(Y), int(Z)};
    return currentDiagram().append(e);
}

Fit lattice() {
    Element e;
    e.kind = Element::Kind::centering;
    e.centering = int(cent);
    return currentDiagram().append(e);
}

Fit rebuild_operations() {
    return currentDiagram().rebuild_operations();
}

} // namespace Module1
