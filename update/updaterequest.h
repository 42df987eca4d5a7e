#pragma once

#include <QNetworkRequest>

class QUrl;

namespace Update {

// Whether the computer is on a network, as far as the system knows.
bool networkAvailable();

// Only secure connections reach the update folder.
bool usableAddress(const QUrl& address);

// A request for a file of the update folder: redirects followed, but never
// from https to plain http, always from the network, with a timeout.
QNetworkRequest updateRequest(const QUrl& address, int timeoutMs);

} // namespace Update
