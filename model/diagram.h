#pragma once

// One symmetry diagram as a value: its crystal system, its log of entries,
// the operations they stand for and the equivalent positions they make of the
// starting point. Copying a diagram copies all of it; nothing here is shared.

#include "model/crystalsystem.h"
#include "model/element.h"
#include "model/table.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Module1 {

// What a diagram drawn on the cell's edges holds: the operations, the
// equivalent positions and the log entries.
inline constexpr Integer maxOperations = 20;
inline constexpr Integer maxPositions = 129;
inline constexpr Integer maxCommands = 25;

// What a trigonal or hexagonal diagram holds: every setting of types 143 to
// 194 with every element of its group entered, its lattice first, from a
// start anywhere. A 6-fold, -6 or -3 axis writes five operations, every
// power of its turn, and R triples the elements: R-3m and R-3c write 88
// operations in 33 entries, P6/mmm 50 in 23. The positions stay within
// those of the other systems: at most 121, R-3m from a start near a corner
// of the cell.
inline constexpr Integer maxHexagonalOperations = 88;
inline constexpr Integer maxHexagonalPositions = maxPositions;
inline constexpr Integer maxHexagonalCommands = 33;

// How much a diagram of one system holds.
struct Capacity {
    Integer operations = maxOperations;
    Integer positions = maxPositions;
    Integer commands = maxCommands;
};
Capacity capacityOf(CrystalSystem system);

// The tables have room for the larger.
inline constexpr Integer operationSlots = std::max(maxOperations, maxHexagonalOperations);
inline constexpr Integer positionSlots = std::max(maxPositions, maxHexagonalPositions);
inline constexpr Integer commandSlots = std::max(maxCommands, maxHexagonalCommands);

// Whether an element fitted in the diagram, and if not, which capacity it
// would have exceeded. A refused element leaves the diagram as it was.
enum class Fit {
    ok,
    tooManyOperations,
    tooManyPositions,
    tooManyEntries,
    notAnEntry,
    notInSystem,
    startOutOfReach
};

// The farthest a starting coordinate may lie from the origin, in cells. Up to
// it a Single still tells apart the 0.0001 steps that positions are rounded
// to (its spacing reaches 0.0001 only past 1024), and every coordinate
// drawn, even on the largest picture, stays well inside the integer range
// that pixel positions are given in.
inline constexpr double farthestStart = 1000;

// Whether the crystal system has room for the element, as its rules say: a
// monoclinic diagram takes planes normal to b, axes parallel to b, any
// inversion centre, and the centerings P and C; a triclinic one inversion
// centres and the lattice P only.
bool allowedIn(CrystalSystem system, const Element& element);

struct Diagram {
    CrystalSystem system = CrystalSystem::orthorhombic;

    // Symmetry operations: fs(l, k, i) is the coefficient of old coordinate l
    // in new coordinate k; ts(1..3, i) the translation, ts(4, i) the
    // handedness factor. Operation 1 is the identity.
    Table<Single, 3, 3, operationSlots> fs = identityOperations();
    Table<Single, 4, operationSlots> ts = identityTranslations();
    Integer nsym = 1;

    // Equivalent positions: pos(1..3, j) fractional x, y, z; pos(4, j)
    // handedness. Position 1 is the starting point.
    Table<Single, 4, positionSlots> pos = startingPosition();
    Integer np = 1;

    // The log, one entry per element in the order entered. While an element
    // is being entered its entry stands incomplete at the end.
    Table<QString, commandSlots> comm;
    Integer nc = 0;

    // The centering of the newest centering entry: 0 to 5 for P A B C I F.
    Integer cent = 0;
    QString prev = QStringLiteral("P");

    // The diagram of `system` made of `entries` from the starting point
    // `start`, each entry checked as the element dialogs check it. Nothing
    // when an entry is out of grammar, not in the system, or does not fit;
    // `why` then tells which entry (from 1) and the reason.
    struct Refusal {
        std::size_t entry = 0;
        Fit reason = Fit::ok;
    };
    // The positions of the first `startPlacedAfter` entries are made afresh
    // from the start, as when the start was placed after them, and each
    // later entry adds to them as they stand: the diagram a student made by
    // entering the first ones, moving the start, then entering the rest.
    static std::optional<Diagram> make(CrystalSystem system, std::array<Single, 3> start,
                                       const std::vector<std::string>& entries,
                                       Refusal* why = nullptr, std::size_t startPlacedAfter = 0);

    // How many of the log's first entries the positions were last made afresh
    // from, from the starting point (by moving it, or by rebuilding the log):
    // each entry after those added its images to the positions as they stood.
    // With the start and the entries it gives the positions exactly.
    std::size_t startPlacedAfter() const { return placedAfter; }

    // The shear of the ca projection, which follows from the system.
    Single shear() const { return shearOf(system); }
    Capacity capacity() const { return capacityOf(system); }
    bool monoclinic() const { return system == CrystalSystem::monoclinic; }

    std::array<Single, 3> start() const { return {pos(1, 1), pos(2, 1), pos(3, 1)}; }

    // The complete entries of the log, in order.
    std::vector<Element> log() const;
    std::vector<std::string> entries() const;

    // Adds an element as its dialog does: a log entry, its operations, and
    // the positions regenerated. A centering replaces an earlier one. A
    // refused element leaves the diagram as it was.
    [[nodiscard]] Fit add(const Element& element);

    // Removes entry n (from 1) of the log and rebuilds the diagram from the
    // other entries, as if it had never been added; undo puts it back where
    // it was. Refused, changing nothing, when n names no complete entry or
    // the other entries cannot be built from the starting point.
    [[nodiscard]] Fit remove(std::size_t n);

    // Takes back the newest change of the log: an added entry is removed and
    // a centering it replaced comes back; a removed entry is put back where
    // it was. Returns false, changing nothing, when there is nothing to take
    // back or, with `why` telling the reason, when putting an entry back
    // would not fit.
    bool undo(Fit* why = nullptr);
    // Whether undo has anything to take back.
    bool canUndo() const;

    // Empties the diagram: no entries, the identity alone and the positions
    // it makes of the starting point, which is kept.
    void start_over();

    // Moves the starting point and regenerates the positions. Refused,
    // changing nothing, when a coordinate lies beyond farthestStart or the
    // positions would not fit.
    [[nodiscard]] Fit moveStart(std::array<Single, 3> start);

    // Applies every operation, in order, to the whole list of positions,
    // appends the images and removes exact duplicates after each operation.
    // Returns false, with the list left as it was, when the positions would
    // not fit.
    [[nodiscard]] bool make_equiv();

    // Appends the operations of a complete element and regenerates the
    // positions from the list as it stands; the log is not touched.
    [[nodiscard]] Fit append(const Element& element);

    // Writes the operations again from the complete log entries, in log
    // order, and regenerates the positions from the starting point.
    [[nodiscard]] Fit rebuild_operations();

    // Equal diagrams hold the same system, operations, positions, log and
    // centering; the cells past the counts are not compared.
    bool operator==(const Diagram& other) const;

    static Table<Single, 3, 3, operationSlots> identityOperations();
    static Table<Single, 4, operationSlots> identityTranslations();
    static Table<Single, 4, positionSlots> startingPosition();

  private:
    std::size_t placedAfter = 0;

    // A change of the log: an entry added, or the entry at a place (from 0)
    // removed.
    struct Step {
        std::string entry;
        std::optional<std::size_t> removedAt;
        bool operator==(const Step&) const = default;
    };
    // Every change accepted, in order, centerings that were replaced since
    // included, so that undoing a centering puts the earlier one back.
    std::vector<Step> history;
    std::vector<Step> acceptedSteps() const;
    static std::vector<std::string> logOf(const std::vector<Step>& steps);
    [[nodiscard]] Fit rebuildFrom(const std::vector<Step>& steps);
    void removeCentering();
};

// The operations a complete entry, read on the cell's axes, stands for: how
// many columns it writes.
Integer operations_added(const QString& entry, CellAxes axes = CellAxes::permuting);

} // namespace Module1
