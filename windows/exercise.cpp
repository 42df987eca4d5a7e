#include "windows/exercise.h"

#include "model/diagramgroup.h"
#include "model/exercise.h"
#include "windows/document.h"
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

} // namespace

bool Exercise::start(int number) {
    if (!TablesGroup::startDiagramFor(number)) return false;
    document().setExercise({number, false, false});
    Window1::instance().showSystemMarks();
    WindowGroup::open();
    Window1::instance().refresh();
    return true;
}

void Exercise::end() {
    ExerciseState exercise = document().exercise();
    if (exercise.target != 0) exercise.ended = true;
    exercise.openedFromTables = false;
    document().setExercise(exercise);
}

void Exercise::endOpenedFromTables() {
    ExerciseState exercise = document().exercise();
    if (exercise.target == 0 || exercise.ended) return;
    exercise.ended = true;
    exercise.openedFromTables = true;
    document().setExercise(exercise);
}

int Exercise::target() {
    return document().exercise().target;
}

bool Exercise::over() {
    return document().exercise().ended;
}

QString Exercise::panelText() {
    const ExerciseState& exercise = document().exercise();
    const int current = exercise.target;
    if (current == 0) return {};
    if (exercise.ended)
        return exercise.openedFromTables
                   ? tr("The exercise ended: the diagram was opened from the Tables")
                   : tr("The exercise is over. Choose another from the Symmetry menu.");
    const ExerciseProgress p = exerciseProgress(current, shownDiagram().entries(), diagramGroup(),
                                                shownDiagram().monoclinic());
    QStringList lines{QString::fromStdString(p.target)};
    for (const ExerciseMark& mark : p.marks)
        lines << markLine(mark);
    if (!p.setting.empty()) lines << QString::fromStdString(p.setting);
    lines << QString::fromStdString(p.progress);
    return lines.join(QLatin1Char('\n'));
}

QString Exercise::hintText() {
    const ExerciseState& exercise = document().exercise();
    if (exercise.target == 0 || exercise.ended) return {};
    const ExerciseHint hint = exerciseHint(exercise.target, diagramGroup());
    return hint.words.empty() ? tr("Nothing is missing.") : QString::fromStdString(hint.words);
}
