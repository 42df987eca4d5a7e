#pragma once

#include "render/drawnmarks.h"

#include <QPointF>

#include <vector>

namespace Module1 {

// Where the labels of one drawing stand: for each label of `marks`, in its
// order, the shortest move that takes its letters clear of every line, oval
// and fixed letter of the drawing, of the labels placed before it by the
// spacing labels keep, and inside the surface. A label that meets nothing
// does not move; one boxed in on every side stays where it was asked to.
// Stamps are placed before all other labels.
//
// The answer depends only on the marks, and the drawing of a diagram is the
// same at every paint until the diagram or the size changes: answers are
// kept, so the search runs once per change.
std::vector<QPointF> placeLabels(const DrawnMarks& marks);

// The same search, never kept: for measuring it.
std::vector<QPointF> searchLabelPlaces(const DrawnMarks& marks);

} // namespace Module1
