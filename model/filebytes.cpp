#include "model/filebytes.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Module1 {

namespace {

FileRefusal::Kind systemProblem(int error) {
    using Kind = FileRefusal::Kind;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Kind::missing;
    case EACCES:
    case EPERM:
        return Kind::forbidden;
    case EISDIR:
        return Kind::folder;
    case ELOOP:
        return Kind::tooManyLinks;
    case ENAMETOOLONG:
        return Kind::nameTooLong;
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return Kind::noRoom;
    default:
        return Kind::unreadable;
    }
}

std::optional<QByteArray> refuse(FileRefusal* problem, FileRefusal::Kind kind,
                                 qsizetype limit = 0) {
    if (problem) *problem = {kind, limit};
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> fileBytes(const QString& fileName, qsizetype limit,
                                    FileRefusal* problem) {
    // Opened without waiting, then looked at: what is opened is what is read.
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refuse(problem, systemProblem(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return refuse(problem, systemProblem(error));
    }
    if (S_ISDIR(status.st_mode)) {
        ::close(fd);
        return refuse(problem, systemProblem(EISDIR));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return refuse(problem, FileRefusal::Kind::notOrdinary);
    }
    if (status.st_size > limit) {
        ::close(fd);
        return refuse(problem, FileRefusal::Kind::tooLarge, limit);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(problem, FileRefusal::Kind::unreadable);
    }
    // One byte more than the limit shows a file that grew while it was read.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) return refuse(problem, systemProblem(EIO));
    if (bytes.size() > limit) return refuse(problem, FileRefusal::Kind::tooLarge, limit);
    return bytes;
}

} // namespace Module1
