#include "fulldiagram.h"

#include "model/element.h"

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
constexpr std::array<Single, 3> start = {0.40f, 0.50f, 0.03f};

} // namespace

Diagram largestDiagram() {
    Diagram d;
    if (d.moveStart(start) != Fit::ok) return d;
    // The operations of the first entries, as many as the operation table
    // holds, each from the starting position alone, so that no pass between
    // holds more positions than the whole.
    for (const QString& entry : entries) {
        d.np = 1;
        const auto element = Element::parse(entry.toStdString());
        if (!element || d.append(*element) != Fit::ok) break;
    }
    // The whole log, drawn; the positions from the start.
    d.nc = 0;
    for (const QString& entry : entries)
        d.comm(++d.nc) = entry;
    d.np = 1;
    (void)d.make_equiv();
    return d;
}

Drawing largestDrawing() {
    Drawing drawing{largestDiagram(), {}, {}};
    drawing.display.sym = 1;
    drawing.display.eqpos = 1;
    return drawing;
}

} // namespace bench
