#include "render/key.h"
#include "render/keyrows.h"

#include "model/diagram.h"
#include "render/axissymbols.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/planes.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>
#include <vector>

namespace Module1 {

namespace {

// Four rows across the whole key.
constexpr KeyShape keyShape{double(keySize.width()), double(keySize.height()) / 4};

using Item = KeyItem;

void row(QPainter& painter, int index, const QString& title, const std::vector<Item>& items,
         KeyMarks* marks) {
    keyRow(painter, keyShape, index, title, items, marks);
}

void planesNormal(QPainter& painter, KeyMarks* marks) {
    const auto line = [](Integer style) { return [style](Graphics& g) { horiz(g, style, 1); }; };
    row(painter, 0, KeyText::tr("Planes normal to the drawing"),
        {{keyGeometry.xw(0.5f), keyGeometry.yh(0.25f), line(0), KeyText::tr("mirror")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.25f), line(1),
          KeyText::tr("glide out of the drawing")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.25f), line(2),
          KeyText::tr("glide along the line")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.25f), line(3), KeyText::tr("n-glide")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.25f), line(4), KeyText::tr("e-glide")}},
        marks);
}

void planesParallel(QPainter& painter, KeyMarks* marks) {
    row(painter, 1, KeyText::tr("Planes parallel to the drawing, at height 1/4"),
        {keyCorner(0, KeyText::tr("mirror")), keyCorner(1, KeyText::tr("glide up the drawing")),
         keyCorner(2, KeyText::tr("glide across the drawing")),
         keyCorner(3, KeyText::tr("n-glide")), keyCorner(4, KeyText::tr("e-glide"))},
        marks);
}

void twofoldAxes(QPainter& painter, KeyMarks* marks) {
    const double o = 0.2 * double(std::min(keyGeometry.xbord, keyGeometry.ybord));
    const double arrowY = keyGeometry.yh(0) - 2.5 * o;
    row(painter, 2, KeyText::tr("Two-fold axes, in the drawing and normal to it"),
        {{keyGeometry.xw(0.5f), arrowY, [](Graphics& g) { vertaxis(g, 2, 0, false); },
          KeyText::tr("rotation axis")},
         {keyGeometry.xw(0.5f), arrowY, [](Graphics& g) { vertaxis(g, 2, 0, true); },
          KeyText::tr("2\u2081 screw axis")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.5f), [](Graphics& g) { paraxis(g, 2, 2, false); },
          KeyText::tr("rotation axis")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.5f), [](Graphics& g) { paraxis(g, 2, 2, true); },
          KeyText::tr("2\u2081 screw axis")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.5f),
          [](Graphics& g) {
              paraxis(g, 2, 2, false);
              inversion(g, 0, 2, 2, 0);
          },
          KeyText::tr("with centre")}},
        marks);
}

// The inversion centre, the key diagram's four positions, and the lighter
// ink of implied elements.
void centresAndPositions(QPainter& painter, KeyMarks* marks) {
    row(painter, 3, KeyText::tr("Inversion centres, positions and implied elements"),
        {keyCentre(1, 0.8), keyPositions(2.6, 0.8), keyImplied(1.4, 0.8)}, marks);
}

} // namespace

QRectF keyRect(Integer width, Integer height) {
    Integer w = Integer(double(width) / 2.0);
    Integer h = Integer(double(w * keySize.height()) / keySize.width());
    if (double(height) / 2.0 < double(h)) {
        h = Integer(double(height) / 2.0);
        w = Integer(double(h * keySize.width()) / keySize.height());
    }
    return {double(width) / 4 - double(w) / 2, double(height) / 4 - double(h) / 2, double(w),
            double(h)};
}

QImage keyPicture(const QSize& size, double devicePixelRatio) {
    return keyImage(size, devicePixelRatio, keySize, [](QPainter& painter) { drawKey(painter); });
}

void drawKey(QPainter& painter, KeyMarks* marks) {
    painter.fillRect(QRect(QPoint(0, 0), keySize), eraseColor);
    planesNormal(painter, marks);
    planesParallel(painter, marks);
    twofoldAxes(painter, marks);
    centresAndPositions(painter, marks);
}

} // namespace Module1
