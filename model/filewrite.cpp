#include "model/filewrite.h"

#include <QSaveFile>

namespace Module1 {

bool writeAll(QIODevice& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

QString writeFileWhole(const QByteArray& bytes, QSaveFile& file) {
    // Unbuffered, so that every byte meets the disk in writeAll, where a
    // failure is seen: one left in a buffer would fail only as the file is
    // committed, and QSaveFile would not say so.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (!writeAll(file, bytes)) {
        // Cancelling puts its own words in place of the reason.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QString writeFileWhole(const QByteArray& bytes, const QString& fileName) {
    QSaveFile file(fileName);
    return writeFileWhole(bytes, file);
}

} // namespace Module1
