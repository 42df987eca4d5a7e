#include "render/hexagonalkey.h"

#include "render/axissymbols.h"
#include "render/diagonalsymbols.h"
#include "render/inversion.h"
#include "render/keyrows.h"
#include "render/planes.h"
#include "render/sixfoldsymbols.h"
#include "render/threefoldsymbols.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace Module1 {

namespace {

// Eight rows as tall as the tetragonal key's, each with at most five symbols.
constexpr int rowCount = 8;
constexpr KeyShape shape{double(hexagonalKeySize.width()),
                         double(hexagonalKeySize.height()) / rowCount};

double arrowOffset() {
    return 0.2 * double(std::min(keyGeometry.xbord, keyGeometry.ybord));
}

QPointF middle() {
    return {keyGeometry.xw(0.5f), keyGeometry.yh(0.5f)};
}

// The screws' tails reach beyond a row's symbols at their full size: every
// polygon, and the lenses beside them, are drawn a little smaller, so that
// they keep their sizes together.
constexpr double polygonScale = 0.8;

KeyItem polygon(std::function<void(Graphics&, QPointF)> draw, const QString& caption) {
    const QPointF at = middle();
    KeyItem item{at.x(), at.y(), [at, draw](Graphics& g) { draw(g, at); }, caption};
    item.scale = polygonScale;
    return item;
}

// The triangle reaches a whole radius up to its corner and half of one down
// to its base: lowered by a quarter, it stands in the middle of its part.
KeyItem triangle(ThreeFold kind, const QString& caption) {
    const double lower = threeFoldRadius(keyGeometry) / 4;
    return polygon(
        [kind, lower](Graphics& g, QPointF at) { threeFold(g, at + QPointF(0, lower), kind); },
        caption);
}

KeyItem hexagon(SixFold kind, const QString& caption) {
    return polygon([kind](Graphics& g, QPointF at) { sixFold(g, at, kind); }, caption);
}

void threefoldAxes(QPainter& painter, KeyMarks* marks) {
    keyRow(painter, shape, 0, KeyText::tr("Three-fold axes normal to the drawing"),
           {triangle(ThreeFold::rotation, KeyText::tr("rotation axis")),
            triangle(ThreeFold::screw31, KeyText::tr("3\u2081 screw axis")),
            triangle(ThreeFold::screw32, KeyText::tr("3\u2082 screw axis")),
            triangle(ThreeFold::rotoinversion, KeyText::tr("\u2212"
                                                           "3 inversion axis"))},
           marks);
}

void sixfoldAxes(QPainter& painter, KeyMarks* marks) {
    keyRow(painter, shape, 1, KeyText::tr("Six-fold axes normal to the drawing"),
           {hexagon(SixFold::rotation, KeyText::tr("rotation axis")),
            hexagon(SixFold::screw61, KeyText::tr("6\u2081 screw axis")),
            hexagon(SixFold::screw62, KeyText::tr("6\u2082 screw axis")),
            hexagon(SixFold::screw63, KeyText::tr("6\u2083 screw axis"))},
           marks);
}

// The other 6-fold screws, the inversion axis, and the axes with a centre
// on them.
void otherSixfoldAxes(QPainter& painter, KeyMarks* marks) {
    keyRow(painter, shape, 2, KeyText::tr("More six-fold axes normal to the drawing"),
           {hexagon(SixFold::screw64, KeyText::tr("6\u2084 screw axis")),
            hexagon(SixFold::screw65, KeyText::tr("6\u2085 screw axis")),
            hexagon(SixFold::rotoinversion, KeyText::tr("\u2212"
                                                        "6 inversion axis")),
            hexagon(SixFold::rotationCentred, QStringLiteral("6/m")),
            hexagon(SixFold::screw63Centred, QStringLiteral("6\u2083/m"))},
           marks);
}

// The 2-fold axes normal to the drawing that stand between the 3-fold and
// 6-fold ones, as at the middles of the cell's edges, and those with a
// centre on them where a mirror parallel to the drawing crosses them.
void twofoldNormal(QPainter& painter, KeyMarks* marks) {
    const QPointF at = middle();
    const auto lensItem = [at](bool screw, bool centred, const QString& caption) {
        KeyItem item{at.x(), at.y(),
                     [at, screw, centred](Graphics& g) {
                         lens(g, at.x(), at.y(), lensUnit(g.geometry()), screw);
                         if (centred) centre(g, at.x(), at.y());
                     },
                     caption};
        item.scale = polygonScale;
        return item;
    };
    keyRow(painter, shape, 3, KeyText::tr("Two-fold axes normal to the drawing"),
           {lensItem(false, false, KeyText::tr("rotation axis")),
            lensItem(true, false, KeyText::tr("2\u2081 screw axis")),
            lensItem(false, true, QStringLiteral("2/m")),
            lensItem(true, true, QStringLiteral("2\u2081/m"))},
           marks);
}

// The arrow beyond the start of an axis lying in the drawing along `way` (a
// unit step on the drawing) through the middle of the enlarged diagram, as
// the diagram draws it beyond the frame: the part of the key's diagram
// around it shows that arrow alone.
KeyItem axisArrow(QPointF way, bool screw, const QString& caption) {
    const double half = 0.4 * double(keyGeometry.height);
    const QLineF across(middle() - way * half, middle() + way * half);
    const QPointF at = across.p1() - way * (2.5 * arrowOffset());
    return {at.x(), at.y(), [across, screw](Graphics& g) { diagonalAxis(g, across, screw); },
            caption};
}

// Along b, across the drawing, and along a + b, at 60 degrees down from it,
// as the 120-degree cell has them.
void twofoldInDrawing(QPainter& painter, KeyMarks* marks) {
    const QPointF alongB(1, 0);
    const QPointF alongAB(0.5, std::sqrt(3.0) / 2);
    keyRow(painter, shape, 4, KeyText::tr("Two-fold axes in the drawing"),
           {axisArrow(alongB, false, KeyText::tr("rotation axis along b")),
            axisArrow(alongB, true, KeyText::tr("2\u2081 screw axis along b")),
            axisArrow(alongAB, false, KeyText::tr("rotation axis along a + b")),
            axisArrow(alongAB, true, KeyText::tr("2\u2081 screw axis along a + b"))},
           marks);
}

KeyItem trace(Trace style, const QString& caption) {
    const QPointF at = middle();
    const double reach = 90;
    const QLineF line(at.x() - reach, at.y(), at.x() + reach, at.y());
    return {at.x(), at.y(), [line, style](Graphics& g) { planeTrace(g, line, style); }, caption};
}

void planesNormal(QPainter& painter, KeyMarks* marks) {
    keyRow(painter, shape, 5, KeyText::tr("Planes normal to the drawing"),
           {trace(Trace::mirror, KeyText::tr("mirror")),
            trace(Trace::glideNormal, KeyText::tr("glide out of the drawing")),
            trace(Trace::glideAlong, KeyText::tr("glide along the line")),
            trace(Trace::nGlide, KeyText::tr("n-glide"))},
           marks);
}

// These systems have no glide plane parallel to the drawing: only the mirror.
void planeParallelAndCentre(QPainter& painter, KeyMarks* marks) {
    keyRow(painter, shape, 6, KeyText::tr("Plane parallel to the drawing, and centres"),
           {keyCorner(0, KeyText::tr("mirror at height 1/4")), keyCentre(1, 1)}, marks);
}

void positionsAndImplied(QPainter& painter, KeyMarks* marks) {
    keyRow(painter, shape, 7, KeyText::tr("Positions and implied elements"),
           {keyPositions(2.7, 0.66), keyImplied(1.5, 0.8)}, marks);
}

} // namespace

QImage hexagonalKeyPicture(const QSize& size, double devicePixelRatio) {
    return keyImage(size, devicePixelRatio, hexagonalKeySize,
                    [](QPainter& painter) { drawHexagonalKey(painter); });
}

void drawHexagonalKey(QPainter& painter, KeyMarks* marks) {
    painter.fillRect(QRect(QPoint(0, 0), hexagonalKeySize), eraseColor);
    threefoldAxes(painter, marks);
    sixfoldAxes(painter, marks);
    otherSixfoldAxes(painter, marks);
    twofoldNormal(painter, marks);
    twofoldInDrawing(painter, marks);
    planesNormal(painter, marks);
    planeParallelAndCentre(painter, marks);
    positionsAndImplied(painter, marks);
}

} // namespace Module1
