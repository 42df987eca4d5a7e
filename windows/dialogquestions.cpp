#include "windows/dialogquestions.h"

#include "windows/choice.h"
#include "windows/elementdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace Module1;

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Window1)
};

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
        return answer(choice(Text::tr("Start a new diagram?"), {}, Text::tr("Erase"), {},
                             Text::tr("Cancel")));
    case Question::changeSystem:
        return answer(choice(Text::tr("Changing lattice types requires starting over."), {},
                             Text::tr("Erase"), {}, Text::tr("Cancel")));
    case Question::saveChanges:
        return answer(choice(Text::tr("Save changes to %1?").arg(QFileInfo(fileName).fileName()),
                             {}, Text::tr("Save"), Text::tr("Discard"), Text::tr("Cancel")));
    case Question::saveBeforeQuitting:
        return answer(choice(Text::tr("Save the diagram before quitting?"),
                             Text::tr("Its elements have never been saved."), Text::tr("Save"),
                             Text::tr("Discard"), Text::tr("Cancel")));
    }
    return Answer::cancel;
}

QString diagramNameFilter() {
    return Text::tr("Quarzel diagrams (*.quarzel)");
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
    return askDiagramFileName(window, Text::tr("Save Diagram"), QStringLiteral("SaveDiagram"),
                              proposed.isEmpty() ? Text::tr("diagram.quarzel") : proposed);
}

void DialogQuestions::tell(Failure failure, const QString& fileName, const QString& problem) {
    const QString name = QDir::toNativeSeparators(fileName);
    const QString message = failure == Failure::notOpened
                                ? Text::tr("%1 could not be opened.").arg(name)
                                : Text::tr("%1 could not be saved.").arg(name);
    choice(message, problem, Text::tr("OK"), {}, {});
}
