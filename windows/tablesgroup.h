#pragma once

// Opening a group from the Tables: the diagram starts over in the group's
// crystal system and receives the Tables' generators as ordinary entries,
// one element each, as the dialogs would enter them.
namespace TablesGroup {

// Starts a new, empty diagram in the crystal system of the type with this
// number, asking first, as New does, when the diagram holds elements.
// Returns whether it started.
bool startDiagramFor(int number);

// Enters the type's standard setting or, given the library's number for
// another of its settings, that one. Asks first, as New does, when the
// diagram holds elements. Returns whether the group was entered.
bool open(int number, int hall = 0);

} // namespace TablesGroup
