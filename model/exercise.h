#pragma once

// An exercise: build a given space-group type in its standard setting. How
// far a diagram has come, which of its elements are right, and a hint.
// Plain C++: no Qt.

#include "model/groupoperation.h"

#include <string>
#include <vector>

namespace Module1 {

struct ExerciseMark {
    std::string entry;
    std::string element; // the entry in the Tables' words
    bool right = false;
    std::string reason; // why a wrong element is wrong, in the Tables' words
};

struct ExerciseProgress {
    std::string target;              // "Build P 1 2₁/c 1 (No. 14)"
    std::vector<ExerciseMark> marks; // one for each entry, in log order
    int generated = 0;               // operations of the target the diagram generates
    int order = 0;                   // operations of the target, modulo the lattice
    bool done = false;               // the diagram's group is the target
    std::string progress;            // "4 of 8 operations generated", or the "Done" line
};

// The exercise's state for a diagram: its complete entries and the group its
// operations generate.
ExerciseProgress exerciseProgress(int target, const std::vector<std::string>& entries,
                                  const std::vector<GroupOperation>& group);

// An element of the target that the diagram does not yet generate and that,
// entered, takes it closer: its log entry, and the hint in words. Both empty
// once the diagram is done.
struct ExerciseHint {
    std::string entry;
    std::string words;
};
ExerciseHint exerciseHint(int target, const std::vector<GroupOperation>& group);

// The levels an exercise can be drawn from, and the types of each.
enum class ExerciseLevel { monoclinicP, monoclinicC, orthorhombicP, orthorhombicCentred };
std::vector<int> levelTypes(ExerciseLevel level);

} // namespace Module1
