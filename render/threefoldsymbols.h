#pragma once

#include <QPointF>

namespace Module1 {

class Graphics;
struct Geometry;

// The symbols of 3-fold axes normal to the drawing, each centred at a point
// of the surface (in its pixels). The triangle stands on a horizontal side,
// a corner pointing up the drawing, as the Tables draw it on the hexagonal
// diagrams, where b runs across the page: its sides lie along b, a and
// a + b, and a mirror normal to b runs through its top corner.
enum class ThreeFold {
    rotation,      // 3: a filled triangle
    screw31,       // 3_1: with three tails, turning clockwise as 4_1's do
    screw32,       // 3_2: the mirror image of 3_1
    rotoinversion, // -3: the 3 with a centre's circle in it
};

// The distance from the triangle's middle to its corners: 2.6 lens units,
// so that its sides are a little longer than a 2-fold axis's lens is tall and
// a centre's circle fits inside it with ink all round.
double threeFoldRadius(const Geometry& geometry);

// Each routine draws nothing while the symbols are hidden, and leaves the
// drawing colour at the ink and the pen at the line unit.
void threeFoldRotation(Graphics& g, QPointF at);
void threeFoldScrew31(Graphics& g, QPointF at);
void threeFoldScrew32(Graphics& g, QPointF at);
void threeFoldRotoinversion(Graphics& g, QPointF at);

// The symbol of a kind.
void threeFold(Graphics& g, QPointF at, ThreeFold kind);

} // namespace Module1
