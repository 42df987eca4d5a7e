#include "windows/choice.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace Module1 {

namespace {

// A question that Escape and the close box close without answering: a
// message box would take either for its cancel button, or for the only
// button there is, and a question closed unread must not read as agreement.
class Question : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel))
            reject();
        else
            QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

// The window questions are asked over: the main window, once it is made.
QPointer<QWidget>& questionWindow() {
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void askQuestionsOver(QWidget* window) {
    questionWindow() = window;
}

Integer choice(const QString& message, const QString& explanation, const QString& action,
               const QString& alternate, const QString& cancel) {
    Question box(questionWindow().data());
    box.setObjectName(QStringLiteral("choice"));
    // The program's name, as the main window's title gives it.
    box.setWindowTitle(QCoreApplication::translate("Window1", "Quarzel"));
    box.setIcon(QMessageBox::Question);
    box.setText(message);
    box.setInformativeText(explanation);
    QPushButton* actionButton = box.addButton(action, QMessageBox::AcceptRole);
    box.setDefaultButton(actionButton);
    QPushButton* alternateButton =
        alternate.isEmpty() ? nullptr : box.addButton(alternate, QMessageBox::DestructiveRole);
    QPushButton* cancelButton =
        cancel.isEmpty() ? nullptr : box.addButton(cancel, QMessageBox::RejectRole);
    const QAbstractButton* pressed = nullptr;
    QObject::connect(&box, &QMessageBox::buttonClicked,
                     [&pressed](QAbstractButton* button) { pressed = button; });
    box.exec();
    if (pressed == nullptr) return 0;
    if (pressed == actionButton) return 1;
    if (pressed == alternateButton) return 2;
    if (pressed == cancelButton) return 3;
    return 0;
}

} // namespace Module1
