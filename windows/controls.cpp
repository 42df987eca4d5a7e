#include "windows/controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(at);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, QRect at) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(at);
    return button;
}

bool answerKey(QKeyEvent* event, QAbstractButton* defaultButton, QWidget* window) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton) {
        defaultButton->click();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        window->close();
        return true;
    }
    return false;
}

void setTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* before = nullptr;
    for (QWidget* control : controls) {
        if (before) QWidget::setTabOrder(before, control);
        before = control;
    }
}
