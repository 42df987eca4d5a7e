#pragma once

#include "model/table.h"
#include "render/cornerplace.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace Module1 {

class Graphics;

// Draws symbol i of the corner symbols at a place, or where it always is.
using DrawCorner = std::function<void(std::size_t, const CornerPlace*)>;

// Places the corner symbols of the planes parallel to a projection, of
// these styles and height labels (empty for none), and draws each through `draw`. One alone where
// nothing else stands stays where it is always drawn. Several, or one beside
// arrows or positions, stand in the room outside the frame that lines,
// circles and letters leave, nearest the bottom-right corner: in a row
// where that keeps their arrowheads legible, otherwise one above the other
// or each in the room that lets it be largest, the labelled ones and the
// glides first. The heights of arrows and centres make way, as they are
// repeated at their symbols' other copies.
//
// The places found are kept in the surface's memo with all they follow
// from, so the search for them runs once per change of the drawing.
void drawCornerSymbols(Graphics& g, Integer projection, const std::vector<Integer>& styles,
                       const std::vector<QString>& heights, const DrawCorner& draw);

} // namespace Module1
