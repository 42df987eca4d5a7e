// The diagram as a value: made from entries through the dialogs' checks,
// added to on a copy, any entry removed, and undone exactly.
#include "model/diagram.h"
#include "model/spacegrouptype.h"

#include <QTest>

using namespace Module1;

namespace {

using Entries = std::vector<std::string>;
// Kept in single precision like the diagram's own coordinates, because makeNamesTheGroup compares
// the start it reads back with these values exactly.
constexpr std::array<Single, 3> defaultStart{0.1f, 0.1f, 0.1f};

// A refusal here means the fixture itself is wrong, so qFatal ends the whole run. QVERIFY could
// not be used, as it leaves by a bare return and this function has a value to give.
Diagram made(CrystalSystem system, const Entries& entries) {
    const auto d = Diagram::make(system, defaultStart, entries);
    if (!d) qFatal("the fixture's entries were refused");
    return *d;
}

// Turns the model's std::string entries into the list type of the data columns, so that a log can
// be compared with a row as a whole, order included.
QStringList textsOf(const Entries& entries) {
    QStringList texts;
    for (const std::string& e : entries)
        texts << QString::fromStdString(e);
    return texts;
}

} // namespace

// Qt Test pairs a slot with the `_data` slot of the same name and runs it once for each row; the
// other slots run once. Each test makes its own diagrams, so none depends on what ran before it.
class TestDiagram : public QObject {
    Q_OBJECT

  private slots:
    void makeNamesTheGroup_data();
    void makeNamesTheGroup();
    void makeRefuses_data();
    void makeRefuses();
    void refusedAddLeavesTheDiagram();
    void copiesAreIndependent();
    void undoAfterCentering_data();
    void undoAfterCentering();
    void undoMatchesNeverHavingAdded();
    void removeRebuildsFromTheOthers_data();
    void removeRebuildsFromTheOthers();
    void removeRefuses();
};

void TestDiagram::makeNamesTheGroup_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("positions");
    QTest::newRow("empty: P1") << false << QStringList{} << 1 << 1;
    QTest::newRow("mirror: Pm") << true << QStringList{"m20"} << 6 << 2;
    QTest::newRow("2-fold and C: C2") << true << QStringList{"r2000", "L3"} << 5 << 4;
    // Two entries give four positions, since products count too: the identity, the screw, the
    // inversion and the glide that the last two make together.
    QTest::newRow("screw, centre: P2_1/c") << true << QStringList{"s2001", "i0000"} << 14 << 4;
    QTest::newRow("three mirrors: Pmmm") << false << QStringList{"m10", "m20", "m30"} << 47 << 8;
    QTest::newRow("Pnma") << false << QStringList{"g112", "m21", "g313"} << 62 << 8;
}

void TestDiagram::makeNamesTheGroup() {
    QFETCH(bool, monoclinic);
    QFETCH(QStringList, entries);
    QFETCH(int, number);
    QFETCH(int, positions);
    Entries texts;
    for (const QString& e : entries)
        texts.push_back(e.toStdString());
    // Only the system differs between rows here; the start stays the default, so the number of
    // positions depends on the entries alone.
    const auto d = Diagram::make(
        monoclinic ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic, defaultStart, texts);
    QVERIFY(d);
    // The log must return the entries unchanged and in the order given; no row has two centerings,
    // so none may be dropped.
    QCOMPARE(textsOf(d->entries()), entries);
    QCOMPARE(spaceGroupType(*d).number, number);
    QCOMPARE(d->np, Integer(positions));
    QCOMPARE(d->start(), defaultStart);
}

void TestDiagram::makeRefuses_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<float>("x");
    // The refused entry's place, counted from 1; 0 means the start itself was refused and no entry
    // is to blame.
    QTest::addColumn<int>("entry");
    QTest::addColumn<Fit>("reason");
    QTest::newRow("out of grammar")
        << false << QStringList{"m21", "m4"} << 0.1f << 2 << Fit::notAnEntry;
    QTest::newRow("plane normal to a, monoclinic")
        << true << QStringList{"m10"} << 0.1f << 1 << Fit::notInSystem;
    // The inversion before it fits the monoclinic system, so the refusal must name entry 2 and not
    // simply the first.
    QTest::newRow("axis along c, monoclinic")
        << true << QStringList{"i0000", "r3000"} << 0.1f << 2 << Fit::notInSystem;
    QTest::newRow("F, monoclinic") << true << QStringList{"L5"} << 0.1f << 1 << Fit::notInSystem;
    QTest::newRow("start out of reach")
        << false << QStringList{"m10"} << 1001.0f << 0 << Fit::startOutOfReach;
    // The identity and the two operations of F make 3, and each inversion adds one more although
    // it repeats the last. Entry 18 brings the count to 20, and entry 19, the last inversion, is
    // refused.
    QStringList operations{"L5"};
    for (int i = 0; i < 18; ++i)
        operations << "i0000";
    QTest::newRow("one operation too many")
        << false << operations << 0.1f << 19 << Fit::tooManyOperations;
}

void TestDiagram::makeRefuses() {
    QFETCH(bool, monoclinic);
    QFETCH(QStringList, entries);
    QFETCH(float, x);
    QFETCH(int, entry);
    QFETCH(Fit, reason);
    Entries texts;
    for (const QString& e : entries)
        texts.push_back(e.toStdString());
    Diagram::Refusal why;
    // Only the first coordinate comes from the row, which is enough to put the start out of reach.
    QVERIFY(!Diagram::make(monoclinic ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic,
                           {x, 0.1f, 0.1f}, texts, &why));
    QCOMPARE(int(why.entry), entry);
    QCOMPARE(why.reason, reason);
}

// A refused element leaves every table as it was, the log included.
void TestDiagram::refusedAddLeavesTheDiagram() {
    Diagram d = made(CrystalSystem::orthorhombic, {"L5", "m10", "m20", "m30"});
    const Diagram before = d;
    // The identity, F and three mirrors are 6 operations, so 14 inversions fit before one is
    // refused. The bound of 20 only makes sure that the loop ends if nothing is ever refused.
    for (int i = 0; i < 20 && d.add(*Element::parse("i0000")) == Fit::ok; ++i) {
    }
    const Diagram full = d;
    QCOMPARE(d.add(*Element::parse("s1111")), Fit::tooManyOperations);
    QVERIFY(d == full);
    // Shows that the loop did add something, so that `full` is a different diagram from the one it
    // began with.
    QVERIFY(!(d == before));
    // A full diagram refuses even an element it already holds, for a repeated entry takes up an
    // operation as well.
    QCOMPARE(d.add(*Element::parse("m10")), Fit::tooManyOperations);
    QVERIFY(d == full);
}

void TestDiagram::copiesAreIndependent() {
    const Diagram original = made(CrystalSystem::orthorhombic, {"m10"});
    Diagram copy = original;
    QCOMPARE(copy.add(*Element::parse("m20")), Fit::ok);
    QCOMPARE(original.entries(), Entries{"m10"});
    // The mirror doubles the single start position to 2, and the copy's second mirror doubles that
    // to 4. The original must stay at 2.
    QCOMPARE(original.np, Integer(2));
    QCOMPARE(copy.np, Integer(4));
}

// Undo returns to the diagram before the newest entry, a centering that the
// newest entry replaced included.
void TestDiagram::undoAfterCentering_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("undos");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("centering");
    // F took C out of the log when it went in, so undo has to bring C back as well as drop F. The
    // number follows the symmetry and not the system: an orthorhombic diagram can still be number
    // 5.
    QTest::newRow("2-fold, C, F, undo: C2")
        << false << QStringList{"r2000", "L3", "L5"} << 1 << QStringList{"r2000", "L3"} << 5 << "C";
    QTest::newRow("2-fold, C, F, undo twice: P2")
        << false << QStringList{"r2000", "L3", "L5"} << 2 << QStringList{"r2000"} << 3 << "P";
    // C must return ahead of the mirror, where it stood, and not at the end of the log.
    QTest::newRow("C, mirror, I, undo: C in its place")
        << false << QStringList{"L3", "m21", "L4"} << 1 << QStringList{"L3", "m21"} << 8 << "C";
    // The second F replaces an equal one, yet it counts as a step of its own: one undo leaves the
    // first F.
    QTest::newRow("C, F, F, undo: F") << false << QStringList{"r3000", "L3", "L5", "L5"} << 1
                                      << QStringList{"r3000", "L5"} << 5 << "F";
    QTest::newRow("C, F, F, undo three times: none")
        << false << QStringList{"r3000", "L3", "L5", "L5"} << 3 << QStringList{"r3000"} << 3 << "P";
    QTest::newRow("monoclinic C, P, undo: C2")
        << true << QStringList{"r2000", "L3", "L0"} << 1 << QStringList{"r2000", "L3"} << 5 << "C";
}

void TestDiagram::undoAfterCentering() {
    QFETCH(bool, monoclinic);
    QFETCH(QStringList, entries);
    QFETCH(int, undos);
    QFETCH(QStringList, log);
    QFETCH(int, number);
    QFETCH(QString, centering);
    Diagram d;
    d.system = monoclinic ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic;
    d.start_over();
    // Every addition is checked by itself, so a refused entry fails at once and not as a puzzling
    // log further down.
    for (const QString& e : entries)
        QCOMPARE(d.add(*Element::parse(e.toStdString())), Fit::ok);
    for (int i = 0; i < undos; ++i)
        QVERIFY(d.undo());
    QCOMPARE(textsOf(d.entries()), log);
    QCOMPARE(spaceGroupType(d).number, number);
    QCOMPARE(d.prev, centering);
}

// After an undo the diagram equals the one made from the remaining log, as
// if the undone entry had never been added.
void TestDiagram::undoMatchesNeverHavingAdded() {
    Diagram d = made(CrystalSystem::orthorhombic, {"L3", "m10", "s2101", "L4", "g312"});
    QVERIFY(d.undo());
    QVERIFY(d == made(CrystalSystem::orthorhombic, {"L3", "m10", "s2101", "L4"}));
    QVERIFY(d.undo());
    QVERIFY(d == made(CrystalSystem::orthorhombic, {"L3", "m10", "s2101"}));
    // Undo returns false once nothing is left to take back, which ends the loop.
    while (d.undo()) {
    }
    QVERIFY(d == made(CrystalSystem::orthorhombic, {}));
}

void TestDiagram::removeRebuildsFromTheOthers_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("removed");     // from 1
    QTest::addColumn<QStringList>("log"); // after the removal
    QTest::addColumn<QString>("centering");
    // Undoing the removal, then every entry: the logs on the way.
    QTest::addColumn<QList<QStringList>>("undone");
    QTest::newRow("a middle mirror")
        << QStringList{"m10", "m21", "m30"} << 2 << QStringList{"m10", "m30"} << "P"
        << QList<QStringList>{{"m10", "m21", "m30"}, {"m10", "m21"}, {"m10"}, {}};
    QTest::newRow("the first entry, a centering")
        << QStringList{"L3", "s2101", "g312"} << 1 << QStringList{"s2101", "g312"} << "P"
        << QList<QStringList>{{"L3", "s2101", "g312"}, {"L3", "s2101"}, {"L3"}, {}};
    // The centering the removed one replaced stays away until its own
    // addition is undone.
    QTest::newRow("a centering that replaced another")
        << QStringList{"L3", "m10", "L5"} << 2 << QStringList{"m10"} << "P"
        << QList<QStringList>{{"m10", "L5"}, {"L3", "m10"}, {"L3"}, {}};
    // The log is empty after this removal, but there is still something to undo: the removal.
    QTest::newRow("the only entry")
        << QStringList{"i0111"} << 1 << QStringList{} << "P" << QList<QStringList>{{"i0111"}, {}};
    // Removing the newest entry is not the same as undoing it: it is a new step, and the first
    // undo brings m10 back.
    QTest::newRow("the last entry, the centering kept")
        << QStringList{"L4", "r3000", "m10"} << 3 << QStringList{"L4", "r3000"} << "I"
        << QList<QStringList>{{"L4", "r3000", "m10"}, {"L4", "r3000"}, {"L4"}, {}};
}

// A removal leaves the diagram the other entries make, as if the removed one
// had never been added; undo puts it back where it was, and then takes back
// the additions in turn.
void TestDiagram::removeRebuildsFromTheOthers() {
    QFETCH(QStringList, entries);
    QFETCH(int, removed);
    QFETCH(QStringList, log);
    QFETCH(QString, centering);
    QFETCH(QList<QStringList>, undone);
    Entries texts;
    for (const QString& e : entries)
        texts.push_back(e.toStdString());
    Diagram d = made(CrystalSystem::orthorhombic, texts);
    const Diagram before = d;
    QCOMPARE(d.remove(std::size_t(removed)), Fit::ok);
    QCOMPARE(textsOf(d.entries()), log);
    Entries rest;
    for (const QString& e : log)
        rest.push_back(e.toStdString());
    // Equality leaves the undo history out: these two diagrams are equal, though the next undo
    // takes them to different logs. The history is checked separately below.
    QVERIFY(d == made(CrystalSystem::orthorhombic, rest));
    QCOMPARE(d.prev, centering);
    QVERIFY(d.canUndo());
    QVERIFY(d.undo());
    QVERIFY(d == before);
    // Each log is compared before the undo that leads to the next one. The last is empty and has
    // no further step, so undo is not called for it.
    for (const QStringList& step : undone) {
        QCOMPARE(textsOf(d.entries()), step);
        if (!step.isEmpty()) QVERIFY(d.undo());
    }
    QVERIFY(!d.canUndo());
    QVERIFY(!d.undo());
}

// No entry there, or one still being entered: nothing changes.
void TestDiagram::removeRefuses() {
    Diagram d = made(CrystalSystem::orthorhombic, {"m10", "m21"});
    const Diagram before = d;
    QCOMPARE(d.remove(0), Fit::notAnEntry);
    // Places run from 1 to 2 here, so 0 and 3 are the nearest ones outside.
    QCOMPARE(d.remove(3), Fit::notAnEntry);
    QVERIFY(d == before);
    // Written straight into the log, because add takes only a parsed element and an incomplete
    // entry does not parse.
    d.comm(++d.nc) = QStringLiteral("r3");
    const Diagram entering = d;
    // Entry 1 is complete, but the unfinished one after it is enough to have the removal refused.
    QCOMPARE(d.remove(1), Fit::notAnEntry);
    QVERIFY(d == entering);
}

QTEST_GUILESS_MAIN(TestDiagram)
#include "tst_diagram.moc"
