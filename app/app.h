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
};
