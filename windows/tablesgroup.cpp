#include "windows/tablesgroup.h"

#include "model/crystalsystem.h"
#include "model/spacegrouptype.h"
#include "windows/document.h"
#include "windows/elementdialog.h"
#include "windows/exercise.h"
#include "windows/window1.h"

using namespace Module1;

bool TablesGroup::startDiagramFor(int number) {
    if (!Window1::instance().mayReplaceDiagram()) return false;
    Window1::instance().document().switchSystem(systemOfType(number));
    Window1::instance().forgetDiagramFile();
    return true;
}

bool TablesGroup::open(int number, int hall) {
    const std::vector<std::string> entries = hall ? settingEntries(hall) : tablesEntries(number);
    if (entries.empty() || !Window1::instance().mayReplaceDiagram()) return false;
    Document& document = Window1::instance().document();
    const CrystalSystem system = systemOfType(number);
    // Every type's generators fit the diagram; should one not, the diagram
    // starts over rather than half entered.
    const auto made = Diagram::make(system, document.diagram().start(), entries);
    // A group opened whole is not the student's work: an exercise ends,
    // before its panel follows the new diagram.
    if (made && made->nc > 0) Exercise::endOpenedFromTables();
    if (made)
        document.setDiagram(*made);
    else
        document.switchSystem(system);
    Window1::instance().showSystemMarks();
    Window1::instance().forgetDiagramFile();
    return made && made->nc > 0;
}
