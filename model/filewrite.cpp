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

QString writeFileWhole(const QByteArray& bytes, const QString& fileName) {
    QSaveFile file(fileName);
    // Unbuffered, so that a failure shows in write, where its reason is
    // known, rather than only as the file is committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace Module1
