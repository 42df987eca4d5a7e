#pragma once

// What one projection shows of the elements that lie off the quarter
// positions or along the diagonals: 4-fold axes, diagonal planes and axes,
// d-glides and places in eighths. Each is found at every lattice copy that
// falls in the drawn cell, in cell fractions of the drawing (horizontal,
// vertical), before a monoclinic shear or the lean of the 120° cell. An element oblique to the drawing
// shows nothing, as in the Tables' projections.

#include "model/groupoperation.h"
#include "model/table.h"
#include "render/axissymbols.h"

#include <QLineF>
#include <QString>

#include <vector>

namespace Module1 {

// An operation whose element is drawn, entered by the student or implied by
// the group.
struct GeneralOperation {
    GroupOperation op;
    bool implied = false;
};

struct GeneralMark {
    enum class Kind {
        trace,   // a plane normal to the drawing: `at` its line across the cell
        corner,  // a plane parallel to the drawing: `style` its corner symbol's
        dCorner, // the d-glide planes parallel to the drawing, all in one symbol
        lens,    // a 2-fold axis normal to the drawing at `at.p1()`
        square,  // a 4-fold axis or -4 normal to the drawing: `style` its FourFold
        triangle, // a 3-fold axis or -3 normal to the drawing: `style` its ThreeFold
        hexagon,  // a 6-fold axis or -6 normal to the drawing: `style` its SixFold
        arrow,   // a 2-fold axis in the drawing: `at` its stretch across the cell
        centre,  // an inversion centre at `at.p1()`
    };
    Kind kind = Kind::centre;
    QLineF at;
    // A trace's Trace style (a d trace runs the way its arrowheads point),
    // a square's FourFold, a corner's plane style (0 mirror, 1 glide along
    // the drawing's vertical axis, 2 along its horizontal one, 3 n, 4 e).
    int style = 0;
    bool screw = false;
    // Of a corner, an arrow, a centre, a -4's or -3's inversion point or a
    // hexagon's centre; empty at 0.
    QString height;
    bool implied = false;
    Beside beside; // an arrow's place among the arrows on its line
};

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
