#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QPainter;

namespace Module1 {
struct DrawingMemo;
}

// A drawing surface of the main window. It keeps no picture: every paint asks
// its handler to draw it anew from the diagram state. What the drawing found
// (where its labels stand, the group's elements) it keeps in the canvas's
// memo, which goes with the canvas.
class Canvas : public QWidget {
    Q_OBJECT

  public:
    using PaintHandler = std::function<void(QPainter&)>;
    using DescribeHandler = std::function<QString()>;

    Canvas(QWidget* parent, const QString& name, QPoint at);
    ~Canvas() override;
    void setPaintHandler(PaintHandler handler);
    Module1::DrawingMemo& memo() { return *kept; }

    // What the canvas shows, in words, for assistive technology: worked out
    // only when it is asked for, since it names the diagram's group.
    void setDescribeHandler(DescribeHandler handler);
    QString description() const;
    // The drawing changed: a screen reader reads the description afresh.
    void descriptionChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PaintHandler paint;
    DescribeHandler describe;
    std::unique_ptr<Module1::DrawingMemo> kept;
};
