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

// The element in the International Tables' words: "mirror ⟂ a at x = 0",
// "n-glide ⟂ b at y = ¼", "2₁ screw axis ∥ b at 0, y, ¼",
// "inversion centre 1̄ at ¼, ¼, 0". UTF-8.
std::string elementDescription(const DrawnElement& element);

// The same words in parts, so that a sentence can name an element's kind, its
// direction and its place apart. UTF-8.
struct ElementWords {
    std::string kind;      // "2₁ screw axis", "mirror", "inversion centre 1̄"
    std::string kinds;     // "2₁ screw axes", "mirrors", "inversion centres"
    std::string direction; // "∥ b", "⟂ a"; empty for an inversion centre
    std::string place;     // "0, y, ¼", "x = 0", "¼, ¼, 0"
};
ElementWords elementWords(const DrawnElement& element);

// The element a complete log entry enters, described at its place as the
// student typed it: "inversion centre 1̄ at 0, ½, 0", where entryElement
// brings it to the half cell it repeats in. Empty for a centering. UTF-8.
std::string entryDescription(const std::string& entry);

// A fraction of a cell edge, given in translation units, in the Tables'
// typography: "0", "¼", "½", "−⅛"; "5/48" where no single character writes
// it. UTF-8.
std::string fractionText(int units);

// The group's elements as the space-group window lists them, one a line, each
// marked as entered (one of the log's entries lies on it) or implied, then
// the elements the diagram cannot draw. UTF-8.
std::vector<std::string> elementListing(const std::vector<GroupOperation>& group,
                                        const std::vector<std::string>& entries);

} // namespace Module1
