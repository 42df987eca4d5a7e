#include "fulldiagram.h"

#include "model/element.h"
#include "model/equiv.h"
#include "model/state.h"

#include <QStringList>

using namespace Module1;

namespace bench {

namespace {

// Twenty operations that take one starting position to all 129 positions the
// table holds (found by a search; the last two add no positions), then
// entries of the kinds not yet present, drawn only: 25 entries in all.
const QStringList entries = {"s2202", "s1001", "i0021", "g301",  "s1002", "r2101", "m20",
                             "g311",  "i0112", "r2200", "s2200", "i0001", "r2200", "i0201",
                             "s1000", "s1010", "s3200", "m20",   "g203",  "m11",   "m31",
                             "g112",  "g213",  "r3110", "L3"};
const Single start[3] = {0.40f, 0.50f, 0.03f};

// The operations of the first entries, as many as the operation table holds.
void writeOperations() {
    Diagram& diagram = currentDiagram();
    for (const QString& entry : entries) {
        // Each from the starting position alone, so that no pass between
        // holds more positions than the whole.
        diagram.np = 1;
        const auto element = Element::parse(entry.toStdString());
        if (!element || diagram.append(*element) != Fit::ok) break;
    }
}

void startAtFirstPosition() {
    np = 1;
    for (Integer c = 1; c <= 3; ++c)
        pos(c, 1) = start[c - 1];
    pos(4, 1) = 1;
    (void)make_equiv();
}

} // namespace

long long fillLargestDiagram() {
    currentDiagram().system = CrystalSystem::orthorhombic;
    sym = 1;
    eqpos = 1;
    clear();
    nc = 0;
    for (const QString& entry : entries)
        comm(++nc) = entry;
    startAtFirstPosition();
    writeOperations();
    startAtFirstPosition();
    return np;
}

} // namespace bench
