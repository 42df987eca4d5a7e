#include "model/crystalsystem.h"

#include "model/element.h"

#include <algorithm>

namespace Module1 {

namespace {

bool holds(std::string_view digits, int axis) {
    return axis >= 1 && axis <= 9 && digits.find(char('0' + axis)) != std::string_view::npos;
}

// The direction's number in the rules: 1 to 3 for a, b, c, 4 and 5 for
// [110] and [1-10], 6 and 7 for [120] and [210]; 0 for any other.
int directionNumber(LatticeVector d) {
    if (d[0] < 0 || (d[0] == 0 && (d[1] < 0 || (d[1] == 0 && d[2] < 0))))
        for (int& c : d)
            c = -c;
    static const LatticeVector numbered[] = {
        {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, -1, 0}, {1, 2, 0}, {2, 1, 0}};
    for (int n = 0; n < int(std::size(numbered)); ++n)
        if (d == numbered[n]) return n + 1;
    return 0;
}

} // namespace

const std::vector<SystemRules>& crystalSystems() {
    static const std::vector<SystemRules> rules{
        {CrystalSystem::triclinic, "triclinic", 1, 2, "P", "", "", 0, CellAxes::permuting, 0.0f,
         Projections::three, true},
        {CrystalSystem::monoclinic, "monoclinic", 3, 15, "PC", "2", "2", 0, CellAxes::permuting,
         0.05f, Projections::three, true},
        {CrystalSystem::orthorhombic, "orthorhombic", 16, 74, "PABCIF", "123", "123", 2,
         CellAxes::permuting, 0.0f, Projections::three, true},
        {CrystalSystem::tetragonal, "tetragonal", 75, 142, "PI", "12345", "12345", 4,
         CellAxes::permuting, 0.0f, Projections::alongC, true},
        {CrystalSystem::trigonal, "trigonal", 143, 167, "PR", "1234567", "1234567", 3,
         CellAxes::hexagonal, 0.0f, Projections::alongC, true},
        {CrystalSystem::hexagonal, "hexagonal", 168, 194, "P", "1234567", "1234567", 6,
         CellAxes::hexagonal, 0.0f, Projections::alongC, true},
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

CellAxes cellAxesOf(CrystalSystem system) {
    return rulesOf(system).axes;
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

bool allowsGeneral(CrystalSystem system, const SymmetryElement& element) {
    const SystemRules& rules = rulesOf(system);
    const int direction = directionNumber(element.direction);
    switch (element.kind) {
    case ElementKind::inversionCentre:
        return true;
    case ElementKind::mirror:
    case ElementKind::glide:
        return holds(rules.planeNormals, direction);
    case ElementKind::rotation:
    case ElementKind::screwRotation:
    case ElementKind::rotoinversion:
        if (element.order == 2 && element.kind != ElementKind::rotoinversion)
            return holds(rules.axisDirections, direction);
        return direction == 3 && element.order <= rules.orderAlongC &&
               rules.orderAlongC % element.order == 0;
    case ElementKind::identity:
    case ElementKind::translation:
        break;
    }
    return false;
}

} // namespace Module1
