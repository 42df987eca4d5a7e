#pragma once

#include "model/table.h"

namespace Module1 {

class Graphics;

// An inversion centre: small open circles repeated every half cell, labelled
// "1/4" when the centre lies a quarter cell above the drawing. The digits are
// already permuted for the projection; shear is that of the projection.
void inversion(Graphics& g, Single shear, Integer horizontal, Integer vertical, Integer height);

} // namespace Module1
