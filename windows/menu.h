#pragma once

#include <QMenuBar>

class QAction;

// The main window's menu bar: File, Symmetry and Display. Every item carries its name as
// objectName, and the main window binds its handlers to the items by name.
class Menu : public QMenuBar {
    Q_OBJECT

  public:
    explicit Menu(QWidget* parent = nullptr);

    // The item with this name; separators are items too.
    QAction* item(const QString& name) const;
    // Every menu and item in the language spoken now; the names stay.
    void translate();

  private:
    QMenu* addNamedMenu(const QString& name, const char* title);
    void addItem(QMenu* menu, const QString& name, const char* caption,
                 const QString& shortcut = {}, bool checkable = false);
    void addSeparator(QMenu* menu, const QString& name);
};
