#pragma once

// The key beside the one projection of a tetragonal diagram: the symbols of
// 4-fold and inversion axes, of 2-fold axes along the edges and the
// diagonals, of planes normal to the drawing along the edges and the
// diagonals, of planes parallel to it, and of the positions. It stands
// upright, as tall as the square diagram beside it.

#include "model/table.h"
#include "render/keyrows.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace Module1 {

// The size of the key picture, in its own units.
inline constexpr QSize squareKeySize{1200, 1873};

// The side of the square canvas of a projection along c (the tetragonal
// square, or the 120-degree cell drawn inside it) in a window's content area
// of this size: beside the key, the height or six tenths of the width, whichever is
// less; alone, the whole height or width.
Integer squareDiagramSide(Integer width, Integer height, bool withKey);

// Where a key of `units` stands in `area`: as large as fits, in proportion,
// centred. The trigonal and hexagonal key stands where this one does.
QRectF fittedKeyRect(const QRectF& area, const QSize& units);
QRectF squareKeyRect(const QRectF& area);

// The key drawn for the size it is shown at, in pixels of a screen with this
// device pixel ratio.
QImage squareKeyPicture(const QSize& size, double devicePixelRatio);

// Draws the key in its own units; what each symbol's drawing noted, its
// labels placed, is added to `marks` when given.
void drawSquareKey(QPainter& painter, KeyMarks* marks = nullptr);

} // namespace Module1
