#pragma once

// The key beside the one projection of a trigonal or hexagonal diagram: the
// symbols of 3-fold and 6-fold axes normal to the drawing, with their screw
// and inversion forms and those with a centre on them, of the 2-fold axes
// normal to the drawing that these groups have between them, with and
// without a centre, of 2-fold axes in the drawing, of planes normal and
// parallel to it, of centres and of the positions. It stands upright, as
// tall as the diagram beside it; its rows, and so its type, are as large as
// the tetragonal key's, and it has one more of them.

#include "render/keyrows.h"

#include <QImage>
#include <QSize>

class QPainter;

namespace Module1 {

// The size of the key picture, in its own units.
inline constexpr QSize hexagonalKeySize{1200, 2141};

// The key drawn for the size it is shown at, in pixels of a screen with this
// device pixel ratio.
QImage hexagonalKeyPicture(const QSize& size, double devicePixelRatio);

// Draws the key in its own units; what each symbol's drawing noted, its
// labels placed, is added to `marks` when given.
void drawHexagonalKey(QPainter& painter, KeyMarks* marks = nullptr);

} // namespace Module1
