#pragma once

#include <QPointF>

namespace Module1 {

class Graphics;
struct Geometry;

// The symbols of 6-fold axes normal to the drawing, each centred at a point
// of the surface (in its pixels). The hexagon has two horizontal sides, a
// corner pointing each way along the drawing's horizontal, as the Tables
// draw it on the hexagonal diagrams, where b runs across the page: its
// corners point along b, a and a + b.
enum class SixFold {
    rotation,        // 6: a filled hexagon
    screw61,         // 6_1: with six tails, turning clockwise as 4_1's do
    screw62,         // 6_2: with two tails on opposite corners, turning as 6_1's
    screw63,         // 6_3: with three tails on every other corner
    screw64,         // 6_4: the mirror image of 6_2
    screw65,         // 6_5: the mirror image of 6_1
    rotoinversion,   // -6: an open hexagon with a filled triangle inside
    rotationCentred, // 6/m: the 6 with a centre's circle in it
    screw63Centred,  // 6_3/m: the 6_3 with a centre's circle in it
};

// The distance from the hexagon's middle to its corners: 2 lens units, so
// that from corner to corner it is as long as a 2-fold axis's lens is tall,
// and across its sides a little wider than a 4-fold axis's square.
double sixFoldRadius(const Geometry& geometry);

// Each routine draws nothing while the symbols are hidden, and leaves the
// drawing colour at the ink and the pen at the line unit.
void sixFoldRotation(Graphics& g, QPointF at);
void sixFoldScrew61(Graphics& g, QPointF at);
void sixFoldScrew62(Graphics& g, QPointF at);
void sixFoldScrew63(Graphics& g, QPointF at);
void sixFoldScrew64(Graphics& g, QPointF at);
void sixFoldScrew65(Graphics& g, QPointF at);
void sixFoldRotoinversion(Graphics& g, QPointF at);
void sixFoldRotationCentred(Graphics& g, QPointF at);
void sixFoldScrew63Centred(Graphics& g, QPointF at);

// The symbol of a kind.
void sixFold(Graphics& g, QPointF at, SixFold kind);

} // namespace Module1
