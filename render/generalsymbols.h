#pragma once

#include "model/table.h"
#include "render/cornerplace.h"
#include "render/generalmarks.h"

#include <QPointF>

#include <vector>

namespace Module1 {

class Graphics;

// The marks of the elements off the quarters in a projection, drawn in the
// layers of the other symbols, each mark in grey when implied: the traces
// with the planes; the arrows of the axes in the drawing before any symbol
// of an axis normal to it, as their white would cut into a lens or a
// square at a corner; the lenses and squares before the centres, so that a
// centre on a 4-fold axis makes it the 4/m symbol, as it makes a lens 2/m.
void drawGeneralTraces(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks);
void drawGeneralArrows(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks);
void drawGeneralAxes(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks);
void drawGeneralCentres(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks);
// The arrows of the diagonal axes last of the symbols in the drawing but the
// corner symbols, which keep clear of them: they stand as far beyond the
// frame as keeps them clear of every symbol there.
void drawDiagonalArrows(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks);
// One corner symbol, where it is drawn alone or at `place`.
void drawGeneralCorner(Graphics& g, const GeneralMark& mark, const CornerPlace* place);

// Where the squares stand, in surface pixels: no lens is drawn there.
std::vector<QPointF> squarePoints(const Graphics& g, Integer projection,
                                  const std::vector<GeneralMark>& marks);

} // namespace Module1
