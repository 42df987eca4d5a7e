#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

#include "model/diagram.h"
#include "model/element.h"
#include "windows/elementdraft.h"

// Where a sequence of element dialogs stands and where its element goes: the
// window it stands over, what the diagram allows, and what takes the
// finished element, saying whether the diagram took it.
struct ElementEntry {
    QWidget* over = nullptr;
    Module1::CrystalSystem system = Module1::CrystalSystem::orthorhombic;
    QString centering = QStringLiteral("P"); // the diagram's centering so far
    std::function<Module1::Fit(const Module1::Element&)> enter;
};

// A small window of the dialog sequence that enters one element. Each dialog
// fills in its part of the element and hands it to the next; the last hands
// it back to the entry it began with. One element is entered at a time: the open dialog
// is known to the main window, which brings it to the front instead of
// starting anything else. Closing a dialog with its close box (or Escape)
// ends the element, which the diagram never saw.
class ElementDialog : public QWidget {
    Q_OBJECT

  public:
    // The element dialog that is open, if any.
    static ElementDialog* current();
    // Brings the open element dialog to the front; false when none is open.
    static bool raiseCurrent();

    // The element as far as the dialogs have filled it in.
    const ElementDraft& elementSoFar() const { return element; }

    // Adds a complete element that no dialog needs to ask more of, as the
    // last OK does; false when the diagram did not take it.
    static bool enter(const ElementEntry& entry, const ElementDraft& element);

  protected:
    ElementDialog(const ElementEntry& entry, const QString& name, const QString& title, QSize size,
                  const ElementDraft& element, const QString& caption);

    // Shows this dialog as the open one of the sequence, near the main window.
    void present();
    // The OK button's work is done: close without ending the element.
    void closeAfterOk();
    // The last OK of the sequence, once the element is complete: adds it if
    // it fits, otherwise says why and leaves the diagram as it was.
    void finishEntry();

    QLabel* label(const QString& name, const QString& text, QRect at);
    QGroupBox* groupBox(const QString& name, const QString& title, QRect at);
    QRadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption,
                              QPoint at);
    QPushButton* okButton(QPoint at);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Another language ends the element as the close box does: its words were
    // chosen through the dialogs before, and the menu starts it again in the
    // new ones.
    void changeEvent(QEvent* event) override;

    // The element as far as this dialog and those before it have filled it
    // in, and its kind as the group boxes title it ("Mirror", "Screw").
    ElementEntry entry;
    ElementDraft element;
    QString caption;

  private:
    void describeChoices();
    QPushButton* ok = nullptr;
    static QPointer<ElementDialog> open;
};
