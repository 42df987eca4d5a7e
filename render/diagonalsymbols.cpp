#include "render/diagonalsymbols.h"

#include "render/axissymbols.h"
#include "render/dashpattern.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

// The plane line style of `graphLine` that a trace is drawn in.
Integer lineStyle(Trace style) {
    switch (style) {
    case Trace::mirror:
        return 0;
    case Trace::glideNormal:
        return 1;
    case Trace::glideAlong:
        return 2;
    case Trace::nGlide:
        return 3;
    case Trace::eGlide:
        return 4;
    case Trace::dGlide:
        return 5;
    }
    return 0;
}

// The unit vector on the left of the way `along` points, as the surface
// shows it (its y grows downwards).
QPointF leftOf(QPointF along) {
    return {along.y(), -along.x()};
}

void line(Graphics& g, QPointF from, QPointF to) {
    g.drawLine(from.x(), from.y(), to.x(), to.y());
}

// An open arrowhead at `tip` pointing along `way`: two barbs three pattern
// units back and two aside, long enough to stay open at any thickness.
void arrowhead(Graphics& g, QPointF tip, QPointF way, double unit) {
    const QPointF back = tip - 3 * unit * way, aside = 2 * unit * leftOf(way);
    line(g, tip, back + aside);
    line(g, tip, back - aside);
}

// The strokes of a patterned trace, one period after the other from the
// start; the last is cut short at the end, and an arrowhead is drawn only on
// a dash drawn whole, so that each one stands at a dash's end.
void pattern(Graphics& g, const QLineF& trace, const DashPattern& dashes, double unit) {
    const double length = trace.length();
    const QPointF way = (trace.p2() - trace.p1()) / length;
    const auto point = [&](double at) { return trace.p1() + at * way; };
    double at = 0;
    while (at < length) {
        for (std::size_t i = 0; i < dashes.steps.size() && at < length; ++i) {
            const DashStep& step = dashes.steps[i];
            const double stroke = std::min(step.stroke, length - at);
            line(g, point(at), point(at + stroke));
            if (dashes.arrowheads && i == 0 && stroke == step.stroke)
                arrowhead(g, point(at + stroke), way, unit);
            at += step.advance;
        }
    }
}

} // namespace

void planeTrace(Graphics& g, const QLineF& trace, Trace style) {
    if (g.display().sym == 0 || !(trace.length() > 0)) return;
    const double k = g.geometry().lineUnit();
    const DashPattern dashes = dashPattern(lineStyle(style), k);
    g.setMarkKind(MarkKind::planeLine);
    g.setPenSize(dashes.pen);
    g.setDrawingColor(eraseColor);
    line(g, trace.p1(), trace.p2());
    g.setDrawingColor(g.ink());
    if (dashes.steps.empty()) {
        line(g, trace.p1(), trace.p2());
    } else {
        // The dashes are noted as one line, so that no label sits in a gap.
        // A d trace's arrowheads reach two pattern units to each side, and
        // half their pen beyond.
        const double unit = std::max(k, 1.0);
        g.setNoting(false);
        pattern(g, trace, dashes, unit);
        g.setNoting(true);
        const double width = dashes.arrowheads ? 4 * unit + dashes.pen : dashes.pen;
        g.noteStroke(trace.x1(), trace.y1(), trace.x2(), trace.y2(), width);
    }
    g.setPenSize(k);
    g.setMarkKind(MarkKind::other);
}

namespace {

void axisArrow(Graphics& g, QPointF edge, QPointF way, bool screw, const QString& label,
               double out) {
    const double o = arrowUnit(g.geometry());
    const ArrowLines lines = arrowLines(edge, way, screw, o, out);
    g.setDrawingColor(eraseColor);
    line(g, lines.erase.p1(), lines.erase.p2());
    g.setDrawingColor(g.ink());
    for (const QLineF& l : lines.ink)
        line(g, l.p1(), l.p2());
    if (label.isEmpty()) return;
    // Its letters on the right of the arrow's way, beside the half of the
    // shaft nearer the frame, their box half an arrow unit farther from the
    // shaft than the barbs reach, as the edge arrows keep theirs clear.
    const QRectF ink = g.inkRect(label, 0, 0);
    const QPointF right = -leftOf(way);
    const double reach =
        std::abs(right.x()) * ink.width() / 2 + std::abs(right.y()) * ink.height() / 2;
    const QPointF middle = edge + (out + 1) * o * way + (1.5 * o + reach) * right;
    const QPointF origin = middle - ink.center();
    g.drawText(label, origin.x(), origin.y());
}

} // namespace

ArrowLines arrowLines(QPointF edge, QPointF way, bool screw, double o, double out) {
    const QPointF tip = edge + (out + 3) * o * way, left = leftOf(way);
    ArrowLines lines{QLineF(edge + (out - 0.5) * o * way, edge + (out + 4) * o * way), {}};
    lines.ink.push_back(QLineF(edge + out * o * way, tip));
    lines.ink.push_back(QLineF(tip, tip - o * way + o * left));
    if (!screw) lines.ink.push_back(QLineF(tip, tip - o * way - o * left));
    return lines;
}

void diagonalAxis(Graphics& g, const QLineF& across, bool screw, const QString& label,
                  double out) {
    if (g.display().sym == 0 || !(across.length() > 0)) return;
    const QPointF way = (across.p2() - across.p1()) / across.length();
    g.setMarkKind(MarkKind::arrow);
    axisArrow(g, across.p2(), way, screw, label, out);
    axisArrow(g, across.p1(), -way, screw, label, out);
    g.setMarkKind(MarkKind::other);
}

double cornerHeadLength(const Geometry& geo) {
    // A little more, so that rounding never takes a stroke below that.
    return 1.52 * geo.lineUnit();
}

void dGlideCorner(Graphics& g, QPointF bend, double scale) {
    if (g.display().sym == 0) return;
    const Geometry& geo = g.geometry();
    // Points in cell fractions about the bend of a glide's corner symbol
    // where it is drawn alone, so that the symbol is as large as the others.
    const auto at = [&](double a, double b) {
        const QPointF p(geo.xw(Single(a)) - geo.xw(1.105f), geo.yh(Single(b)) - geo.yh(1.075f));
        return bend + p * scale;
    };
    const auto stroke = [&](double a1, double b1, double a2, double b2) {
        line(g, at(a1, b1), at(a2, b2));
    };
    // An arrowhead's stroke from its tip keeps a pen and a half however
    // small the symbol is drawn, so that the head is still read as one.
    const double leastHead = cornerHeadLength(geo);
    const auto head = [&](double a1, double b1, double a2, double b2) {
        const QPointF tip = at(a1, b1);
        QLineF l(tip, at(a2, b2));
        if (l.length() < leastHead) l.setLength(leastHead);
        line(g, tip, l.p2());
    };
    g.setDrawingColor(g.ink());
    g.setMarkKind(MarkKind::corner);
    // The L of a glide's corner.
    stroke(1.045, 1.075, 1.105, 1.075);
    stroke(1.105, 1.075, 1.105, 0.99);
    // The glides of the planes at 1/8 and at 3/8 cross inside it, along the
    // two diagonals, from the bend and from the horizontal leg's far end;
    // their heads, those of the n glide's diagonal arrow, stand apart at the
    // top.
    stroke(1.1, 1.07, 1.053, 1.0);
    head(1.053, 1.0, 1.053, 1.02);
    head(1.053, 1.0, 1.068, 1.0);
    stroke(1.05, 1.07, 1.093, 1.0);
    head(1.093, 1.0, 1.093, 1.02);
    head(1.093, 1.0, 1.078, 1.0);
    g.setFontSize(g.fontSize() - 2);
    const QString first = QStringLiteral("1/8"), second = QStringLiteral("3/8");
    // The heights by their own arrows' heads: 1/8 on the left of its head,
    // its letters' top level with the tip, which keeps them under the
    // frame's bottom edge where the symbol stands alone; 3/8 above the
    // upright leg, over its head.
    const double gap = 0.3 * g.fontSize();
    const QPointF tipFirst = at(1.053, 1.0), topSecond = at(1.093, 0.99);
    const QRectF ink = g.inkRect(first, 0, 0);
    g.drawText(first, tipFirst.x() - g.textWidth(first) - gap, tipFirst.y() - ink.top() + gap / 2);
    g.drawText(second, topSecond.x() - g.textWidth(second) / 2, topSecond.y() - gap);
    g.setFontSize(g.fontSize() + 2);
    g.setMarkKind(MarkKind::other);
}

} // namespace Module1
