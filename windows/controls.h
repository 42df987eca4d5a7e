#pragma once

#include <QRect>
#include <QString>

#include <initializer_list>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

// The named controls of the program's small windows, placed by hand.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect at);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, QRect at);

// Enter presses the window's default button and Escape closes the window, as
// the close box does. Returns whether the key was one of them.
bool answerKey(QKeyEvent* event, QAbstractButton* defaultButton, QWidget* window);

// The tab order of a window's controls, first to last.
void setTabOrder(std::initializer_list<QWidget*> controls);
