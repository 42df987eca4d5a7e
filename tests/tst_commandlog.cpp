// The log: entries go in whole, a centering replaces the one before it, and
// undo takes the newest entry away with what it added.
#include "model/diagram.h"

#include <QTest>

using namespace Module1;

namespace {

// A diagram from the default start, entries added as the dialogs add them.
Diagram entered(const std::vector<std::string>& entries) {
    Diagram d;
    for (const std::string& entry : entries) {
        const auto e = Element::parse(entry);
        if (!e || d.add(*e) != Fit::ok) qFatal("entry %s refused", entry.c_str());
    }
    return d;
}

QStringList log(const Diagram& d) {
    QStringList entries;
    for (Integer i = 1; i <= d.nc; ++i)
        entries << d.comm(i);
    return entries;
}

} // namespace

class TestCommandLog : public QObject {
    Q_OBJECT

  private slots:
    void entryGoesInWhole();
    void fullLogRefusesNewEntry();
    void operationsAdded_data();
    void operationsAdded();
    void laterCenteringRemovesEarlierOne();
    void undoFaceCenteringRemovesTwoOperations();
    void undoAfterCenteringKeepsItsLetter();
    void undoIncompleteEntryRemovesNoOperation();
    void undoEverythingLeavesIdentityAndStart();
};

// An element being entered is not in the log: only a complete entry is an
// element, and it goes in at once.
void TestCommandLog::entryGoesInWhole() {
    QVERIFY(!Element::parse("g30"));
    const auto glide = Element::parse("g302");
    QVERIFY(glide);
    Diagram d;
    QCOMPARE(d.add(*glide), Fit::ok);
    QCOMPARE(log(d), QStringList{"g302"});
    QCOMPARE(d.nc, 1);
}

// More entries than operations can only come from a hand-made log.
void TestCommandLog::fullLogRefusesNewEntry() {
    Diagram d;
    for (Integer i = 1; i <= maxCommands; ++i)
        d.comm(++d.nc) = QStringLiteral("i0000");
    const Diagram before = d;
    QCOMPARE(d.add(*Element::parse("m10")), Fit::tooManyEntries);
    QVERIFY(d == before);
    QCOMPARE(d.nc, maxCommands);
    QCOMPARE(d.comm(maxCommands), QStringLiteral("i0000"));
}

void TestCommandLog::operationsAdded_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Integer>("added");
    QTest::newRow("mirror") << "m21" << Integer(1);
    QTest::newRow("glide") << "g103" << Integer(1);
    QTest::newRow("rotation") << "r3110" << Integer(1);
    QTest::newRow("screw") << "s2000" << Integer(1);
    QTest::newRow("inversion") << "i0111" << Integer(1);
    QTest::newRow("P") << "L0" << Integer(1);
    QTest::newRow("C") << "L3" << Integer(1);
    QTest::newRow("F adds two") << "L5" << Integer(2);
    QTest::newRow("lone m") << "m" << Integer(0);
    QTest::newRow("m without position") << "m1" << Integer(0);
    QTest::newRow("glide without translation") << "g12" << Integer(0);
    QTest::newRow("axis without point") << "r2" << Integer(0);
    QTest::newRow("inversion without point") << "i0" << Integer(0);
    QTest::newRow("centering not chosen") << "L" << Integer(0);
}

void TestCommandLog::operationsAdded() {
    QFETCH(QString, entry);
    QFETCH(Integer, added);
    QCOMPARE(operations_added(entry), added);
}

void TestCommandLog::laterCenteringRemovesEarlierOne() {
    const Diagram d = entered({"m21", "L3", "r1011", "L4"});
    QCOMPARE(log(d), (QStringList{"m21", "r1011", "L4"}));
    QCOMPARE(d.nc, 3);
}

void TestCommandLog::undoFaceCenteringRemovesTwoOperations() {
    Diagram d = entered({"m21", "L5"});
    QCOMPARE(d.nsym, 4);
    QCOMPARE(d.np, 8);
    QVERIFY(d.undo());
    QCOMPARE(d.nsym, 2);
    QCOMPARE(d.nc, 1);
    QCOMPARE(d.prev, QStringLiteral("P"));
    QCOMPARE(d.cent, 0);
    QCOMPARE(d.np, 2); // the centering translations are gone
    QCOMPARE(d.pos(2, 2), 0.4f);
}

void TestCommandLog::undoAfterCenteringKeepsItsLetter() {
    Diagram d = entered({"L3", "m21"});
    QCOMPARE(d.nsym, 3);
    QVERIFY(d.undo());
    QCOMPARE(d.nsym, 2);
    QCOMPARE(d.prev, QStringLiteral("C"));
    QCOMPARE(d.cent, 3);
    QCOMPARE(log(d), QStringList{"L3"});
    QCOMPARE(d.np, 2);
}

// An entry left incomplete in a hand-made log added nothing, so undo takes
// nothing from the operations.
void TestCommandLog::undoIncompleteEntryRemovesNoOperation() {
    Diagram d = entered({"m21"});
    d.comm(++d.nc) = QStringLiteral("r3");
    QVERIFY(d.undo());
    QCOMPARE(d.nsym, 2);
    QCOMPARE(log(d), QStringList{"m21"});
    QCOMPARE(d.np, 2);
}

void TestCommandLog::undoEverythingLeavesIdentityAndStart() {
    Diagram d = entered({"m21", "L3", "r3110", "L5"});
    while (d.nc > 0)
        QVERIFY(d.undo());
    QCOMPARE(d.nsym, 1);
    QCOMPARE(d.np, 1);
    QCOMPARE(d.pos(1, 1), 0.1f);
    QCOMPARE(d.fs(1, 1, 1), 1.0f);
    QCOMPARE(d.ts(4, 1), 1.0f);
    // The centering letter and every operation and position counted are
    // those of a new diagram.
    QVERIFY(d == Diagram{});
    QVERIFY(!d.undo());
    QCOMPARE(d.nsym, 1);
    QCOMPARE(d.nc, 0);
}

QTEST_APPLESS_MAIN(TestCommandLog)
#include "tst_commandlog.moc"
