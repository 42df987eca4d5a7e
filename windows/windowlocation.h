#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Lets the student type the starting position from which every equivalent
// position is generated, or put back the default (0.1, 0.1, 0.1). It says
// which Wyckoff position of the group the starting point lies on, and puts
// it on another the student chooses.
class Session;

class WindowLocation : public QWidget {
    Q_OBJECT

  public:
    static void open(QWidget* main, Session& session);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    WindowLocation(QWidget* main, Session& session);
    Session& session;
    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    // The starting point's position and the group's positions to choose from.
    void followDiagram();
    void describeControls(QPushButton* reset, QPushButton* more);

    QLineEdit* fields[3];
    QPushButton* ok;
    QLabel* siteText;
    QComboBox* sites;
    QPushButton* place;
};
