// The Symmetry menu of the main window.
#include "windows/window1.h"

#include "model/commandlog.h"
#include "model/crystalsystem.h"
#include "model/elements.h"
#include "model/state.h"
#include "windows/choice.h"
#include "windows/elementdialog.h"
#include "windows/refusal.h"
#include "windows/windowcenter.h"
#include "windows/windowexercise.h"
#include "windows/windowline.h"
#include "windows/windowplane.h"
#include "windows/windowpoint.h"
#include "windows/windowtables.h"

using namespace Module1;

// Room for one more element: a free log entry, and a free operation unless a
// new centering may replace an earlier one (its OK checks again).
bool Window1::roomForElement(bool centering) {
    if (nc >= maxCommands) {
        explainFullLog();
        return false;
    }
    bool replacesCentering = false;
    for (Integer i = 1; i <= nc; ++i)
        replacesCentering |= comm(i).startsWith(QLatin1Char('L'));
    if (nsym >= maxOperations && !(centering && replacesCentering)) {
        explainRefusal(Fit::tooManyOperations);
        return false;
    }
    return true;
}

// Starts a log entry for a new element, unless one is being entered already
// or the diagram is full.
bool Window1::startElement(const QString& letters, bool centering) {
    if (ElementDialog::raiseCurrent()) return false;
    if (!roomForElement(centering)) return false;
    const bool started = start_entry(letters);
    Q_ASSERT(started);
    return started;
}

void Window1::startPlane(const QString& caption, const QString& letter, Integer isMirror) {
    if (!startElement(letter, false)) return;
    req = caption;
    mirror = isMirror;
    glide = 1 - isMirror;
    axis = 0;
    screw = 0;
    if (!monoclinicDiagram()) {
        WindowLine::open();
        return;
    }
    // Monoclinic planes are normal to the unique axis b.
    extend_entry(QStringLiteral("2"));
    axis = 2;
    WindowPlane::open();
}

void Window1::startAxis(const QString& caption, const QString& letter, Integer isScrew) {
    if (!startElement(letter, false)) return;
    req = caption;
    mirror = 0;
    glide = 0;
    axis = 0;
    screw = isScrew;
    if (!monoclinicDiagram()) {
        WindowLine::open();
        return;
    }
    // Monoclinic axes are parallel to the unique axis b.
    extend_entry(QStringLiteral("2"));
    axis = 2;
    WindowPoint::open();
}

void Window1::SymmetryMirror_Action() {
    startPlane(tr("Mirror"), QStringLiteral("m"), 1);
}

void Window1::SymmetryGlide_Action() {
    startPlane(tr("Glide"), QStringLiteral("g"), 0);
}

void Window1::SymmetryRotation_Action() {
    startAxis(tr("Rotation"), QStringLiteral("r"), 0);
}

void Window1::SymmetryScrew_Action() {
    startAxis(tr("Screw"), QStringLiteral("s"), 1);
}

void Window1::SymmetryInversion_Action() {
    if (!startElement(QStringLiteral("i0"), false)) return;
    mirror = 0;
    glide = 0;
    axis = 0;
    screw = 0;
    WindowPoint::open();
}

void Window1::SymmetryLatticecentering_Action() {
    if (!startElement(QStringLiteral("L"), true)) return;
    req = tr("Centering");
    mirror = 0;
    glide = 0;
    axis = 0;
    screw = 0;
    WindowCenter::open();
}

void Window1::SymmetryTables_Action() {
    if (ElementDialog::raiseCurrent()) return;
    WindowTables::open();
}

void Window1::SymmetryExercise_Action() {
    if (ElementDialog::raiseCurrent()) return;
    WindowExercise::open();
}

void Window1::SymmetryMonoclinic_Action() {
    switchSystem(CrystalSystem::monoclinic);
}

void Window1::SymmetryOrthorhombic_Action() {
    switchSystem(CrystalSystem::orthorhombic);
}

// A change of crystal system starts over; once an element has added an
// operation the student is asked first.
void Window1::switchSystem(CrystalSystem system) {
    if (!ElementDialog::raiseCurrent()) {
        const bool current = system == diagramSystem();
        bool erase = nsym == 1;
        if (!erase && !current)
            erase = choice(tr("Changing lattice types requires starting over."), {}, tr("Erase"),
                           {}, tr("Cancel")) == 1;
        if (erase) {
            currentDiagram().system = system;
            start_over();
        }
    }
    showSystemMarks();
    refresh();
}
