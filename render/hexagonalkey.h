#pragma once

// The key beside the one projection of a trigonal or hexagonal diagram: the
// symbols of 3-fold and 6-fold axes normal to the drawing, with their screw
// and inversion forms and those with a centre on them, of 2-fold axes in the
// drawing, of planes normal and parallel to it, of centres and of the
// positions. It stands upright, as tall as the diagram beside it, and is as
// large as the tetragonal key, so that it takes that key's place.

#include "render/keyrows.h"

#include <QImage>
#include <QSize>

class QPainter;

namespace Module1 {

// The size of the key picture, in its own units.
inline constexpr QSize hexagonalKeySize{1200, 1873};

// The key drawn for the size it is shown at, in pixels of a screen with this
// device pixel ratio.
QImage hexagonalKeyPicture(const QSize& size, double devicePixelRatio);

// Draws the key in its own units; what each symbol's drawing noted, its
// labels placed, is added to `marks` when given.
void drawHexagonalKey(QPainter& painter, KeyMarks* marks = nullptr);

} // namespace Module1
