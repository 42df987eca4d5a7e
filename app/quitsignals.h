#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (logout, shutdown, Ctrl+C in a terminal) into an
// ordinary quit request. The handler only writes a byte to a socket pair;
// the program reads it in its event loop, so a save under way is never cut
// off in the middle and never leaves a temporary file behind.
class QuitSignals : public QObject {
    Q_OBJECT

  public:
    // Installs the handlers once; later calls return the same object.
    // Null when the system refuses the socket pair or the handlers.
    static QuitSignals* install();

  signals:
    void quitRequested();

  private:
    QuitSignals();
    void readSignal();

    QSocketNotifier* notifier = nullptr;
};
