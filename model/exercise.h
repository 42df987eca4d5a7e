#pragma once

// An exercise: build a given space-group type in its standard setting. How
// far a diagram has come, which of its elements are right, and a hint.
// Plain C++: no Qt.

#include "model/crystalsystem.h"
#include "model/exercisereason.h"
#include "model/groupoperation.h"

#include <array>
#include <string>
#include <vector>

namespace Module1 {

struct ExerciseMark {
    // A centering whose translations the target's own centering holds, with
    // more besides, is a part of it: neither right nor wrong.
    enum class Verdict { right, wrong, part };
    std::string entry; // named at its place as entered
    Verdict verdict = Verdict::right;
    // Why a wrong entry is wrong and what the target has instead; for a part
    // of the centering, what to add.
    ExerciseReason reason;
};

struct ExerciseProgress {
    int target = 0;
    std::string symbol;     // the target's short symbol, "P2₁/c" (UTF-8)
    std::string fullSymbol; // "P 1 2₁/c 1"
    // When the diagram's group lies in no setting of the target's type, at
    // any origin, so that adding elements cannot mend it: the entries that
    // take it out, by their places in the log (from 0), fewest that mend it,
    // in log order. Empty otherwise.
    std::vector<std::size_t> excessEntries;
    std::vector<ExerciseMark> marks; // one for each entry, in log order
    // Whether the diagram's group is the target's type at another origin
    // (`origin`, where the Tables' origin lies, and `move`, the shortest
    // shift of every element that brings it to 0) or in another setting.
    enum class Setting { tables, otherOrigin, otherSetting };
    Setting setting = Setting::tables;
    std::array<int, 3> origin{0, 0, 0}; // translation units
    std::array<int, 3> move{0, 0, 0};
    int generated = 0; // operations of the target the diagram generates
    int order = 0;     // operations of the target, modulo the lattice
    int lacked = 0;    // operations the diagram generates that the target lacks
    bool done = false; // the diagram's group is the target

    bool tooMuch() const { return !excessEntries.empty(); }
};

// The exercise's state for a diagram: its complete entries, the group its
// operations generate, and its crystal system.
ExerciseProgress exerciseProgress(int target, const std::vector<std::string>& entries,
                                  const std::vector<GroupOperation>& group, CrystalSystem system);

// An element of the target that the diagram does not yet generate and that,
// entered, takes it closer: its log entry; empty once the diagram is done.
struct ExerciseHint {
    std::string entry;
    // The entry is one to remove: the diagram generates more than the target.
    bool remove = false;
};
ExerciseHint exerciseHint(int target, const std::vector<GroupOperation>& group);

// The hint for the diagram as it stands: the newest of the entries that take
// its group out of the target's type, to remove, before anything to add.
ExerciseHint exerciseHint(int target, const std::vector<std::string>& entries,
                          const std::vector<GroupOperation>& group, CrystalSystem system);

// The levels an exercise can be drawn from, and the types of each.
enum class ExerciseLevel {
    monoclinicP,
    monoclinicC,
    orthorhombicP,
    orthorhombicCentred,
    tetragonal,
    trigonal,
    hexagonal
};
std::vector<int> levelTypes(ExerciseLevel level);

} // namespace Module1
