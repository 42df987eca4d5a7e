#include "app/quitsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is written by the handler, [1] read by the event loop.
int signalSockets[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Only async-signal-safe calls here; a full socket already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

bool handle(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes of a save carry on instead of failing.
    action.sa_flags = SA_RESTART;
    return sigaction(signalNumber, &action, nullptr) == 0;
}

} // namespace

QuitSignals::QuitSignals() : QObject(QCoreApplication::instance()) {
    notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
}

QuitSignals* QuitSignals::install() {
    static QuitSignals* installed = nullptr;
    if (installed) return installed;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) return nullptr;
    // The handler must never wait for the program to read.
    ::fcntl(signalSockets[0], F_SETFL, ::fcntl(signalSockets[0], F_GETFL) | O_NONBLOCK);
    installed = new QuitSignals;
    if (!handle(SIGTERM) || !handle(SIGINT)) {
        delete installed;
        installed = nullptr;
    }
    return installed;
}

void QuitSignals::readSignal() {
    notifier->setEnabled(false);
    char bytes[64];
    // Several signals before the loop came round are one request.
    [[maybe_unused]] const ssize_t got = ::read(signalSockets[1], bytes, sizeof bytes);
    notifier->setEnabled(true);
    emit quitRequested();
}
