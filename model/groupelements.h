#pragma once

// The symmetry elements of a space group as the diagram draws them: planes,
// two-fold axes and inversion centres at quarters of the cell, each with the
// copies a lattice translation makes every half cell. Plain C++: no Qt.

#include "model/element.h"
#include "model/groupoperation.h"

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace Module1 {

// One symbol of the diagram: an element and its copies every half cell.
struct DrawnElement {
    enum class Kind { plane, axis, centre };
    Kind kind = Kind::centre;
    // The normal of a plane or the direction of an axis, 1 = a to 3 = c; 0 for
    // an inversion centre.
    int axis = 0;
    // Where the element lies, in quarters (0 or 1), along each coordinate it
    // fixes; 0 along the free ones.
    std::array<int, 3> at{0, 0, 0};
    // Planes: 0 mirror; 1 and 2 a glide along the first or second in-plane
    // axis (a, b, c order); 3 the diagonal n glide; 4 the double glide e,
    // along both in-plane axes.
    int glide = 0;
    bool screw = false;

    auto operator<=>(const DrawnElement&) const = default;
};

inline constexpr int doubleGlide = 4;

// Where an element lies, without its glide or screw part: the elements of one
// place share one symbol.
DrawnElement placeOf(DrawnElement element);

// Every element of a group (closed modulo the lattice, centering included)
// that the diagram can draw, each once, and one operation for each element
// that lies off the quarter positions or glides by other than half an edge.
struct GroupElements {
    std::vector<DrawnElement> drawable;
    std::vector<GroupOperation> undrawable;
};

GroupElements groupElements(const std::vector<GroupOperation>& group);

// The element one operation belongs to, as the diagram draws it alone (a
// glide plane keeps its own glide); none for translations and for operations
// off the quarter positions.
std::optional<DrawnElement> operationElement(const GroupOperation& op);

// The element an entered element draws, brought to the half cell it repeats
// in; none for a centering.
std::optional<DrawnElement> entryElement(const Element& entered);
// The same for a complete log entry ("m12", "g213", "s2101", "i0111").
std::optional<DrawnElement> entryElement(const std::string& entry);

// The element as it would be entered, its position as close to the origin as
// an entry can say. A double glide plane is entered as its first glide.
Element enteredElement(const DrawnElement& element);
// The log entry that enters it.
std::string elementEntry(const DrawnElement& element);

// The operations, modulo the lattice, that the element's symbol stands for.
std::vector<GroupOperation> elementOperations(const DrawnElement& element);

// Where the element lies, in the Tables' notation: "x = 0" for a plane,
// "0, y, ¼" for an axis, "¼, ¼, 0" for a centre; at `quarters` (quarters of
// the edges) where given, as a student may have entered it half a cell from
// where the diagram lists it. UTF-8.
std::string elementPlace(const DrawnElement& element);
std::string elementPlace(const DrawnElement& element, const std::array<int, 3>& quarters);

// The direction of a plane's normal or an axis: "⟂ a", "∥ b"; empty for an
// inversion centre. UTF-8.
std::string elementDirection(const DrawnElement& element);

// The quarters a complete log entry places its element at, as the student
// typed them; none for a centering.
std::optional<std::array<int, 3>> entryQuarters(const std::string& entry);

// A fraction of a cell edge, given in translation units, in the Tables'
// typography: "0", "¼", "½", "−⅛"; "5/48" where no single character writes
// it. UTF-8.
std::string fractionText(int units);

// The group's elements as the space-group window lists them: each one the
// diagram draws, marked as entered when one of the log's entries lies on
// it, then the operations of the elements it cannot draw.
struct ListedElement {
    DrawnElement element;
    bool entered = false;
};
// An element off the quarters, by one of its operations, named by the
// Tables' line for it.
struct ListedLine {
    std::string line;
    bool entered = false;
};
struct ElementListing {
    std::vector<ListedElement> drawable;
    std::vector<ListedLine> general;
};
ElementListing elementListing(const std::vector<GroupOperation>& group,
                              const std::vector<std::string>& entries);

} // namespace Module1
