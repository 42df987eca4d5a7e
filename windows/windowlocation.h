#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// Lets the student type the starting position from which every equivalent
// position is generated, or put back the default (0.1, 0.1, 0.1).
class WindowLocation : public QWidget {
    Q_OBJECT

  public:
    static void open();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    WindowLocation();
    void PushButton1_Pressed();
    void PushButton2_Pressed();

    QLineEdit* fields[3];
    QPushButton* ok;
};
