#pragma once

// JSON read exactly as RFC 8259 has it, no more and no less: Qt's own reader
// lets through raw control characters, unknown escapes and numbers such as
// ".5" or "1.", and refuses "1e-400", which JSON reads as 0. A diagram file
// is read through this, so that what opens is what any JSON reader reads.

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace Module1 {

// Where and why a text is not JSON: the byte it goes wrong at, and what is
// wrong there in the program's words ("a text is not closed by a quote").
struct JsonFault {
    qsizetype offset = 0;
    QString reason;
};

struct StrictJson {
    QJsonValue value;
    // The line (from 1) of each object key, by its path: "display" and
    // "display.allElements". A key that appears twice is a fault.
    QHash<QString, int> keyLines;
};

// The value the UTF-8 text holds, or the first fault in it. A byte order
// mark before it is passed over, as RFC 8259 allows.
std::optional<StrictJson> readStrictJson(const QByteArray& text, JsonFault* fault = nullptr);

// The line (from 1) that a byte of the text lies on.
int lineOfOffset(const QByteArray& text, qsizetype offset);

} // namespace Module1
