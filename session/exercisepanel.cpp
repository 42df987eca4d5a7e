#include "session/exercisepanel.h"

#include "model/exercise.h"
#include "model/placementexercise.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Module1;

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Exercise", text);
}

QString markLine(const ExerciseMark& mark) {
    const QString element = QString::fromStdString(mark.element);
    const QString reason = QString::fromStdString(mark.reason);
    switch (mark.verdict) {
    case ExerciseMark::Verdict::right:
        return tr("right  ") + element;
    case ExerciseMark::Verdict::part:
        return reason;
    default:
        return tr("wrong  ") + element + QStringLiteral(": ") + reason;
    }
}

bool started(const ExerciseState& exercise) {
    return exercise.target != 0 || exercise.placement;
}

QString endedText(const ExerciseState& exercise) {
    return exercise.openedFromTables
               ? tr("The exercise ended: the diagram was opened from the Tables")
               : tr("The exercise is over. Choose another from the Symmetry menu.");
}

QString groupPanel(int target, const Diagram& d, const std::vector<GroupOperation>& group) {
    const ExerciseProgress p = exerciseProgress(target, d.entries(), group,
                                                d.monoclinic());
    QStringList lines{QString::fromStdString(p.target)};
    if (!p.excess.empty()) lines << QString::fromStdString(p.excess);
    for (const ExerciseMark& mark : p.marks)
        lines << markLine(mark);
    if (!p.setting.empty()) lines << QString::fromStdString(p.setting);
    lines << QString::fromStdString(p.progress);
    return lines.join(QLatin1Char('\n'));
}

QString placementPanel(const PlacementTask& task, const Diagram& d) {
    const PlacementProgress p = placementProgress(task, d);
    QStringList lines{QString::fromStdString(p.task)};
    if (p.mark) lines << markLine(*p.mark);
    if (!p.progress.empty()) lines << QString::fromStdString(p.progress);
    return lines.join(QLatin1Char('\n'));
}

QString groupHint(int target, const Diagram& d, const std::vector<GroupOperation>& group) {
    const ExerciseHint hint =
        exerciseHint(target, d.entries(), group, d.monoclinic());
    return hint.words.empty() ? tr("Nothing is missing.") : QString::fromStdString(hint.words);
}

QString placementHintText(const PlacementTask& task, const Diagram& d) {
    const std::string hint = placementHint(task, d);
    return hint.empty() ? tr("The starting point is where the task asks.")
                        : QString::fromStdString(hint);
}

} // namespace

QString exercisePanelText(const Session& session) {
    const ExerciseState& exercise = session.document().exercise();
    if (!started(exercise)) return {};
    if (exercise.ended) return endedText(exercise);
    const Diagram& d = session.diagram();
    return exercise.placement ? placementPanel(*exercise.placement, d)
                              : groupPanel(exercise.target, d, session.analysis().groupOrNone());
}

QString exerciseHintText(const Session& session) {
    const ExerciseState& exercise = session.document().exercise();
    if (!started(exercise) || exercise.ended) return {};
    const Diagram& d = session.diagram();
    return exercise.placement ? placementHintText(*exercise.placement, d)
                              : groupHint(exercise.target, d, session.analysis().groupOrNone());
}
