#include "model/strictjson.h"

#include <QJsonArray>
#include <QJsonObject>

#include <charconv>
#include <cmath>
#include <limits>

namespace Module1 {

namespace {

// Far deeper than any diagram file, and shallow enough for the stack.
constexpr int deepest = 32;

class Reader {
  public:
    explicit Reader(const QByteArray& text) : s(text) {}

    std::optional<StrictJson> read(JsonFault* fault);

  private:
    const QByteArray& s;
    qsizetype at = 0;
    int line = 1;
    StrictJson result;
    std::optional<JsonFault> failure;

    bool fail(JsonFault::Kind kind, qsizetype where = -1, const QString& key = {}, char found = 0) {
        if (!failure) failure = JsonFault{where < 0 ? at : where, kind, key, found};
        return false;
    }
    bool atEnd() const { return at >= s.size(); }
    char peek() const { return atEnd() ? '\0' : s[at]; }
    void skipBlanks();
    bool expect(char c, JsonFault::Kind kind, const QString& key);
    bool value(QJsonValue& out, const QString& path, int depth);
    bool object(QJsonValue& out, const QString& path, int depth);
    bool array(QJsonValue& out, const QString& path, int depth);
    bool string(QString& out);
    bool escape(QString& out);
    bool number(QJsonValue& out);
    bool word(QJsonValue& out);
    // Whether the text has ended, which is then the fault.
    bool endedEarly() {
        if (!atEnd()) return false;
        fail(JsonFault::Kind::endsEarly);
        return true;
    }
};

void Reader::skipBlanks() {
    while (!atEnd()) {
        const char c = s[at];
        if (c == '\n') ++line;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
        ++at;
    }
}

bool Reader::expect(char c, JsonFault::Kind kind, const QString& key) {
    skipBlanks();
    if (endedEarly()) return false;
    if (s[at] != c) return fail(kind, -1, key);
    ++at;
    return true;
}

bool Reader::value(QJsonValue& out, const QString& path, int depth) {
    skipBlanks();
    if (endedEarly()) return false;
    if (depth > deepest) return fail(JsonFault::Kind::tooDeep);
    const char c = s[at];
    if (c == '{') return object(out, path, depth + 1);
    if (c == '[') return array(out, path, depth + 1);
    if (c == '"') {
        QString text;
        if (!string(text)) return false;
        out = text;
        return true;
    }
    if (c == '-' || (c >= '0' && c <= '9') || c == '.' || c == '+') return number(out);
    if (c >= 'a' && c <= 'z') return word(out);
    return fail(JsonFault::Kind::noValue, -1, {}, c);
}

bool Reader::object(QJsonValue& out, const QString& path, int depth) {
    ++at; // the brace
    QJsonObject o;
    skipBlanks();
    if (peek() == '}') {
        ++at;
        out = o;
        return true;
    }
    for (;;) {
        skipBlanks();
        if (endedEarly()) return false;
        if (s[at] != '"') return fail(JsonFault::Kind::noKey);
        const qsizetype keyAt = at;
        const int keyLine = line;
        QString key;
        if (!string(key)) return false;
        if (o.contains(key)) return fail(JsonFault::Kind::twice, keyAt, key.left(24));
        const QString keyPath = path.isEmpty() ? key : path + QLatin1Char('.') + key;
        result.keyLines.insert(keyPath, keyLine);
        if (!expect(':', JsonFault::Kind::noColon, key.left(24))) return false;
        QJsonValue v;
        if (!value(v, keyPath, depth)) return false;
        o.insert(key, v);
        skipBlanks();
        if (endedEarly()) return false;
        if (s[at] == '}') break;
        if (s[at] != ',') return fail(JsonFault::Kind::noCommaOrBrace);
        ++at;
    }
    ++at;
    out = o;
    return true;
}

bool Reader::array(QJsonValue& out, const QString& path, int depth) {
    ++at; // the bracket
    QJsonArray a;
    skipBlanks();
    if (peek() == ']') {
        ++at;
        out = a;
        return true;
    }
    for (;;) {
        QJsonValue v;
        if (!value(v, path, depth)) return false;
        a.append(v);
        skipBlanks();
        if (endedEarly()) return false;
        if (s[at] == ']') break;
        if (s[at] != ',') return fail(JsonFault::Kind::noCommaOrBracket);
        ++at;
    }
    ++at;
    out = a;
    return true;
}

bool Reader::string(QString& out) {
    ++at; // the opening quote
    for (;;) {
        // The plain characters up to the next quote, backslash or control
        // character, taken in one piece.
        const qsizetype from = at;
        while (!atEnd()) {
            const auto c = static_cast<unsigned char>(s[at]);
            if (c == '"' || c == '\\' || c < 0x20) break;
            ++at;
        }
        out += QString::fromUtf8(s.constData() + from, at - from);
        if (endedEarly()) return false;
        const auto c = static_cast<unsigned char>(s[at]);
        if (c == '"') break;
        if (c == '\n' || c == '\r') return fail(JsonFault::Kind::openText);
        if (c < 0x20) return fail(JsonFault::Kind::controlCharacter);
        if (!escape(out)) return false;
    }
    ++at; // the closing quote
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Reader::escape(QString& out) {
    ++at; // the backslash
    if (endedEarly()) return false;
    const char c = s[at++];
    switch (c) {
    case '"':
        out += QLatin1Char('"');
        return true;
    case '\\':
        out += QLatin1Char('\\');
        return true;
    case '/':
        out += QLatin1Char('/');
        return true;
    case 'b':
        out += QLatin1Char('\b');
        return true;
    case 'f':
        out += QLatin1Char('\f');
        return true;
    case 'n':
        out += QLatin1Char('\n');
        return true;
    case 'r':
        out += QLatin1Char('\r');
        return true;
    case 't':
        out += QLatin1Char('\t');
        return true;
    case 'u':
        break;
    default:
        return fail(JsonFault::Kind::unknownEscape, at - 2);
    }
    char16_t unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(peek());
        if (endedEarly()) return false;
        if (digit < 0) return fail(JsonFault::Kind::shortUnicode);
        unit = char16_t(unit * 16 + digit);
        ++at;
    }
    out += QChar(unit);
    return true;
}

bool Reader::number(QJsonValue& out) {
    const qsizetype from = at;
    const auto digits = [this] {
        const qsizetype start = at;
        while (peek() >= '0' && peek() <= '9')
            ++at;
        return at - start;
    };
    const auto bad = [&] {
        // A number the text stops in the middle of is a text cut short.
        if (endedEarly()) return false;
        return fail(JsonFault::Kind::badNumber, from);
    };
    if (peek() == '-') ++at;
    if (peek() == '0') {
        ++at;
    } else if (digits() == 0) {
        return bad();
    }
    if (peek() == '.') {
        ++at;
        if (digits() == 0) return bad();
    }
    bool negativeExponent = false;
    if (peek() == 'e' || peek() == 'E') {
        ++at;
        if (peek() == '+' || peek() == '-') negativeExponent = s[at++] == '-';
        if (digits() == 0) return bad();
    }
    if (peek() >= '0' && peek() <= '9') return bad(); // a leading zero: "01"
    double value = 0;
    const char* first = s.constData() + from;
    const auto [end, error] = std::from_chars(first, s.constData() + at, value);
    if (error == std::errc::result_out_of_range) {
        // As JSON reads it: too small a magnitude is zero, too large infinite.
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
        if (*first == '-') value = -value;
    } else if (error != std::errc() || end != s.constData() + at) {
        return bad();
    }
    out = value;
    return true;
}

bool Reader::word(QJsonValue& out) {
    for (const auto& [text, meaning] :
         {std::pair{"true", QJsonValue(true)}, std::pair{"false", QJsonValue(false)},
          std::pair{"null", QJsonValue(QJsonValue::Null)}}) {
        const QByteArray w(text);
        if (s.size() - at < w.size() && w.startsWith(s.mid(at))) {
            at = s.size();
            endedEarly();
            return false;
        }
        if (s.mid(at, w.size()) != w) continue;
        at += w.size();
        out = meaning;
        return true;
    }
    return fail(JsonFault::Kind::noValue, -1, {}, s[at]);
}

std::optional<StrictJson> Reader::read(JsonFault* fault) {
    if (s.startsWith("\xef\xbb\xbf")) at = 3;
    QJsonValue top;
    if (value(top, QString(), 0)) {
        skipBlanks();
        if (!atEnd()) fail(JsonFault::Kind::trailing);
    }
    if (failure) {
        if (fault) *fault = *failure;
        return std::nullopt;
    }
    result.value = top;
    return result;
}

} // namespace

std::optional<StrictJson> readStrictJson(const QByteArray& text, JsonFault* fault) {
    return Reader(text).read(fault);
}

int lineOfOffset(const QByteArray& text, qsizetype offset) {
    return int(text.left(offset).count('\n')) + 1;
}

} // namespace Module1
