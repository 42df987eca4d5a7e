#include "model/commandlog.h"

#include "model/element.h"
#include "model/state.h"

namespace Module1 {

bool entry_complete(const QString& entry) {
    return Element::parse(entry.toStdString()).has_value();
}

bool start_entry(const QString& letters) {
    if (nc >= maxCommands) return false;
    nc += 1;
    comm(nc) = letters;
    return true;
}

void extend_entry(const QString& fields) {
    comm(nc) += fields;
}

void remove_earlier_centering() {
    currentDiagram().remove_earlier_centering();
}

bool undo() {
    return currentDiagram().undo();
}

void start_over() {
    clear();
    currentDiagram().start_over();
}

} // namespace Module1
