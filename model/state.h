#pragma once

#include "model/diagram.h"
#include "model/displayoptions.h"
#include "model/preferences.h"
#include "model/texts.h"

#include <QString>

// The program's current diagram and settings, reached by the names the
// program has always used for them while callers move to values of their own.
namespace Module1 {

// The diagram on screen, the Display switches and the preferences in force.
Diagram& currentDiagram();
DisplayOptions& currentDisplay();
Preferences& currentPreferences();

// The Display switches
extern Integer& sym;
extern Integer& eqpos;
extern Integer& allsym;

// The current diagram's tables and counts.
extern Table<Single, 3, 3, maxOperations>& fs;
extern Table<Single, 4, maxOperations>& ts;
extern Integer& nsym;
extern Table<Single, 4, maxPositions>& pos;
extern Integer& np;
extern Table<QString, maxCommands>& comm;
extern Integer& nc;
extern Integer& cent;
extern QString& prev;

// Drawing-surface geometry, in pixels
extern Integer canvaswidth;
extern Integer canvasheight;
extern Integer xbord;
extern Integer ybord;
extern Integer pf;

// Preferences
extern Integer& linethickness;
extern Integer& ifont;
extern Integer& ipf;
extern bool& istamp;
extern bool& istep;
extern QString& psettings;

// Empties the diagram: the identity operation alone, the starting position
// alone, an empty log. The starting position itself is kept.
void clear();

} // namespace Module1
