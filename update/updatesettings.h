#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace Update {

// Largest version reply read; a longer one counts as a failed request.
inline constexpr qint64 versionBytesLimit = 4096;
// Largest archive saved, unless the settings ask for less.
inline constexpr qint64 archiveBytesLimit = qint64(1) << 30;
// "quarzel.zip", then "quarzel (2).zip" up to this number.
inline constexpr int archiveNameLimit = 99;

// The folder the program's builds are published in, as this build was
// configured with.
QString defaultWebsource();

// What the update check takes from its surroundings. The defaults are the
// real ones; the tests put their own in.
struct Settings {
    // The update folder: its version text and its archive.
    QString websource = defaultWebsource();
    int versionTimeoutMs = 30000;  // the whole version request
    int downloadTimeoutMs = 60000; // the longest silence during the download
    QString desktopFolder;         // empty: the user's desktop
    // Whether the computer is on a network; empty: ask the system.
    std::function<bool()> networkAvailable;
    // Plain http for the update folder, as well as https.
    bool allowPlainHttp = false;
    // Largest archive saved; a longer one counts as a failed download.
    qint64 archiveLimit = archiveBytesLimit;
};

Settings& settings();

} // namespace Update
