#pragma once

// What an exercise's target has in place of an element the student entered
// and the target lacks, and whether what a diagram generates can still
// become the target. Plain C++: no Qt.

#include "model/groupelements.h"
#include "model/groupoperation.h"
#include "model/symmetryelement.h"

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
    // For an element entered as the Tables' line for it (`line` set): the
    // entered element, and the target's elements in its place, each at the
    // place its line names, the nearest to it first. Only the few nearest are
    // named when there are more (`nearestOnly`).
    bool line = false;
    SymmetryElement lackingLine;
    std::vector<SymmetryElement> insteadLines;
    bool nearestOnly = false;
};

// Why the target (its group closed modulo the lattice, and its short symbol)
// lacks the element: where its elements of that kind lie instead, or what
// it has in their direction.
ExerciseReason lackingReason(const DrawnElement& lacking, const std::string& symbol,
                             const std::vector<GroupOperation>& target);

// The same for an element entered as the Tables' line for it: the target's
// elements of its kind and direction, or in its direction, each as the
// Tables would name it at its own place in the cell, nearest first.
ExerciseReason lackingReason(const SymmetryElement& lacking, const std::string& symbol,
                             const std::vector<GroupOperation>& target);

// The k of an n_k screw axis (1 for 2₁ and 4₁, 3 for 4₃, whichever sense its
// line turns in); 0 for any other element.
int screwPart(const SymmetryElement& element);

// The direction of a plane's normal or of an axis: "⟂ [110]", "∥ c"; empty
// for an inversion centre. UTF-8.
std::string lineDirection(const SymmetryElement& element);

// Whether the group (closed modulo the lattice) lies in the target type in
// its standard setting or another, at any origin: whether adding elements
// alone can still make the target of it, wherever the student placed it.
bool withinType(const std::vector<GroupOperation>& group, int target);

} // namespace Module1
