#pragma once

#include <QString>

namespace Module1 {
struct PlacementTask;
}

// The exercise in progress: the type the student is asked to build, or the
// special position to place the starting point on.
namespace Exercise {

// Starts a new diagram in the target's crystal system from the program's
// default starting point, asking first as New does when the diagram holds
// elements, and shows the exercise in the space-group window. Returns
// whether it started.
bool start(int number);
// Opens the task's type from the Tables, asking first as New does, with the
// starting point in the general position, and shows the task in the
// space-group window. Returns whether it started.
bool startPlacement(const Module1::PlacementTask& task);
// Ends the exercise: a new diagram, or another exercise, was started.
void end();
// Ends an exercise in progress because a group was opened from the Tables'
// window: the diagram is the Tables' own, not the student's. Call it once the
// group has opened.
void endOpenedFromTables();

int target(); // the type it is about; 0 when no exercise was started
bool over();  // an exercise was started and has ended

// The exercise panel's text for the diagram as it stands, and the hint.
QString panelText();
QString hintText();

} // namespace Exercise
