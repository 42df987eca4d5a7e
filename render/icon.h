#pragma once

class QPainter;

namespace Module1 {

// The program's own picture: a cell in projection with a mirror plane and a
// pair of positions, one of them with the comma. Drawn square, `side` pixels.
void drawIcon(QPainter& painter, int side);

} // namespace Module1
