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
// were.
std::array<HeightMark, 8> heightMarks(Single d0) {
    const QString dash = QStringLiteral("\u2013");
    return {{
        {d0, QStringLiteral("+"), -1.75, -0.5, -0.6, -1.0 / 3},
        {1 - d0, dash, -1.75, 1.0, -0.6, 1.0 / 3},
        {d0 + 0.5f, QStringLiteral(".5+"), 1.0, -0.5, 0.0, -1.0 / 3},
        {0.5f - d0, QStringLiteral(".5") + dash, 1.0, 1.0, 0.0, 1.0 / 3},
        {d0 + 0.25f, QStringLiteral(".25+"), 1.0, -0.5, 0.0, -1.0 / 3},
        {0.25f - d0, QStringLiteral(".25") + dash, 1.0, 1.0, 0.0, 1.0 / 3},
        {d0 + 0.75f, QStringLiteral(".75+"), 1.0, -0.5, 0.0, -1.0 / 3},
        {0.75f - d0, QStringLiteral(".75") + dash, 1.0, 1.0, 0.0, 1.0 / 3},
    }};
}

// The first mark at the height itself; failing that, the first one a whole
// number of cells away, since ½ + z and ½ − z leave the cell from z = ½ on.
// Heights are tried in the cell first, so that for z = ½ the height 0 stays
// ½ − z rather than ½ + z − 1.
std::array<HeightMark, 8>::const_iterator heightMark(const std::array<HeightMark, 8>& marks,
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
    const Geometry& geo = g.geometry();
    const Single t = projection == 3 ? p.v * g.diagram().shear() : 0;
    return {geo.xw(p.h - t), geo.yh(p.v)};
}

} // namespace

std::vector<QRectF> positionCircles(const Graphics& g, Integer projection) {
    const double r = circleRadius(g.geometry());
    std::vector<QRectF> circles;
    for (Integer j = 1; j <= g.diagram().np; ++j) {
        const QPointF c = circleCentre(g, projection, project(g.diagram(), projection, j));
        circles.emplace_back(c.x() - r, c.y() - r, 2 * r, 2 * r);
    }
    return circles;
}

void plot_equiv(Graphics& g, Integer projection) {
    const Geometry& geo = g.geometry();
    g.setFontName(QStringLiteral("Times New Roman"));
    const double r = circleRadius(geo);
    const Diagram& d = g.diagram();
    const auto marks = heightMarks(project(d, projection, 1).d);
    // In an order of their own, across and then down, so that where labels
    // crowd they find the same places whatever order the elements were
    // entered in.
    std::vector<Projected> positions;
    for (Integer j = 1; j <= d.np; ++j)
        positions.push_back(project(d, projection, j));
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
