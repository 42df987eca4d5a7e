#include "render/fourfoldsymbols.h"

#include "render/axissymbols.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"

#include <array>
#include <span>

namespace Module1 {

namespace {

bool hidden(const Graphics& g) {
    return g.display().sym == 0;
}

// The filled square, noted whole so that no label is placed over it.
void filledSquare(Graphics& g, QPointF at) {
    const double s = fourFoldHalfSide(g.geometry());
    g.setDrawingColor(g.ink());
    g.fillRectangle(at.x() - s, at.y() - s, 2 * s, 2 * s);
    g.noteStroke(at.x() - s, at.y(), at.x() + s, at.y(), 2 * s);
}

// A corner of the square, as signs of x and y (the surface's y grows
// downwards), and the direction its tail runs beyond it along a side.
struct Tail {
    double cornerX, cornerY;
    double alongX, alongY;
};

// Tails as wide as a 2-fold screw's, lying along the square's sides flush
// with them, each a continuation of one side beyond a corner, so that the
// square turns like a pinwheel.
void tails(Graphics& g, QPointF at, std::span<const Tail> which) {
    const Geometry& geo = g.geometry();
    const double u = lensUnit(geo), s = fourFoldHalfSide(geo);
    const double pen = u / 2, length = u;
    g.setDrawingColor(g.ink());
    g.setPenSize(pen);
    for (const Tail& t : which) {
        // The tail's centre line lies half a pen inside the side it continues.
        const double inset = s - pen / 2;
        const double x = at.x() + t.cornerX * (t.alongX != 0 ? s : inset);
        const double y = at.y() + t.cornerY * (t.alongY != 0 ? s : inset);
        g.drawLine(x, y, x + t.alongX * length, y + t.alongY * length);
    }
    g.setPenSize(geo.lineUnit());
}

// 4_1 turns clockwise on the drawing: the top side runs on to the right, the
// right side on downwards, and so round. 4_3 is its mirror image across the
// vertical; 4_2 keeps the two tails a 2-fold screw's lens has, above on the
// right and below on the left.
constexpr std::array<Tail, 4> clockwise{
    {{1, -1, 1, 0}, {1, 1, 0, 1}, {-1, 1, -1, 0}, {-1, -1, 0, -1}}};
constexpr std::array<Tail, 4> anticlockwise{
    {{-1, -1, -1, 0}, {-1, 1, 0, 1}, {1, 1, 1, 0}, {1, -1, 0, -1}}};
constexpr std::array<Tail, 2> opposite{{{1, -1, 1, 0}, {-1, 1, -1, 0}}};

} // namespace

double fourFoldHalfSide(const Geometry& geo) {
    return 1.6 * lensUnit(geo);
}

void fourFoldRotation(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    filledSquare(g, at);
}

void fourFoldScrew41(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    filledSquare(g, at);
    tails(g, at, clockwise);
}

void fourFoldScrew42(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    filledSquare(g, at);
    tails(g, at, opposite);
}

void fourFoldScrew43(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    filledSquare(g, at);
    tails(g, at, anticlockwise);
}

// The open square is blanked inside, as a centre's circle is, with the
// circle's thin outline, and holds a lens half the size of a 2-fold axis's.
void fourFoldRotoinversion(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    const Geometry& geo = g.geometry();
    const double s = fourFoldHalfSide(geo), pen = geo.lineUnit() / 2;
    g.setDrawingColor(eraseColor);
    g.fillRectangle(at.x() - s, at.y() - s, 2 * s, 2 * s);
    g.setDrawingColor(g.ink());
    g.setPenSize(pen);
    // Each side reaches the outer corners, so that the flat ends close them.
    const double c = s - pen / 2;
    const double x = at.x(), y = at.y();
    g.drawLine(x - s, y - c, x + s, y - c);
    g.drawLine(x - s, y + c, x + s, y + c);
    g.drawLine(x - c, y - s, x - c, y + s);
    g.drawLine(x + c, y - s, x + c, y + s);
    g.setPenSize(geo.lineUnit());
    lens(g, x, y, lensUnit(geo) / 2, false);
}

void fourFoldRotationCentred(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    fourFoldRotation(g, at);
    centre(g, at.x(), at.y());
}

void fourFoldScrew42Centred(Graphics& g, QPointF at) {
    if (hidden(g)) return;
    fourFoldScrew42(g, at);
    centre(g, at.x(), at.y());
}

void fourFold(Graphics& g, QPointF at, FourFold kind) {
    switch (kind) {
    case FourFold::rotation:
        return fourFoldRotation(g, at);
    case FourFold::screw41:
        return fourFoldScrew41(g, at);
    case FourFold::screw42:
        return fourFoldScrew42(g, at);
    case FourFold::screw43:
        return fourFoldScrew43(g, at);
    case FourFold::rotoinversion:
        return fourFoldRotoinversion(g, at);
    case FourFold::rotationCentred:
        return fourFoldRotationCentred(g, at);
    case FourFold::screw42Centred:
        return fourFoldScrew42Centred(g, at);
    }
}

} // namespace Module1
