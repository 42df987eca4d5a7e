#pragma once

// The crystal systems a diagram can be built in, and what each one allows.
// A monoclinic diagram has b as its unique axis, and its ca projection leans
// by the shear `aa`; a tetragonal one has c as its 4-fold axis.

#include "model/table.h"

namespace Module1 {

// The first two keep their values: diagram files and settings store them.
enum class CrystalSystem { orthorhombic, monoclinic, triclinic, tetragonal };

// The system of a space-group type: 1 and 2 triclinic, 3 to 15 monoclinic,
// 16 to 74 orthorhombic, 75 to 142 tetragonal.
CrystalSystem systemOfType(int number);

// The shear of the ca projection in each system.
Single shearOf(CrystalSystem system);

} // namespace Module1
