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

    Canvas(QWidget* parent, const QString& name, QPoint at);
    ~Canvas() override;
    void setPaintHandler(PaintHandler handler);
    Module1::DrawingMemo& memo() { return *kept; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PaintHandler paint;
    std::unique_ptr<Module1::DrawingMemo> kept;
};
