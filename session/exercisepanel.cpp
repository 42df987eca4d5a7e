#include "session/exercisepanel.h"

#include "model/exercise.h"
#include "model/placementexercise.h"
#include "session/session.h"
#include "session/words.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Module1;

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Exercise)
};

bool started(const ExerciseState& exercise) {
    return exercise.target != 0 || exercise.placement;
}

QString endedText(const ExerciseState& exercise) {
    return exercise.openedFromTables
               ? Text::tr("The exercise ended: the diagram was opened from the Tables")
               : Text::tr("The exercise is over. Choose another from the Symmetry menu.");
}

QString groupPanel(int target, const Diagram& d, const std::vector<GroupOperation>& group) {
    const ExerciseProgress p = exerciseProgress(target, d.entries(), group, d.system);
    return Words::lines(p).join(QLatin1Char('\n'));
}

// Where the start lies, from the session's analysis of the diagram.
PlacementProgress progressOf(const PlacementTask& task, const Session& session) {
    return placementProgress(task, session.placements().sitesOf(task.number),
                             session.analysis().groupOrNone(), session.sites());
}

QString placementPanel(const PlacementTask& task, const Session& session) {
    return Words::lines(progressOf(task, session)).join(QLatin1Char('\n'));
}

QString groupHint(int target, const Diagram& d, const std::vector<GroupOperation>& group) {
    const ExerciseHint hint = exerciseHint(target, d.entries(), group, d.system);
    return hint.entry.empty() ? Text::tr("Nothing is missing.") : Words::sentence(hint);
}

QString placementHintText(const PlacementTask& task, const Session& session) {
    const auto hint = placementHint(task, progressOf(task, session));
    return hint ? Words::sentence(*hint) : Text::tr("The starting point is where the task asks.");
}

} // namespace

QString exercisePanelText(const Session& session) {
    const ExerciseState& exercise = session.document().exercise();
    if (!started(exercise)) return {};
    if (exercise.ended) return endedText(exercise);
    const Diagram& d = session.diagram();
    return exercise.placement ? placementPanel(*exercise.placement, session)
                              : groupPanel(exercise.target, d, session.analysis().groupOrNone());
}

QString exerciseHintText(const Session& session) {
    const ExerciseState& exercise = session.document().exercise();
    if (!started(exercise) || exercise.ended) return {};
    const Diagram& d = session.diagram();
    return exercise.placement ? placementHintText(*exercise.placement, session)
                              : groupHint(exercise.target, d, session.analysis().groupOrNone());
}
