#pragma once

// What an exercise's target has in place of an element the student entered
// and the target lacks, and whether what a diagram generates can still
// become the target. Plain C++: no Qt.

#include "model/groupelements.h"
#include "model/groupoperation.h"

#include <string>
#include <vector>

namespace Module1 {

// Why an entry's element or centering is not the target's, and what the
// target has instead, as values the program's words are made from.
struct ExerciseReason {
    enum class Kind {
        none,
        partOfCentering, // a centering whose translations the target's own holds, with more
        notPrimitive,    // a centering where the target's lattice is primitive
        otherCentering,  // a centering other than the target's own
        otherPlaces,     // the target has the entered kind in its direction, at `instead`
        noFamily,        // the target has no planes, axes or centres in its direction
        otherKinds,      // the target's planes or axes in its direction are `instead`
    };
    Kind kind = Kind::none;
    std::string symbol;   // the target's short symbol, "P2₁/c" (UTF-8)
    char centering = 0;   // the target's own centering letter, for the centering kinds
    DrawnElement lacking; // the entered element, in the half cell it repeats in
    // For otherKinds: the target has elements of the entered kind in
    // another direction, so that the direction must be said.
    bool elsewhere = false;
    std::vector<DrawnElement> instead;
};

// Why the target (its group closed modulo the lattice, and its short symbol)
// lacks the element: where its elements of that kind lie instead, or what
// it has in their direction.
ExerciseReason lackingReason(const DrawnElement& lacking, const std::string& symbol,
                             const std::vector<GroupOperation>& target);

// Whether the group (closed modulo the lattice) lies in the target type in
// its standard setting or another, at any origin: whether adding elements
// alone can still make the target of it, wherever the student placed it.
bool withinType(const std::vector<GroupOperation>& group, int target);

} // namespace Module1
