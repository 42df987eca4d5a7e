#pragma once

#include "model/table.h"
#include "render/drawnmarks.h"
#include "render/geometry.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace Module1 {

// Where a corner symbol stands when it does not stand where it is drawn
// alone: its bend (the corner of the L) moved here, the symbol scaled about
// it.
struct CornerPlace {
    QPointF bend;
    double scale = 1;
    bool labelLeft = false; // the height label on its left, else above it
    // Turned half round about its bend, as the Tables draw it by the origin
    // of the 120° cell: its legs run right and down, its label on its left.
    bool turned = false;
    bool operator==(const CornerPlace&) const = default;
};

// Where each corner symbol of a projection stands: nothing for one drawn
// where it always is.
using CornerPlaces = std::vector<std::optional<CornerPlace>>;

// Everything the places of a projection's corner symbols follow from: what
// is drawn before them, the surface, the symbols, the font their labels are
// measured in, and the circles of the positions still to come.
struct CornerInput {
    DrawnMarks marks;
    Geometry geometry;
    Single shear = 0;
    Integer projection = 0;
    std::vector<Integer> styles;
    std::vector<QString> heights;
    QString fontFamily;
    double fontSize = 0;
    int dpi = 0; // of the device the labels are measured on
    std::vector<QRectF> circles;
    bool operator==(const CornerInput&) const = default;
};

} // namespace Module1
