#pragma once

// The operations a projection draws the elements of, and the marks it draws
// for them.

#include "model/groupoperation.h"
#include "render/beside.h"

#include <QLineF>
#include <QString>

namespace Module1 {

// An operation whose element is drawn, entered by the student or implied by
// the group.
struct GeneralOperation {
    GroupOperation op;
    bool implied = false;
    bool operator==(const GeneralOperation&) const = default;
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

} // namespace Module1
