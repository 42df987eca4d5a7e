// Diagram files of the main window: opening, saving, and the file's name in
// the title.
#include "windows/window1.h"

#include "model/crystalsystem.h"
#include "model/diagramfile.h"
#include "model/filebytes.h"
#include "model/filewrite.h"
#include "model/placementexercise.h"
#include "model/spacegrouptype.h"
#include "session/document.h"
#include "windows/choice.h"
#include "windows/dialogquestions.h"
#include "windows/elementdialog.h"
#include "windows/menu.h"
#include "windows/windowgroup.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMimeData>

using namespace Module1;

namespace {

// A local file among dropped things.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
    return data->urls().first().toLocalFile();
}

} // namespace

void Window1::FileOpenDiagram_Action() {
    if (!session().mayReplaceDiagram()) return;
    QFileDialog dialog(this, tr("Open Diagram"), QFileInfo(session().fileName()).absolutePath());
    dialog.setObjectName(QStringLiteral("OpenDiagram"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(diagramNameFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    session().openFile(dialog.selectedFiles().first());
}

void Window1::FileSaveDiagram_Action() {
    if (session().fileName().isEmpty())
        (void)session().saveAs();
    else
        session().save(session().fileName());
}

void Window1::FileSaveDiagramAs_Action() {
    (void)session().saveAs();
}

namespace {

// The type an exercise file is to ask for: the exercise going on, or one
// chosen from the buildable types of the systems the Symmetry menu offers,
// the diagram's own proposed; 0 when none was chosen. The file is a diagram
// of the type's own system.
int exerciseTarget(QWidget* parent, const Document& document) {
    const ExerciseState& exercise = document.exercise();
    if (exercise.target != 0 && !exercise.ended) return exercise.target;
    const int own = spaceGroupType(document.diagram()).number;
    QStringList items;
    QString proposed;
    for (int number = firstTablesType; number <= lastFileType; ++number) {
        if (!rulesOf(systemOfType(number)).buildable) continue;
        const TablesType type = tablesType(number);
        if (!type.unbuildable.empty()) continue;
        items << QStringLiteral("%1  %2").arg(type.number).arg(QString::fromStdString(type.symbol));
        if (type.number == own) proposed = items.back();
    }
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ExerciseTargetChoice"));
    dialog.setWindowTitle(QCoreApplication::translate("Window1", "Save as Exercise"));
    dialog.setLabelText(
        QCoreApplication::translate("Window1", "Which space group is to be built?"));
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    if (!proposed.isEmpty()) dialog.setTextValue(proposed);
    if (dialog.exec() != QDialog::Accepted) return 0;
    return dialog.textValue().section(QLatin1Char(' '), 0, 0).toInt();
}

// A build exercise: the type to build and, if the teacher wants, the
// elements entered so far, seen from the diagram's starting point; without
// them it starts where the program starts.
std::optional<DiagramFile> buildExercise(QWidget* parent, const Document& document) {
    const int target = exerciseTarget(parent, document);
    if (target == 0) return std::nullopt;
    const Diagram& shown = document.diagram();
    Diagram empty;
    empty.system = systemOfType(target);
    DiagramFile file{empty, document.display(), target};
    if (shown.nc > 0 && shown.system == empty.system) {
        const Integer answer =
            choice(QCoreApplication::translate("Window1", "Include the elements entered so far?"),
                   {}, QCoreApplication::translate("Window1", "Include"),
                   QCoreApplication::translate("Window1", "Leave Out"),
                   QCoreApplication::translate("Window1", "Cancel"));
        if (answer != 1 && answer != 2) return std::nullopt;
        if (answer == 1) file.diagram = shown;
    }
    return file;
}

// A placement exercise: the type's diagram as the Tables give it, from the
// program's starting point, which lies in the general position.
std::optional<DiagramFile> placementExercise(const PlacementTask& task, const Document& document) {
    const auto diagram =
        Diagram::make(systemOfType(task.number), Diagram{}.start(), tablesEntries(task.number));
    if (!diagram) return std::nullopt;
    return DiagramFile{*diagram, document.display(), 0, task};
}

} // namespace

// An exercise to hand out: the placement exercise going on, or a type to
// build.
void Window1::FileSaveExercise_Action() {
    if (ElementDialog::raiseCurrent()) return;
    const ExerciseState& exercise = document().exercise();
    const auto file = exercise.placement && !exercise.ended
                          ? placementExercise(*exercise.placement, document())
                          : buildExercise(this, document());
    if (!file) return;
    const QString name = askDiagramFileName(this, tr("Save as Exercise"),
                                            QStringLiteral("SaveExercise"), tr("exercise.quarzel"));
    if (name.isEmpty()) return;
    const QString problem = writeFileWhole(diagramFileText(*file), name);
    if (!problem.isEmpty()) asking->tell(Questions::Failure::notSaved, name, problem);
}

void Window1::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Window1::dropEvent(QDropEvent* event) {
    const QString dropped = droppedFile(event->mimeData());
    if (dropped.isEmpty()) return;
    event->acceptProposedAction();
    // Read first: a file that is refused leaves the diagram without a question.
    session().openFile(dropped, true);
}
