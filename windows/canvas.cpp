#include "windows/canvas.h"

#include "render/drawingmemo.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent, const QString& name, QPoint at)
    : QWidget(parent), kept(std::make_unique<Module1::DrawingMemo>()) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(at, QSize(400, 300)));
}

Canvas::~Canvas() = default;

void Canvas::setPaintHandler(PaintHandler handler) {
    paint = std::move(handler);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    if (!paint) return;
    QPainter painter(this);
    paint(painter);
}
