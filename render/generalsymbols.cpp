#include "render/generalsymbols.h"

#include "model/diagram.h"
#include "render/axissymbols.h"
#include "render/diagonalsymbols.h"
#include "render/fourfoldsymbols.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/planes.h"

#include <algorithm>
#include <tuple>

namespace Module1 {

namespace {

using Kind = GeneralMark::Kind;

// A point of the drawing in surface pixels from its cell fractions; the ca
// projection of a monoclinic cell leans its vertical axis.
QPointF pixel(const Graphics& g, Integer projection, QPointF f) {
    const Geometry& geo = g.geometry();
    const Single shear = projection == 3 ? g.diagram().shear() : 0;
    const Single h = Single(f.x()), v = Single(f.y());
    return {double(geo.xw(h - v * shear)), double(geo.yh(v))};
}

QLineF pixels(const Graphics& g, Integer projection, const QLineF& f) {
    return {pixel(g, projection, f.p1()), pixel(g, projection, f.p2())};
}

void inkOf(Graphics& g, const GeneralMark& m) {
    g.setInk(m.implied ? impliedColor : inkColor);
}

// Diagonal axes on one line stand side by side, three arrow units apart,
// the row centred on the line.
QLineF besideLine(const Graphics& g, const QLineF& line, Beside beside) {
    const double shift = 3 * arrowUnit(g.geometry()) * (beside.step - (beside.count - 1) / 2.0);
    const QPointF way = (line.p2() - line.p1()) / line.length();
    return line.translated(QPointF(way.y(), -way.x()) * shift);
}

void drawArrow(Graphics& g, Integer projection, const GeneralMark& m) {
    if (m.at.dx() == 0)
        verticalArrows(g, Single(m.at.x1()), m.screw, m.height, m.beside);
    else if (m.at.dy() == 0)
        horizontalArrows(g, Single(m.at.y1()), m.screw, m.height, m.beside);
    else
        diagonalAxis(g, besideLine(g, pixels(g, projection, m.at), m.beside), m.screw, m.height);
}

void drawAxis(Graphics& g, Integer projection, const GeneralMark& m) {
    const QPointF at = pixel(g, projection, m.at.p1());
    switch (m.kind) {
    case Kind::lens:
        if (g.display().sym != 0) lens(g, at.x(), at.y(), lensUnit(g.geometry()), m.screw);
        return;
    case Kind::square:
        return fourFold(g, at, FourFold(m.style));
    case Kind::arrow:
        return drawArrow(g, projection, m);
    default:
        return;
    }
}

// The copies of one element look alike: the same kind, style, height, ink
// and way, along with their place among the arrows of their line.
auto family(const GeneralMark& m) {
    const auto sign = [](double d) { return d > 0 ? 1 : d < 0 ? -1 : 0; };
    return std::make_tuple(m.kind, m.style, m.screw, m.height, m.implied, sign(m.at.dx()),
                           sign(m.at.dy()), m.beside.step, m.beside.count, m.beside.labelled);
}

// The copies of each element as one symbol, in its ink, so that a height
// left out at one copy is still read at another.
template <class Draw>
void drawEach(Graphics& g, const std::vector<GeneralMark>& marks, bool (*wanted)(Kind),
              Draw&& draw) {
    std::vector<const GeneralMark*> chosen;
    for (const GeneralMark& m : marks)
        if (wanted(m.kind)) chosen.push_back(&m);
    std::stable_sort(chosen.begin(), chosen.end(), [](const GeneralMark* a, const GeneralMark* b) {
        return family(*a) < family(*b);
    });
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (i == 0 || family(*chosen[i]) != family(*chosen[i - 1])) {
            g.endSymbol();
            inkOf(g, *chosen[i]);
            g.beginSymbol();
        }
        draw(*chosen[i]);
    }
    g.endSymbol();
}

} // namespace

void drawGeneralTraces(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks) {
    drawEach(
        g, marks, [](Kind k) { return k == Kind::trace; },
        [&](const GeneralMark& m) { planeTrace(g, pixels(g, projection, m.at), Trace(m.style)); });
}

void drawGeneralArrows(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks) {
    drawEach(
        g, marks, [](Kind k) { return k == Kind::arrow; },
        [&](const GeneralMark& m) { drawAxis(g, projection, m); });
}

void drawGeneralAxes(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks) {
    drawEach(
        g, marks, [](Kind k) { return k == Kind::lens || k == Kind::square; },
        [&](const GeneralMark& m) { drawAxis(g, projection, m); });
}

void drawGeneralCentres(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks) {
    drawEach(
        g, marks, [](Kind k) { return k == Kind::centre; },
        [&](const GeneralMark& m) {
            if (g.display().sym == 0) return;
            const QPointF at = pixel(g, projection, m.at.p1());
            labelledCentre(g, at.x(), at.y(), m.height);
        });
}

void drawGeneralCorner(Graphics& g, const GeneralMark& m, const CornerPlace* place) {
    inkOf(g, m);
    g.beginSymbol();
    par(g, m.style, m.height, place);
    g.endSymbol();
}

std::vector<QPointF> squarePoints(const Graphics& g, Integer projection,
                                  const std::vector<GeneralMark>& marks) {
    std::vector<QPointF> points;
    for (const GeneralMark& m : marks)
        if (m.kind == Kind::square) points.push_back(pixel(g, projection, m.at.p1()));
    return points;
}

} // namespace Module1
