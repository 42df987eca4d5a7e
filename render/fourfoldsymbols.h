#pragma once

#include <QPointF>

namespace Module1 {

class Graphics;
struct Geometry;

// The symbols of 4-fold axes normal to the drawing, each centred at a point
// of the surface (in its pixels), with the square's sides along the drawing's
// horizontal and vertical cell axes. The 2-fold axis and the centre are drawn
// by `lens` and `centre`.
enum class FourFold {
    rotation,        // 4: a filled square
    screw41,         // 4_1: with four tails, turning one way
    screw42,         // 4_2: with two tails on opposite corners
    screw43,         // 4_3: the mirror image of 4_1
    rotoinversion,   // -4: an open square with a filled lens inside
    rotationCentred, // 4/m: the 4 with a centre's circle in it
    screw42Centred,  // 4_2/m: the 4_2 with a centre's circle in it
};

// Half the side of the square: 1.6 lens units, so that the square stands as
// large beside a 2-fold lens as the Tables draw it.
double fourFoldHalfSide(const Geometry& geometry);

// Each routine draws nothing while the symbols are hidden, and leaves the
// drawing colour at the ink and the pen at the line unit.
void fourFoldRotation(Graphics& g, QPointF at);
void fourFoldScrew41(Graphics& g, QPointF at);
void fourFoldScrew42(Graphics& g, QPointF at);
void fourFoldScrew43(Graphics& g, QPointF at);
void fourFoldRotoinversion(Graphics& g, QPointF at);
void fourFoldRotationCentred(Graphics& g, QPointF at);
void fourFoldScrew42Centred(Graphics& g, QPointF at);

// The symbol of a kind.
void fourFold(Graphics& g, QPointF at, FourFold kind);

} // namespace Module1
