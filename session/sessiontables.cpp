// Opening a group from the Tables: the diagram starts over in the group's
// crystal system and receives the Tables' generators as ordinary entries,
// one element each, as the dialogs would enter them.
#include "session/session.h"

#include "model/crystalsystem.h"
#include "model/spacegrouptype.h"

using namespace Module1;

bool Session::startDiagramFor(int number) {
    if (!mayReplaceDiagram()) return false;
    shown.switchSystem(systemOfType(number));
    forgetFile();
    return true;
}

bool Session::openFromTables(int number, int hall) {
    const std::vector<std::string> entries = hall ? settingEntries(hall) : tablesEntries(number);
    if (entries.empty() || !mayReplaceDiagram()) return false;
    const CrystalSystem system = systemOfType(number);
    // Every type's generators fit the diagram; should one not, the diagram
    // starts over rather than half entered.
    const auto made = Diagram::make(system, diagram().start(), entries);
    // A group opened whole is not the student's work: an exercise ends,
    // before its panel follows the new diagram.
    if (made && made->nc > 0) endOpenedFromTables();
    if (made)
        shown.setDiagram(*made);
    else
        shown.switchSystem(system);
    forgetFile();
    return made && made->nc > 0;
}
