#pragma once

#include "model/table.h"

#include <QRectF>
#include <QString>

namespace Module1 {

class Graphics;
struct Geometry;

// Clears the surface, sets its base font size and draws the corner stamp.
void clearwin(Graphics& g);
// The corner stamp: the number of operations and the centering letter.
void page(Graphics& g);
// The stamp's text ("4  P"), empty when the stamp shows no step count, and the
// corner it takes: its white rectangle and its letters.
QString cornerStampText(const Graphics& g);
QRectF cornerStampArea(const Graphics& g);
// The white corner the stamp is written in.
QRectF cornerArea(const Geometry& geometry);
// The cell frame of a projection, the origin mark and the two axis letters.
void axes(Graphics& g, Integer projection, const QString& horizontalLabel,
          const QString& verticalLabel);

} // namespace Module1
