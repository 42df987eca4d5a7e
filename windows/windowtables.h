#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The list of every space-group type from the triclinic to the hexagonal
// ones and its other settings, the R types on both axes, with a search field
// that filters as one types; choosing a row opens its diagram.
class Session;

class WindowTables : public QWidget {
    Q_OBJECT

  public:
    static void open(QWidget* main, Session& session);

    // Whether a row of the list matches what was typed: the beginning of its
    // number or of any of its symbols, whatever the spaces, subscripts and
    // letter case.
    static bool matches(const QString& typed, int number, const QStringList& symbols);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    WindowTables(QWidget* main, Session& session);
    Session& session;
    void setWords();
    // Every type and setting, from the triclinic to the hexagonal ones.
    void fillList();
    // `settingOf` names, for another setting, the type it is a setting of.
    void addRow(int number, int hall, const QStringList& own, const QStringList& standard,
                const QString& unbuildable, const QString& settingOf = {});
    void filter(const QString& typed);
    bool offersStandard(const QTreeWidgetItem* row) const;
    void showReason();
    void choose();

    QLineEdit* search = nullptr;
    QTreeWidget* list = nullptr;
    QLabel* reason = nullptr;
};
