#pragma once

#include <QByteArray>
#include <QString>

namespace Update {

// The published version in a reply to the version request, or empty when the
// reply is not a version text: not UTF-8, empty, more than one line, or not
// starting with a version number. White space around it does not count.
QString publishedVersion(const QByteArray& reply);

// Below, at or above zero as version a is older than, the same as or newer
// than version b. The leading version numbers decide, part by part as numbers
// (10.0 is newer than 3.30); only when they are equal are the texts compared,
// without regard to letter case, a text that begins the other being the older.
int compareVersions(const QString& a, const QString& b);

} // namespace Update
