#pragma once

// An exercise on special positions: with a type's diagram built as the
// Tables give it, place the starting point on a position named by its letter
// or described by its multiplicity and site symmetry. Where the start lies, a
// mark, and a hint. Plain C++: no Qt.

#include "model/exercise.h"
#include "model/placementtask.h"
#include "model/wyckoff.h"

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Module1 {

struct Diagram;

// A type's diagram as the Tables give it: its group, and its positions
// named from it, so that a task names them as the student's diagram does.
// Naming them asks the space-group library.
struct TypeSites {
    std::vector<GroupOperation> group;
    std::vector<WyckoffPosition> positions;
};
TypeSites typeSites(int number);

// What a task asks, as its words name it: the type's short symbol (empty
// for a type the Tables' list lacks) and the position asked for, which a
// type that lacks it names by the task's letter alone.
struct PlacementQuestion {
    PlacementTask task;
    std::string symbol;
    std::optional<WyckoffPosition> asked;
};
PlacementQuestion placementQuestion(const PlacementTask& task, const TypeSites& type);
PlacementQuestion placementQuestion(const PlacementTask& task);

// The position the task asks for, as the type's diagram names it; nothing
// when the type cannot be built or has no such position.
std::optional<WyckoffPosition> askedPosition(const PlacementTask& task, const TypeSites& type);
std::optional<WyckoffPosition> askedPosition(const PlacementTask& task);

// The mark for where the start lies: right when it lies on the asked
// position, or on any that fits the description; otherwise what differs.
struct PlacementMark {
    enum class Kind {
        right,
        otherPosition,     // another position than the one named, or the general one
        otherSymmetry,     // the described multiplicity, another site symmetry
        otherMultiplicity, // another multiplicity and site symmetry
        unnamed,           // the start's place cannot be named
    };
    Kind kind = Kind::right;
    std::optional<WyckoffPosition> at; // where the start lies; none when unnamed
};

struct PlacementProgress {
    PlacementQuestion question;
    bool sameGroup = false; // the diagram's group is the type as the Tables give it
    // None when the diagram's group is another.
    std::optional<PlacementMark> mark;
    bool done = false;
};

// For a diagram whose group and Wyckoff positions, with the start placed,
// are known already; or worked out from the diagram.
PlacementProgress placementProgress(const PlacementTask& task, const TypeSites& type,
                                    const std::vector<GroupOperation>& group,
                                    const DiagramSites& sites);
PlacementProgress placementProgress(const PlacementTask& task, const Diagram& diagram);

// Where the asked position lies and which coordinates to set: the
// position's name ("4c"), its first point ("x,1/4,z"), the coordinates to
// put ("y = 1/4") and those to keep free ("x", "z"). Nothing once done.
struct PlacementHint {
    std::string position;
    std::string point;
    std::vector<std::string> put;
    std::vector<std::string> free;
};
std::optional<PlacementHint> placementHint(const PlacementTask& task,
                                           const PlacementProgress& progress);
std::optional<PlacementHint> placementHint(const PlacementTask& task, const Diagram& diagram);

// The types' sites as a task asks about them, each type named once for as
// long as the catalogue is kept: the types a task can ask about (those the
// diagrams build that have a special position), of the systems on the
// cell's edges or of one system on hexagonal axes, and a random task among
// them: a random special position, asked by name or, for `either`, by name
// or by description at random.
enum class PlacementWording { either, byName };
class PlacementCatalogue {
  public:
    const TypeSites& sitesOf(int number);
    const std::vector<int>& types();
    const std::vector<int>& types(CrystalSystem system);
    PlacementTask randomTask(PlacementWording wording, std::mt19937& random);
    // A task of a type of the system, asked either way.
    PlacementTask randomTask(CrystalSystem system, std::mt19937& random);

  private:
    std::map<int, TypeSites> known;
    std::optional<std::vector<int>> placeable;
    std::map<CrystalSystem, std::vector<int>> placeableIn;
    std::vector<int> placeableOf(int first, int last);
    PlacementTask randomTask(const std::vector<int>& types, PlacementWording wording,
                             std::mt19937& random);
};

} // namespace Module1
