/*
 * Builds small diagrams from symmetry operations and starting points, runs make_equiv on them and
 * compares the resulting position list with one worked out by hand. The helpers turn seven-number
 * operations into the diagram's 1-based arrays and read the positions back as plain lists. The
 * table-driven test covers single rules such as cell shifting, rounding and duplicates, while the
 * other tests cover capacity, refusal and repeated calls. Expected lists depend on order, since
 * images are appended behind the positions they come from.
 */
#include "model/diagram.h"

#include <QTest>

using namespace Module1;

namespace {

// An operation as its matrix diagonal, translation and handedness factor:
// {d1, d2, d3, t1, t2, t3, sign}. Every element of the program has a diagonal matrix.
using Op = QList<float>;
using Point = QList<float>; // {x, y, z, handedness}
using Points = QList<Point>;

// A mirror at x = u sends x to 2u - x, so the argument is twice the mirror's coordinate: 0.5 puts
// it at 1/4 and takes 0.1 to 0.4.
Op mirrorA(float twoU) {
    return {-1, 1, 1, twoU, 0, 0, -1};
}
Op mirrorC(float twoU) {
    return {1, 1, -1, 0, 0, twoU, -1};
}
Op rotationB() {
    return {-1, 1, -1, 0, 0, 0, 1};
}
Op rotationC() {
    return {-1, -1, 1, 0, 0, 0, 1};
}
Op shiftBy(float x, float y, float z) {
    return {1, 1, 1, x, y, z, 1};
}

// A diagram whose operations are the identity and `ops`, holding `points`.
Diagram diagramOf(const QList<Op>& ops, const Points& points) {
    Diagram d;
    for (const Op& op : ops) {
        // Counting up before writing leaves the identity, which the new diagram already holds, in
        // its place ahead of `ops`.
        d.nsym += 1;
        for (Integer l = 1; l <= 3; ++l)
            for (Integer k = 1; k <= 3; ++k)
                d.fs(l, k, d.nsym) = l == k ? op[int(k - 1)] : 0.0f;
        // Entries 3 to 6 of the operation go to rows 1 to 4, so the handedness factor sits in row
        // 4 behind the translation.
        for (Integer k = 1; k <= 4; ++k)
            d.ts(k, d.nsym) = op[int(k + 2)];
    }
    d.np = points.size();
    for (Integer j = 1; j <= d.np; ++j)
        for (Integer f = 1; f <= 4; ++f)
            d.pos(f, j) = points[int(j - 1)][int(f - 1)];
    return d;
}

Points positions(const Diagram& d) {
    Points result;
    for (Integer j = 1; j <= d.np; ++j)
        result.append({d.pos(1, j), d.pos(2, j), d.pos(3, j), d.pos(4, j)});
    return result;
}

// Nine quarter-cell translations and a mirror: 4 × 4 × 4 × 2 = 128 positions.
QList<Op> fullCellOperations() {
    QList<Op> ops;
    // Each shift appears three times so that one pass through the operations can reach all four
    // quarters: 0.1 gives 0.35, then 0.6, then 0.85.
    for (int i = 0; i < 3; ++i)
        ops << shiftBy(0.25f, 0, 0) << shiftBy(0, 0.25f, 0) << shiftBy(0, 0, 0.25f);
    ops << mirrorA(0);
    return ops;
}

} // namespace

class TestMakeEquiv : public QObject {
    Q_OBJECT

  private slots:
    void generates_data();
    void generates();
    void identityLeavesFourDecimalListAlone();
    void fullListOfIdentityImagesFits();
    void refusesWhatWouldNotFit();
    void keepsPositionOneAndOrder();
};

void TestMakeEquiv::generates_data() {
    QTest::addColumn<QList<Op>>("ops");
    QTest::addColumn<Point>("start");
    QTest::addColumn<Points>("expected");

    const Point p{0.1f, 0.1f, 0.1f, 1};
    QTest::newRow("identity alone") << QList<Op>{} << p << Points{p};
    QTest::newRow("mirror normal to a at 0: -0.1 becomes 0.9")
        << QList<Op>{mirrorA(0)} << p << Points{p, {0.9f, 0.1f, 0.1f, -1}};
    QTest::newRow("mirror normal to a at 1/4")
        << QList<Op>{mirrorA(0.5f)} << p << Points{p, {0.4f, 0.1f, 0.1f, -1}};
    QTest::newRow("mirror normal to c at 1/2 maps z to 1 - z")
        << QList<Op>{mirrorC(1)} << p << Points{p, {0.1f, 0.1f, 0.9f, -1}};
    QTest::newRow("image just left of the cell stays there")
        << QList<Op>{mirrorA(0)} << Point{0.05f, 0.1f, 0.1f, 1}
        << Points{{0.05f, 0.1f, 0.1f, 1}, {-0.05f, 0.1f, 0.1f, -1}};
    // The float nearest 0.09 is slightly above it, so its negative falls just below -0.09. With
    // the -0.08 row this brackets the limit for shifting.
    QTest::newRow("Single nearest -0.09 is shifted by one")
        << QList<Op>{mirrorA(0)} << Point{0.09f, 0.5f, 0.5f, 1}
        << Points{{0.09f, 0.5f, 0.5f, 1}, {0.91f, 0.5f, 0.5f, -1}};
    QTest::newRow("-0.08 stays") << QList<Op>{mirrorA(0)} << Point{0.08f, 0.5f, 0.5f, 1}
                                 << Points{{0.08f, 0.5f, 0.5f, 1}, {-0.08f, 0.5f, 0.5f, -1}};
    QTest::newRow("1.1 is shifted back to 0.1")
        << QList<Op>{shiftBy(0.5f, 0, 0)} << Point{0.6f, 0.2f, 0.3f, 1}
        << Points{{0.6f, 0.2f, 0.3f, 1}, {0.1f, 0.2f, 0.3f, 1}};
    QTest::newRow("exactly 1.0 stays 1.0 and differs from 0.0")
        << QList<Op>{shiftBy(0.5f, 0, 0), shiftBy(-0.5f, 0, 0)}
        << Point{0.5f, 0.2f, 0.3f, 1}
        << Points{{0.5f, 0.2f, 0.3f, 1}, {1.0f, 0.2f, 0.3f, 1}, {0.0f, 0.2f, 0.3f, 1}};
    QTest::newRow("same point, opposite handedness: two positions")
        << QList<Op>{mirrorA(0)} << Point{0.0f, 0.1f, 0.1f, 1}
        << Points{{0.0f, 0.1f, 0.1f, 1}, {0.0f, 0.1f, 0.1f, -1}};
    QTest::newRow("images already present add nothing")
        << QList<Op>{mirrorA(0), mirrorA(0)} << p << Points{p, {0.9f, 0.1f, 0.1f, -1}};
    // The rotation acts on the list as the mirror left it: the image of position 1 comes third,
    // that of position 2 fourth, with handedness -1 carried over.
    QTest::newRow("compositions in increasing order")
        << QList<Op>{mirrorA(0), rotationC()} << p
        << Points{p, {0.9f, 0.1f, 0.1f, -1}, {0.9f, 0.9f, 0.1f, 1}, {0.1f, 0.9f, 0.1f, -1}};
    QTest::newRow("2-fold along b keeps the handedness")
        << QList<Op>{rotationB()} << p << Points{p, {0.9f, 0.1f, 0.9f, 1}};
    // Images are rounded to four decimals but the start is not, so 0.12345 and its own identity
    // image 0.1235 count as different positions.
    QTest::newRow("an unrounded start gets a rounded twin from the identity")
        << QList<Op>{} << Point{0.12345f, 0.1f, 0.1f, 1}
        << Points{{0.12345f, 0.1f, 0.1f, 1}, {0.1235f, 0.1f, 0.1f, 1}};
}

void TestMakeEquiv::generates() {
    QFETCH(QList<Op>, ops);
    QFETCH(Point, start);
    QFETCH(Points, expected);
    Diagram d = diagramOf(ops, {start});
    QVERIFY(d.make_equiv());
    // The inner lists are compared with ==, so coordinates must match to the last bit, without the
    // tolerance QCOMPARE gives single floats.
    QCOMPARE(positions(d), expected);
}

void TestMakeEquiv::identityLeavesFourDecimalListAlone() {
    const Points list{{0.1f, 0.2f, 0.3f, 1}, {0.9f, 0.2f, 0.3f, -1}, {0.1234f, 0.5f, 1.0f, 1}};
    Diagram d = diagramOf({}, list);
    QVERIFY(d.make_equiv());
    QCOMPARE(d.np, 3);
    QCOMPARE(positions(d), list);
}

// More than half the table is in use, but every image is a duplicate: the
// list still fits.
void TestMakeEquiv::fullListOfIdentityImagesFits() {
    Diagram cell = diagramOf(fullCellOperations(), {{0.1f, 0.1f, 0.1f, 1}});
    QVERIFY(cell.make_equiv());
    QCOMPARE(cell.np, 128);
    const Points full = positions(cell);
    // Both operations map the 128 positions onto themselves, for example 0.9 + 0.25 = 1.15, which
    // becomes 0.15, the mirror image of 0.85.
    Diagram again = diagramOf({mirrorA(0), shiftBy(0.25f, 0, 0)}, full);
    QVERIFY(again.make_equiv());
    QCOMPARE(positions(again), full);
}

void TestMakeEquiv::refusesWhatWouldNotFit() {
    QList<Op> ops = fullCellOperations();
    ops << rotationC(); // -y is new for every position: 256 would be needed
    Diagram d = diagramOf(ops, {{0.1f, 0.1f, 0.1f, 1}});
    // A marker in the last slot, far beyond np, makes a stray write there show up in the
    // comparison below.
    d.pos(1, maxPositions) = 0.77f;
    const auto before = d.pos; // the slots beyond np too
    QVERIFY(!d.make_equiv());
    QCOMPARE(d.np, 1);
    for (Integer j = 1; j <= maxPositions; ++j)
        for (Integer f = 1; f <= 4; ++f)
            QCOMPARE(d.pos(f, j), before(f, j));
}

void TestMakeEquiv::keepsPositionOneAndOrder() {
    Diagram d = diagramOf({mirrorA(0), rotationC()}, {{0.2f, 0.3f, 0.05f, 1}});
    QVERIFY(d.make_equiv());
    const Points first = positions(d);
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    QCOMPARE(first.first(), (Point{0.2f, 0.3f, 0.05f, 1}));
    // A second call over the finished list changes nothing.
    QVERIFY(d.make_equiv());
    QCOMPARE(positions(d), first);
}

// No application object is created, as these tests need no event loop. The moc output is included
// because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestMakeEquiv)
#include "tst_make_equiv.moc"
