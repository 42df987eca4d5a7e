#pragma once

#include <QApplication>

// The application object: brings the program up with its start values.
class App : public QApplication {
    Q_OBJECT

  public:
    App(int& argc, char** argv);

    // The start-up handler: start values, check marks, the empty diagram, the
    // first paint and the introduction.
    void opening();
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
    bool sessionEnding = false;
};
