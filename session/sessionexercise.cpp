// The exercise in progress: the type the student is asked to build, or the
// special position to place the starting point on.
#include "session/session.h"

#include "model/placementtask.h"

using namespace Module1;

namespace {

bool started(const ExerciseState& exercise) {
    return exercise.target != 0 || exercise.placement;
}

bool inGeneralPosition(const DiagramSites& placed) {
    return placed.start && placed.positions[*placed.start].general();
}

} // namespace

bool Session::startExercise(int number) {
    if (!startDiagramFor(number)) return false;
    // The start the program opens with: one left on a special position by
    // an earlier exercise would show only some of the positions.
    (void)shown.moveStart(Diagram{}.start());
    shown.setExercise({number, false, false});
    emit exerciseShown();
    return true;
}

bool Session::startPlacement(const PlacementTask& task) {
    // The group opens first: opening it ends the exercise in progress, not this one.
    if (!openFromTables(task.number)) return false;
    // A start already on a special position could answer the task before the
    // student has moved it. The program's own start lies on the diagonal
    // planes and axes of a tetragonal group; a point beside it lies off them.
    constexpr std::array<Single, 3> besideDiagonals{0.1f, 0.15f, 0.2f};
    for (const auto& start : {Diagram{}.start(), besideDiagonals})
        if (!inGeneralPosition(sites())) (void)shown.moveStart(start);
    shown.setExercise({0, false, false, task});
    emit exerciseShown();
    return true;
}

void Session::endExercise() {
    ExerciseState exercise = shown.exercise();
    if (started(exercise)) exercise.ended = true;
    exercise.openedFromTables = false;
    shown.setExercise(exercise);
}

// An exercise in progress ends because a group was opened from the Tables'
// window: the diagram is the Tables' own, not the student's.
void Session::endOpenedFromTables() {
    ExerciseState exercise = shown.exercise();
    if (!started(exercise) || exercise.ended) return;
    exercise.ended = true;
    exercise.openedFromTables = true;
    shown.setExercise(exercise);
}

int Session::exerciseTarget() const {
    const ExerciseState& exercise = shown.exercise();
    return exercise.placement ? exercise.placement->number : exercise.target;
}

bool Session::exerciseOver() const {
    return shown.exercise().ended;
}

PlacementTask Session::randomPlacementTask(PlacementWording wording) {
    return catalogue.randomTask(wording, random);
}

PlacementTask Session::randomPlacementTask(CrystalSystem system) {
    return catalogue.randomTask(system, random);
}
