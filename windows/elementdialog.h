#pragma once

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace Module1 {
enum class Fit;
} // namespace Module1

// A small window of the dialog sequence that enters one element. One element
// is entered at a time: the open dialog is known to the main window, which
// brings it to the front instead of starting anything else. Closing a dialog
// with its close box (or Escape) ends the element, and its unfinished entry
// leaves the log.
class ElementDialog : public QWidget {
    Q_OBJECT

  public:
    // The element dialog that is open, if any.
    static ElementDialog* current();
    // Brings the open element dialog to the front; false when none is open.
    static bool raiseCurrent();

  protected:
    ElementDialog(const QString& name, const QString& title, QSize size);

    // Shows this dialog as the open one of the sequence, near the main window.
    void present();
    // The OK button's work is done: close without ending the element.
    void closeAfterOk();
    // The last OK of the sequence, once the entry is complete: adds the
    // element if it fits, otherwise says why and leaves the diagram as it was
    // before the element was begun.
    void finishEntry();

    QLabel* label(const QString& name, const QString& text, QRect at);
    QGroupBox* groupBox(const QString& name, const QString& title, QRect at);
    QRadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption,
                              QPoint at);
    QPushButton* okButton(QPoint at);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool done = false;
    QPushButton* ok = nullptr;
    static QPointer<ElementDialog> open;
};
