#include "render/display.h"

#include "model/commandlog.h"
#include "model/state.h"
#include "render/axissymbols.h"
#include "render/frame.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/markers.h"
#include "render/planes.h"

#include <algorithm>

namespace Module1 {

namespace {

// One log entry, read into working values; missing characters count as 0.
struct Element {
    QChar letter;
    Integer axis, position, glide, x, y, z;
    bool screw;
};

Integer digitAt(const QString& text, qsizetype index) {
    if (index >= text.size()) return 0;
    const int value = text.at(index).digitValue();
    return value < 0 ? 0 : value;
}

Element parse(const QString& entry) {
    const QString padded = entry + QLatin1Char('0');
    return {entry.isEmpty() ? QChar() : entry.front(),
            digitAt(entry, 1),
            digitAt(entry, 2),
            digitAt(padded, 3),
            digitAt(entry, 2),
            digitAt(entry, 3),
            digitAt(entry, 4),
            !entry.isEmpty() && entry.front() == QLatin1Char('s')};
}

enum class PlaneRoutine { horiz, vert, par };

// Which routine shows a plane normal to axis A (rows a, b, c) in each
// projection (columns ab, bc, ca)...
constexpr PlaneRoutine planeRoutine[3][3] = {
    {PlaneRoutine::horiz, PlaneRoutine::par, PlaneRoutine::vert},
    {PlaneRoutine::vert, PlaneRoutine::horiz, PlaneRoutine::par},
    {PlaneRoutine::par, PlaneRoutine::vert, PlaneRoutine::horiz},
};
// ...and with which style, for glide codes 0 (mirror) to 3 (n).
constexpr Integer planeStyle[3][4][3] = {
    {{0, 0, 0}, {2, 1, 1}, {1, 2, 2}, {3, 3, 3}},
    {{0, 0, 0}, {2, 1, 2}, {1, 2, 1}, {3, 3, 3}},
    {{0, 0, 0}, {1, 1, 2}, {2, 2, 1}, {3, 3, 3}},
};

void drawPlane(Graphics& g, Integer projection, const Element& e) {
    if (e.axis < 1 || e.axis > 3 || e.glide < 0 || e.glide > 3) return;
    const Integer style = planeStyle[e.axis - 1][e.glide][projection - 1];
    switch (planeRoutine[e.axis - 1][projection - 1]) {
    case PlaneRoutine::horiz:
        horiz(g, style, e.position);
        break;
    case PlaneRoutine::vert:
        vert(g, style, e.position);
        break;
    case PlaneRoutine::par:
        par(g, style, e.position);
        break;
    }
}

// Axes and inversion centres, with the coordinates permuted for the projection.
void drawPointElement(Graphics& g, Integer projection, const Element& e) {
    const Integer x = e.x, y = e.y, z = e.z;
    const bool s = e.screw;
    switch (e.axis * 3 + (projection - 1)) {
    case 0:
        inversion(g, 0, y, x, z);
        break;
    case 1:
        inversion(g, 0, z, y, x);
        break;
    case 2:
        inversion(g, aa, x, z, y);
        break;
    case 3:
        vertaxis(g, y, z, s);
        break;
    case 4:
        paraxis(g, z, y, s);
        break;
    case 5:
        horizaxis(g, z, y, s);
        break;
    case 6:
        horizaxis(g, x, z, s);
        break;
    case 7:
        vertaxis(g, z, x, s);
        break;
    case 8:
        paraxis(g, x, z, s);
        break;
    case 9:
        paraxis(g, y, x, s);
        break;
    case 10:
        horizaxis(g, y, x, s);
        break;
    case 11:
        vertaxis(g, x, y, s);
        break;
    default:
        break;
    }
}

const char* const horizontalLabels[] = {"b", "c", "a"};
const char* const verticalLabels[] = {"a", "b", "c"};

} // namespace

void display(Graphics& g, Integer projection) {
    g.setPenSize(std::max(lineUnit() / 2, 1.0));
    axes(g, projection, QLatin1String(horizontalLabels[projection - 1]),
         QLatin1String(verticalLabels[projection - 1]));
    g.setPenSize(lineUnit());
    for (Integer i = 1; i <= nc; ++i) {
        // An element whose dialogs are still open has added no operation yet:
        // drawing it would show a symbol without its positions.
        if (!entry_complete(comm(i))) continue;
        const Element e = parse(comm(i));
        if (e.letter == QLatin1Char('m') || e.letter == QLatin1Char('g'))
            drawPlane(g, projection, e);
        else if (e.letter != QLatin1Char('L'))
            drawPointElement(g, projection, e);
    }
    page(g);
    if (eqpos == 1) plot_equiv(g, projection);
}

} // namespace Module1
