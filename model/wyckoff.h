#pragma once

// The special positions of a group: its Wyckoff positions, with their
// multiplicities, site symmetries and representatives, derived from the
// group's operations and named by the space-group library; the crystal class
// of the group; and the place a point occupies.

#include "model/groupoperation.h"
#include "model/spacegrouptype.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Module1 {

struct Diagram;

// Coordinates of representatives are counted in 96ths of the cell edges:
// the points an operation in 48ths keeps fixed lie at halves of its shifts.
inline constexpr int siteUnit = 2 * translationUnit;

// One coordinate of a representative: `sign` times the free parameter of its
// own axis (x, y or z) plus `value`, or `value` alone when `sign` is 0.
struct SiteCoordinate {
    int sign = 0;
    int value = 0; // in siteUnit, 0 .. siteUnit - 1

    auto operator<=>(const SiteCoordinate&) const = default;
};
using Representative = std::array<SiteCoordinate, 3>;

// "x", "-x+1/2", "1/4" as the Tables write a coordinate of axis 0, 1 or 2.
std::string coordinateText(const SiteCoordinate& coordinate, int axis);
// "x,1/4,z".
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

// The crystal class of a group, as the Tables head its page.
struct GroupClass {
    std::string system;     // "orthorhombic", "monoclinic"
    std::string pointGroup; // "mm2"
    std::string laueClass;  // "mmm"
    int order = 0;          // of the point group
};

// The Wyckoff positions of a group (closed modulo the lattice, made of
// operations whose rotation parts are diagonal, as a diagram's are) from a
// to the general position; empty when the library cannot name them. `type`
// is the group's type, whose setting orients the site symmetries along the
// group's own axes; `monoclinic` its cell.
std::vector<WyckoffPosition> wyckoffPositions(const std::vector<GroupOperation>& group,
                                              const SpaceGroupType& type, bool monoclinic);

// A site-symmetry symbol of the standard setting along the axes of a setting
// whose standard basis is `basis` (as SpaceGroupType gives it): ".m." in
// Pnma is "..m" in Pbnm.
std::string orientedSymbol(const std::string& symbol,
                           const std::array<std::array<int, 3>, 3>& basis);

// The centering translations of the group besides 0,0,0, in translation
// units: the "+" vectors the representatives are repeated by.
std::vector<std::array<int, 3>> centeringVectors(const std::vector<GroupOperation>& group);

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
DiagramSites groupSites(const std::vector<GroupOperation>& group, bool monoclinic);

} // namespace Module1
