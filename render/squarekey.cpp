#include "render/squarekey.h"

#include "render/axissymbols.h"
#include "render/diagonalsymbols.h"
#include "render/fourfoldsymbols.h"
#include "render/inversion.h"
#include "render/keyrows.h"
#include "render/planes.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace Module1 {

namespace {

// Seven rows as tall as the other key's, each with at most five symbols.
constexpr int rowCount = 7;
constexpr KeyShape shape{double(squareKeySize.width()), double(squareKeySize.height()) / rowCount};

double arrowOffset() {
    return 0.2 * double(std::min(keyGeometry.xbord, keyGeometry.ybord));
}

QPointF middle() {
    return {keyGeometry.xw(0.5f), keyGeometry.yh(0.5f)};
}

KeyItem square(FourFold kind, const QString& caption) {
    const QPointF at = middle();
    return {at.x(), at.y(), [at, kind](Graphics& g) { fourFold(g, at, kind); }, caption};
}

void fourfoldAxes(QPainter& painter, KeyMarks* marks) {
    keyRow(painter, shape, 0, KeyText::tr("Four-fold axes normal to the drawing"),
           {square(FourFold::rotation, KeyText::tr("rotation axis")),
            square(FourFold::screw41, KeyText::tr("4\u2081 screw axis")),
            square(FourFold::screw42, KeyText::tr("4\u2082 screw axis")),
            square(FourFold::screw43, KeyText::tr("4\u2083 screw axis"))},
           marks);
}

// The inversion axis, the axes with a centre on them, and the 2-fold axes
// normal to the drawing.
void otherAxes(QPainter& painter, KeyMarks* marks) {
    const QPointF at = middle();
    const auto lensItem = [at](bool screw, const QString& caption) {
        return KeyItem{
            at.x(), at.y(),
            [at, screw](Graphics& g) { lens(g, at.x(), at.y(), lensUnit(g.geometry()), screw); },
            caption};
    };
    keyRow(painter, shape, 1, KeyText::tr("Other axes normal to the drawing"),
           // Parted after the escape, which lupdate would read on into the 4.
           {square(FourFold::rotoinversion, KeyText::tr("\u2212"
                                                        "4 inversion axis")),
            square(FourFold::rotationCentred, QStringLiteral("4/m")),
            square(FourFold::screw42Centred, QStringLiteral("4\u2082/m")),
            lensItem(false, KeyText::tr("2-fold rotation axis")),
            lensItem(true, KeyText::tr("2\u2081 screw axis"))},
           marks);
}

// The arrow beyond the upper left corner of a diagonal of the frame.
KeyItem diagonalArrow(bool screw, const QString& caption) {
    const QLineF across(keyGeometry.xw(0), keyGeometry.yh(0), keyGeometry.xw(1), keyGeometry.yh(1));
    const double reach = 2.5 * arrowOffset() / std::sqrt(2.0);
    return {across.p1().x() - reach, across.p1().y() - reach,
            [across, screw](Graphics& g) { diagonalAxis(g, across, screw); }, caption};
}

void twofoldInDrawing(QPainter& painter, KeyMarks* marks) {
    const double arrowY = keyGeometry.yh(0) - 2.5 * arrowOffset();
    keyRow(painter, shape, 2, KeyText::tr("Two-fold axes in the drawing"),
           {{keyGeometry.xw(0.5f), arrowY, [](Graphics& g) { vertaxis(g, 2, 0, false); },
             KeyText::tr("rotation axis")},
            {keyGeometry.xw(0.5f), arrowY, [](Graphics& g) { vertaxis(g, 2, 0, true); },
             KeyText::tr("2\u2081 screw axis")},
            diagonalArrow(false, KeyText::tr("diagonal rotation axis")),
            diagonalArrow(true, KeyText::tr("diagonal 2\u2081 screw axis"))},
           marks);
}

void planesNormal(QPainter& painter, KeyMarks* marks) {
    const auto line = [](Integer style) { return [style](Graphics& g) { horiz(g, style, 1); }; };
    const double x = keyGeometry.xw(0.5f), y = keyGeometry.yh(0.25f);
    keyRow(painter, shape, 3, KeyText::tr("Planes normal to the drawing"),
           {{x, y, line(0), KeyText::tr("mirror")},
            {x, y, line(1), KeyText::tr("glide out of the drawing")},
            {x, y, line(2), KeyText::tr("glide along the line")},
            {x, y, line(3), KeyText::tr("n-glide")},
            {x, y, line(4), KeyText::tr("e-glide")}},
           marks);
}

KeyItem diagonalTrace(Trace style, const QString& caption) {
    const QPointF at = middle();
    const double reach = 40;
    const QLineF line(at.x() - reach, at.y() + reach, at.x() + reach, at.y() - reach);
    return {at.x(), at.y(), [line, style](Graphics& g) { planeTrace(g, line, style); }, caption};
}

void planesDiagonal(QPainter& painter, KeyMarks* marks) {
    keyRow(painter, shape, 4, KeyText::tr("Diagonal planes normal to the drawing"),
           {diagonalTrace(Trace::mirror, KeyText::tr("mirror")),
            diagonalTrace(Trace::glideNormal, KeyText::tr("glide out of the drawing")),
            diagonalTrace(Trace::glideAlong, KeyText::tr("glide along the line")),
            diagonalTrace(Trace::nGlide, KeyText::tr("n-glide")),
            diagonalTrace(Trace::dGlide, KeyText::tr("d-glide"))},
           marks);
}

// The pair of d-glide planes, its bend where the other corner symbols bend.
KeyItem dCorner() {
    const QRectF box = cornerBox(keyGeometry, 0, 2);
    const QPointF bend = box.bottomRight();
    KeyItem item{box.center().x(), box.center().y(), [bend](Graphics& g) { dGlideCorner(g, bend); },
                 KeyText::tr("d-glides at 1/8 and 3/8")};
    item.scale = 0.55;
    item.room = 20;
    return item;
}

void planesParallel(QPainter& painter, KeyMarks* marks) {
    keyRow(painter, shape, 5, KeyText::tr("Planes parallel to the drawing, at 1/4"),
           {keyCorner(0, KeyText::tr("mirror")), keyCorner(1, KeyText::tr("glide up the drawing")),
            keyCorner(2, KeyText::tr("glide across the drawing")),
            keyCorner(3, KeyText::tr("n-glide")), dCorner()},
           marks);
}

// The positions' circles drawn smaller than in the other key, as its row is
// narrower.
void centresAndPositions(QPainter& painter, KeyMarks* marks) {
    keyRow(painter, shape, 6, KeyText::tr("Centres, positions and implied elements"),
           {keyCentre(0.8, 0.8), keyPositions(2.7, 0.66), keyImplied(1.5, 0.8)}, marks);
}

} // namespace

Integer squareDiagramSide(Integer width, Integer height, bool withKey) {
    if (!withKey) return std::min(width, height);
    return std::min(height, Integer(std::floor(double(width) * 0.6)));
}

QRectF fittedKeyRect(const QRectF& area, const QSize& units) {
    const double scale = std::min(area.width() / units.width(), area.height() / units.height());
    const QSizeF size(std::floor(units.width() * scale), std::floor(units.height() * scale));
    return {area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
            size.width(), size.height()};
}

QRectF squareKeyRect(const QRectF& area) {
    return fittedKeyRect(area, squareKeySize);
}

QImage squareKeyPicture(const QSize& size, double devicePixelRatio) {
    return keyImage(size, devicePixelRatio, squareKeySize,
                    [](QPainter& painter) { drawSquareKey(painter); });
}

void drawSquareKey(QPainter& painter, KeyMarks* marks) {
    painter.fillRect(QRect(QPoint(0, 0), squareKeySize), eraseColor);
    fourfoldAxes(painter, marks);
    otherAxes(painter, marks);
    twofoldInDrawing(painter, marks);
    planesNormal(painter, marks);
    planesDiagonal(painter, marks);
    planesParallel(painter, marks);
    centresAndPositions(painter, marks);
}

} // namespace Module1
