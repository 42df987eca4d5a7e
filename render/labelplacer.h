#pragma once

#include "render/drawnmarks.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace Module1 {

// Where the labels of one drawing stand: for each label of `marks`, in its
// order, the shortest move that takes its letters clear of every line, oval
// and fixed letter of the drawing, of the labels placed before it by the
// spacing labels keep, and inside the surface clear of its edges. A label
// that names a symbol (a height, a position's sign) ends within a letter of
// it and nearer to it than to any other symbol. A label that meets nothing
// does not move. A height that finds no such place at one copy of its
// symbol is left out there (nothing), as its other copies give it; any other
// label boxed in on every side stays where it was asked to. Stamps are
// placed before all other labels; the date stamp stays below the frame.
// The answer depends only on the marks.
using LabelPlaces = std::vector<std::optional<QPointF>>;
LabelPlaces placeLabels(const DrawnMarks& marks);

} // namespace Module1
