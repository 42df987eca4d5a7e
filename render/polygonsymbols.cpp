#include "render/polygonsymbols.h"

#include "render/axissymbols.h"
#include "render/diagrampen.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Module1 {

namespace {

// The surface has no polygon of its own, so the painter fills it directly,
// smoothed as an oval is; the pen and brush are as they were after.
void paintPolygon(Graphics& g, const QPolygonF& polygon, const QColor& color, double outline) {
    QPainter& p = g.painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (outline > 0) {
        p.setPen(diagramPen(color, outline));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
    }
    p.drawPolygon(polygon);
    p.restore();
}

// The polygon's box, noted as one wide stroke across it.
void noteWhole(Graphics& g, const QPolygonF& polygon) {
    const QRectF box = polygon.boundingRect();
    g.setDrawingColor(g.ink());
    g.noteStroke(box.left(), box.center().y(), box.right(), box.center().y(), box.height());
}

QPointF unit(QPointF v) {
    return v / std::hypot(v.x(), v.y());
}

// The same polygon with every side moved `by` towards its middle.
QPolygonF inset(const QPolygonF& polygon, double by) {
    const qsizetype n = polygon.size();
    QPointF middle;
    for (const QPointF& p : polygon)
        middle += p / double(n);
    const double apothemShare = std::cos(std::numbers::pi / double(n));
    QPolygonF inner;
    for (const QPointF& p : polygon)
        inner << middle + (p - middle) * (1 - by / (QLineF(middle, p).length() * apothemShare));
    return inner;
}

} // namespace

QPolygonF regularPolygon(QPointF at, double radius, int corners, double firstAngle) {
    QPolygonF polygon;
    for (int k = 0; k < corners; ++k) {
        const double angle = (firstAngle - 360.0 * k / corners) * std::numbers::pi / 180;
        polygon << at + radius * QPointF(std::cos(angle), -std::sin(angle));
    }
    return polygon;
}

void filledPolygon(Graphics& g, const QPolygonF& polygon) {
    noteWhole(g, polygon);
    paintPolygon(g, polygon, g.ink(), 0);
}

void openPolygon(Graphics& g, const QPolygonF& polygon) {
    const double pen = g.geometry().lineUnit() / 2;
    paintPolygon(g, polygon, eraseColor, 0);
    noteWhole(g, polygon);
    // The outline's outer edge on the polygon's edge, its corners mitred.
    paintPolygon(g, inset(polygon, pen / 2), g.ink(), pen);
}

void pinwheelTails(Graphics& g, const QPolygonF& polygon, std::span<const int> corners, Turn turn) {
    const Geometry& geo = g.geometry();
    const qsizetype n = polygon.size();
    const double u = lensUnit(geo), pen = u / 2;
    // Where a corner is sharper than a right angle, the tail starts back
    // inside the polygon, so that its inner edge meets the next side there
    // and no notch is left between them.
    const double interior = std::numbers::pi * double(n - 2) / double(n);
    const double back = pen * std::max(0.0, std::cos(interior) / std::sin(interior));
    g.setDrawingColor(g.ink());
    for (const int k : corners) {
        const QPointF corner = polygon[k % n];
        const qsizetype from = turn == Turn::clockwise ? (k + n - 1) % n : (k + 1) % n;
        const QPointF way = unit(corner - polygon[from]);
        // Going clockwise on the drawing the inside lies on the right of the
        // way, going anticlockwise on its left.
        const QPointF right(-way.y(), way.x());
        const QPointF inward = turn == Turn::clockwise ? right : -right;
        const QPointF start = corner + pen / 2 * inward - back * way;
        const QPointF end = corner + pen / 2 * inward + u * way;
        // Filled and smoothed as the polygon is, so that its slanted edges
        // are as straight as the polygon's sides they run on from.
        const QPointF half = pen / 2 * right;
        paintPolygon(g, QPolygonF{start - half, end - half, end + half, start + half}, g.ink(), 0);
        g.noteStroke(start.x(), start.y(), end.x(), end.y(), pen);
    }
    g.setPenSize(geo.lineUnit());
}

} // namespace Module1
