#include "model/commandlog.h"
#include "model/equiv.h"
#include "model/state.h"

#include <QTest>

using namespace Module1;

namespace {

// Writes a diagonal operation in the next column, as the element routines do.
void addOperation(float d1, float d2, float d3, float t1, float t2, float t3, float sign) {
    nsym += 1;
    const float diagonal[] = {d1, d2, d3};
    const float shift[] = {t1, t2, t3, sign};
    for (Integer l = 1; l <= 3; ++l)
        for (Integer k = 1; k <= 3; ++k)
            fs(l, k, nsym) = l == k ? diagonal[k - 1] : 0.0f;
    for (Integer k = 1; k <= 4; ++k)
        ts(k, nsym) = shift[k - 1];
}

// Builds a log whose entries added their operations in step, as a student
// entering them would: m21, g.., r.., L3, L5.
void enter(const QString& entry) {
    QVERIFY(start_entry(entry));
    if (entry.startsWith('m')) addOperation(1, -1, 1, 0, 0.5f, 0, -1);
    if (entry.startsWith('r')) addOperation(-1, -1, 1, 0.5f, 0.5f, 0, 1);
    if (entry == "L3") {
        addOperation(1, 1, 1, 0.5f, 0.5f, 0, 1);
        prev = "C";
        cent = 3;
    }
    if (entry == "L5") {
        addOperation(1, 1, 1, 0.5f, 0.5f, 0, 1);
        addOperation(1, 1, 1, 0.5f, 0, 0.5f, 1);
        prev = "F";
        cent = 5;
    }
    QVERIFY(make_equiv());
}

QStringList log() {
    QStringList entries;
    for (Integer i = 1; i <= nc; ++i)
        entries << comm(i);
    return entries;
}

} // namespace

class TestCommandLog : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void entryGrowsFieldByField();
    void fullLogRefusesNewEntry();
    void operationsAdded_data();
    void operationsAdded();
    void laterCenteringRemovesEarlierOne();
    void undoFaceCenteringRemovesTwoOperations();
    void undoAfterCenteringKeepsItsLetter();
    void undoIncompleteEntryRemovesNoOperation();
    void undoEverythingLeavesIdentityAndStart();
};

void TestCommandLog::init() {
    pos(1, 1) = 0.1f;
    pos(2, 1) = 0.1f;
    pos(3, 1) = 0.1f;
    pos(4, 1) = 1;
    clear();
}

void TestCommandLog::entryGrowsFieldByField() {
    QVERIFY(start_entry("g"));
    extend_entry("3");
    extend_entry("0");
    QCOMPARE(comm(nc), QStringLiteral("g30"));
    QVERIFY(!entry_complete(comm(nc)));
    extend_entry("2");
    QCOMPARE(comm(nc), QStringLiteral("g302"));
    QVERIFY(entry_complete(comm(nc)));
    QCOMPARE(nc, 1);
}

void TestCommandLog::fullLogRefusesNewEntry() {
    for (Integer i = 1; i <= maxCommands; ++i)
        QVERIFY(start_entry("i0000"));
    QVERIFY(!start_entry("m"));
    QCOMPARE(nc, maxCommands);
    QCOMPARE(comm(maxCommands), QStringLiteral("i0000"));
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
    for (const char* entry : {"m21", "L3", "r1011", "L"})
        QVERIFY(start_entry(entry));
    remove_earlier_centering();
    extend_entry("4");
    QCOMPARE(log(), (QStringList{"m21", "r1011", "L4"}));
    QCOMPARE(nc, 3);
}

void TestCommandLog::undoFaceCenteringRemovesTwoOperations() {
    enter("m21");
    enter("L5");
    QCOMPARE(nsym, 4);
    QCOMPARE(np, 8);
    QVERIFY(undo());
    QCOMPARE(nsym, 2);
    QCOMPARE(nc, 1);
    QCOMPARE(prev, QStringLiteral("P"));
    QCOMPARE(cent, 0);
    QCOMPARE(np, 2); // the centering translations are gone
    QCOMPARE(pos(2, 2), 0.4f);
}

void TestCommandLog::undoAfterCenteringKeepsItsLetter() {
    enter("L3");
    enter("m21");
    QCOMPARE(nsym, 3);
    QVERIFY(undo());
    QCOMPARE(nsym, 2);
    QCOMPARE(prev, QStringLiteral("C"));
    QCOMPARE(cent, 3);
    QCOMPARE(log(), QStringList{"L3"});
    QCOMPARE(np, 2);
}

// An entry whose dialogs never finished added nothing, so undo takes nothing
// from the operations.
void TestCommandLog::undoIncompleteEntryRemovesNoOperation() {
    enter("m21");
    QVERIFY(start_entry("r"));
    extend_entry("3");
    QVERIFY(undo());
    QCOMPARE(nsym, 2);
    QCOMPARE(log(), QStringList{"m21"});
    QCOMPARE(np, 2);
}

void TestCommandLog::undoEverythingLeavesIdentityAndStart() {
    for (const char* entry : {"m21", "L3", "r3110", "L5"})
        enter(entry);
    while (nc > 0)
        QVERIFY(undo());
    QCOMPARE(nsym, 1);
    QCOMPARE(np, 1);
    QCOMPARE(pos(1, 1), 0.1f);
    QCOMPARE(fs(1, 1, 1), 1.0f);
    QCOMPARE(ts(4, 1), 1.0f);
    QVERIFY(!undo());
    QCOMPARE(nsym, 1);
    QCOMPARE(nc, 0);
}

QTEST_APPLESS_MAIN(TestCommandLog)
#include "tst_commandlog.moc"
