#pragma once

#include <QPointF>
#include <QPolygonF>

#include <span>

namespace Module1 {

class Graphics;

// The regular polygons the 3-fold and 6-fold axes normal to the drawing are
// drawn with, in surface pixels (y grows downwards).

// A regular polygon of `corners` corners about `at`, each `radius` from it:
// the first at `firstAngle` degrees anticlockwise from the drawing's
// rightward horizontal, the others following it clockwise on the drawing.
QPolygonF regularPolygon(QPointF at, double radius, int corners, double firstAngle);

// A polygon filled in the ink, smoothed as the lenses are; noted whole, so
// that no label is placed over it.
void filledPolygon(Graphics& g, const QPolygonF& polygon);

// An open polygon, as an open square or a centre's circle is drawn: blanked
// inside, which removes what lies there, and outlined with the circle's thin
// pen just inside its edge. Noted whole.
void openPolygon(Graphics& g, const QPolygonF& polygon);

// The way a screw axis's tails turn round its polygon on the drawing.
enum class Turn { clockwise, anticlockwise };

// Tails as a 4-fold screw's square has them, half a lens unit wide and one
// long: at each of the given corners, the side that arrives there going
// round the polygon the `turn` way runs on beyond it, flush with it, so that
// the polygon turns like a pinwheel. The pen is back at the line unit after.
void pinwheelTails(Graphics& g, const QPolygonF& polygon, std::span<const int> corners, Turn turn);

} // namespace Module1
