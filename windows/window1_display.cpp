// The Display menu of the main window.
#include "windows/window1.h"

#include "session/document.h"
#include "windows/windowgroup.h"
#include "windows/windowlocation.h"
#include "windows/windowpreferences.h"

using namespace Module1;

void Window1::Windowab_Action() {
    showView(View::ab);
}

void Window1::Windowbc_Action() {
    showView(View::bc);
}

void Window1::Windowca_Action() {
    showView(View::ca);
}

void Window1::window3_Action() {
    showView(View::all);
}

void Window1::showView(View view) {
    shownView = view;
    showMarks();
    layoutView(view);
}

void Window1::Windowsym_Action() {
    DisplayOptions display = document().display();
    display.sym = 1 - display.sym;
    document().setDisplay(display);
}

void Window1::Windowequ_Action() {
    DisplayOptions display = document().display();
    display.eqpos = 1 - display.eqpos;
    document().setDisplay(display);
}

void Window1::Windowall_Action() {
    DisplayOptions display = document().display();
    display.allsym = 1 - display.allsym;
    document().setDisplay(display);
}

void Window1::Windowloc_Action() {
    WindowLocation::open(this, session());
}

void Window1::Windowgroup_Action() {
    WindowGroup::open(this, session());
}

void Window1::Windowpref_Action() {
    WindowPreferences::open(this, {[this] { return preferences(); },
                                   [this](const Preferences& chosen) { setPreferences(chosen); },
                                   [this] { return content()->size(); },
                                   [this](int width, int height) {
                                       setContentSize(width, height);
                                       refresh();
                                   }});
}
