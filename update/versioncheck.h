#pragma once

#include <QString>

namespace Update {

// What the version request found.
struct VersionCheck {
    enum class Verdict {
        noConnection, // no network, or the request failed
        linkProblem,  // an unusable address, or a reply that is not a version text
        newer,        // a newer version is published
        older,        // the running version is newer than the published one
        same,
    };
    Verdict verdict = Verdict::noConnection;
    QString published; // the published version, when there is one
};

// Fetches "quarzel_version.txt" from the update folder and compares the
// version in it with the running one. Waits for the reply with the rest of
// the program on hold (user input waits; painting and the network go on),
// at most the settings' version timeout.
VersionCheck checkVersion(const QString& folder, const QString& running);

} // namespace Update
