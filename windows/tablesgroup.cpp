#include "windows/tablesgroup.h"

#include "model/commandlog.h"
#include "model/crystalsystem.h"
#include "model/spacegrouptype.h"
#include "model/state.h"
#include "windows/choice.h"
#include "windows/elementdialog.h"
#include "windows/exercise.h"
#include "windows/window1.h"

#include <QCoreApplication>

using namespace Module1;

bool TablesGroup::startDiagramFor(int number) {
    if (ElementDialog::raiseCurrent()) return false;
    if (nc > 0 && choice(QCoreApplication::translate("Window1", "Start a new diagram?"), {},
                         QCoreApplication::translate("Window1", "Erase"), {},
                         QCoreApplication::translate("Window1", "Cancel")) != 1)
        return false;
    currentDiagram().system = systemOfType(number);
    start_over();
    return true;
}

bool TablesGroup::open(int number, int hall) {
    const std::vector<std::string> entries = hall ? settingEntries(hall) : tablesEntries(number);
    if (entries.empty() || !startDiagramFor(number)) return false;
    // Every type's generators fit the diagram; should one not, the diagram
    // stays empty rather than half entered.
    Diagram& diagram = currentDiagram();
    if (const auto made = Diagram::make(diagram.system, diagram.start(), entries)) diagram = *made;
    // A group opened whole is not the student's work: an exercise ends.
    if (nc > 0) Exercise::endOpenedFromTables();
    Window1::instance().showSystemMarks();
    Window1::instance().refresh();
    return nc > 0;
}
