#include "model/crystalsystem.h"

namespace Module1 {

CrystalSystem systemOfType(int number) {
    return number <= 15 ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic;
}

Single shearOf(CrystalSystem system) {
    return system == CrystalSystem::monoclinic ? 0.05f : 0.0f;
}

} // namespace Module1
