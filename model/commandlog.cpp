#include "model/commandlog.h"

#include "model/element.h"
#include "model/equiv.h"
#include "model/state.h"

#include <algorithm>

namespace Module1 {

bool entry_complete(const QString& entry) {
    return Element::parse(entry.toStdString()).has_value();
}

Integer operations_added(const QString& entry) {
    const auto e = Element::parse(entry.toStdString());
    if (!e) return 0;
    // A centering writes a column for each translation it adds (P its
    // identity); every other element writes one.
    return Integer(std::max<std::size_t>(1, centeringTranslations(e->centering).size()));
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
