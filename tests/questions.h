#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>

// What a question dialog showed.
struct Question {
    bool asked = false;
    QString text;
    QString explanation;
    QStringList buttons;
    QString defaultButton;
};

// Answers the next question dialog as a user would, for as long as it lives:
// presses the button with the given caption, closes the dialog with its close
// box when the caption is empty, or presses Escape for `escapeKey`. An answer
// that no question needed is withdrawn when it goes out of scope, so it can
// never answer a later question by mistake.
class Answer {
  public:
    static inline const QString escapeKey = QStringLiteral("<Escape>");

    explicit Answer(const QString& caption) : seen(std::make_shared<Question>()) {
        poll = new QTimer(qApp);
        const auto record = seen;
        QObject::connect(poll, &QTimer::timeout, poll, [record, caption, timer = poll.data()] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || record->asked) return;
            timer->stop();
            record->asked = true;
            record->text = box->text();
            record->explanation = box->informativeText();
            for (QAbstractButton* button : box->buttons())
                if (button->isVisible()) record->buttons << button->text();
            if (box->defaultButton()) record->defaultButton = box->defaultButton()->text();
            if (caption.isEmpty()) {
                box->close();
                return;
            }
            if (caption == escapeKey) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &escape);
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text() == caption) button->click();
        });
        poll->start(5);
    }
    ~Answer() { delete poll.data(); }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

    const Question& question() const { return *seen; }

  private:
    QPointer<QTimer> poll;
    std::shared_ptr<Question> seen;
};
