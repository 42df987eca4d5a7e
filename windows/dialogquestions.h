#pragma once

#include "session/questions.h"

class QString;
class QWidget;

// The file type of diagrams in the file dialogs.
QString diagramNameFilter();
// Asks where to save a diagram file, proposing a name; a name typed without
// the suffix gets it. Empty when the student cancelled.
QString askDiagramFileName(QWidget* over, const QString& title, const QString& name,
                           const QString& proposed);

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
