#pragma once

// The special positions of a group: its Wyckoff positions, with their
// multiplicities, site symmetries and representatives, derived from the
// group's operations and named by the space-group library, once for each
// setting (wyckofftable.cpp); the crystal class of the group; and the place
// a point occupies.

#include "model/crystalsystem.h"
#include "model/groupoperation.h"
#include "model/latticesite.h"
#include "model/spacegrouptype.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Module1 {

struct Diagram;

// One coordinate of a representative: a whole-number combination of the
// free parameters x, y and z plus `value`, in siteUnit: "x", "-x+1/2",
// "x-y", "2x", "1/4".
struct SiteCoordinate {
    std::array<int, 3> coefficients{}; // of x, y and z
    int value = 0;                     // in siteUnit, 0 .. siteUnit - 1

    bool fixed() const { return coefficients == std::array<int, 3>{}; }
    auto operator<=>(const SiteCoordinate&) const = default;
};
using Representative = std::array<SiteCoordinate, 3>;

// "x", "-x+1/2", "x-y+1/4", "1/4" as the Tables write a coordinate.
std::string coordinateText(const SiteCoordinate& coordinate);
// "x,1/4,z", "-y,x+1/2,z".
std::string representativeText(const Representative& representative);

struct WyckoffPosition {
    int multiplicity = 0;     // points per cell, centering included
    char letter = '?';        // as the library names it
    std::string siteSymmetry; // along the group's axes: ".m.", "2/m"
    int siteOrder = 1;        // operations that keep a point of it in place
    // Its points for one set of parameters, in the group's order, modulo the
    // centering translations; the first is the one the position is known by.
    std::vector<Representative> representatives;

    bool general() const { return siteOrder == 1; }
    // "4c", as a position is named.
    std::string name() const { return std::to_string(multiplicity) + letter; }
    // The position's first point with the free parameters taken from `near`.
    std::array<double, 3> place(const std::array<double, 3>& near) const;
};

// The crystal systems a group's class can belong to: a diagram whose
// elements make no space group of its own system may still name one.
enum class ClassSystem {
    triclinic,
    monoclinic,
    orthorhombic,
    tetragonal,
    trigonal,
    hexagonal,
    cubic
};

// The crystal class of a group, as the Tables head its page.
struct GroupClass {
    ClassSystem system = ClassSystem::triclinic;
    std::string pointGroup; // "mm2"
    std::string laueClass;  // "mmm"
    int order = 0;          // of the point group
};

// The Wyckoff positions of a group (closed modulo the lattice) from a to the
// general position; empty when the library cannot name them. `type` is the
// group's type, whose setting orients the site symmetries along the group's
// own axes; `system` gives its cell, or `cell` does.
std::vector<WyckoffPosition> wyckoffPositions(const std::vector<GroupOperation>& group,
                                              const SpaceGroupType& type, CrystalSystem system);
std::vector<WyckoffPosition> wyckoffPositions(const std::vector<GroupOperation>& group,
                                              const SpaceGroupType& type, const CellMetric& cell);

// The positions of a group (closed modulo the lattice) before they are
// named: plainest first, with no letter and no site symmetry; no answer when
// a site lies off the grid.
std::optional<std::vector<WyckoffPosition>>
unnamedPositions(const std::vector<GroupOperation>& group);

// A point of the position with its free parameters off every special value,
// by which a position is named.
std::array<double, 3> genericPoint(const WyckoffPosition& position);

// The names of the places of the points (in the diagram's coordinates) in a
// group of the type, as siteNames gives them, from the type's setting's own
// positions: the library names a setting's positions once, when a group of it
// is first named, as they are fixed data of the setting; each point is
// carried into the setting and found among them. No answer when the setting
// has no such table (the cubic types and the rhombohedral axes, whose cells
// the diagrams do not carry) or a point lies on none of its positions.
std::optional<std::vector<SiteName>> tableNames(const SpaceGroupType& type,
                                                const std::vector<std::array<double, 3>>& points);

// A site-symmetry symbol of the standard setting along the axes of a setting
// whose standard basis is `basis` (as SpaceGroupType gives it): ".m." in
// Pnma is "..m" in Pbnm.
std::string orientedSymbol(const std::string& symbol,
                           const std::array<std::array<int, 3>, 3>& basis);

// The centering translations of the group besides 0,0,0, in translation
// units: the "+" vectors the representatives are repeated by.
std::vector<std::array<int, 3>> centeringVectors(const std::vector<GroupOperation>& group);

// The crystal system of a type's class: the number's range in the Tables.
ClassSystem classSystem(int number);

// The crystal class of the type with this number, whose group this is.
GroupClass groupClass(const std::vector<GroupOperation>& group, int number);

// Which of the positions the point occupies, if any: the one whose
// representative, or an image of it under the centering, passes through it
// and has as many operations keeping it in place.
std::optional<std::size_t> positionOf(const std::vector<GroupOperation>& group,
                                      const std::vector<WyckoffPosition>& positions,
                                      const std::array<double, 3>& point);

// All of it for a diagram's group.
struct DiagramSites {
    SpaceGroupType type; // number 0 when the group could not be named
    GroupClass groupClass;
    std::vector<std::array<int, 3>> centering;
    std::vector<WyckoffPosition> positions;
    std::optional<std::size_t> start; // the position of the starting point
};
DiagramSites diagramSites(const Diagram& diagram);
// The same for a group already closed, with no starting point placed.
DiagramSites groupSites(const std::vector<GroupOperation>& group, CrystalSystem system);
DiagramSites groupSites(const std::vector<GroupOperation>& group, const CellMetric& cell);

} // namespace Module1
