#include "model/commandlog.h"

#include "model/equiv.h"
#include "model/state.h"

namespace Module1 {

namespace {
qsizetype completeLength(QChar kind) {
    switch (kind.unicode()) {
    case 'm':
        return 3; // m A P
    case 'g':
        return 4; // g A P D
    case 'r':     // r A X Y Z
    case 's':     // s A X Y Z
    case 'i':
        return 5; // i 0 X Y Z
    case 'L':
        return 2; // L C
    default:
        return -1;
    }
}
} // namespace

bool entry_complete(const QString& entry) {
    return !entry.isEmpty() && entry.size() == completeLength(entry.front());
}

Integer operations_added(const QString& entry) {
    if (!entry_complete(entry)) return 0;
    return entry == QLatin1String("L5") ? 2 : 1;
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
    Integer i = 1;
    while (i < nc) {
        if (comm(i).startsWith(QLatin1Char('L'))) {
            for (Integer m = i; m < nc; ++m)
                comm(m) = comm(m + 1);
            nc -= 1;
        } else {
            i += 1;
        }
    }
}

bool undo() {
    if (nc == 0) return false;
    const QString entry = comm(nc);
    const Integer added = operations_added(entry);
    if (entry.startsWith(QLatin1Char('L')) && added > 0) {
        prev = QStringLiteral("P");
        cent = 0;
    }
    nsym -= added;
    nc -= 1;
    np = 1;
    // Fewer operations never make more positions, so the list always fits.
    const bool fits = make_equiv();
    Q_ASSERT(fits);
    Q_UNUSED(fits);
    return true;
}

void start_over() {
    clear();
    // The identity alone makes at most two positions.
    const bool fits = make_equiv();
    Q_ASSERT(fits);
    Q_UNUSED(fits);
}

} // namespace Module1
