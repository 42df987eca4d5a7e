#pragma once

// The rule a legible diagram keeps, applied to the marks its drawing noted:
// - labels keep a tenth of the larger font size from one another;
// - no line, oval or comma enters a label's letters;
// - every label lies inside its surface, and none under the corner stamp;
// - outside the frame, no arrow or corner symbol runs into another symbol's
//   arrow or corner, or into a plane's line.
// Each fault is described in words, for the test's message.

#include "render/drawnmarks.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace legibility {

using namespace Module1;

inline QString where(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

inline double segmentsApart(const DrawnStroke& a, const DrawnStroke& b) {
    const auto cross = [](QPointF u, QPointF v) { return u.x() * v.y() - u.y() * v.x(); };
    const bool crossing =
        (cross(a.to - a.from, b.from - a.from) > 0) != (cross(a.to - a.from, b.to - a.from) > 0) &&
        (cross(b.to - b.from, a.from - b.from) > 0) != (cross(b.to - b.from, a.to - b.from) > 0);
    // Otherwise the nearest points include an end of one of them.
    const auto pointTo = [](const QPointF& p, const DrawnStroke& s) {
        return distance(QRectF(p, QSizeF(0, 0)), DrawnStroke{s.from, s.to, 0});
    };
    const double ends = crossing ? 0
                                 : std::min({pointTo(a.from, b), pointTo(a.to, b),
                                             pointTo(b.from, a), pointTo(b.to, a)});
    return ends - (a.width + b.width) / 2;
}

inline bool marginSymbol(const DrawnStroke& s) {
    return s.kind == MarkKind::arrow || s.kind == MarkKind::corner;
}

// Whether two strokes of symbols beside the frame hide one another.
inline bool hides(const DrawnStroke& a, const DrawnStroke& b, const QRectF& surface) {
    // What lies off the surface is not seen.
    if (!strokeBox(a).intersects(surface) || !strokeBox(b).intersects(surface)) return false;
    if (a.symbol == b.symbol || a.symbol == 0 || b.symbol == 0) return false;
    if (!marginSymbol(a) && !marginSymbol(b)) return false;
    // An arrow stands on the line of the plane through its axis: that is
    // the Tables' drawing, not one symbol hiding another.
    const auto arrowOnLine = [](const DrawnStroke& arrow, const DrawnStroke& line) {
        return arrow.kind == MarkKind::arrow && line.kind == MarkKind::planeLine;
    };
    if (arrowOnLine(a, b) || arrowOnLine(b, a)) return false;
    if (a.kind == MarkKind::other || b.kind == MarkKind::other) return false;
    if (a.kind == MarkKind::frame || b.kind == MarkKind::frame) return false;
    return segmentsApart(a, b) < 0;
}

inline QStringList faults(const DrawnMarks& m) {
    QStringList found;
    const auto& labels = m.labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const DrawnLabel& l = labels[i];
        if (!m.surface.contains(l.ink))
            found << QStringLiteral("\"%1\" %2 leaves the surface").arg(l.text, where(l.ink));
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const double apart = distance(l.ink, labels[j].ink);
            const double need = labelSpacing(l.fontSize, labels[j].fontSize);
            if (apart < need - 0.01)
                found << QStringLiteral("\"%1\" %2 and \"%3\" %4 are %5 apart, not %6")
                             .arg(l.text, where(l.ink), labels[j].text, where(labels[j].ink))
                             .arg(apart, 0, 'f', 2)
                             .arg(need, 0, 'f', 2);
        }
        for (const DrawnStroke& s : m.strokes)
            if (distance(l.ink, s) <= 0)
                found << QStringLiteral("a line (%1,%2)-(%3,%4) runs into \"%5\" %6")
                             .arg(s.from.x(), 0, 'f', 1)
                             .arg(s.from.y(), 0, 'f', 1)
                             .arg(s.to.x(), 0, 'f', 1)
                             .arg(s.to.y(), 0, 'f', 1)
                             .arg(l.text, where(l.ink));
        for (const DrawnOval& o : m.ovals)
            if (distance(l.ink, o) <= 0)
                found << QStringLiteral("an oval %1 runs into \"%2\" %3")
                             .arg(where(o.box), l.text, where(l.ink));
        for (const QRectF& r : m.fixedInk)
            if (distance(l.ink, r) <= 0)
                found << QStringLiteral("a comma %1 runs into \"%2\" %3")
                             .arg(where(r), l.text, where(l.ink));
        for (const QRectF& r : m.reserved)
            if (!l.stamp && distance(l.ink, r) < 0)
                found << QStringLiteral("\"%1\" %2 lies under the corner stamp")
                             .arg(l.text, where(l.ink));
    }
    for (std::size_t i = 0; i < m.strokes.size(); ++i)
        for (std::size_t j = i + 1; j < m.strokes.size(); ++j)
            if (hides(m.strokes[i], m.strokes[j], m.surface))
                found << QStringLiteral("symbols %1 and %2 meet: (%3,%4)-(%5,%6) and (%7,%8)-(%9,%10)")
                             .arg(m.strokes[i].symbol)
                             .arg(m.strokes[j].symbol)
                             .arg(m.strokes[i].from.x(), 0, 'f', 1)
                             .arg(m.strokes[i].from.y(), 0, 'f', 1)
                             .arg(m.strokes[i].to.x(), 0, 'f', 1)
                             .arg(m.strokes[i].to.y(), 0, 'f', 1)
                             .arg(m.strokes[j].from.x(), 0, 'f', 1)
                             .arg(m.strokes[j].from.y(), 0, 'f', 1)
                             .arg(m.strokes[j].to.x(), 0, 'f', 1)
                             .arg(m.strokes[j].to.y(), 0, 'f', 1);
    // A corner symbol beside the frame stands clear of the circles and lenses there.
    for (const DrawnStroke& s : m.strokes)
        for (const DrawnOval& o : m.ovals)
            if (s.kind == MarkKind::corner && s.symbol != o.symbol &&
                strokeBox(s).intersects(m.surface) && distance(strokeBox(s), o) < 0)
                found << QStringLiteral("corner symbol %1 meets oval %2 at %3")
                             .arg(s.symbol)
                             .arg(o.symbol)
                             .arg(where(ovalBox(o)));
    return found;
}

} // namespace legibility
