#include "windows/canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent, const QString& name, QPoint at) : QWidget(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(at, QSize(400, 300)));
}

void Canvas::setPaintHandler(PaintHandler handler) {
    paint = std::move(handler);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    if (!paint) return;
    QPainter painter(this);
    paint(painter);
}
