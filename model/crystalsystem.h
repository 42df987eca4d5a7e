#pragma once

// The two crystal systems a diagram can be built in. A monoclinic diagram has
// b as its unique axis, and its ca projection leans by the shear `aa`.

#include "model/table.h"

namespace Module1 {

enum class CrystalSystem { orthorhombic, monoclinic };

// The system of a monoclinic or orthorhombic space-group type: numbers 3 to
// 15 are monoclinic.
CrystalSystem systemOfType(int number);

// The shear of the ca projection in each system.
Single shearOf(CrystalSystem system);

} // namespace Module1
