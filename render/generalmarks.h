#pragma once

// What one projection shows of the elements that lie off the quarter
// positions or along the diagonals: 4-fold axes, diagonal planes and axes,
// d-glides and places in eighths. Each is found at every lattice copy that
// falls in the drawn cell, in cell fractions of the drawing (horizontal,
// vertical), before a monoclinic shear or the lean of the 120° cell. An element oblique to the drawing
// shows nothing, as in the Tables' projections.

#include "model/groupoperation.h"
#include "model/table.h"
#include "render/generalmark.h"

#include <vector>

namespace Module1 {

// The marks of these operations' elements in a projection (1 = ab, 2 = bc,
// 3 = ca). Where elements share a place, one mark shows them all: a plane's
// with the symbol of all its glides (a mirror wins; an e plane where glides
// run both along and across the drawing); it is implied only when all of
// them are. No lens stands where a square does; a hexagon stands for the
// 3-fold and 2-fold axes along it and a -3 for the 3 and the centre on it, a
// 6 or 6_3 with a centre on it becoming 6/m or 6_3/m. Elements that meet
// on a 3-fold or 6-fold axis are shown as the axis they make together.
std::vector<GeneralMark> generalMarks(const std::vector<GeneralOperation>& operations,
                                      Integer projection);

} // namespace Module1
