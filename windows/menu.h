#pragma once

#include <QMenuBar>

class QAction;

// The one menu bar of the program, shared by the application and the main
// window: File, Symmetry and Display. Every item carries its name as
// objectName, and the main window binds its handlers to the items by name.
class Menu : public QMenuBar {
    Q_OBJECT

  public:
    static Menu& instance();

    // The item with this name; separators are items too.
    QAction* item(const QString& name) const;

  private:
    Menu();
    QMenu* addNamedMenu(const QString& name, const QString& title);
    void addItem(QMenu* menu, const QString& name, const QString& caption,
                 const QString& shortcut = {}, bool checkable = false);
    void addSeparator(QMenu* menu, const QString& name);
};
