#pragma once

#include <QWidget>

class QComboBox;

// Picks the target of an exercise: a type from the Tables' list, or a random
// one from a level.
class Session;

class WindowExercise : public QWidget {
    Q_OBJECT

  public:
    static void open(QWidget* main, Session& session);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    WindowExercise(QWidget* main, Session& session);
    Session& session;
    void PushButton1_Pressed();
    void setWords();
    void fillTargets();

    QComboBox* targets = nullptr;
};
