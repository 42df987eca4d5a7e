#pragma once

#include "session/questions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

// Answers a session's questions from a script, as a student would, and notes
// what was asked and told. A question the script has no answer for is
// answered Cancel and noted, so a test sees any question it did not expect.
class ScriptedQuestions : public Questions {
  public:
    struct Asked {
        Question question;
        QString fileName;
    };
    struct Told {
        Failure failure;
        QString fileName;
        QString problem;
    };

    std::deque<Answer> answers;    // the next questions' answers, in order
    std::deque<QString> saveNames; // the names chosen to save as; empty cancels
    bool entering = false;         // an element dialog is open
    QList<Asked> asked;
    QList<Told> told;
    int namesAsked = 0;

    bool elementBeingEntered() override { return entering; }

    Answer ask(Question question, const QString& fileName) override {
        asked.append({question, fileName});
        if (answers.empty()) return Answer::cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QString saveName(const QString&) override {
        ++namesAsked;
        if (saveNames.empty()) return {};
        const QString name = saveNames.front();
        saveNames.pop_front();
        return name;
    }

    void tell(Failure failure, const QString& fileName, const QString& problem) override {
        told.append({failure, fileName, problem});
    }

    QList<Question> questions() const {
        QList<Question> all;
        for (const Asked& a : asked)
            all.append(a.question);
        return all;
    }
};
