#pragma once

// One log entry read into its fields: the only place where the entries'
// letters and digits are read or written. Plain C++: no Qt.
//
//   m A P      mirror normal to axis A at P quarters      "m21"
//   g A P D    glide plane, glide code D                  "g213"
//   r A X Y Z  2-fold rotation axis along A through X,Y,Z "r2001"
//   s A X Y Z  2₁ screw axis                              "s3110"
//   i 0 X Y Z  inversion centre                           "i0111"
//   L C        centering C of P A B C I F R (0 to 6)      "L5"
//
// The planes and axes of the first four are along the cell's edges, which
// on hexagonal axes only c is: there -x,y,z is no symmetry of the lattice,
// and a diagram takes them normal to or along c alone.
//
// Any other element, of any direction and place, is entered as the Tables'
// line for it, which `SymmetryElement` reads and writes exactly:
//   "4+(0,0,1/4) 0,1/2,z", "-4+ 0,0,z; 0,0,1/4", "d(1/4,1/4,0) x,y,1/8".

#include "model/symmetryelement.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Module1 {

struct Element {
    enum class Kind { mirror, glide, rotation, screw, centre, centering, general };

    Kind kind = Kind::mirror;
    int axis = 0; // 1, 2, 3 for a, b, c: a plane's normal or an axis' direction; 0 otherwise
    // Quarters along a, b and c: a plane uses its normal's coordinate only;
    // an axis' coordinate along itself is 0.
    std::array<int, 3> point{0, 0, 0};
    int glide = 0;     // 1 along the plane's first axis, 2 along its second, 3 both (n)
    int centering = 0; // 0 to 6 for P, A, B, C, I, F, R
    // A general element as the Tables describe it: an axis, a plane or a
    // centre anywhere, never the identity or a translation.
    SymmetryElement geometric;

    bool isPlane() const { return kind == Kind::mirror || kind == Kind::glide; }
    bool isAxis() const { return kind == Kind::rotation || kind == Kind::screw; }
    bool isGeneral() const { return kind == Kind::general; }
    bool isCentering() const { return kind == Kind::centering; }
    // A centering's letter, as its symbol starts: 'P', 'A', 'B', 'C', 'I', 'F' or 'R'.
    char centeringLetter() const;
    // The plane's place along its normal, in quarters.
    int place() const { return point[std::size_t(axis - 1)]; }

    std::string text() const;
    // A complete entry of the grammar above, or nothing. A general element
    // is read on the cell's axes ("2 x,0,0" turns x,-y,-z on square ones and
    // x-y,-y,-z on hexagonal ones; square unless told), and only one whose
    // powers come back to the identity, as every element of a space group
    // does.
    static std::optional<Element> parse(std::string_view entry);
    static std::optional<Element> parse(std::string_view entry, CellAxes axes);
    // The general element of a line of the Tables, or nothing.
    static std::optional<Element> general(const SymmetryElement& geometric);
};

inline constexpr char centeringLetters[] = "PABCIFR";

// The rhombohedral centering, R on obverse hexagonal axes.
inline constexpr int rhombohedralCentering = 6;

inline char Element::centeringLetter() const {
    return centeringLetters[centering];
}

// The translations a centering adds, in translation units (48ths of the
// cell's edges, which hold R's thirds as well as the halves of the others):
// none for P, one for A, B, C and I, two for F (the third is their sum) and
// R, (2/3,1/3,1/3) and (1/3,2/3,2/3).
std::vector<std::array<int, 3>> centeringTranslations(int centering);

// The two axes lying in the plane normal to `axis` (1 to 3), in the order a, b, c.
std::array<int, 2> axesInPlane(int axis);

} // namespace Module1
