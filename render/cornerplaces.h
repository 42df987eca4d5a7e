#pragma once

#include "model/table.h"
#include "render/planes.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace Module1 {

class Graphics;

// Where each corner symbol of a projection stands: nothing for one drawn
// where it always is.
using CornerPlaces = std::vector<std::optional<CornerPlace>>;
// Draws symbol i of the corner symbols at a place, or where it always is.
using DrawCorner = std::function<void(std::size_t, const CornerPlace*)>;

// Places the corner symbols of the planes parallel to a projection, of
// these styles and heights, and draws each through `draw`. One alone where
// nothing else stands stays where it is always drawn. Several, or one beside
// arrows or positions, stand in the room outside the frame that lines,
// circles and letters leave, nearest the bottom-right corner: in a row
// where that keeps their arrowheads legible, otherwise one above the other
// or each in the room that lets it be largest, the labelled ones and the
// glides first. The heights of arrows and centres make way, as they are
// repeated at their symbols' other copies.
//
// The drawing of a diagram is the same at every paint until it changes: the
// places found are kept, so the search for them runs once per change.
void drawCornerSymbols(Graphics& g, Integer projection, const std::vector<Integer>& styles,
                       const std::vector<Integer>& positions, const DrawCorner& draw);

} // namespace Module1
