#pragma once

// Names the type of a space group and finds how its setting relates to the
// standard one. The naming library stays behind this header: nothing else in
// the program includes it.

#include "model/crystalsystem.h"
#include "model/groupoperation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Module1 {

struct SpaceGroupType {
    int number = 0;           // 1 .. 230; 0 when the group could not be named
    int hall = 0;             // the library's number for the standard setting
    std::string symbol;       // the standard setting's symbol, "P 1 21/c 1"
    std::string originChoice; // "1" or "2" where the Tables give two origins
    // The symbol of another setting the Tables list whose operations are
    // exactly the group's, "P n a m"; empty for the standard one and any other.
    std::string settingSymbol;
    // The standard cell: column j is the j-th standard basis vector in the
    // diagram's basis, (a', b', c') = (a, b, c) basis, in translation units.
    std::array<std::array<int, 3>, 3> basis{
        {{translationUnit, 0, 0}, {0, translationUnit, 0}, {0, 0, translationUnit}}};
    // Where the standard origin lies in the diagram's coordinates, in
    // translation units.
    std::array<int, 3> origin{0, 0, 0};

    bool standardCell() const;
    bool standardOrigin() const { return origin == std::array<int, 3>{0, 0, 0}; }
};

// A cell's shape for the naming library: its edges a, b and c as the
// columns, in any Cartesian frame.
using CellMetric = std::array<std::array<double, 3>, 3>;

// The cell a diagram of the system is analysed in: edges of unlike lengths,
// so that the metric adds no symmetry the system does not have; b unique
// and inclined a and c for a monoclinic diagram, a = b for a tetragonal one,
// a = b at 120° for a trigonal or hexagonal one.
CellMetric systemCell(CrystalSystem system);

// The type of the group (closed modulo the lattice) in a cell with the
// diagram's metric, or in the cell given.
SpaceGroupType spaceGroupType(const std::vector<GroupOperation>& group, CrystalSystem system);
SpaceGroupType spaceGroupType(const std::vector<GroupOperation>& group, const CellMetric& cell);

struct Diagram;

// The type of the group a diagram's operations generate; number 0 when they
// generate no space group.
SpaceGroupType spaceGroupType(const Diagram& diagram);

// Where the origin of `target` lies in the coordinates of `group`, in
// translation units, when moving the origin there makes the group exactly
// the target; the simplest such origin, as the type's origin is named.
std::optional<std::array<int, 3>> originOnto(const std::vector<GroupOperation>& group,
                                             std::vector<GroupOperation> target);

// The operations of the type's standard setting as the library's database
// gives them (origin choice 1 where the Tables give two), modulo the lattice,
// centering translations included; empty for a number outside 1 .. 230.
std::vector<GroupOperation> tablesOperations(int number);

// Why the elements of a diagram cannot build a type or a setting; no
// reason (empty) when they can.
struct Unbuildable {
    enum class Kind {
        none,
        eighths,       // its d-glide planes lie at eighths of the cell
        uniqueAxis,    // a monoclinic setting whose unique axis, `letter`, is not b
        uniqueAxisOff, // a unique axis along no edge of the cell
        centred,       // a monoclinic lattice centred as `letter`, neither P nor C
    };
    Kind kind = Kind::none;
    char letter = 0;

    bool empty() const { return kind == Kind::none; }
};

// A space-group type of a system the diagrams draw, as the Tables list it.
struct TablesType {
    int number = 0;
    std::string symbol;     // short, with subscripts: "P2₁/c" (UTF-8)
    std::string fullSymbol; // "P 1 2₁/c 1"
    // Symbols it is also known by: the library's and, for the groups with a
    // double glide plane e, the older symbol that named one of its glides
    // ("Cmca" for Cmce).
    std::vector<std::string> otherSymbols;
    // Why the elements of a diagram cannot build it; empty when they can.
    Unbuildable unbuildable;
};

// The types of the first systems: the triclinic, monoclinic, orthorhombic
// and tetragonal ones.
inline constexpr int firstTablesType = 1;
inline constexpr int lastTablesType = 142;
// The types the Tables' window lists, exercises draw and diagram files may
// name: those and the trigonal and hexagonal ones.
inline constexpr int lastListedType = 194;

// Every type from firstTablesType to `last`, in order.
std::vector<TablesType> tablesTypes(int last = lastTablesType);

// One type from firstTablesType to lastListedType, as tablesTypes lists it.
TablesType tablesType(int number);

// The log entries that build the type's standard setting as the Tables give
// it: its centering, then each operation, in the Tables' order, that the
// entries before it do not yet generate. Empty for a type that cannot be
// built.
std::vector<std::string> tablesEntries(int number);

// Another setting of a type, with a symbol of its own, as the library's
// database of settings lists it: the other unique axes and cell choices of
// the monoclinic types, the other orientations of the orthorhombic ones, the
// second origin of the tetragonal types the Tables give two, and the
// rhombohedral axes of the R types.
struct TablesSetting {
    int number = 0;
    int hall = 0;           // the library's number for the setting
    std::string symbol;     // "P2₁/n" (UTF-8)
    std::string fullSymbol; // "P 1 2₁/n 1"
    // "2" for the Tables' second origin of the type, whose symbols are the
    // standard setting's; empty for any other setting.
    std::string originChoice;
    // Whether it is an R type on rhombohedral axes, whose symbols are the
    // hexagonal-axes setting's; its diagram is drawn on the obverse
    // hexagonal axes.
    bool rhombohedralAxes = false;
    // Why the element dialogs cannot enter it; empty when they can.
    Unbuildable unbuildable;
};

// Every such setting of the types up to `last`, in the order of the types'
// numbers.
std::vector<TablesSetting> tablesSettings(int last = lastTablesType);

// A setting's operations as the library's database gives them, modulo the
// lattice, centering translations included.
std::vector<GroupOperation> settingOperations(int hall);

// Whether the library's setting is one of the rhombohedral types on
// rhombohedral axes (a = b = c, alpha = beta = gamma).
bool rhombohedralAxes(int hall);

// A group on rhombohedral axes seen on the obverse hexagonal ones, a_h =
// a_r - b_r, b_h = b_r - c_r, c_h = a_r + b_r + c_r: the lattice R with its
// translations (2/3,1/3,1/3) and (1/3,2/3,2/3). Empty when the group is not
// on whole numbers there.
std::vector<GroupOperation> onHexagonalAxes(const std::vector<GroupOperation>& group);

// A setting's group (closed modulo the lattice) as a diagram holds it. A
// trigonal diagram is drawn on hexagonal axes, so a rhombohedral-axes setting
// is the same group on the obverse hexagonal axes, which is the type's
// hexagonal-axes setting; every other setting as the library gives it.
std::vector<GroupOperation> diagramSettingOperations(int hall);

// The log entries that build a setting, as tablesEntries does the standard
// one, of its group as a diagram holds it; empty for a setting that cannot be
// built.
std::vector<std::string> settingEntries(int hall);

// The entries that generate a group (closed modulo the lattice): its
// centering, then each operation the entries before it do not yet generate,
// in the group's order, as the dialogs enter it where they can and as the
// Tables' line for its element where they cannot.
std::vector<std::string> generatorEntries(const std::vector<GroupOperation>& group);

// The entries of every element of a group: its centering, then the elements
// on the quarters as the dialogs enter them and the others as the Tables'
// lines for them. A diagram of them is the group's largest one.
std::vector<std::string> everyElementEntries(const std::vector<GroupOperation>& group);

// The library's name for a point's place in the group: its Wyckoff letter
// ('a', 'b', …, 'z', 'A') and its site-symmetry symbol, oriented along the
// standard setting's axes (".m.", "2/m", "-1").
struct SiteName {
    char letter = '?';
    std::string symmetry;
};

// The names of the places of the points (in the diagram's coordinates) in a
// group of the type, as the Tables name them: each point is carried by the
// type's basis and origin into the standard setting and named there, so that
// the letters belong to the origin and setting the type reports. Empty when
// the library cannot name them.
std::vector<SiteName> siteNames(const SpaceGroupType& type, CrystalSystem system,
                                const std::vector<std::array<double, 3>>& points);
std::vector<SiteName> siteNames(const SpaceGroupType& type, const CellMetric& cell,
                                const std::vector<std::array<double, 3>>& points);

// A point in the diagram's coordinates in those of the type's standard
// setting, moved by the type's origin and basis.
std::array<double, 3> inStandardSetting(const SpaceGroupType& type,
                                        const std::array<double, 3>& point);

// The type's crystal class in the Tables' symbol: "mmm", "2/m", "mm2".
std::string pointGroupSymbol(int number);

// The Laue class of the group, the point group of its rotation parts with
// the inversion added, in the Tables' symbol: "-1", "2/m", "4/mmm".
std::string laueClassSymbol(const std::vector<GroupOperation>& group);

} // namespace Module1
