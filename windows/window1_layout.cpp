// Where the main window's canvases stand: the three projections and the key
// in quarters of the window, or, for a diagram drawn along c only (tetragonal,
// trigonal or hexagonal), its one square canvas with its system's key beside
// it.
#include "windows/window1.h"

#include "model/crystalsystem.h"
#include "render/hexagonalkey.h"
#include "render/key.h"
#include "render/squarekey.h"
#include "session/document.h"
#include "windows/canvas.h"

#include <QPainter>
#include <QRegion>
#include <cmath>

using namespace Module1;

namespace {

Integer half(Integer value) {
    return Integer(double(value) / 2.0);
}

// The device pixels per canvas pixel, read from the painter rather than the
// widget: a window rendered into a high-density picture reports the screen's
// ratio, though its pixels land on the picture's.
double devicePixelsPerPixel(const QPainter& painter) {
    const QTransform t = painter.deviceTransform();
    if (t.type() <= QTransform::TxScale && t.m11() == t.m22() && t.m11() > 0) return t.m11();
    return painter.device()->devicePixelRatioF();
}

} // namespace

bool Window1::squareDiagram() const {
    return rulesOf(document().diagram().system).projections == Projections::alongC;
}

// A diagram drawn along c only has no bc or ca projection to show: its own
// projection stands in for them.
Window1::View Window1::drawnView() const {
    if (squareDiagram() && (shownView == View::bc || shownView == View::ca)) return View::ab;
    return shownView;
}

// The square projection as large as the window allows, beside the key in
// the view with the key, alone and centred in the others.
void Window1::layoutSquare(View view) {
    const Integer W = contentArea->width();
    const Integer H = contentArea->height();
    const bool withKey = view == View::all;
    const Integer side = squareDiagramSide(W, H, withKey);
    setCanvasSize(side, side);
    for (int i = 1; i <= 4; ++i)
        canvases[i]->setVisible(i == 1 || (withKey && i == 4));
    canvases[1]->setGeometry(int(withKey ? 0 : (W - side) / 2), int((H - side) / 2), int(side),
                             int(side));
    if (withKey) canvases[4]->setGeometry(int(side), 0, int(W - side), int(H));
    laidOutSquare = true;
}

// Run on every change of the window's size.
void Window1::applyResizeRule() {
    if (squareDiagram()) {
        layoutSquare(drawnView());
        refresh();
        return;
    }
    const Integer W = contentArea->width();
    const Integer H = contentArea->height();
    const bool all = shownView == View::all;
    setCanvasSize(all ? half(W) : W, all ? half(H) : H);
    const Geometry geo = canvasGeometry();
    if (all) {
        canvases[2]->move(int(geo.width), canvases[2]->y());
        canvases[3]->move(int(geo.width), int(geo.height));
        canvases[4]->move(canvases[4]->x(), int(geo.height));
    }
    if (shownView == View::bc) canvases[2]->move(0, canvases[2]->y());
    if (shownView == View::ca) canvases[3]->move(0, 0);
    for (int i = 1; i <= 4; ++i)
        canvases[i]->resize(int(geo.width), int(geo.height));
    refresh();
}

void Window1::layoutView(View view) {
    if (squareDiagram()) {
        layoutSquare(drawnView());
        return;
    }
    if (std::exchange(laidOutSquare, false)) {
        // Back from the square layout: the quarters' canvases stand where
        // the program first put them.
        canvases[1]->move(0, 0);
        canvases[2]->move(canvases[2]->x(), 0);
        canvases[4]->move(0, canvases[4]->y());
    }
    for (int i = 1; i <= 4; ++i) {
        const bool shown = view == View::all || i == int(view) + 1;
        canvases[i]->setVisible(shown);
    }
    const Integer W = contentArea->width();
    const Integer H = contentArea->height();
    setCanvasSize(view == View::all ? half(W) : W, view == View::all ? half(H) : H);
    const QSize size{int(canvasGeometry().width), int(canvasGeometry().height)};
    switch (view) {
    case View::ab:
        canvases[1]->resize(size);
        break;
    case View::bc:
        canvases[2]->resize(size);
        canvases[2]->move(0, canvases[2]->y());
        break;
    case View::ca:
        canvases[3]->resize(size);
        canvases[3]->move(0, 0);
        break;
    case View::all:
        for (int i = 1; i <= 4; ++i)
            canvases[i]->resize(size);
        canvases[2]->move(size.width(), canvases[2]->y());
        canvases[3]->move(size.width(), size.height());
        canvases[4]->move(canvases[4]->x(), size.height());
        break;
    }
}

// The layout follows the diagram's system when it changes.
void Window1::followSystem() {
    if (squareDiagram() != laidOutSquare) layoutView(shownView);
}

namespace {

// The key of a diagram: the routine that draws it and where it stands, as
// large as fits and in proportion.
struct ShownKey {
    QImage (*draw)(const QSize&, double);
    QRectF place;
};

// The key of a diagram along c beside it, in its canvas: the trigonal and
// hexagonal one on the 120-degree axes, the tetragonal one on square axes.
ShownKey keyAlongC(CrystalSystem system, const QRectF& canvas) {
    if (cellAxesOf(system) == CellAxes::hexagonal)
        return {hexagonalKeyPicture, fittedKeyRect(canvas, hexagonalKeySize)};
    return {squareKeyPicture, squareKeyRect(canvas)};
}

} // namespace

// The key keeps its proportions and is centred in its canvas, white around
// it; only the white is filled, the key covering the rest. It is drawn again
// only when its size, its kind or the device pixel ratio it lands on changes.
void Window1::paintKey(QPainter& painter) {
    const ShownKey key =
        squareDiagram()
            ? keyAlongC(document().diagram().system, QRectF(canvases[4]->rect()))
            : ShownKey{keyPicture, keyRect(contentArea->width(), contentArea->height())};
    const QRectF place = key.place;
    const QSize size = place.size().toSize();
    const QPoint inner(int(std::ceil(place.left())), int(std::ceil(place.top())));
    const QRect covered(
        inner, QPoint(int(std::floor(place.right())) - 1, int(std::floor(place.bottom())) - 1));
    for (const QRect& white : QRegion(canvases[4]->rect()) - QRegion(covered))
        painter.fillRect(white, eraseColor);
    if (size.isEmpty()) return;
    const double ratio = devicePixelsPerPixel(painter);
    if (shownKey.deviceIndependentSize().toSize() != size || shownKey.devicePixelRatio() != ratio ||
        shownKeyDrawer != key.draw) {
        shownKey = key.draw(size, ratio);
        shownKeyDrawer = key.draw;
    }
    painter.drawImage(place.topLeft(), shownKey);
}
