// JSON is read as RFC 8259 has it: what the RFC accepts is read as any JSON
// reader reads it, what it rejects is refused at the right line with the
// right reason, and whatever is refused is refused in a single pass.
#include "model/strictjson.h"
#include "session/words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

using namespace Module1;

class TestStrictJson : public QObject {
    Q_OBJECT

  private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void keyLines();
    void hugeInputsAnswerQuickly_data();
    void hugeInputsAnswerQuickly();
};

namespace {

QByteArray compact(const QJsonValue& v) {
    if (v.isObject()) return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    if (v.isArray()) return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
}

} // namespace

// Each text, and the value Qt writes for what it holds.
void TestStrictJson::accepted_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("object") << QByteArray(R"({"a": [1, 2.5, -0.25e1], "b": true})")
                            << QByteArray(R"({"a":[1,2.5,-2.5],"b":true})");
    QTest::newRow("blanks of every kind")
        << QByteArray(" \t\r\n{ \"a\" :\n null }\n") << QByteArray(R"({"a":null})");
    QTest::newRow("every escape") << QByteArray(R"(["\"\\\/\b\f\n\r\t\u00e9\uFEFF"])")
                                  << QByteArray(
                                         "[\"\\\"\\\\/\\b\\f\\n\\r\\t\xc3\xa9\xef\xbb\xbf\"]");
    QTest::newRow("a byte order mark first") << QByteArray("\xef\xbb\xbf[1]") << QByteArray("[1]");
    QTest::newRow("too small a number is zero") << QByteArray("[1e-400]") << QByteArray("[0]");
    QTest::newRow("exponent forms")
        << QByteArray("[1E2, 1e+2, 0.5e-1]") << QByteArray("[100,100,0.05]");
    QTest::newRow("empty containers")
        << QByteArray(R"({"a": {}, "b": []})") << QByteArray(R"({"a":{},"b":[]})");
}

void TestStrictJson::accepted() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, value);
    JsonFault fault;
    const auto read = readStrictJson(text, &fault);
    QVERIFY2(read, qPrintable(Words::sentence(fault)));
    QCOMPARE(compact(read->value), value);
}

// Each text, the line of its first fault, and a part of the reason given.
void TestStrictJson::refused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a quote missing") << QByteArray("{\n\"a\": [\n\"s2001\",\n\"i0000,\n\"m21\"\n]}")
                                     << 4 << "not closed by a quote";
    QTest::newRow("an unknown escape") << QByteArray(R"(["i000\0"])") << 1 << "no escape";
    QTest::newRow("a short \\u") << QByteArray(R"(["\u12"])") << 1 << "four hexadecimal";
    QTest::newRow("a raw tab in a key") << QByteArray("{\"a\tb\": 1}") << 1 << "control character";
    QTest::newRow("a point first") << QByteArray("[.5]") << 1 << "not written as JSON";
    QTest::newRow("a point last") << QByteArray("[1.]") << 1 << "not written as JSON";
    QTest::newRow("a leading zero") << QByteArray("[01]") << 1 << "not written as JSON";
    QTest::newRow("a plus sign") << QByteArray("[+1]") << 1 << "not written as JSON";
    QTest::newRow("an exponent without digits") << QByteArray("[1e]") << 1 << "not written as JSON";
    QTest::newRow("a trailing comma") << QByteArray("[1,\n]") << 2 << "stands where a value";
    QTest::newRow("single quotes") << QByteArray("{'a': 1}") << 1 << "key in quotes";
    QTest::newRow("a key twice") << QByteArray("{\"a\": 1,\n\"a\": 2}") << 2 << "appears twice";
    QTest::newRow("a word JSON lacks") << QByteArray("[True]") << 1 << "stands where a value";
    QTest::newRow("cut short") << QByteArray("{\"a\": [1, 2") << 1 << "ends before";
    QTest::newRow("cut in a word") << QByteArray("[tr") << 1 << "ends before";
    QTest::newRow("cut in a number") << QByteArray("[1.") << 1 << "ends before";
    QTest::newRow("cut in an escape") << QByteArray("[\"\\u00") << 1 << "ends before";
    QTest::newRow("more after the end") << QByteArray("{}\n{}") << 2 << "follows the end";
    QTest::newRow("nothing at all") << QByteArray("") << 1 << "ends before";
    QTest::newRow("nested too deep") << QByteArray(64, '[') << 1 << "nested deeper";
}

void TestStrictJson::refused() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    JsonFault fault;
    QVERIFY(!readStrictJson(text, &fault));
    QVERIFY2(Words::sentence(fault).contains(reason), qPrintable(Words::sentence(fault)));
    QCOMPARE(lineOfOffset(text, fault.offset), line);
}

void TestStrictJson::keyLines() {
    const QByteArray text("{\n  \"a\": 1,\n  \"b\": {\n    \"c\": [2]\n  }\n}\n");
    const auto read = readStrictJson(text);
    QVERIFY(read);
    QCOMPARE(read->keyLines.value(QStringLiteral("a")), 2);
    QCOMPARE(read->keyLines.value(QStringLiteral("b")), 3);
    QCOMPARE(read->keyLines.value(QStringLiteral("b.c")), 4);
}

// A megabyte of one kind of thing is read or refused in one pass, well
// within the time a window can wait (checked here only as an answer at all;
// its speed is what the file benchmark measures).
void TestStrictJson::hugeInputsAnswerQuickly_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("json");
    QTest::newRow("a million zeros in a text") << "[\"s" + QByteArray(1000000, '0') + "\"]" << true;
    QTest::newRow("a long row of numbers")
        << "[" + QByteArray(400000, '1').replace("1", "1,") + "1]" << true;
    QTest::newRow("a text never closed") << "[\"" + QByteArray(1000000, 'a') << false;
}

void TestStrictJson::hugeInputsAnswerQuickly() {
    QFETCH(QByteArray, text);
    QFETCH(bool, json);
    QCOMPARE(readStrictJson(text).has_value(), json);
}

QTEST_APPLESS_MAIN(TestStrictJson)
#include "tst_strictjson.moc"
