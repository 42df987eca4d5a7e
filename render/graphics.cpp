#include "render/graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace Module1 {

Graphics::Graphics(QPainter& painter) : p(painter) {
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::Antialiasing, false);
    applyPen();
    applyFont();
}

void Graphics::setDrawingColor(const QColor& c) {
    color = c;
    applyPen();
}

void Graphics::setPenSize(double size) {
    pen = size;
    applyPen();
}

void Graphics::setFontSize(double size) {
    font = size;
    applyFont();
}

void Graphics::setFontName(const QString& name) {
    family = name;
    applyFont();
}

void Graphics::applyPen() {
    QPen qpen(color);
    // A size below one pixel still draws a visible hairline.
    qpen.setWidthF(pen < 1 ? 0 : pen);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    p.setPen(qpen);
    p.setBrush(Qt::NoBrush);
}

void Graphics::applyFont() {
    QFont f(family);
    f.setPixelSize(std::max(1, int(std::lround(font))));
    p.setFont(f);
}

void Graphics::drawLine(double x1, double y1, double x2, double y2) {
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Graphics::fillRectangle(double x, double y, double width, double height) {
    p.fillRect(QRectF(x, y, width, height), color);
}

void Graphics::fillOval(double x, double y, double width, double height) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(x, y, width, height));
    p.restore();
}

void Graphics::drawOval(double x, double y, double width, double height) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawEllipse(QRectF(x, y, width, height));
    p.restore();
}

void Graphics::drawText(const QString& text, double x, double y) {
    p.drawText(QPointF(x, y), text);
}

double Graphics::textWidth(const QString& text) const {
    return QFontMetricsF(p.font(), p.device()).horizontalAdvance(text);
}

double Graphics::textHeight(const QString&, double) const {
    return QFontMetricsF(p.font(), p.device()).height();
}

} // namespace Module1
