#include "model/crystalsystem.h"

namespace Module1 {

CrystalSystem systemOfType(int number) {
    if (number <= 2) return CrystalSystem::triclinic;
    if (number <= 15) return CrystalSystem::monoclinic;
    return number <= 74 ? CrystalSystem::orthorhombic : CrystalSystem::tetragonal;
}

Single shearOf(CrystalSystem system) {
    return system == CrystalSystem::monoclinic ? 0.05f : 0.0f;
}

} // namespace Module1
