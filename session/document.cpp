#include "session/document.h"

using namespace Module1;

Document::Document(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Document"));
}

const Diagram& Document::diagram() const {
    return shown;
}

const DisplayOptions& Document::display() const {
    return switches;
}

void Document::setDiagram(const Diagram& diagram) {
    shown = diagram;
    emit changed();
}

void Document::setDisplay(const DisplayOptions& display) {
    switches = display;
    emit changed();
}

void Document::setExercise(const ExerciseState& exercise) {
    if (exercise == task) return;
    task = exercise;
    emit changed();
}

void Document::replace(const Diagram& diagram, const DisplayOptions& display,
                       const ExerciseState& exercise) {
    shown = diagram;
    switches = display;
    task = exercise;
    emit changed();
}

Fit Document::add(const Element& element) {
    const Fit fit = shown.add(element);
    if (fit == Fit::ok) emit changed();
    return fit;
}

Fit Document::remove(std::size_t n) {
    const Fit fit = shown.remove(n);
    if (fit == Fit::ok) emit changed();
    return fit;
}

bool Document::undo(Fit* why) {
    if (!shown.undo(why)) return false;
    emit changed();
    return true;
}

void Document::startOver() {
    shown.start_over();
    emit changed();
}

void Document::switchSystem(CrystalSystem system) {
    shown.system = system;
    startOver();
}

Fit Document::moveStart(std::array<Single, 3> start) {
    const Fit fit = shown.moveStart(start);
    if (fit == Fit::ok) emit changed();
    return fit;
}
