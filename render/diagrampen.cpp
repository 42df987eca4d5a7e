#include "render/diagrampen.h"

namespace Module1 {

QPen diagramPen(const QColor& color, double size) {
    QPen pen(color);
    // A size below one pixel still draws a visible hairline.
    pen.setWidthF(size < 1 ? 0 : size);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace Module1
