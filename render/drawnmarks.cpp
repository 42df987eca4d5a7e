#include "render/drawnmarks.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

// A distance on the surface; std::hypot guards against overflows that
// distances there never reach, and is many times slower.
double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

QPointF clampInto(const QRectF& box, const QPointF& p) {
    return {std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom())};
}

double pointToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return length(d.x(), d.y());
}

double cross(const QPointF& a, const QPointF& b) {
    return a.x() * b.y() - a.y() * b.x();
}

bool segmentsCross(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
    const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// The distance between a rectangle and a line's centre: zero when the line
// runs into it.
double boxToSegment(const QRectF& box, const QPointF& a, const QPointF& b) {
    if (box.contains(a) || box.contains(b)) return 0;
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    double best = std::min(length((clampInto(box, a) - a).x(), (clampInto(box, a) - a).y()),
                           length((clampInto(box, b) - b).x(), (clampInto(box, b) - b).y()));
    for (int i = 0; i < 4; ++i) {
        if (segmentsCross(a, b, corners[i], corners[(i + 1) % 4])) return 0;
        best = std::min(best, pointToSegment(corners[i], a, b));
    }
    return best;
}

} // namespace

double labelSpacing(double fontSize, double otherFontSize) {
    return 0.1 * std::max(fontSize, otherFontSize);
}

double inkSpacing(double fontSize) {
    return 0.08 * fontSize;
}

double distance(const QRectF& a, const QRectF& b) {
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    if (dx == 0 && dy == 0) {
        // Overlapping by how much, as a negative distance.
        const double ox = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
        const double oy = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
        return -std::max(0.0, std::min(ox, oy));
    }
    return length(dx, dy);
}

double distance(const QRectF& box, const DrawnStroke& stroke) {
    return boxToSegment(box, stroke.from, stroke.to) - stroke.width / 2;
}

// In coordinates where the oval is a circle of radius 1 the nearest point of
// the box is found exactly; outside, the distance is scaled back by the
// smaller radius, which never overstates it. Nor does the distance to the
// oval's box, which for a long oval is often the nearer to the truth.
double distance(const QRectF& box, const DrawnOval& oval) {
    const QRectF outer = ovalBox(oval);
    const double a = outer.width() / 2, b = outer.height() / 2;
    if (a <= 0 || b <= 0) return distance(box, outer);
    const QPointF c = outer.center();
    const QPointF d = clampInto(box, c) - c;
    const double normalised = length(d.x() / a, d.y() / b);
    const double scaled = (normalised - 1) * std::min(a, b);
    return scaled > 0 ? std::max(scaled, distance(box, outer)) : scaled;
}

double frameBottom(const DrawnMarks& marks) {
    double bottom = marks.surface.top();
    for (const DrawnStroke& s : marks.strokes)
        if (s.kind == MarkKind::frame) bottom = std::max(bottom, strokeBox(s).bottom());
    return bottom;
}

QRectF strokeBox(const DrawnStroke& stroke) {
    const double h = stroke.width / 2;
    return QRectF(stroke.from, stroke.to).normalized().adjusted(-h, -h, h, h);
}

QRectF ovalBox(const DrawnOval& oval) {
    const double h = oval.pen / 2;
    return oval.box.adjusted(-h, -h, h, h);
}

} // namespace Module1
