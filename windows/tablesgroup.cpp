#include "windows/tablesgroup.h"

#include "model/commandlog.h"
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

Integer digit(const QString& entry, qsizetype index) {
    return index < entry.size() ? std::max(entry.at(index).digitValue(), 0) : 0;
}

// One entry, through the same element fields and routines as its dialogs.
bool enter(const QString& entry) {
    const QChar kind = entry.front();
    if (!start_entry(entry.left(1))) return false;
    if (kind == QLatin1Char('L')) {
        remove_earlier_centering();
        cent = digit(entry, 1);
        extend_entry(entry.mid(1));
        return lattice() == Fit::ok;
    }
    extend_entry(entry.mid(1));
    axis = digit(entry, 1);
    if (kind == QLatin1Char('m') || kind == QLatin1Char('g')) {
        intersect = Single(digit(entry, 2));
        glide = kind == QLatin1Char('g') ? digit(entry, 3) : 0;
        return plane() == Fit::ok;
    }
    screw = kind == QLatin1Char('s') ? 1 : 0;
    return rotate(Single(digit(entry, 2)), Single(digit(entry, 3)), Single(digit(entry, 4))) ==
           Fit::ok;
}

} // namespace

bool TablesGroup::startDiagramFor(int number) {
    if (ElementDialog::raiseCurrent()) return false;
    if (nc > 0 && choice(QCoreApplication::translate("Window1", "Start a new diagram?"), {},
                         QCoreApplication::translate("Window1", "Erase"), {},
                         QCoreApplication::translate("Window1", "Cancel")) != 1)
        return false;
    // Types 3 to 15 are monoclinic, b unique.
    aa = number <= 15 ? 0.05f : 0;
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
