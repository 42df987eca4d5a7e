#include "model/filebytes.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Module1 {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("FileBytes", text);
}

QString systemProblem(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return tr("There is no such file.");
    case EACCES:
    case EPERM:
        return tr("You may not read it.");
    case EISDIR:
        return tr("It is a folder, not a file.");
    case ELOOP:
        return tr("Its name leads through too many links.");
    case ENAMETOOLONG:
        return tr("Its name is too long.");
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return tr("The system has no room to open it now.");
    default:
        return tr("The system could not read it.");
    }
}

std::optional<QByteArray> refuse(QString* problem, const QString& reason) {
    if (problem) *problem = reason;
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> fileBytes(const QString& fileName, qsizetype limit, QString* problem) {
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
        return refuse(problem, tr("It is not an ordinary file but a pipe, a device or a socket, "
                                  "which Quarzel does not read."));
    }
    if (status.st_size > limit) {
        ::close(fd);
        return refuse(problem, tr("It is larger than %1 MB, more than any diagram needs.")
                                   .arg(double(limit) / (1024 * 1024)));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(problem, tr("The system could not read it."));
    }
    // One byte more than the limit shows a file that grew while it was read.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) return refuse(problem, systemProblem(EIO));
    if (bytes.size() > limit)
        return refuse(problem, tr("It is larger than %1 MB, more than any diagram needs.")
                                   .arg(double(limit) / (1024 * 1024)));
    return bytes;
}

} // namespace Module1
