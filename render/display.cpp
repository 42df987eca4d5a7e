#include "render/display.h"

#include "model/diagram.h"
#include "render/axissymbols.h"
#include "render/cornerplaces.h"
#include "render/drawingmemo.h"
#include "render/frame.h"
#include "render/generalsymbols.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/markers.h"
#include "render/planes.h"
#include "render/symbolset.h"

#include "render/geometry.h"

#include <algorithm>
#include <map>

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

bool drawable(const Symbol& s) {
    const int axis = s.element.axis;
    return s.element.isPlane() && axis >= 1 && axis <= 3 && s.glide >= 0 && s.glide <= 4;
}

Integer styleOf(Integer projection, const Symbol& s) {
    return planeStyle[s.element.axis - 1][s.glide][projection - 1];
}

bool parallel(Integer projection, const Symbol& s) {
    return drawable(s) && planeRoutine[s.element.axis - 1][projection - 1] == PlaneRoutine::par;
}

// Planes seen edge-on, as lines across the drawing.
void drawEdgeOn(Graphics& g, Integer projection, const Symbol& s) {
    if (!drawable(s) || parallel(projection, s)) return;
    if (planeRoutine[s.element.axis - 1][projection - 1] == PlaneRoutine::horiz)
        horiz(g, styleOf(projection, s), s.element.place());
    else
        vert(g, styleOf(projection, s), s.element.place());
}

// The planes parallel to the drawing, last, as corner symbols: those at the
// quarters, then the others.
void drawCorners(Graphics& g, Integer projection, const std::vector<Symbol>& planes,
                 const std::vector<GeneralMark>& general) {
    std::vector<const Symbol*> corners;
    std::vector<const GeneralMark*> others;
    std::vector<Integer> styles;
    std::vector<QString> heights;
    for (const Symbol& s : planes)
        if (parallel(projection, s)) {
            corners.push_back(&s);
            styles.push_back(styleOf(projection, s));
            heights.push_back(cornerHeight(s.element.place()));
        }
    for (const GeneralMark& m : general) {
        if (m.kind != GeneralMark::Kind::corner && m.kind != GeneralMark::Kind::dCorner) continue;
        styles.push_back(m.style);
        others.push_back(&m);
        heights.push_back(m.height);
    }
    if (styles.empty() || g.display().sym == 0) return;
    drawCornerSymbols(g, projection, styles, heights, [&](std::size_t i, const CornerPlace* place) {
        if (i >= corners.size()) return drawGeneralCorner(g, *others[i - corners.size()], place);
        g.setInk(corners[i]->implied ? impliedColor : inkColor);
        g.beginSymbol();
        par(g, styles[i], heights[i], place);
        g.endSymbol();
    });
}

// Axes along the drawing that project onto one line, by line: the routine
// and where its copies fall (digits 0 and 2 give the same lines).
int arrowLine(Integer projection, const Element& e) {
    if (!e.isAxis() || e.axis < 1 || e.axis > 3) return -1;
    const auto [x, y, z] = e.point;
    const Integer digits[4][3] = {{}, {y, 0, z}, {x, z, 0}, {0, y, x}};
    // a: vertaxis in ab, horizaxis in ca; b: horizaxis in ab, vertaxis in bc;
    // c: horizaxis in bc, vertaxis in ca; the rest are lenses.
    static constexpr int routine[4][3] = {{}, {1, 0, 2}, {2, 1, 0}, {0, 2, 1}};
    const int r = routine[e.axis][projection - 1];
    if (r == 0) return -1;
    return r * 10 + int(digits[e.axis][projection - 1] % 2);
}

// Where each point symbol stands among the arrows on its line, and how many
// stand there: a rotation axis before a screw axis, a lower height before a
// higher one.
std::vector<Beside> besideSteps(Integer projection, const std::vector<Symbol>& points) {
    std::vector<int> steps(points.size(), 0);
    std::vector<std::size_t> order(points.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto height = [projection](const Element& e) {
        const auto [x, y, z] = e.point;
        const Integer h[4][3] = {{}, {z, 0, y}, {z, x, 0}, {0, x, y}};
        return e.axis >= 1 && e.axis <= 3 ? h[e.axis][projection - 1] : 0;
    };
    const auto screw = [](const Element& e) { return e.kind == Element::Kind::screw; };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Element &ea = points[a].element, &eb = points[b].element;
        return std::make_pair(screw(ea), height(ea)) < std::make_pair(screw(eb), height(eb));
    });
    // The kinds and heights on each line; the same axis twice is one symbol.
    std::map<int, std::vector<std::pair<bool, Integer>>> onLine;
    for (std::size_t i : order) {
        const Element& e = points[i].element;
        const int line = arrowLine(projection, e);
        if (line < 0) continue;
        auto& kinds = onLine[line];
        const std::pair kind{screw(e), height(e)};
        const auto found = std::find(kinds.begin(), kinds.end(), kind);
        steps[i] = int(found - kinds.begin());
        if (found == kinds.end()) kinds.push_back(kind);
    }
    // The one label of a row, if only its first or only its last arrow has
    // a height.
    const auto labelled = [](const std::vector<std::pair<bool, Integer>>& kinds) {
        const bool first = kinds.front().second != 0, last = kinds.back().second != 0;
        return first == last ? 0 : first ? -1 : 1;
    };
    std::vector<Beside> beside(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int line = arrowLine(projection, points[i].element);
        if (line < 0) continue;
        const auto& kinds = onLine[line];
        beside[i] = {steps[i], int(kinds.size()), labelled(kinds)};
    }
    return beside;
}

// Axes and inversion centres, with the coordinates permuted for the projection.
// No lens is drawn where a 4-fold axis's square stands (`covered`).
void drawPointElement(Graphics& g, Integer projection, const Element& e, Beside beside,
                      const std::vector<QPointF>& covered) {
    const auto [x, y, z] = e.point;
    const bool s = e.kind == Element::Kind::screw;
    switch (e.axis * 3 + (projection - 1)) {
    case 0:
        inversion(g, 0, y, x, z);
        break;
    case 1:
        inversion(g, 0, z, y, x);
        break;
    case 2:
        inversion(g, g.diagram().shear(), x, z, y);
        break;
    case 3:
        vertaxis(g, y, z, s, beside);
        break;
    case 4:
        paraxis(g, z, y, s, covered);
        break;
    case 5:
        horizaxis(g, z, y, s, beside);
        break;
    case 6:
        horizaxis(g, x, z, s, beside);
        break;
    case 7:
        vertaxis(g, z, x, s, beside);
        break;
    case 8:
        paraxis(g, x, z, s, covered);
        break;
    case 9:
        paraxis(g, y, x, s, covered);
        break;
    case 10:
        horizaxis(g, y, x, s, beside);
        break;
    case 11:
        vertaxis(g, x, y, s, beside);
        break;
    default:
        break;
    }
}

const char* const horizontalLabels[] = {"b", "c", "a"};
const char* const verticalLabels[] = {"a", "b", "c"};

} // namespace

void drawDiagram(Graphics& g, Integer projection) {
    g.setGeometry(drawnGeometry(g.geometry(), g.diagram().system));
    // The canvas's stamp is drawn again below, where it may have to move.
    if (g.preferences().istep) {
        g.setDrawingColor(eraseColor);
        const QRectF stamp = cornerStampArea(g);
        g.fillRectangle(stamp.x(), stamp.y(), stamp.width(), stamp.height());
    }
    const Geometry& geo = g.geometry();
    g.keepLabelsApart(QSizeF(double(geo.width), double(geo.height)),
                      double(std::max<Integer>(geo.pf, 1)));
    // The stamp's white corner is painted over the symbols, so no label may
    // lie beneath it.
    g.reserve(cornerArea(geo));
    g.setPenSize(std::max(geo.lineUnit() / 2, 1.0));
    axes(g, projection, QLatin1String(horizontalLabels[projection - 1]),
         QLatin1String(verticalLabels[projection - 1]));
    g.setPenSize(geo.lineUnit());
    // Planes first, with the white that erases the frame beneath them, so
    // that no plane runs through an axis or a centre.
    SymbolLayers symbols = diagramSymbols(g.diagram(), g.display(), &g.memo());
    if (cellAxesOf(g.diagram().system) == CellAxes::hexagonal)
        symbols = asOperations(std::move(symbols));
    const std::vector<GeneralMark> general = g.memo().generalMarks.answer(
        {symbols.general, projection}, [&] { return generalMarks(symbols.general, projection); });
    for (const Symbol& s : symbols.planes) {
        g.setInk(s.implied ? impliedColor : inkColor);
        g.beginSymbol();
        drawEdgeOn(g, projection, s);
        g.endSymbol();
    }
    drawGeneralTraces(g, projection, general);
    drawGeneralArrows(g, projection, general);
    // The axes, then the centres, so that a centre on an axis normal to the
    // drawing shows as the open circle on its lens or its square.
    const std::vector<Beside> beside = besideSteps(projection, symbols.points);
    const std::vector<QPointF> squares = squarePoints(g, projection, general);
    const auto drawPoints = [&](bool centres) {
        for (std::size_t i = 0; i < symbols.points.size(); ++i) {
            const Symbol& s = symbols.points[i];
            if ((s.element.kind == Element::Kind::centre) != centres) continue;
            g.setInk(s.implied ? impliedColor : inkColor);
            g.beginSymbol();
            drawPointElement(g, projection, s.element, beside[i], squares);
            g.endSymbol();
        }
    };
    drawPoints(false);
    drawGeneralAxes(g, projection, general);
    drawPoints(true);
    drawGeneralCentres(g, projection, general);
    drawDiagonalArrows(g, projection, general);
    drawCorners(g, projection, symbols.planes, general);
    g.setInk(inkColor);
    g.setDrawingColor(inkColor);
    page(g);
    if (g.display().eqpos == 1) plot_equiv(g, projection);
}

void display(Graphics& g, Integer projection) {
    drawDiagram(g, projection);
    g.placeLabels();
}

} // namespace Module1
