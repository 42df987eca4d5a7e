// The Symmetry menu of the main window.
#include "windows/window1.h"

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/groupoperation.h"
#include "session/document.h"
#include "windows/elementdialog.h"
#include "windows/elementsequence.h"
#include "windows/refusal.h"
#include "windows/windowcenter.h"
#include "windows/windowexercise.h"
#include "windows/windowline.h"
#include "windows/windowpoint.h"
#include "windows/windowtables.h"

using namespace Module1;

// Room for one more element: a free log entry, and a free operation unless a
// new centering may replace an earlier one (its OK checks again).
bool Window1::roomForElement(bool centering) {
    const Diagram& diagram = document().diagram();
    const Capacity capacity = diagram.capacity();
    if (diagram.nc >= capacity.commands) {
        explainFullLog(capacity);
        return false;
    }
    bool replacesCentering = false;
    for (const Element& e : diagram.log())
        replacesCentering |= e.kind == Element::Kind::centering;
    if (diagram.nsym >= capacity.operations && !(centering && replacesCentering)) {
        explainRefusal(Fit::tooManyOperations, capacity);
        return false;
    }
    return true;
}

// Whether a new element may be begun: none is being entered already, and the
// diagram has room for it.
bool Window1::startElement(bool centering) {
    if (ElementDialog::raiseCurrent()) return false;
    return roomForElement(centering);
}

namespace {

// Whether the group the diagram's operations generate turns about c by a
// sixth: a 6-fold axis (trace 2) or a -6 one (trace -2, determinant -1).
bool turnsBySixths(const Diagram& diagram) {
    const auto group = closure(diagramOperations(diagram));
    if (!group) return false;
    for (const GroupOperation& op : *group) {
        const auto& W = op.W;
        const int trace = W[0][0] + W[1][1] + W[2][2];
        const int determinant = W[0][0] * (W[1][1] * W[2][2] - W[1][2] * W[2][1]) -
                                W[0][1] * (W[1][0] * W[2][2] - W[1][2] * W[2][0]) +
                                W[0][2] * (W[1][0] * W[2][1] - W[1][1] * W[2][0]);
        if (trace * determinant == 2) return true;
    }
    return false;
}

// A trigonal diagram's 3-fold axes stay 3-fold: an element that would make
// them 6-fold or -6 (a mirror normal to c, or 2-fold axes along [100] and
// [1-10] together) belongs in a hexagonal diagram.
bool leavesSystem(const Diagram& diagram, const Element& element) {
    if (rulesOf(diagram.system).orderAlongC != 3) return false;
    Diagram trial = diagram;
    return trial.add(element) == Fit::ok && turnsBySixths(trial);
}

} // namespace

Fit Window1::enterElement(const Element& element) {
    if (leavesSystem(document().diagram(), element)) {
        explainSixfoldInTrigonal();
        return Fit::notInSystem;
    }
    const Fit fit = document().add(element);
    if (fit != Fit::ok) explainRefusal(fit, document().diagram().capacity());
    return fit;
}

// The dialogs stand over this window and hand their element back to it.
ElementEntry Window1::elementEntry() {
    const Diagram& diagram = document().diagram();
    return {this, diagram.system, diagram.prev,
            [this](const Element& element) { return enterElement(element); }};
}

// The system's rules choose the dialogs: the axis dialog when it allows
// several directions, straight to the place when it allows one, and a word
// of why when it allows none.
void Window1::startDirected(const QString& caption, Element::Kind kind,
                            std::string_view directions) {
    if (ElementDialog::raiseCurrent()) return;
    const CrystalSystem system = document().diagram().system;
    if (directions.empty()) {
        explainNotInSystem(system, kind);
        return;
    }
    if (!roomForElement(false)) return;
    ElementDraft element = draftIn(system, kind);
    if (directions.size() > 1) {
        WindowLine::open(elementEntry(), element, caption);
        return;
    }
    element.axis = directions.front() - '0';
    askAfterDirection(elementEntry(), element, caption);
}

void Window1::startPlane(const QString& caption, Element::Kind kind) {
    startDirected(caption, kind, rulesOf(document().diagram().system).planeNormals);
}

void Window1::startAxis(const QString& caption, Element::Kind kind) {
    startDirected(caption, kind, rulesOf(document().diagram().system).axisDirections);
}

void Window1::SymmetryMirror_Action() {
    startPlane(tr("Mirror"), Element::Kind::mirror);
}

void Window1::SymmetryGlide_Action() {
    startPlane(tr("Glide"), Element::Kind::glide);
}

void Window1::SymmetryRotation_Action() {
    startAxis(tr("Rotation"), Element::Kind::rotation);
}

void Window1::SymmetryScrew_Action() {
    startAxis(tr("Screw"), Element::Kind::screw);
}

void Window1::SymmetryInversion_Action() {
    if (!startElement(false)) return;
    const ElementDraft element = draftIn(document().diagram().system, Element::Kind::centre);
    WindowPoint::open(elementEntry(), element, {});
}

// A -3, -4 or -6 axis lies along c, where a system with axes of that order
// has them.
void Window1::SymmetryRotoinversion_Action() {
    if (ElementDialog::raiseCurrent()) return;
    const CrystalSystem system = document().diagram().system;
    ElementDraft element = draftIn(system, Element::Kind::rotation);
    element.rotoinversion = true;
    element.axis = 3;
    if (ordersAlongC(system, element).empty()) {
        explainNoRotoinversion(system);
        return;
    }
    if (!roomForElement(false)) return;
    askAfterDirection(elementEntry(), element, tr("Rotoinversion"));
}

void Window1::SymmetryLatticecentering_Action() {
    if (!startElement(true)) return;
    const ElementDraft element = draftIn(document().diagram().system, Element::Kind::centering);
    WindowCenter::open(elementEntry(), element, tr("Centering"));
}

void Window1::SymmetryTables_Action() {
    if (ElementDialog::raiseCurrent()) return;
    WindowTables::open(this, session());
}

void Window1::SymmetryExercise_Action() {
    if (ElementDialog::raiseCurrent()) return;
    WindowExercise::open(this, session());
}

// A menu item flips its own mark; the session's marks are set again even
// when nothing changed.
void Window1::SymmetryTriclinic_Action() {
    session().switchSystem(CrystalSystem::triclinic);
    showMarks();
}

void Window1::SymmetryMonoclinic_Action() {
    session().switchSystem(CrystalSystem::monoclinic);
    showMarks();
}

void Window1::SymmetryOrthorhombic_Action() {
    session().switchSystem(CrystalSystem::orthorhombic);
    showMarks();
}

void Window1::SymmetryTetragonal_Action() {
    session().switchSystem(CrystalSystem::tetragonal);
    showMarks();
}

void Window1::SymmetryTrigonal_Action() {
    session().switchSystem(CrystalSystem::trigonal);
    showMarks();
}

void Window1::SymmetryHexagonal_Action() {
    session().switchSystem(CrystalSystem::hexagonal);
    showMarks();
}
