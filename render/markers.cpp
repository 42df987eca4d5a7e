#include "render/markers.h"

#include "model/diagram.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>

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

std::array<HeightMark, 4> heightMarks(Single d0) {
    const QString dash = QStringLiteral("\u2013");
    return {{
        {d0, QStringLiteral("+"), -1.75, -0.5, -0.6, -1.0 / 3},
        {1 - d0, dash, -1.75, 1.0, -0.6, 1.0 / 3},
        {d0 + 0.5f, QStringLiteral(".5+"), 1.0, -0.5, 0.0, -1.0 / 3},
        {0.5f - d0, QStringLiteral(".5") + dash, 1.0, 1.0, 0.0, 1.0 / 3},
    }};
}

// The first mark at the height itself; failing that, the first one a whole
// number of cells away, since ½ + z and ½ − z leave the cell from z = ½ on.
// Heights are tried in the cell first, so that for z = ½ the height 0 stays
// ½ − z rather than ½ + z − 1.
std::array<HeightMark, 4>::const_iterator heightMark(const std::array<HeightMark, 4>& marks,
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

void plot_equiv(Graphics& g, Integer projection) {
    const Geometry& geo = g.geometry();
    g.setFontName(QStringLiteral("Times New Roman"));
    const double r = double(Single(0.4 * double(std::min(geo.xbord, geo.ybord))));
    const Diagram& d = g.diagram();
    const auto marks = heightMarks(project(d, projection, 1).d);
    for (Integer j = 1; j <= d.np; ++j) {
        const Projected p = project(d, projection, j);
        const Single t = projection == 3 ? p.v * g.diagram().shear() : 0;
        const double X = geo.xw(p.h - t), Y = geo.yh(p.v);
        // Each circle is a symbol of its own, which its sign names.
        g.beginSymbol();
        g.setPenSize(geo.lineUnit() / 2);
        g.drawOval(X - r, Y - r, 2 * r, 2 * r);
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
