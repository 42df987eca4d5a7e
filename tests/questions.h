#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

// What the next question dialog showed, and how it was answered.
struct Question {
    bool asked = false;
    QString text;
    QString explanation;
    QStringList buttons;
    QString defaultButton;
};

// Answers the next question dialog as a user would: presses the button with
// this caption, or closes the dialog when the caption is empty.
inline void answerNextQuestion(const QString& caption, Question* seen = nullptr) {
    auto* poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (++*tries > 500) poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (seen) {
            seen->asked = true;
            seen->text = box->text();
            seen->explanation = box->informativeText();
            for (QAbstractButton* button : box->buttons())
                if (button->isVisible()) seen->buttons << button->text();
            if (box->defaultButton()) seen->defaultButton = box->defaultButton()->text();
        }
        if (caption.isEmpty()) {
            box->close();
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) button->click();
    });
    poll->start(10);
}
