#include "windows/exercise.h"

#include "model/diagramgroup.h"
#include "model/exercise.h"
#include "model/placementexercise.h"
#include "model/wyckoff.h"
#include "session/words.h"
#include "windows/document.h"
#include "windows/sitecache.h"
#include "windows/tablesgroup.h"
#include "windows/window1.h"
#include "windows/windowgroup.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Module1;

namespace {

Document& document() {
    return Window1::instance().document();
}

QString tr(const char* text) {
    return QCoreApplication::translate("Exercise", text);
}

const Diagram& shownDiagram() {
    return Window1::instance().document().diagram();
}

std::vector<GroupOperation> diagramGroup() {
    return closure(diagramOperations(shownDiagram())).value_or(std::vector<GroupOperation>{});
}

bool started(const ExerciseState& exercise) {
    return exercise.target != 0 || exercise.placement;
}

QString endedText(const ExerciseState& exercise) {
    return exercise.openedFromTables
               ? tr("The exercise ended: the diagram was opened from the Tables")
               : tr("The exercise is over. Choose another from the Symmetry menu.");
}

QString groupPanel(int target) {
    const ExerciseProgress p = exerciseProgress(target, shownDiagram().entries(), diagramGroup(),
                                                shownDiagram().monoclinic());
    return Words::lines(p).join(QLatin1Char('\n'));
}

QString placementPanel(const PlacementTask& task) {
    return Words::lines(placementProgress(task, shownDiagram())).join(QLatin1Char('\n'));
}

QString groupHint(int target) {
    const ExerciseHint hint =
        exerciseHint(target, shownDiagram().entries(), diagramGroup(), shownDiagram().monoclinic());
    return hint.entry.empty() ? tr("Nothing is missing.") : Words::sentence(hint);
}

QString placementHintText(const PlacementTask& task) {
    const auto hint = placementHint(task, shownDiagram());
    return hint ? Words::sentence(*hint) : tr("The starting point is where the task asks.");
}

// A start already on a special position could answer the task before the
// student has moved it.
void startInGeneralPosition() {
    const DiagramSites sites = sitesOf(shownDiagram());
    if (sites.start && sites.positions[*sites.start].general()) return;
    (void)document().moveStart(Diagram{}.start());
}

} // namespace

bool Exercise::start(int number) {
    if (!TablesGroup::startDiagramFor(number)) return false;
    // The start the program opens with: one left on a special position by
    // an earlier exercise would show only some of the positions.
    (void)document().moveStart(Diagram{}.start());
    document().setExercise({number, false, false});
    Window1::instance().showSystemMarks();
    WindowGroup::open();
    Window1::instance().refresh();
    return true;
}

bool Exercise::startPlacement(const PlacementTask& task) {
    // The group opens first: opening it ends the exercise in progress, not this one.
    if (!TablesGroup::open(task.number)) return false;
    startInGeneralPosition();
    document().setExercise({0, false, false, task});
    WindowGroup::open();
    Window1::instance().refresh();
    return true;
}

void Exercise::end() {
    ExerciseState exercise = document().exercise();
    if (started(exercise)) exercise.ended = true;
    exercise.openedFromTables = false;
    document().setExercise(exercise);
}

void Exercise::endOpenedFromTables() {
    ExerciseState exercise = document().exercise();
    if (!started(exercise) || exercise.ended) return;
    exercise.ended = true;
    exercise.openedFromTables = true;
    document().setExercise(exercise);
}

int Exercise::target() {
    const ExerciseState& exercise = document().exercise();
    return exercise.placement ? exercise.placement->number : exercise.target;
}

bool Exercise::over() {
    return document().exercise().ended;
}

QString Exercise::panelText() {
    const ExerciseState& exercise = document().exercise();
    if (!started(exercise)) return {};
    if (exercise.ended) return endedText(exercise);
    return exercise.placement ? placementPanel(*exercise.placement) : groupPanel(exercise.target);
}

QString Exercise::hintText() {
    const ExerciseState& exercise = document().exercise();
    if (!started(exercise) || exercise.ended) return {};
    return exercise.placement ? placementHintText(*exercise.placement) : groupHint(exercise.target);
}
