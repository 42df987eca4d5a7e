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

int current = 0;
bool ended = false;
bool openedFromTables = false; // how it ended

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
    current = number;
    ended = false;
    openedFromTables = false;
    Window1::instance().showSystemMarks();
    WindowGroup::open();
    Window1::instance().refresh();
    return true;
}

void Exercise::end() {
    if (current != 0) ended = true;
    openedFromTables = false;
}

void Exercise::endOpenedFromTables() {
    if (current == 0 || ended) return;
    ended = true;
    openedFromTables = true;
}

int Exercise::target() {
    return current;
}

bool Exercise::over() {
    return ended;
}

QString Exercise::panelText() {
    if (current == 0) return {};
    if (ended)
        return openedFromTables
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
    if (current == 0 || ended) return {};
    const ExerciseHint hint = exerciseHint(current, diagramGroup());
    return hint.words.empty() ? tr("Nothing is missing.") : QString::fromStdString(hint.words);
}
