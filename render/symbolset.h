#pragma once

#include "model/diagram.h"
#include "model/displayoptions.h"
#include "model/element.h"
#include "render/generalmarks.h"

#include <vector>

namespace Module1 {

struct DrawingMemo;

// One symbol of the diagram: the element as the student entered it, or as
// the group's element would be entered, with the plane symbol drawn at its
// place (0 a mirror, 1 to 3 a glide as entered, doubleGlide the e plane;
// 0 for an axis or a centre), and whether the group implied it.
struct Symbol {
    Element element;
    int glide = 0;
    bool implied = false;
};

// The symbols of the diagram in the order they are drawn: every plane first,
// then the axes and inversion centres. Each layer is in a fixed order of its
// own, so the picture does not depend on the order the elements were entered
// in; where planes share a place, a mirror comes last and so stays on top.
// The elements no quarter position holds (4-fold axes, diagonal planes and
// axes, d-glides, places in eighths) come as their operations, each drawn
// with every copy the lattice makes.
struct SymbolLayers {
    std::vector<Symbol> planes;
    std::vector<Symbol> points;
    std::vector<GeneralOperation> general;
};

// The complete entries of the log and, when every element of the group is
// shown, the elements the group adds to them. An entered plane that shares
// its place with a mirror or a second glide of the group is then drawn with
// the symbol the Tables give that place. The group's elements are kept in
// the memo, if one is given.
SymbolLayers diagramSymbols(const Diagram& diagram, const DisplayOptions& display,
                            DrawingMemo* memo = nullptr);

// The same layers with every plane, axis and centre given as its
// operations among the general ones: the 120° cell draws all its symbols,
// at the quarters or not, by the one path that knows its directions.
SymbolLayers asOperations(SymbolLayers layers);

} // namespace Module1
