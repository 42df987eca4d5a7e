#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The introduction: the program's picture, how the diagrams are read, the
// credit and the version. It greets the student at every start.
class WindowIntro : public QWidget {
    Q_OBJECT

  public:
    // The one window, created when first needed.
    static WindowIntro& instance(QWidget* main);
    static bool isOpen();

    void setTexts(const QString& introduction, const QString& credit);
    // Shows the window and brings it to the front; it is placed when first shown.
    void present();

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    explicit WindowIntro(QWidget* main);
    void PushButton1_Pressed();
    void PushButton2_Pressed();

    QLabel* introduction;
    QLabel* credit;
    QLabel* hint;
    QPushButton* ok;
    bool placedOnce = false;
};
