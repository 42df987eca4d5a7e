#pragma once

#include "model/diagram.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTextEdit;
class QPushButton;
class QWidget;

// A floating window naming the space group of the diagram and its crystal
// class, with its operations, elements, Wyckoff positions and the equivalent
// positions, laid out as a page of the Tables; it follows every change of the
// diagram while it is open, and its text can be selected and copied.
class WindowGroup : public QWidget {
    Q_OBJECT

  public:
    static void open();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    WindowGroup();
    void follow();

    void followExercise();

    QTextEdit* text;
    QWidget* exercisePanel;
    QLabel* exerciseText;
    QLabel* hintText;
    QPushButton* hintButton;
    std::optional<Module1::Diagram> shownDiagram; // what the text was made from
};
