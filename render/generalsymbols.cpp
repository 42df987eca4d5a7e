#include "render/generalsymbols.h"

#include "model/diagram.h"
#include "render/axissymbols.h"
#include "render/diagonalsymbols.h"
#include "render/fourfoldsymbols.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/planes.h"
#include "render/sixfoldsymbols.h"
#include "render/threefoldsymbols.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Module1 {

namespace {

using Kind = GeneralMark::Kind;

// A point of the drawing in surface pixels from its cell fractions; the ca
// projection of a monoclinic cell leans its vertical axis.
QPointF pixel(const Graphics& g, Integer projection, QPointF f) {
    const Single shear = projection == 3 ? g.diagram().shear() : 0;
    return g.geometry().point(Single(f.x()), Single(f.y()), shear);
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

// An arrow that does not run along an edge of a square cell: on the 120°
// cell every arrow is drawn along its line as the diagonal ones are.
bool diagonal(const Graphics& g, const GeneralMark& m) {
    const bool alongEdge = g.geometry().slant == 0 && (m.at.dx() == 0 || m.at.dy() == 0);
    return m.kind == Kind::arrow && !alongEdge;
}

void drawArrow(Graphics& g, Integer projection, const GeneralMark& m, double out = 1) {
    if (!diagonal(g, m) && m.at.dx() == 0)
        verticalArrows(g, Single(m.at.x1()), m.screw, m.height, m.beside);
    else if (!diagonal(g, m))
        horizontalArrows(g, Single(m.at.y1()), m.screw, m.height, m.beside);
    else
        diagonalAxis(g, besideLine(g, pixels(g, projection, m.at), m.beside), m.screw, m.height,
                     out);
}

double segmentsApart(const QLineF& a, const QLineF& b) {
    if (a.intersects(b, nullptr) == QLineF::BoundedIntersection) return 0;
    const auto toSegment = [](QPointF p, const QLineF& s) {
        const QPointF d = s.p2() - s.p1();
        const double length2 = QPointF::dotProduct(d, d);
        const double t =
            length2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / length2, 0.0, 1.0) : 0;
        return QLineF(p, s.p1() + t * d).length();
    };
    return std::min(
        {toSegment(a.p1(), b), toSegment(a.p2(), b), toSegment(b.p1(), a), toSegment(b.p2(), a)});
}

// The ink drawn before the diagonal axes that their arrows keep clear of,
// gathered once per paint with the rectangle each lies in, so that the many
// trials of diagonalsOut measure the distance only to what is near.
struct Obstacles {
    struct Stroke {
        QLineF line;
        QRectF box;
        double half; // half the pen's width
    };
    std::vector<Stroke> strokes;
    std::vector<QRectF> ovals;
};

Obstacles obstacles(const DrawnMarks& drawn) {
    Obstacles o;
    for (const DrawnStroke& s : drawn.strokes)
        if (s.kind != MarkKind::frame && s.kind != MarkKind::planeLine)
            o.strokes.push_back({QLineF(s.from, s.to), QRectF(s.from, s.to).normalized(),
                                 s.width / 2});
    for (const DrawnOval& v : drawn.ovals)
        o.ovals.push_back(ovalBox(v));
    return o;
}

// Whether two rectangles lie more than `room` apart along either axis, and
// so whatever lies in them too; a hair more, so that rounding never decides
// what the exact distance does.
bool boxesApart(const QRectF& a, const QRectF& b, double room) {
    const double r = room + 1e-6;
    return a.left() - b.right() > r || b.left() - a.right() > r || a.top() - b.bottom() > r ||
           b.top() - a.bottom() > r;
}

// Whether the arrows of the diagonal axes, their shafts `out` units beyond
// the frame, stay on the surface and clear of every symbol drawn before
// them, by half an arrow unit, their white by a pen, and, when `apart`,
// clear of each other.
bool diagonalsClear(const Graphics& g, Integer projection, const std::vector<GeneralMark>& marks,
                    const Obstacles& drawn, double out, bool apart = true) {
    const Geometry& geo = g.geometry();
    const double o = arrowUnit(geo), pen = geo.lineUnit();
    const QRectF surface =
        QRectF(0, 0, double(geo.width), double(geo.height)).adjusted(pen, pen, -pen, -pen);
    const auto clear = [&](const QLineF& l, double room) {
        if (!surface.contains(l.p1()) || !surface.contains(l.p2())) return false;
        const QRectF box = QRectF(l.p1(), l.p2()).normalized();
        for (const Obstacles::Stroke& s : drawn.strokes)
            if (!boxesApart(box, s.box, room + s.half) &&
                segmentsApart(l, s.line) < room + s.half)
                return false;
        for (const QRectF& v : drawn.ovals)
            if (!boxesApart(box, v, room) && distance(v, DrawnStroke{l.p1(), l.p2(), 0}) < room)
                return false;
        return true;
    };
    // Those of the two diagonals where both leave the frame at one point
    // keep as clear of each other.
    std::vector<std::pair<const GeneralMark*, QLineF>> drawnHere;
    for (const GeneralMark& m : marks) {
        if (!diagonal(g, m)) continue;
        const QLineF across = besideLine(g, pixels(g, projection, m.at), m.beside);
        const QPointF way = (across.p2() - across.p1()) / across.length();
        for (const auto& [edge, w] : {std::pair(across.p2(), way), std::pair(across.p1(), -way)}) {
            const ArrowLines lines = arrowLines(edge, w, m.screw, o, out);
            if (!clear(lines.erase, pen)) return false;
            for (const QLineF& l : lines.ink) {
                if (!clear(l, 0.5 * o + pen / 2)) return false;
                if (!apart) continue;
                for (const auto& [other, line] : drawnHere)
                    if (other != &m && segmentsApart(l, line) < 0.5 * o + pen) return false;
            }
            for (const QLineF& l : lines.ink)
                drawnHere.push_back({&m, l});
        }
    }
    return true;
}

// How far beyond the frame the arrows of the diagonal axes start: one arrow
// unit, as those along the edges, unless they would meet those there; then
// the least distance, in quarters of a unit, at which all of them, at every
// point of the frame, stand clear, so that the copies of all of them look
// alike.
double diagonalsOut(const Graphics& g, Integer projection, const std::vector<GeneralMark>& marks) {
    const Obstacles drawn = obstacles(g.marks());
    for (double out = 1; out <= 6; out += 0.25)
        if (diagonalsClear(g, projection, marks, drawn, out)) return out;
    // On the 120° cell up to six axes leave the frame at one point, 30°
    // apart: where their arrows cannot all keep clear of each other on the
    // surface, they keep at least clear of the symbols there.
    if (g.geometry().slant != 0)
        for (double out = 1; out <= 6; out += 0.25)
            if (diagonalsClear(g, projection, marks, drawn, out, false)) return out;
    return 1;
}

// A -4's height to the right of its square, a third of a letter from it,
// level with its middle; the labels' placer moves it where that is taken.
void squareHeight(Graphics& g, QPointF at, const QString& height) {
    const QRectF ink = g.inkRect(height, 0, 0);
    const double left = at.x() + fourFoldHalfSide(g.geometry()) + 0.3 * g.fontSize();
    g.drawText(height, left - ink.left(), at.y() - ink.center().y());
}

// The height of a -3's centre, or of the centre of a 6/m or 6_3/m, to the
// right of its polygon in the same way.
void polygonHeight(Graphics& g, QPointF at, double radius, const QString& height) {
    if (g.display().sym == 0 || height.isEmpty()) return;
    const QRectF ink = g.inkRect(height, 0, 0);
    const double left = at.x() + radius + 0.3 * g.fontSize();
    g.drawText(height, left - ink.left(), at.y() - ink.center().y());
}

void drawAxis(Graphics& g, Integer projection, const GeneralMark& m) {
    const QPointF at = pixel(g, projection, m.at.p1());
    switch (m.kind) {
    case Kind::lens:
        if (g.display().sym != 0) lens(g, at.x(), at.y(), lensUnit(g.geometry()), m.screw);
        return;
    case Kind::square:
        fourFold(g, at, FourFold(m.style));
        if (g.display().sym != 0 && !m.height.isEmpty()) squareHeight(g, at, m.height);
        return;
    case Kind::triangle:
        threeFold(g, at, ThreeFold(m.style));
        return polygonHeight(g, at, threeFoldRadius(g.geometry()), m.height);
    case Kind::hexagon:
        sixFold(g, at, SixFold(m.style));
        return polygonHeight(g, at, sixFoldRadius(g.geometry()), m.height);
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
        [&](const GeneralMark& m) {
            if (!diagonal(g, m)) drawAxis(g, projection, m);
        });
}

void drawDiagonalArrows(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks) {
    if (g.display().sym == 0) return;
    const double out = diagonalsOut(g, projection, marks);
    drawEach(
        g, marks, [](Kind k) { return k == Kind::arrow; },
        [&](const GeneralMark& m) {
            if (diagonal(g, m)) drawArrow(g, projection, m, out);
        });
}

void drawGeneralAxes(Graphics& g, Integer projection, const std::vector<GeneralMark>& marks) {
    drawEach(
        g, marks, [](Kind k) {
            return k == Kind::lens || k == Kind::square || k == Kind::triangle ||
                   k == Kind::hexagon;
        },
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
