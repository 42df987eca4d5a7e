#pragma once

#include "session/questions.h"

class QWidget;

// The session's questions asked through the program's dialogs, over the
// window given.
class DialogQuestions : public Questions {
  public:
    explicit DialogQuestions(QWidget* over) : window(over) {}

    bool elementBeingEntered() override;
    Answer ask(Question question, const QString& fileName) override;
    QString saveName(const QString& proposed) override;
    void tell(Failure failure, const QString& fileName, const QString& problem) override;

  private:
    QWidget* window;
};
