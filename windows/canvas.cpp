#include "windows/canvas.h"

#include "render/drawingmemo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// A canvas is a picture to assistive technology, described by its handler.
class AccessibleCanvas : public QAccessibleWidget {
  public:
    explicit AccessibleCanvas(Canvas* canvas) : QAccessibleWidget(canvas, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            const QString described = static_cast<const Canvas*>(widget())->description();
            if (!described.isEmpty()) return described;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleCanvas(const QString& className, QObject* object) {
    if (className == QLatin1String("Canvas") && object && object->isWidgetType())
        return new AccessibleCanvas(static_cast<Canvas*>(object));
    return nullptr;
}

} // namespace

Canvas::Canvas(QWidget* parent, const QString& name, QPoint at)
    : QWidget(parent), kept(std::make_unique<Module1::DrawingMemo>()) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleCanvas);
        return true;
    }();
    Q_UNUSED(installed);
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

void Canvas::setDescribeHandler(DescribeHandler handler) {
    describe = std::move(handler);
    descriptionChanged();
}

QString Canvas::description() const {
    return describe ? describe() : accessibleDescription();
}

void Canvas::descriptionChanged() {
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void Canvas::paintEvent(QPaintEvent*) {
    if (!paint) return;
    QPainter painter(this);
    paint(painter);
}
