#pragma once

#include "model/table.h"

namespace Module1 {

// Pixel column of the horizontal cell fraction x on the current surface.
Single xw(Single x);
// Pixel row of the vertical cell fraction y on the current surface.
Single yh(Single y);

// The margin around the cell along a side of the surface: a tenth of it.
Integer margin(Integer side);

} // namespace Module1
