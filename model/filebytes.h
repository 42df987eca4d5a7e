#pragma once

// The bytes of a file the program reads, or why it will not read them. Only an ordinary file is
// read, and only up to a limit: a pipe, a device or a socket could keep the program waiting for
// ever, and the limit is checked before anything is read.

#include <QByteArray>
#include <QString>

#include <optional>

namespace Module1 {

// Why a file's bytes were not read.
struct FileRefusal {
    enum class Kind {
        missing,   // no such file, or a folder on its way that is not one
        forbidden, // the student may not read it
        folder,
        tooManyLinks, // its name leads through too many links
        nameTooLong,
        noRoom,      // the system has no room to open it now
        unreadable,  // the system could not read it
        notOrdinary, // a pipe, a device or a socket
        tooLarge,    // more than `limit` bytes
    };
    Kind kind = Kind::unreadable;
    qsizetype limit = 0;
};

// The file's bytes, at most `limit` of them; or nothing, with `problem`
// telling why.
std::optional<QByteArray> fileBytes(const QString& fileName, qsizetype limit, FileRefusal* problem);

} // namespace Module1
