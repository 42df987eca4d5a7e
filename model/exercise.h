#pragma once

// An exercise: build a given space-group type in its standard setting. How
// far a diagram has come, which of its elements are right, and a hint.
// Plain C++: no Qt.

#include "model/groupoperation.h"

#include <string>
#include <vector>

namespace Module1 {

struct ExerciseMark {
    // A centering whose translations the target's own centering holds, with
    // more besides, is a part of it: neither right nor wrong.
    enum class Verdict { right, wrong, part };
    std::string entry;
    std::string element; // the entry in the Tables' words, at its place as entered
    Verdict verdict = Verdict::right;
    // Why a wrong element is wrong and what the target has instead; for a
    // part of the centering, the whole line that says what to add.
    std::string reason;
};

struct ExerciseProgress {
    std::string target; // "Build P 1 2₁/c 1 (No. 14)"
    // When the diagram's group lies in no setting of the target's type, at
    // any origin, so that adding elements cannot mend it: the line that says
    // so and names the entries that take it out, and those entries' places
    // in the log (from 0), fewest that mend it, in log order. Empty otherwise.
    std::string excess;
    std::vector<std::size_t> excessEntries;
    std::vector<ExerciseMark> marks; // one for each entry, in log order
    // When the diagram's group is the target's type in another setting or at
    // another origin, the line that says so; empty otherwise.
    std::string setting;
    int generated = 0; // operations of the target the diagram generates
    int order = 0;     // operations of the target, modulo the lattice
    bool done = false; // the diagram's group is the target
    // "4 of 8 operations generated", "8 of 8 operations generated, and 8
    // that Pnma lacks", or the "Done" line.
    std::string progress;
};

// The exercise's state for a diagram: its complete entries, the group its
// operations generate, and its crystal system.
ExerciseProgress exerciseProgress(int target, const std::vector<std::string>& entries,
                                  const std::vector<GroupOperation>& group, bool monoclinic);

// An element of the target that the diagram does not yet generate and that,
// entered, takes it closer: its log entry, and the hint in words. Both empty
// once the diagram is done.
struct ExerciseHint {
    std::string entry;
    std::string words;
    // The entry is one to remove: the diagram generates more than the target.
    bool remove = false;
};
ExerciseHint exerciseHint(int target, const std::vector<GroupOperation>& group);

// The hint for the diagram as it stands: the newest of the entries that take
// its group out of the target's type, to remove, before anything to add.
ExerciseHint exerciseHint(int target, const std::vector<std::string>& entries,
                          const std::vector<GroupOperation>& group, bool monoclinic);

// The levels an exercise can be drawn from, and the types of each.
enum class ExerciseLevel { monoclinicP, monoclinicC, orthorhombicP, orthorhombicCentred };
std::vector<int> levelTypes(ExerciseLevel level);

} // namespace Module1
