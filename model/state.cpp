/*
 * Keeps the one diagram, set of display switches and set of preferences as file-local objects. The
 * accessors and the older global names both lead to these same objects, so a change made by either
 * route is seen by the other.
 */
#include "model/state.h"

namespace Module1 {

namespace {
Diagram diagram;
DisplayOptions display;
Preferences preferences;
} // namespace

Diagram& currentDiagram() {
    return diagram;
}

DisplayOptions& currentDisplay() {
    return display;
}

Preferences& currentPreferences() {
    return preferences;
}

// These names are bound to members, so assigning a whole new value to one of the objects leaves
// them valid.
Integer& sym = display.sym;
Integer& eqpos = display.eqpos;
Integer& allsym = display.allsym;

Table<Single, 3, 3, maxOperations>& fs = diagram.fs;
Table<Single, 4, maxOperations>& ts = diagram.ts;
Integer& nsym = diagram.nsym;
Table<Single, 4, maxPositions>& pos = diagram.pos;
Integer& np = diagram.np;
Table<QString, maxCommands>& comm = diagram.comm;
Integer& nc = diagram.nc;
Integer& cent = diagram.cent;
QString& prev = diagram.prev;

Integer canvaswidth = 400;
Integer canvasheight = 300;
Integer xbord = 40;
Integer ybord = 30;
Integer pf = 1;

Integer& linethickness = preferences.linethickness;
Integer& ifont = preferences.ifont;
Integer& ipf = preferences.ipf;
bool& istamp = preferences.istamp;
bool& istep = preferences.istep;
QString& psettings = preferences.psettings;

void clear() {
    diagram.start_over();
    diagram.np = 1;
}

} // namespace Module1
