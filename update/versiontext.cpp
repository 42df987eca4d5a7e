#include "update/versiontext.h"

#include <QStringDecoder>
#include <QVersionNumber>
#include <algorithm>

namespace Update {

QString publishedVersion(const QByteArray& reply) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = QString(utf8.decode(reply)).trimmed();
    if (utf8.hasError() || text.isEmpty()) return {};
    const bool controls = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
    if (controls) return {};
    // Whatever follows the number ("3.31beta", "3.31 January 5, 2022") is
    // part of the version.
    if (QVersionNumber::fromString(text).isNull()) return {};
    return text;
}

int compareVersions(const QString& a, const QString& b) {
    const int byNumber =
        QVersionNumber::compare(QVersionNumber::fromString(a), QVersionNumber::fromString(b));
    if (byNumber != 0) return byNumber;
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace Update
