#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class QSaveFile;

namespace Module1 {

// Writes every byte: a full disk takes what fits and says nothing, and only
// asked for the rest does it give its reason. False once a write fails.
bool writeAll(QIODevice& file, const QByteArray& bytes);

// Writes a file all or nothing: the old file, if any, stays as it was
// unless every byte was written. Returns the system's reason on failure,
// nothing on success.
QString writeFileWhole(const QByteArray& bytes, const QString& fileName);
// The same through a file already made, which a save may cancel meanwhile.
QString writeFileWhole(const QByteArray& bytes, QSaveFile& file);

} // namespace Module1
