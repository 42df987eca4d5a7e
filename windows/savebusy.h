#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QProgressDialog;
class QWidget;

namespace Module1 {

// While a save draws and encodes its pictures, the program shows that it is
// busy: a busy cursor at once and, once the work has taken half a second, a
// progress dialog whose Cancel stops the save. Meanwhile the windows are
// painted, but take no input except the progress dialog's, so the diagram
// cannot change under the save. A request to close the main window is kept
// and honoured once the save is over.
class SaveBusy : public QObject {
    Q_OBJECT

  public:
    explicit SaveBusy(QWidget* mainWindow);
    ~SaveBusy() override;
    SaveBusy(const SaveBusy&) = delete;
    SaveBusy& operator=(const SaveBusy&) = delete;

    // Shows how far the save has come (0 to 1) and lets the windows paint and
    // the progress dialog be used. False once the user has cancelled.
    bool progress(double done);
    // Ends the busy time, before the file dialogs: they take input as usual.
    void end();
    // Whether the main window was asked to close while busy.
    bool closeRequested() const { return closeWanted; }
    // Stops the save as Cancel does, and closes the main window after it.
    void stopForQuit();
    // The save under way, if any.
    static SaveBusy* current() { return running; }

    // How long the work goes on before the progress dialog shows.
    static inline int showAfter = 500; // milliseconds

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    static inline SaveBusy* running = nullptr;
    bool belongsToDialog(QObject* receiver) const;
    void showDialog();

    QWidget* window;
    QPointer<QProgressDialog> dialog;
    QElapsedTimer clock;
    bool busy = true;
    bool cancelled = false;
    bool closeWanted = false;
};

} // namespace Module1
