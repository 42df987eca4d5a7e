#pragma once

// The crystal systems a diagram can be built in, and what each one allows:
// one row of rules per system. A monoclinic diagram has b as its unique axis,
// and its ca projection leans by the shear `aa`; a triclinic one takes
// inversion centres only.

#include "model/symmetryelement.h"
#include "model/table.h"

#include <string_view>
#include <vector>

namespace Module1 {

// The values keep their order, new systems coming last: settings and older
// code rely on the numbering.
enum class CrystalSystem { orthorhombic, monoclinic, triclinic, tetragonal, trigonal, hexagonal };

// What a diagram of one system draws: the three faces of the cell and the
// key, or the one projection along c.
enum class Projections { three, alongC };

struct SystemRules {
    CrystalSystem system;
    std::string_view word;   // as diagram files name it: "orthorhombic"
    int firstType, lastType; // its space-group types
    // The lattices it allows, of the centerings "PABCIFR" (R the obverse
    // rhombohedral lattice on hexagonal axes).
    std::string_view centerings;
    // The directions (1 to 3 for a, b, c; 4 and 5 for the diagonals [110]
    // and [1-10]; 6 and 7 for [120] and [210] of hexagonal axes) that its
    // planes may be normal to, and that its 2-fold axes may lie along. With
    // one, the dialogs take it without asking; with none, the element does
    // not belong.
    std::string_view planeNormals;
    std::string_view axisDirections;
    // The order of its axes along c: 4 where 4-fold, 4_n and -4 axes belong,
    // 3 or 6 where 3-fold or 6-fold ones do.
    int orderAlongC;
    // The axes its cell carries: hexagonal ones (a = b, gamma = 120°) turn
    // differently under the same matrix than square ones.
    CellAxes axes;
    Single shear; // of the drawn ca projection
    Projections projections;
    bool buildable; // whether the Symmetry menu offers it for a diagram
};

// Every system, in the order the Symmetry menu lists them.
const std::vector<SystemRules>& crystalSystems();
const SystemRules& rulesOf(CrystalSystem system);

// The system of a space-group type: 1 and 2 triclinic, 3 to 15 monoclinic,
// 16 to 74 orthorhombic, 75 to 142 tetragonal, 143 to 167 trigonal, 168 to
// 194 hexagonal (the cubic ones, which no diagram draws, counted with it).
CrystalSystem systemOfType(int number);

// The shear of the ca projection in each system.
Single shearOf(CrystalSystem system);

// The axes a diagram of the system is drawn on.
CellAxes cellAxesOf(CrystalSystem system);

// Whether a diagram of the system may hold planes normal to, or 2-fold axes
// along, `axis` (1 to 3), and the lattice with centering `centering` (0 to 6
// for P A B C I F R).
bool allowsPlane(CrystalSystem system, int axis);
bool allowsAxis(CrystalSystem system, int axis);
bool allowsCentering(CrystalSystem system, int centering);
// Whether it may hold a general element: an inversion centre anywhere, or a
// plane or an axis in one of its directions, of an order it allows.
bool allowsGeneral(CrystalSystem system, const SymmetryElement& element);

} // namespace Module1
