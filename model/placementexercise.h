#pragma once

// An exercise on special positions: with a type's diagram built as the
// Tables give it, place the starting point on a position named by its letter
// or described by its multiplicity and site symmetry. Where the start lies, a
// mark, and a hint. Plain C++: no Qt.

#include "model/exercise.h"
#include "model/placementtask.h"
#include "model/wyckoff.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Module1 {

struct Diagram;

// "Place the starting point on position 4c of Pnma (No. 62)", or "… on a
// position of multiplicity 4 with site symmetry .m. in Pnma (No. 62)".
std::string placementTaskText(const PlacementTask& task);

// The position the task asks for, as the type's diagram names it; nothing
// when the type cannot be built or has no such position.
std::optional<WyckoffPosition> askedPosition(const PlacementTask& task);

struct PlacementProgress {
    std::string task;
    bool sameGroup = false; // the diagram's group is the type as the Tables give it
    // Where the start lies: "4a (-1)", "the general position, 8d"; empty
    // when the diagram's group is another.
    std::string where;
    // Right when the start lies on the asked position, or on any position
    // that fits the description; none when the diagram's group is another.
    std::optional<ExerciseMark> mark;
    bool done = false;
    std::string progress; // the "Done" line, the line on a changed group, or empty
};

PlacementProgress placementProgress(const PlacementTask& task, const Diagram& diagram);

// Where the asked position lies and which coordinates to set: "4c lies at
// x,1/4,z: put y = 1/4 and keep x and z free." Empty once done.
std::string placementHint(const PlacementTask& task, const Diagram& diagram);

// The types a task can ask about: those the diagrams build that have a
// special position.
std::vector<int> placementTypes();

// A random type of those, and a random special position of it, asked by name
// or, for `either`, by name or by description at random.
enum class PlacementWording { either, byName };
PlacementTask randomPlacementTask(PlacementWording wording, std::mt19937& random);
// The same from a generator seeded once from the system's random device.
PlacementTask randomPlacementTask(PlacementWording wording);

} // namespace Module1
