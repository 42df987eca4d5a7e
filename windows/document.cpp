#include "windows/document.h"

#include "model/state.h"

using namespace Module1;

// The diagram and switches live where the drawing code still reaches them
// by their old names.
Document::Document(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Document"));
}

const Diagram& Document::diagram() const {
    return currentDiagram();
}

const DisplayOptions& Document::display() const {
    return currentDisplay();
}

void Document::setDiagram(const Diagram& diagram) {
    currentDiagram() = diagram;
    emit changed();
}

void Document::setDisplay(const DisplayOptions& display) {
    currentDisplay() = display;
    emit changed();
}

Fit Document::add(const Element& element) {
    const Fit fit = currentDiagram().add(element);
    if (fit == Fit::ok) emit changed();
    return fit;
}

bool Document::undo() {
    if (!currentDiagram().undo()) return false;
    emit changed();
    return true;
}

void Document::startOver() {
    currentDiagram().start_over();
    emit changed();
}

void Document::switchSystem(CrystalSystem system) {
    currentDiagram().system = system;
    startOver();
}

Fit Document::moveStart(std::array<Single, 3> start) {
    const Fit fit = currentDiagram().moveStart(start);
    if (fit == Fit::ok) emit changed();
    return fit;
}
