#pragma once

#include "model/diagram.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class Document;
class Session;
class QLabel;
class QListWidget;
class QTextEdit;
class QPushButton;
class QWidget;

// A floating window naming the space group of the diagram and its crystal
// class, with its operations, elements, Wyckoff positions and the equivalent
// positions, laid out as a page of the Tables; it follows every change of the
// diagram while it is open, and its text can be selected and copied. Below
// the exercise panel, the elements entered, one a line: any of them can be
// selected and removed, the diagram rebuilt from the others.
class WindowGroup : public QWidget {
    Q_OBJECT

  public:
    // Opens the window over the main window, or brings it to the front.
    static void open(QWidget* main, Session& session);

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    WindowGroup(QWidget* main, Session& session);
    void follow();
    void setWords();

    void followExercise();
    void followEntries();
    void removeSelected();

    Session& session;
    Document& document;
    QTextEdit* text;
    QWidget* exercisePanel;
    QLabel* exerciseText;
    QLabel* hintText;
    QPushButton* hintButton;
    QListWidget* entryList;
    QPushButton* removeButton;
    std::vector<std::string> listedEntries;       // what the list was made from
    std::optional<Module1::Diagram> shownDiagram; // what the text was made from
};
