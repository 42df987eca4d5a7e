#include "render/threefoldsymbols.h"

#include "render/axissymbols.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/polygonsymbols.h"

#include <array>

namespace Module1 {

namespace {

bool hidden(const Graphics& g) {
    return g.display().sym == 0;
}

// The first corner at the top, the others clockwise: lower right, lower left.
QPolygonF triangle(const Graphics& g, QPointF at) {
    return regularPolygon(at, threeFoldRadius(g.geometry()), 3, 90);
}

constexpr std::array<int, 3> everyCorner{0, 1, 2};

} // namespace

double threeFoldRadius(const Geometry& geo) {
    return 2.6 * lensUnit(geo);
}

void threeFoldRotation(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    filledPolygon(g, triangle(g, at));
}

// 3_1 is right-handed, as 4_1 is, and its tails turn the same way: each side
// runs on beyond the corner it reaches going clockwise. 3_2 is its mirror
// image across the vertical.
void threeFoldScrew31(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    const QPolygonF t = triangle(g, at);
    filledPolygon(g, t);
    pinwheelTails(g, t, everyCorner, Turn::clockwise);
}

void threeFoldScrew32(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    const QPolygonF t = triangle(g, at);
    filledPolygon(g, t);
    pinwheelTails(g, t, everyCorner, Turn::anticlockwise);
}

void threeFoldRotoinversion(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    threeFoldRotation(g, at);
    centre(g, at.x(), at.y());
}

void threeFold(Graphics& g, QPointF at, ThreeFold kind) {
    switch (kind) {
    case ThreeFold::rotation:
        return threeFoldRotation(g, at);
    case ThreeFold::screw31:
        return threeFoldScrew31(g, at);
    case ThreeFold::screw32:
        return threeFoldScrew32(g, at);
    case ThreeFold::rotoinversion:
        return threeFoldRotoinversion(g, at);
    }
}

} // namespace Module1
