// The Symmetry menu of the main window.
#include "windows/window1.h"

#include "model/state.h"
#include "windows/choice.h"

using namespace Module1;

void Window1::SymmetryMirror_Action() {}

void Window1::SymmetryGlide_Action() {}

void Window1::SymmetryRotation_Action() {}

void Window1::SymmetryScrew_Action() {}

void Window1::SymmetryInversion_Action() {}

void Window1::SymmetryLatticecentering_Action() {}

void Window1::SymmetryMonoclinic_Action() { switchSystem(0.05f); }

void Window1::SymmetryOrthorhombic_Action() { switchSystem(0); }

// A change of crystal system starts over; once an element has added an
// operation the student is asked first.
void Window1::switchSystem(Single shear) {
    const bool current = (shear != 0) == (aa != 0);
    bool erase = nsym == 1;
    if (!erase && !current)
        erase = choice(tr("Changing lattice types requires starting over."), {}, tr("Erase"), {},
                       tr("Cancel")) == 1;
    if (erase) {
        aa = shear;
        clear();
    }
    showSystemMarks();
    refresh();
}
