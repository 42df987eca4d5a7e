#pragma once

// Opening a group from the Tables: the diagram starts over in the group's
// crystal system and receives the Tables' generators as ordinary entries,
// one element each, as the dialogs would enter them.
namespace TablesGroup {

// Starts a new, empty diagram in the crystal system of the type with this
// number, asking first, as New does, when the diagram holds elements.
// Returns whether it started.
bool startDiagramFor(int number);

// Asks first, as New does, when the diagram holds elements. Returns whether
// the group was entered.
bool open(int number);

} // namespace TablesGroup
