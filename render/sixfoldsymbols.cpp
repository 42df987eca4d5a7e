#include "render/sixfoldsymbols.h"

#include "render/axissymbols.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/polygonsymbols.h"

#include <array>
#include <span>

namespace Module1 {

namespace {

bool hidden(const Graphics& g) {
    return g.display().sym == 0;
}

// The corners clockwise from the right one: 0 right, 1 lower right, 2 lower
// left, 3 left, 4 upper left, 5 upper right.
QPolygonF hexagon(const Graphics& g, QPointF at) {
    return regularPolygon(at, sixFoldRadius(g.geometry()), 6, 0);
}

void tailedHexagon(Graphics& g, QPointF at, std::span<const int> corners, Turn turn) {
    const QPolygonF h = hexagon(g, at);
    filledPolygon(g, h);
    pinwheelTails(g, h, corners, turn);
}

// 6_1 and 6_2 are right-handed, as 3_1 and 4_1 are, and their tails turn
// the same way: each side runs on beyond the corner it reaches going
// clockwise. 6_2 keeps two of them on opposite corners, where a 2-fold
// screw's lens has its tails: the top side runs on to the right, the bottom
// one to the left. 6_3 keeps three on every other corner, the top side's
// among them. 6_5 and 6_4 are the mirror images of 6_1 and 6_2 across the
// vertical.
constexpr std::array<int, 6> everyCorner{0, 1, 2, 3, 4, 5};
constexpr std::array<int, 2> rightHandedPair{5, 2};
constexpr std::array<int, 2> leftHandedPair{4, 1};
constexpr std::array<int, 3> everyOther{5, 3, 1};

// The triangle inside -6's hexagon: as far from its middle to its corners
// as a lens unit, so that it stands apart from the hexagon's sides.
double innerTriangleRadius(const Geometry& geo) {
    return lensUnit(geo);
}

} // namespace

double sixFoldRadius(const Geometry& geo) {
    return 2 * lensUnit(geo);
}

void sixFoldRotation(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    filledPolygon(g, hexagon(g, at));
}

void sixFoldScrew61(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    tailedHexagon(g, at, everyCorner, Turn::clockwise);
}

void sixFoldScrew62(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    tailedHexagon(g, at, rightHandedPair, Turn::clockwise);
}

void sixFoldScrew63(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    tailedHexagon(g, at, everyOther, Turn::clockwise);
}

void sixFoldScrew64(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    tailedHexagon(g, at, leftHandedPair, Turn::anticlockwise);
}

void sixFoldScrew65(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    tailedHexagon(g, at, everyCorner, Turn::anticlockwise);
}

// -6 is 3/m: the open hexagon holds the 3-fold's triangle, turned as it is.
void sixFoldRotoinversion(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    openPolygon(g, hexagon(g, at));
    filledPolygon(g, regularPolygon(at, innerTriangleRadius(g.geometry()), 3, 90));
}

void sixFoldRotationCentred(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    sixFoldRotation(g, at);
    centre(g, at.x(), at.y());
}

void sixFoldScrew63Centred(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    sixFoldScrew63(g, at);
    centre(g, at.x(), at.y());
}

void sixFold(Graphics& g, QPointF at, SixFold kind) {
    switch (kind) {
    case SixFold::rotation:
        return sixFoldRotation(g, at);
    case SixFold::screw61:
        return sixFoldScrew61(g, at);
    case SixFold::screw62:
        return sixFoldScrew62(g, at);
    case SixFold::screw63:
        return sixFoldScrew63(g, at);
    case SixFold::screw64:
        return sixFoldScrew64(g, at);
    case SixFold::screw65:
        return sixFoldScrew65(g, at);
    case SixFold::rotoinversion:
        return sixFoldRotoinversion(g, at);
    case SixFold::rotationCentred:
        return sixFoldRotationCentred(g, at);
    case SixFold::screw63Centred:
        return sixFoldScrew63Centred(g, at);
    }
}

} // namespace Module1
