#pragma once

#include "model/diagram.h"

#include <QString>

// The command log: one short entry per element, a kind letter followed by
// one-digit fields ("m12", "g213", "r3110", "i0111", "L5").
namespace Module1 {

// Whether the entry holds all the fields of its kind.
bool entry_complete(const QString& entry);

// Starts a new entry with its first letters. Returns false, changing nothing,
// when the log is full.
[[nodiscard]] bool start_entry(const QString& letters);

// Appends field characters to the newest entry.
void extend_entry(const QString& fields);

// Removes every "L" entry but the newest entry of the log.
void remove_earlier_centering();

// Removes the newest entry and the operations it added, and regenerates the
// positions from the starting position; a centering it replaced comes back.
// Returns false when the log is empty.
bool undo();

// Empties the diagram as undoing every entry would: no entries, the identity
// alone, and the positions it makes of the starting position (the start, and
// its copy one cell nearer when the start lies outside the cell).
void start_over();

} // namespace Module1
