#include "windows/tablesgroup.h"

#include "model/commandlog.h"
#include "model/crystalsystem.h"
#include "model/element.h"
#include "model/elements.h"
#include "model/spacegrouptype.h"
#include "model/state.h"
#include "windows/choice.h"
#include "windows/elementdialog.h"
#include "windows/exercise.h"
#include "windows/window1.h"

#include <QCoreApplication>

using namespace Module1;

namespace {

// One entry, through the same element fields and routines as its dialogs.
bool enter(const QString& entry) {
    const auto e = Element::parse(entry.toStdString());
    if (!e || !start_entry(entry.left(1))) return false;
    extend_entry(entry.mid(1));
    if (e->kind == Element::Kind::centering) {
        remove_earlier_centering();
        cent = e->centering;
        return lattice() == Fit::ok;
    }
    axis = e->axis;
    if (e->isPlane()) {
        intersect = Single(e->place());
        glide = e->glide;
        return plane() == Fit::ok;
    }
    screw = e->kind == Element::Kind::screw ? 1 : 0;
    return rotate(Single(e->point[0]), Single(e->point[1]), Single(e->point[2])) == Fit::ok;
}

} // namespace

bool TablesGroup::startDiagramFor(int number) {
    if (ElementDialog::raiseCurrent()) return false;
    if (nc > 0 && choice(QCoreApplication::translate("Window1", "Start a new diagram?"), {},
                         QCoreApplication::translate("Window1", "Erase"), {},
                         QCoreApplication::translate("Window1", "Cancel")) != 1)
        return false;
    aa = shearOf(systemOfType(number));
    start_over();
    return true;
}

bool TablesGroup::open(int number, int hall) {
    const std::vector<std::string> entries = hall ? settingEntries(hall) : tablesEntries(number);
    if (entries.empty() || !startDiagramFor(number)) return false;
    for (const std::string& entry : entries) {
        if (enter(QString::fromStdString(entry))) continue;
        // Every type's generators fit the tables; should one not, nothing is
        // left half entered.
        start_over();
        break;
    }
    // A group opened whole is not the student's work: an exercise ends.
    if (nc > 0) Exercise::endOpenedFromTables();
    Window1::instance().showSystemMarks();
    Window1::instance().refresh();
    return nc > 0;
}
