#include "windows/dialogquestions.h"

#include "windows/choice.h"
#include "windows/elementdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace Module1;

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Window1", text);
}

Questions::Answer answer(Integer chosen) {
    switch (chosen) {
    case 1:
        return Questions::Answer::yes;
    case 2:
        return Questions::Answer::no;
    default:
        return Questions::Answer::cancel;
    }
}

} // namespace

bool DialogQuestions::elementBeingEntered() {
    return ElementDialog::raiseCurrent();
}

Questions::Answer DialogQuestions::ask(Question question, const QString& fileName) {
    switch (question) {
    case Question::startOver:
        return answer(choice(tr("Start a new diagram?"), {}, tr("Erase"), {}, tr("Cancel")));
    case Question::changeSystem:
        return answer(choice(tr("Changing lattice types requires starting over."), {}, tr("Erase"),
                             {}, tr("Cancel")));
    case Question::saveChanges:
        return answer(choice(tr("Save changes to %1?").arg(QFileInfo(fileName).fileName()), {},
                             tr("Save"), tr("Discard"), tr("Cancel")));
    case Question::saveBeforeQuitting:
        return answer(choice(tr("Save the diagram before quitting?"),
                             tr("Its elements have never been saved."), tr("Save"), tr("Discard"),
                             tr("Cancel")));
    }
    return Answer::cancel;
}

QString diagramNameFilter() {
    return tr("Quarzel diagrams (*.quarzel)");
}

QString askDiagramFileName(QWidget* over, const QString& title, const QString& name,
                           const QString& proposed) {
    QFileDialog dialog(over, title, proposed);
    dialog.setObjectName(name);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(diagramNameFilter());
    // A name without the suffix gets it.
    dialog.setDefaultSuffix(QStringLiteral("quarzel"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString DialogQuestions::saveName(const QString& proposed) {
    return askDiagramFileName(window, tr("Save Diagram"), QStringLiteral("SaveDiagram"),
                              proposed.isEmpty() ? tr("diagram.quarzel") : proposed);
}

void DialogQuestions::tell(Failure failure, const QString& fileName, const QString& problem) {
    const QString name = QDir::toNativeSeparators(fileName);
    const QString message = failure == Failure::notOpened ? tr("%1 could not be opened.").arg(name)
                                                          : tr("%1 could not be saved.").arg(name);
    choice(message, problem, tr("OK"), {}, {});
}
