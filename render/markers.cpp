#include "render/markers.h"

#include "model/diagram.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace Module1 {

namespace {

struct Projected {
    Single h, v, d, sign;
};

// The horizontal, vertical and height coordinates of a position in a projection.
Projected project(const Diagram& d, Integer projection, Integer j) {
    const Single x = d.pos(1, j), y = d.pos(2, j), z = d.pos(3, j), s = d.pos(4, j);
    switch (projection) {
    case 1:
        return {y, x, z, s};
    case 2:
        return {z, y, x, s};
    default:
        return {x, z, y, s};
    }
}

struct HeightMark {
    Single target;
    QString label;
    double labelX, labelY; // in marker radii from the centre
    double commaX, commaY;
};

// The heights a position may have: z and -z, and each moved by a half, or,
// where 4_1 axes or d-glides move them by quarters, by a quarter and three
// quarters; the half first, so that the first systems' labels stay as they
// were. On hexagonal axes 3-fold and 6-fold screws and the R centering move
// them by thirds and sixths as well, which the labels write as fractions:
// the fonts the diagrams are drawn in have no single character for them.
std::vector<HeightMark> heightMarks(Single d0, bool sixths) {
    const QString dash = QStringLiteral("\u2013");
    std::vector<HeightMark> marks{
        {d0, QStringLiteral("+"), -1.75, -0.5, -0.6, -1.0 / 3},
        {1 - d0, dash, -1.75, 1.0, -0.6, 1.0 / 3},
        {d0 + 0.5f, QStringLiteral(".5+"), 1.0, -0.5, 0.0, -1.0 / 3},
        {0.5f - d0, QStringLiteral(".5") + dash, 1.0, 1.0, 0.0, 1.0 / 3},
        {d0 + 0.25f, QStringLiteral(".25+"), 1.0, -0.5, 0.0, -1.0 / 3},
        {0.25f - d0, QStringLiteral(".25") + dash, 1.0, 1.0, 0.0, 1.0 / 3},
        {d0 + 0.75f, QStringLiteral(".75+"), 1.0, -0.5, 0.0, -1.0 / 3},
        {0.75f - d0, QStringLiteral(".75") + dash, 1.0, 1.0, 0.0, 1.0 / 3},
    };
    if (!sixths) return marks;
    for (const auto& [n, d, text] : {std::tuple(1, 6, "1/6"), std::tuple(1, 3, "1/3"),
                                     std::tuple(2, 3, "2/3"), std::tuple(5, 6, "5/6")}) {
        const Single f = Single(n) / Single(d);
        marks.push_back({d0 + f, QLatin1String(text) + QLatin1Char('+'), 1.0, -0.5, 0.0, -1.0 / 3});
        marks.push_back({f - d0, QLatin1String(text) + dash, 1.0, 1.0, 0.0, 1.0 / 3});
    }
    return marks;
}

// The first mark at the height itself; failing that, the first one a whole
// number of cells away, since ½ + z and ½ − z leave the cell from z = ½ on.
// Heights are tried in the cell first, so that for z = ½ the height 0 stays
// ½ − z rather than ½ + z − 1.
std::vector<HeightMark>::const_iterator heightMark(const std::vector<HeightMark>& marks,
                                                   Single d) {
    const auto at = [d](bool modulo) {
        return [d, modulo](const HeightMark& m) {
            const double apart = double(d) - double(m.target);
            return std::abs(modulo ? apart - std::round(apart) : apart) < 0.0001;
        };
    };
    const auto exact = std::find_if(marks.begin(), marks.end(), at(false));
    return exact != marks.end() ? exact : std::find_if(marks.begin(), marks.end(), at(true));
}

} // namespace

namespace {

double circleRadius(const Geometry& geo) {
    return double(Single(0.4 * double(sizeMargin(geo))));
}

// Where a position's circle is centred.
QPointF circleCentre(const Graphics& g, Integer projection, const Projected& p) {
    return g.geometry().point(p.h, p.v, projection == 3 ? g.diagram().shear() : 0);
}


// A cell fraction brought into the cell, 1 to 0.
Single intoCell(Single f) {
    const Single r = f - std::floor(f);
    return r > 1 - 1e-4f ? 0 : r;
}

// The positions as drawn. On hexagonal axes the R centering and the 3-fold
// turns take positions out of the drawn cell, so each is brought into it,
// along with its copies on the far edges, and one that stands twice (a
// cell higher) is drawn once.
std::vector<Projected> drawnPositions(const Diagram& d, Integer projection) {
    std::vector<Projected> positions;
    for (Integer j = 1; j <= d.np; ++j)
        positions.push_back(project(d, projection, j));
    if (cellAxesOf(d.system) != CellAxes::hexagonal) return positions;
    std::vector<Projected> inCell;
    const auto seen = [&inCell](const Projected& p) {
        return std::any_of(inCell.begin(), inCell.end(), [&](const Projected& q) {
            const double dd = double(p.d) - double(q.d);
            return std::abs(p.h - q.h) < 1e-4f && std::abs(p.v - q.v) < 1e-4f &&
                   std::abs(dd - std::round(dd)) < 1e-4 && p.sign == q.sign;
        });
    };
    for (Projected p : positions) {
        p.h = intoCell(p.h);
        p.v = intoCell(p.v);
        for (const Single dh : {0.0f, 1.0f})
            for (const Single dv : {0.0f, 1.0f}) {
                if ((dh > 0 && p.h > 1e-4f) || (dv > 0 && p.v > 1e-4f)) continue;
                const Projected copy{p.h + dh, p.v + dv, p.d, p.sign};
                if (!seen(copy)) inCell.push_back(copy);
            }
    }
    return inCell;
}

} // namespace

std::vector<QRectF> positionCircles(const Graphics& g, Integer projection) {
    const double r = circleRadius(g.geometry());
    std::vector<QRectF> circles;
    for (const Projected& p : drawnPositions(g.diagram(), projection)) {
        const QPointF c = circleCentre(g, projection, p);
        circles.emplace_back(c.x() - r, c.y() - r, 2 * r, 2 * r);
    }
    return circles;
}

void plot_equiv(Graphics& g, Integer projection) {
    const Geometry& geo = g.geometry();
    g.setFontName(QStringLiteral("Times New Roman"));
    const double r = circleRadius(geo);
    const Diagram& d = g.diagram();
    const auto marks =
        heightMarks(project(d, projection, 1).d, cellAxesOf(d.system) == CellAxes::hexagonal);
    // In an order of their own, across and then down, so that where labels
    // crowd they find the same places whatever order the elements were
    // entered in.
    std::vector<Projected> positions = drawnPositions(d, projection);
    std::stable_sort(positions.begin(), positions.end(), [](const Projected& a, const Projected& b) {
        return std::tie(a.v, a.h, a.d, a.sign) < std::tie(b.v, b.h, b.d, b.sign);
    });
    for (const Projected& p : positions) {
        const QPointF centre = circleCentre(g, projection, p);
        const double X = centre.x(), Y = centre.y();
        // Each circle is a symbol of its own, which its sign names.
        g.beginSymbol();
        g.setPenSize(geo.lineUnit() / 2);
        g.setMarkKind(MarkKind::position);
        g.drawOval(X - r, Y - r, 2 * r, 2 * r);
        g.setMarkKind(MarkKind::other);
        g.setPenSize(geo.lineUnit());
        const auto mark = heightMark(marks, p.d);
        if (mark == marks.end()) continue;
        g.drawText(mark->label, X + mark->labelX * r, Y + mark->labelY * r);
        if (p.sign < 0) {
            g.setFontSize(g.fontSize() * 2);
            g.drawMark(QStringLiteral(","), X + mark->commaX * r, Y + mark->commaY * r);
            g.setFontSize(g.fontSize() / 2);
        }
        g.endSymbol();
    }
    g.endSymbol();
    g.setFontName(QStringLiteral("Helvetica"));
}

} // namespace Module1
