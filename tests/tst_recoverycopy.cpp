// The recovery copy follows the diagram's unsaved state: written soon after
// a change, never more than once a second, all or nothing, and gone once the
// work is saved or let go.
#include "session/recoverycopy.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

class TestRecoveryCopy : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void writtenOnAChange();
    void atMostOnceASecond();
    void goneWhenNothingIsUnsaved();
    void writeNowAndDiscard();
};

namespace {

QByteArray onDisk() {
    QFile file(RecoveryCopy::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestRecoveryCopy::initTestCase() {
    // The test's own data folder, never the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void TestRecoveryCopy::init() {
    QFile::remove(RecoveryCopy::path());
}

void TestRecoveryCopy::writtenOnAChange() {
    QByteArray text("first");
    RecoveryCopy copy([&] { return std::optional<QByteArray>(text); });
    QVERIFY(!RecoveryCopy::left());
    copy.changed();
    QTRY_COMPARE(onDisk(), QByteArray("first"));
    QCOMPARE(RecoveryCopy::left(), std::optional<QByteArray>("first"));
}

// A burst of changes writes the first at once and the last a second later.
void TestRecoveryCopy::atMostOnceASecond() {
    QByteArray text("first");
    int asked = 0;
    RecoveryCopy copy([&] {
        ++asked;
        return std::optional<QByteArray>(text);
    });
    copy.changed();
    QTRY_COMPARE(onDisk(), QByteArray("first"));
    for (const char* next : {"second", "third", "fourth"}) {
        text = next;
        copy.changed();
    }
    QTest::qWait(300);
    QCOMPARE(onDisk(), QByteArray("first"));
    QTRY_COMPARE_WITH_TIMEOUT(onDisk(), QByteArray("fourth"), 2000);
    QCOMPARE(asked, 2);
}

void TestRecoveryCopy::goneWhenNothingIsUnsaved() {
    std::optional<QByteArray> text = QByteArray("work");
    RecoveryCopy copy([&] { return text; });
    copy.writeNow();
    QCOMPARE(onDisk(), QByteArray("work"));
    text.reset();
    QTest::qWait(1100);
    copy.changed();
    QTRY_VERIFY(!QFile::exists(RecoveryCopy::path()));
}

void TestRecoveryCopy::writeNowAndDiscard() {
    RecoveryCopy copy([] { return std::optional<QByteArray>("work"); });
    copy.writeNow();
    QCOMPARE(onDisk(), QByteArray("work"));
    copy.discard();
    QVERIFY(!QFile::exists(RecoveryCopy::path()));
}

QTEST_GUILESS_MAIN(TestRecoveryCopy)
#include "tst_recoverycopy.moc"
