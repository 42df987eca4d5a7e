#pragma once

// The bytes of a file the program reads, or why it will not read them, in
// the program's words. Only an ordinary file is read, and only up to a
// limit: a pipe, a device or a socket could keep the program waiting for
// ever, and the limit is checked before anything is read.

#include <QByteArray>
#include <QString>

#include <optional>

namespace Module1 {

// The file's bytes, at most `limit` of them; or nothing, with `problem` set
// to a sentence such as "There is no such file." or "It is larger than 1 MB,
// more than any diagram needs."
std::optional<QByteArray> fileBytes(const QString& fileName, qsizetype limit, QString* problem);

} // namespace Module1
