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
// wrong there.
struct JsonFault {
    enum class Kind {
        endsEarly,        // the text ends before the value does
        tooDeep,          // nested deeper than any diagram
        noValue,          // `found` stands where a value should
        noKey,            // no quoted key where one should stand
        twice,            // `key` appears twice in one object
        noColon,          // no colon after `key`
        noCommaOrBrace,   // within an object
        noCommaOrBracket, // within an array
        openText,         // a text whose line ends before its closing quote
        controlCharacter, // a raw control character in a text
        unknownEscape,    // a backslash that starts no escape
        shortUnicode,     // a \\u escape without four hexadecimal digits
        badNumber,        // a number not written as JSON writes numbers
        trailing,         // something after the value
    };
    qsizetype offset = 0;
    Kind kind = Kind::endsEarly;
    QString key;    // at most 24 characters of it
    char found = 0; // the byte that stands where a value should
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
