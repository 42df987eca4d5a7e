#include "windows/tablesgroup.h"

#include "model/crystalsystem.h"
#include "model/spacegrouptype.h"
#include "windows/choice.h"
#include "windows/document.h"
#include "windows/elementdialog.h"
#include "windows/exercise.h"
#include "windows/window1.h"

#include <QCoreApplication>

using namespace Module1;

namespace {

// Whether the diagram may be replaced: no element is being entered, and the
// student agrees when the diagram holds elements.
bool mayReplaceDiagram() {
    if (ElementDialog::raiseCurrent()) return false;
    return Window1::instance().document().diagram().nc == 0 ||
           choice(QCoreApplication::translate("Window1", "Start a new diagram?"), {},
                  QCoreApplication::translate("Window1", "Erase"), {},
                  QCoreApplication::translate("Window1", "Cancel")) == 1;
}

} // namespace

bool TablesGroup::startDiagramFor(int number) {
    if (!mayReplaceDiagram()) return false;
    Window1::instance().document().switchSystem(systemOfType(number));
    return true;
}

bool TablesGroup::open(int number, int hall) {
    const std::vector<std::string> entries = hall ? settingEntries(hall) : tablesEntries(number);
    if (entries.empty() || !mayReplaceDiagram()) return false;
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
    return made && made->nc > 0;
}
