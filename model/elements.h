#pragma once

#include "model/state.h"

#include <QString>

// The symmetry elements: each complete log entry becomes one symmetry
// operation (two for face centering F), appended to the operation list.
namespace Module1 {

// Whether an element fitted in the diagram, and if not, which capacity it
// would have exceeded. A refused element leaves the diagram as it was.
enum class Fit { ok, tooManyOperations, tooManyPositions };

// Appends the operation of the plane described by axis, intersect and glide,
// and regenerates the positions.
[[nodiscard]] Fit plane();

// Appends the operation of the axis (axis 1 to 3, screw) or inversion centre
// (axis 0) through the point (X, Y, Z), counted in quarters of the cell edges.
[[nodiscard]] Fit rotate(Single X, Single Y, Single Z);

// Appends the translation or translations of the centering cent.
[[nodiscard]] Fit lattice();

// Writes the operations again from the complete log entries, in log order,
// and regenerates the positions from the starting position.
[[nodiscard]] Fit rebuild_operations();

// The operations a complete log entry stands for, written from column i on.
// Returns how many columns it wrote.
Integer write_operations(const QString& entry, Integer i);

// Everything an element can change, so that a refused one can be rolled back.
class DiagramSnapshot {
  public:
    DiagramSnapshot();
    void restore() const;

  private:
    Table<Single, 3, 3, maxOperations> fs;
    Table<Single, 4, maxOperations> ts;
    Integer nsym;
    Table<Single, 4, maxPositions> pos;
    Integer np;
    Table<QString, maxCommands> comm;
    Integer nc;
    Integer cent;
    QString prev;
};

} // namespace Module1
