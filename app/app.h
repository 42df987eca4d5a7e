#pragma once

#include "windows/language.h"

#include <QApplication>

#include <memory>

class Window1;

// The application object: brings the program up with its start values.
class App : public QApplication {
    Q_OBJECT

  public:
    // Speaks the language chosen in Preferences, or the desktop's, from the
    // first window on.
    App(int& argc, char** argv);
    ~App() override;

    // The start-up handler: start values, check marks, the empty diagram, the
    // first paint and the introduction.
    void opening();
    // The code of the language the program speaks ("en", "de", ...): the
    // one chosen in Preferences since the start, if any.
    QString language() const { return spokenLanguage(); }
    // The program's main window, which the opening shows.
    Window1& window() const { return *mainWindow; }
    // A new main window in place of the last, as the program starts with:
    // for a test that wants a window of its own. The last one goes with its
    // dialogs and windows.
    Window1& replaceWindow();
    // SIGTERM and SIGINT become a quit request to the main window.
    void quitOnSignals();
    // Keeps a recovery copy of unsaved work while the program runs; it stays
    // after a crash, a SIGKILL, a logout or a second signal, and goes with a
    // quit the student answered.
    void keepRecoveryCopy();
    // Offers the copy an earlier run left behind: Restore or Discard.
    // Returns whether a diagram was restored.
    bool offerRecovery();

  private:
    // Before the main window: its words are translated as it is made.
    QString spoken;
    std::unique_ptr<Window1> mainWindow;
    bool sessionEnding = false;
};
