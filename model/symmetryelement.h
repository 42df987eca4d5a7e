#pragma once

// The geometric element of a space-group operation as the International
// Tables describe it in their "Symmetry operations" blocks: what it is, its
// axis or plane in the cell, its screw or glide part, and its text, e.g.
// "4+(0,0,1/4) 0,1/2,z" or "d(1/4,1/4,0) x,y,1/8". Plain C++: no Qt.

#include "model/groupoperation.h"

#include <array>
#include <string>
#include <vector>

namespace Module1 {

// Locations are counted in 96ths of the cell edges: a 2-fold axis lies at half
// the translation of its operation, which is counted in 48ths.
inline constexpr int locationUnit = 2 * translationUnit;

using LatticeVector = std::array<int, 3>;

enum class ElementKind {
    identity,
    translation,
    inversionCentre,
    rotation,
    screwRotation,
    rotoinversion,
    mirror,
    glide
};

// The point operations the cell's axes carry: those that permute the axes
// and change their signs (every cell but the hexagonal one; also the ones a
// hexagonal cell shares with them), or those only hexagonal axes carry, such
// as x-y,-y,-z. An axis direction and order name an operation only within one
// of these sets.
enum class CellAxes { permuting, hexagonal };

struct SymmetryElement {
    ElementKind kind = ElementKind::identity;
    // n of the axis n, n_k or -n; 2 for a plane, 1 for the identity, a
    // translation and an inversion centre.
    int order = 1;
    // +1 or -1 for the counterclockwise or clockwise turn of an axis of order
    // 3, 4 or 6 seen from the tip of `direction`; 0 otherwise.
    int sense = 0;
    // The axis, or the direction a plane reverses (its normal as the Tables
    // name it, e.g. [1-10] for x,x,z), as the smallest lattice vector in the
    // Tables' orientation; zero when there is none.
    LatticeVector direction{0, 0, 0};
    // The screw or glide part, or the translation itself, in translation units.
    LatticeVector intrinsic{0, 0, 0};
    // The plane's letter: m, a, b, c, n, d or g; 0 for anything but a plane.
    char glideLetter = 0;
    // A point of the axis or plane, or the inversion point of an inversion
    // centre or a rotoinversion, in location units.
    LatticeVector point{0, 0, 0};
    // The lattice directions the element runs along from `point`: one for an
    // axis (also the axis of a rotoinversion), two for a plane.
    std::vector<LatticeVector> freeDirections;
    CellAxes axes = CellAxes::permuting;

    auto operator<=>(const SymmetryElement&) const = default;
};

// The letter the Tables give a glide plane with this glide vector (translation
// units) reversing `normal`: m without glide, a, b or c for half a cell edge,
// n for half a face diagonal (half the body diagonal for a diagonal plane), d
// for a quarter of one, g for any other. The double glide plane e is a
// property of two operations on one plane, so no single operation gets it.
char glideLetter(const LatticeVector& glide, const LatticeVector& normal);

// "x,-x+1/4,z": the point and the free directions, each direction named by the
// letter of its first coordinate. ASCII, minus signs as hyphens.
std::string locationText(const SymmetryElement& element);

// The Tables' line for the element, in ASCII: "1", "t(1/2,1/2,0)",
// "-1 0,0,0", "2(0,1/2,0) 1/4,y,0", "4+(0,0,1/4) 0,1/2,z",
// "-4+ 0,0,z; 0,0,0", "m x,y,1/4", "n(1/2,1/2,0) x,y,1/4".
std::string text(const SymmetryElement& element);

} // namespace Module1
