#pragma once

#include <QByteArray>
#include <QString>

namespace Module1 {

// Writes a file all or nothing: the old file, if any, stays as it was
// unless every byte was written. Returns the system's reason on failure,
// nothing on success.
QString writeFileWhole(const QByteArray& bytes, const QString& fileName);

} // namespace Module1
