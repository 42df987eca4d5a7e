#include "model/crystalsystem.h"

#include "model/element.h"

#include <algorithm>

namespace Module1 {

namespace {

bool holds(std::string_view digits, int axis) {
    return axis >= 1 && axis <= 9 && digits.find(char('0' + axis)) != std::string_view::npos;
}

} // namespace

const std::vector<SystemRules>& crystalSystems() {
    static const std::vector<SystemRules> rules{
        {CrystalSystem::triclinic, "triclinic", 1, 2, "P", "", "", 0.0f, Projections::three, true},
        {CrystalSystem::monoclinic, "monoclinic", 3, 15, "PC", "2", "2", 0.05f,
         Projections::three, true},
        {CrystalSystem::orthorhombic, "orthorhombic", 16, 74, "PABCIF", "123", "123", 0.0f,
         Projections::three, true},
        {CrystalSystem::tetragonal, "tetragonal", 75, 142, "PI", "123", "123", 0.0f,
         Projections::alongC, false},
    };
    return rules;
}

const SystemRules& rulesOf(CrystalSystem system) {
    const auto& rules = crystalSystems();
    return *std::find_if(rules.begin(), rules.end(),
                         [system](const SystemRules& r) { return r.system == system; });
}

CrystalSystem systemOfType(int number) {
    for (const SystemRules& rules : crystalSystems())
        if (number <= rules.lastType) return rules.system;
    return crystalSystems().back().system;
}

Single shearOf(CrystalSystem system) {
    return rulesOf(system).shear;
}

bool allowsPlane(CrystalSystem system, int axis) {
    return holds(rulesOf(system).planeNormals, axis);
}

bool allowsAxis(CrystalSystem system, int axis) {
    return holds(rulesOf(system).axisDirections, axis);
}

bool allowsCentering(CrystalSystem system, int centering) {
    return centering >= 0 && centering < int(std::size(centeringLetters)) - 1 &&
           rulesOf(system).centerings.find(centeringLetters[centering]) != std::string_view::npos;
}

} // namespace Module1
