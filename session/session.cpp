#include "session/session.h"

#include "model/crystalsystem.h"
#include "model/diagramgroup.h"

using namespace Module1;

Session::Session(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Session"));
    connect(&shown, &Document::changed, this, &Session::followDocument);
}

void Session::setQuestions(Questions* answering) {
    questions = answering;
}

Questions::Answer Session::ask(Questions::Question question) {
    if (!questions) return Questions::Answer::cancel;
    return questions->ask(question, file);
}

void Session::followDocument() {
    if (kept && !kept->answers(diagramOperations(diagram()), diagram().system)) kept.reset();
    modified = true;
    emit changed();
}

const GroupAnalysis& Session::analysis() const {
    if (!kept) kept = analyseGroup(diagram());
    return *kept;
}

DiagramSites Session::sites() const {
    return analysis().sitesWithStart(diagram());
}

void Session::startNew() {
    if (questions && questions->elementBeingEntered()) return;
    const Changes changes = askAboutChanges();
    if (changes == Changes::kept) return;
    if (changes == Changes::none && ask(Questions::Question::startOver) != Questions::Answer::yes)
        return;
    // The exercise ends first, so that its panel shows it over.
    endExercise();
    shown.startOver();
    forgetFile();
}

void Session::switchSystem(CrystalSystem system) {
    if (questions && questions->elementBeingEntered()) return;
    const bool current = system == diagram().system;
    bool erase = diagram().nsym == 1;
    if (!erase && !current && askAboutChanges() != Changes::kept)
        erase = ask(Questions::Question::changeSystem) == Questions::Answer::yes;
    if (erase && !current) forgetFile(); // a new diagram
    if (erase) shown.switchSystem(system);
}
