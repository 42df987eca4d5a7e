#pragma once

// The sets of points operations keep in place, as affine subspaces of the
// cell repeated by the lattice, worked out in exact integers for rotation
// parts of any kind. Plain C++: no Qt.

#include "model/groupoperation.h"

#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace Module1 {

// Coordinates of sites are counted in 96ths of the cell edges: the points an
// operation in 48ths keeps in place lie at halves of its shifts, and the
// thirds and sixths of the hexagonal groups fall on the same grid.
inline constexpr int siteUnit = 2 * translationUnit;

using IntRow = std::array<int, 3>;

// The points x with rows[i] . x = values[i] modulo 1, i < equations: a
// point, a line, a plane or the whole cell, with its images under the
// lattice. The rows are the Hermite normal form of the whole-number
// covectors that vanish along it, so that a set has one description.
struct LatticeSite {
    int equations = 0;
    std::array<IntRow, 3> rows{};
    IntRow values{}; // in siteUnit, 0 .. siteUnit - 1
    // Not part of its identity: one of its points, in siteUnit, and a basis
    // of the lattice vectors along it (the first 3 - equations).
    IntRow point{};
    std::array<IntRow, 3> directions{};

    int dimension() const { return 3 - equations; }
    auto identity() const { return std::tie(equations, rows, values); }
    bool operator<(const LatticeSite& other) const { return identity() < other.identity(); }
    bool operator==(const LatticeSite& other) const { return identity() == other.identity(); }
};

// Every point of the cell.
LatticeSite wholeCell();

// The site through the point (siteUnit) along the directions.
LatticeSite siteThrough(const IntRow& point, const std::vector<IntRow>& directions);

// The parts of the site that the operation keeps in place, each a site of
// its own; none when it keeps no point of it. No answer when one of them
// lies off the grid of siteUnit.
std::optional<std::vector<LatticeSite>> fixedParts(const LatticeSite& site,
                                                   const GroupOperation& op);

// The site moved by the operation.
LatticeSite imageOf(const GroupOperation& op, const LatticeSite& site);

// Whether the operation keeps every point of the site in place.
bool keepsAll(const GroupOperation& op, const LatticeSite& site);

// Whether the point, in cell edges, lies on the site.
bool passesThrough(const LatticeSite& site, const std::array<double, 3>& point);

// The Hermite normal form of the first `count` rows: echelon, each leading
// entry positive and the entries above it reduced below it. `values`, when
// given, follow the same row operations modulo siteUnit.
void hermiteForm(std::array<IntRow, 3>& rows, int count, IntRow* values = nullptr);

} // namespace Module1
