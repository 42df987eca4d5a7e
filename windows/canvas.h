#pragma once

#include <QWidget>
#include <functional>

class QPainter;

// A drawing surface of the main window. It keeps no picture: every paint asks
// its handler to draw it anew from the diagram state.
class Canvas : public QWidget {
    Q_OBJECT

  public:
    using PaintHandler = std::function<void(QPainter&)>;

    Canvas(QWidget* parent, const QString& name, QPoint at);
    void setPaintHandler(PaintHandler handler);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PaintHandler paint;
};
