#pragma once

#include <QString>

// What the session asks the student before it lets work go, and what it tells
// when a file cannot be read or written. The windows answer through their
// dialogs; the tests answer through a script.
class Questions {
  public:
    enum class Question {
        startOver,          // the diagram holds elements: erase them?
        changeSystem,       // a new crystal system starts over: erase?
        saveChanges,        // the file's changes: save, discard or cancel?
        saveBeforeQuitting, // entries never saved: save, discard or cancel?
    };
    enum class Answer { yes, no, cancel }; // Erase or Save; Discard; Cancel
    enum class Failure { notOpened, notSaved };

    virtual ~Questions() = default;

    // Whether an element is being entered, which must be finished first; its
    // dialog is brought to the front.
    virtual bool elementBeingEntered() = 0;
    // The file named is the diagram's own, for a question about its changes.
    virtual Answer ask(Question question, const QString& fileName = {}) = 0;
    // The name to save the diagram as, proposed as given; empty when the
    // student cancelled.
    virtual QString saveName(const QString& proposed) = 0;
    virtual void tell(Failure failure, const QString& fileName, const QString& problem) = 0;
};
