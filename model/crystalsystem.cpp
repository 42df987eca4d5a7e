#include "model/crystalsystem.h"

#include "model/state.h"

namespace Module1 {

CrystalSystem systemOfType(int number) {
    return number <= 15 ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic;
}

Single shearOf(CrystalSystem system) {
    return system == CrystalSystem::monoclinic ? 0.05f : 0.0f;
}

CrystalSystem diagramSystem() {
    return currentDiagram().system;
}

bool monoclinicDiagram() {
    return diagramSystem() == CrystalSystem::monoclinic;
}

} // namespace Module1
