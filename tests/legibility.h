#pragma once

// The rule a legible diagram keeps, applied to the marks its drawing noted:
// - labels keep a tenth of the larger font size from one another and a
//   tenth of their own from the commas of the positions;
// - lines and ovals keep inkSpacing from a label's letters;
// - every label lies inside its surface, a pixel of the window clear of its
//   edges, and none under the corner stamp;
// - a label that gives a symbol's height stands within a letter of that
//   symbol, which is on the surface, and nearer to it than to any other
//   arrow, corner symbol or centre; a position's sign likewise by its circle,
//   nearer to it than to any other position's;
// - the date stamp stays below the frame;
// - arrows and corner symbols are on the surface or wholly off it;
// - outside the frame, no arrow or corner symbol runs into another symbol's
//   arrow or corner, or into a plane's line;
// - a corner symbol is at least half its size alone, and smaller than that
//   size only while its shortest line is one and a half pens long, so that
//   its arrowhead can be read.
// Each fault is described in words, for the test's message.

#include "render/drawnmarks.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace legibility {

using namespace Module1;

inline QString where(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

inline QString where(const DrawnStroke& s) {
    return QStringLiteral("(%1,%2)-(%3,%4)")
        .arg(s.from.x(), 0, 'f', 1)
        .arg(s.from.y(), 0, 'f', 1)
        .arg(s.to.x(), 0, 'f', 1)
        .arg(s.to.y(), 0, 'f', 1);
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

// The marks a height could be read as belonging to: arrows, corner symbols
// and the open circles of centres (lenses carry no height); and those a sign
// could: the circles of positions.
inline bool namesHeight(const DrawnStroke& s) {
    return marginSymbol(s);
}
inline bool namesHeight(const DrawnOval& o) {
    return o.pen > 0 && o.kind != MarkKind::position;
}
inline bool namesSign(const DrawnOval& o) {
    return o.kind == MarkKind::position;
}

// How far a label stands from the nearest visible mark of a symbol, infinity
// when none of it is on the surface.
inline double fromSymbol(const DrawnMarks& m, const QRectF& ink, int symbol) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const DrawnStroke& s : m.strokes)
        if (s.symbol == symbol && strokeBox(s).intersects(m.surface))
            nearest = std::min(nearest, distance(ink, s));
    for (const DrawnOval& o : m.ovals)
        if (o.symbol == symbol && ovalBox(o).intersects(m.surface))
            nearest = std::min(nearest, distance(ink, o));
    return nearest;
}

// Where a label that names a symbol stands wrongly: too far from it, or
// nearer to another. Circles drawn exactly over the symbol's own (positions
// that coincide in projection) are the same place.
inline void ownerFaults(const DrawnMarks& m, const DrawnLabel& l, QStringList& found) {
    if (l.symbol == 0) return;
    const double own = fromSymbol(m, l.ink, l.symbol);
    if (!std::isfinite(own)) {
        found << QStringLiteral("\"%1\" %2 names symbol %3, which is not on the surface")
                     .arg(l.text, where(l.ink))
                     .arg(l.symbol);
        return;
    }
    if (own > l.fontSize)
        found << QStringLiteral("\"%1\" %2 stands %3 from its symbol %4, more than a letter")
                     .arg(l.text, where(l.ink))
                     .arg(own, 0, 'f', 1)
                     .arg(l.symbol);
    std::vector<QRectF> ownCircles;
    bool sign = false;
    for (const DrawnOval& o : m.ovals)
        if (o.symbol == l.symbol) {
            ownCircles.push_back(o.box);
            sign = sign || namesSign(o);
        }
    const auto nearer = [&](double apart, int other, const QString& what) {
        if (apart > own) return;
        found << QStringLiteral("\"%1\" %2 of symbol %3 stands nearer %4 of symbol %5 (%6, not %7)")
                     .arg(l.text, where(l.ink))
                     .arg(l.symbol)
                     .arg(what)
                     .arg(other)
                     .arg(apart, 0, 'f', 1)
                     .arg(own, 0, 'f', 1);
    };
    const QRectF reach = l.ink.adjusted(-own - 1, -own - 1, own + 1, own + 1);
    for (const DrawnStroke& s : m.strokes)
        if (!sign && s.symbol != l.symbol && s.symbol != 0 && namesHeight(s) &&
            strokeBox(s).intersects(reach) && strokeBox(s).intersects(m.surface))
            nearer(distance(l.ink, s), s.symbol, QStringLiteral("a line ") + where(s));
    for (const DrawnOval& o : m.ovals)
        if (o.symbol != l.symbol && o.symbol != 0 && (sign ? namesSign(o) : namesHeight(o)) &&
            ovalBox(o).intersects(reach) &&
            std::find(ownCircles.begin(), ownCircles.end(), o.box) == ownCircles.end())
            nearer(distance(l.ink, o), o.symbol, QStringLiteral("a circle ") + where(o.box));
}

// The corner symbols' sizes: each drawn at least half its size alone, and
// below that size only while its shortest line is one and a half pens long.
// The horizontal leg of every corner symbol is 0.06 of the cell's width.
inline void cornerFaults(const DrawnMarks& m, double cellWidth, QStringList& found) {
    struct Corner {
        double leg = 0, shortest = std::numeric_limits<double>::infinity(), pen = 0;
    };
    std::map<int, Corner> corners;
    for (const DrawnStroke& s : m.strokes) {
        if (s.kind != MarkKind::corner || !strokeBox(s).intersects(m.surface)) continue;
        Corner& c = corners[s.symbol];
        const double length = std::hypot(s.to.x() - s.from.x(), s.to.y() - s.from.y());
        if (s.from.y() == s.to.y()) c.leg = std::max(c.leg, length);
        c.shortest = std::min(c.shortest, length);
        c.pen = std::max(c.pen, s.width);
    }
    for (const auto& [symbol, c] : corners) {
        const double scale = c.leg / (0.06 * cellWidth);
        if (scale < 0.5 - 0.005 || (scale < 0.995 && c.shortest < 1.5 * c.pen - 0.01))
            found << QStringLiteral("corner symbol %1 drawn at %2 of its size, its shortest line "
                                    "%3 long with a pen of %4")
                         .arg(symbol)
                         .arg(scale, 0, 'f', 2)
                         .arg(c.shortest, 0, 'f', 1)
                         .arg(c.pen, 0, 'f', 1);
    }
}

inline void labelFaults(const DrawnMarks& m, std::size_t i, QStringList& found) {
    const auto& labels = m.labels;
    const DrawnLabel& l = labels[i];
    const double edge = m.pixel;
    if (!m.surface.adjusted(edge, edge, -edge, -edge).contains(l.ink))
        found << QStringLiteral("\"%1\" %2 leaves the surface or touches its edge")
                     .arg(l.text, where(l.ink));
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const double apart = distance(l.ink, labels[j].ink);
        const double need = labelSpacing(l.fontSize, labels[j].fontSize);
        if (apart < need - 0.01)
            found << QStringLiteral("\"%1\" %2 and \"%3\" %4 are %5 apart, not %6")
                         .arg(l.text, where(l.ink), labels[j].text, where(labels[j].ink))
                         .arg(apart, 0, 'f', 2)
                         .arg(need, 0, 'f', 2);
    }
    const double room = std::max(inkSpacing(l.fontSize), m.inkRoom) - 0.01;
    for (const DrawnStroke& s : m.strokes)
        if (distance(l.ink, s) < room)
            found << QStringLiteral("a line %1 runs into \"%2\" %3")
                         .arg(where(s), l.text, where(l.ink));
    for (const DrawnOval& o : m.ovals)
        if (distance(l.ink, o) < room)
            found << QStringLiteral("an oval %1 runs into \"%2\" %3")
                         .arg(where(o.box), l.text, where(l.ink));
    for (const QRectF& r : m.fixedInk)
        if (distance(l.ink, r) < labelSpacing(l.fontSize, l.fontSize) - 0.01)
            found << QStringLiteral("a comma %1 touches \"%2\" %3")
                         .arg(where(r), l.text, where(l.ink));
    for (const QRectF& r : m.reserved)
        if (!l.stamp && distance(l.ink, r) < 0)
            found << QStringLiteral("\"%1\" %2 lies under the corner stamp")
                         .arg(l.text, where(l.ink));
    if (l.belowFrame && l.ink.top() < frameBottom(m) + inkSpacing(l.fontSize) - 0.01)
        found << QStringLiteral("the stamp \"%1\" %2 is not below the frame")
                     .arg(l.text, where(l.ink));
    ownerFaults(m, l, found);
}

// The strokes of symbols beside the frame, and the circles, are wholly on
// the surface or wholly off it.
inline void cutFaults(const DrawnMarks& m, QStringList& found) {
    for (const DrawnStroke& s : m.strokes)
        if (marginSymbol(s) && strokeBox(s).intersects(m.surface) &&
            !m.surface.contains(strokeBox(s)))
            found << QStringLiteral("a line %1 of symbol %2 is cut by the edge")
                         .arg(where(s))
                         .arg(s.symbol);
    for (const DrawnOval& o : m.ovals)
        if (ovalBox(o).intersects(m.surface) && !m.surface.contains(ovalBox(o)))
            found << QStringLiteral("an oval %1 is cut by the edge").arg(where(o.box));
}

// The faults of a drawing; `cellWidth` for the sizes of its corner symbols.
// Symbols are not looked at for being cut where the surface is only where
// labels may stand (the key's boxes, which show more of their symbols).
inline QStringList faults(const DrawnMarks& m, double cellWidth = 0, bool wholeSurface = true) {
    QStringList found;
    for (std::size_t i = 0; i < m.labels.size(); ++i)
        labelFaults(m, i, found);
    if (wholeSurface) cutFaults(m, found);
    for (std::size_t i = 0; i < m.strokes.size(); ++i)
        for (std::size_t j = i + 1; j < m.strokes.size(); ++j)
            if (hides(m.strokes[i], m.strokes[j], m.surface))
                found << QStringLiteral("symbols %1 and %2 meet: %3 and %4")
                             .arg(m.strokes[i].symbol)
                             .arg(m.strokes[j].symbol)
                             .arg(where(m.strokes[i]), where(m.strokes[j]));
    // A corner symbol beside the frame stands clear of the circles and lenses there.
    for (const DrawnStroke& s : m.strokes)
        for (const DrawnOval& o : m.ovals)
            if (s.kind == MarkKind::corner && s.symbol != o.symbol &&
                strokeBox(s).intersects(m.surface) && distance(strokeBox(s), o) < 0)
                found << QStringLiteral("corner symbol %1 meets oval %2 at %3")
                             .arg(s.symbol)
                             .arg(o.symbol)
                             .arg(where(ovalBox(o)));
    if (cellWidth > 0) cornerFaults(m, cellWidth, found);
    return found;
}

} // namespace legibility
