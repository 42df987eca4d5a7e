#include "render/display.h"

#include "model/state.h"
#include "render/axissymbols.h"
#include "render/frame.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/markers.h"
#include "render/planes.h"
#include "render/symbolset.h"

#include <algorithm>

namespace Module1 {

namespace {

enum class PlaneRoutine { horiz, vert, par };

// Which routine shows a plane normal to axis A (rows a, b, c) in each
// projection (columns ab, bc, ca)...
constexpr PlaneRoutine planeRoutine[3][3] = {
    {PlaneRoutine::horiz, PlaneRoutine::par, PlaneRoutine::vert},
    {PlaneRoutine::vert, PlaneRoutine::horiz, PlaneRoutine::par},
    {PlaneRoutine::par, PlaneRoutine::vert, PlaneRoutine::horiz},
};
// ...and with which style, for glide codes 0 (mirror) to 3 (n) and 4, the
// double glide e.
constexpr Integer planeStyle[3][5][3] = {
    {{0, 0, 0}, {2, 1, 1}, {1, 2, 2}, {3, 3, 3}, {4, 4, 4}},
    {{0, 0, 0}, {2, 1, 2}, {1, 2, 1}, {3, 3, 3}, {4, 4, 4}},
    {{0, 0, 0}, {1, 1, 2}, {2, 2, 1}, {3, 3, 3}, {4, 4, 4}},
};

void drawPlane(Graphics& g, Integer projection, const Symbol& e) {
    if (e.axis < 1 || e.axis > 3 || e.glide < 0 || e.glide > 4) return;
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
void drawPointElement(Graphics& g, Integer projection, const Symbol& e) {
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
    g.keepLabelsApart(QSizeF(double(canvaswidth), double(canvasheight)));
    // The stamp is drawn over the symbols, so no label may lie beneath it.
    g.reserve(cornerStampText(), cornerStampArea(g));
    g.setPenSize(std::max(lineUnit() / 2, 1.0));
    axes(g, projection, QLatin1String(horizontalLabels[projection - 1]),
         QLatin1String(verticalLabels[projection - 1]));
    g.setPenSize(lineUnit());
    // Planes first, with the white that erases the frame beneath them, so
    // that no plane runs through an axis or a centre.
    const SymbolLayers symbols = diagramSymbols();
    for (const Symbol& s : symbols.planes) {
        g.setInk(s.implied ? impliedColor : inkColor);
        drawPlane(g, projection, s);
    }
    for (const Symbol& s : symbols.points) {
        g.setInk(s.implied ? impliedColor : inkColor);
        drawPointElement(g, projection, s);
    }
    g.setInk(inkColor);
    g.setDrawingColor(inkColor);
    page(g);
    if (eqpos == 1) plot_equiv(g, projection);
}

} // namespace Module1
