#include "model/state.h"

#include <QTest>

using namespace Module1;

class TestState : public QObject {
    Q_OBJECT

  private slots:
    void startValues();
    void clearEmptiesTheDiagramOnly();
    void tablesAreUsedFromIndexOne();
};

// The values the program holds before anything runs.
void TestState::startValues() {
    QCOMPARE(aa, 0.0f);
    QCOMPARE(sym, 1);
    QCOMPARE(eqpos, 0);
    QCOMPARE(nsym, 1);
    QCOMPARE(np, 1);
    QCOMPARE(nc, 0);
    for (Integer l = 1; l <= 3; ++l)
        for (Integer k = 1; k <= 3; ++k)
            QCOMPARE(fs(l, k, 1), l == k ? 1.0f : 0.0f);
    QCOMPARE(ts(4, 1), 1.0f);
    QCOMPARE(pos(1, 1), 0.1f);
    QCOMPARE(pos(2, 1), 0.1f);
    QCOMPARE(pos(3, 1), 0.1f);
    QCOMPARE(pos(4, 1), 1.0f);
    QCOMPARE(prev, QStringLiteral("P"));
    QCOMPARE(req, QString());
    QCOMPARE(canvaswidth, 400);
    QCOMPARE(canvasheight, 300);
    QCOMPARE(xbord, 40);
    QCOMPARE(ybord, 30);
    QCOMPARE(pf, 1);
    QCOMPARE(linethickness, 2);
    QCOMPARE(ifont, 2);
    QCOMPARE(ipf, 4);
    QVERIFY(istamp);
    QVERIFY(istep);
    QVERIFY(psettings.isEmpty());
    QCOMPARE(appname, QStringLiteral("quarzel"));
    QCOMPARE(version, QStringLiteral("3.30 December 31, 2021"));
    QCOMPARE(CR, QStringLiteral("\r\n"));
}

void TestState::clearEmptiesTheDiagramOnly() {
    aa = 0.05f;
    sym = 0;
    eqpos = 1;
    pos(1, 1) = 0.2f;
    pos(2, 1) = 0.3f;
    pos(3, 1) = 0.05f;
    np = 4;
    nsym = 3;
    nc = 2;
    comm(1) = QStringLiteral("m21");
    mirror = 1;
    glide = 2;
    axis = 3;
    screw = 1;
    cent = 5;
    intersect = 2;
    req = QStringLiteral("Glide");
    prev = QStringLiteral("F");
    fs(1, 1, 2) = -1;
    fs(2, 3, 20) = 1;
    ts(3, 2) = 0.5f;
    ts(4, 20) = -1;
    linethickness = 4;

    clear();

    QCOMPARE(np, 1);
    QCOMPARE(nsym, 1);
    QCOMPARE(nc, 0);
    QCOMPARE(mirror, 0);
    QCOMPARE(glide, 0);
    QCOMPARE(axis, 0);
    QCOMPARE(screw, 0);
    QCOMPARE(cent, 0);
    QCOMPARE(prev, QStringLiteral("P"));
    for (Integer i = 1; i <= maxOperations; ++i) {
        for (Integer l = 1; l <= 3; ++l)
            for (Integer k = 1; k <= 3; ++k)
                QCOMPARE(fs(l, k, i), i == 1 && l == k ? 1.0f : 0.0f);
        for (Integer k = 1; k <= 4; ++k)
            QCOMPARE(ts(k, i), i == 1 && k == 4 ? 1.0f : 0.0f);
    }
    // What clear leaves alone: the starting position, the crystal system, the
    // switches, the entry text above the log, the element caption and position,
    // and the preferences.
    QCOMPARE(pos(1, 1), 0.2f);
    QCOMPARE(pos(2, 1), 0.3f);
    QCOMPARE(pos(3, 1), 0.05f);
    QCOMPARE(aa, 0.05f);
    QCOMPARE(sym, 0);
    QCOMPARE(eqpos, 1);
    QCOMPARE(comm(1), QStringLiteral("m21"));
    QCOMPARE(intersect, 2.0f);
    QCOMPARE(req, QStringLiteral("Glide"));
    QCOMPARE(linethickness, 4);
}

void TestState::tablesAreUsedFromIndexOne() {
    // The last slot of each table exists; index 0 exists and is never used.
    pos(4, maxPositions) = -1;
    QCOMPARE(pos(4, maxPositions), -1.0f);
    comm(maxCommands) = QStringLiteral("L5");
    QCOMPARE(comm(maxCommands), QStringLiteral("L5"));
    fs(3, 3, maxOperations) = 1;
    QCOMPARE(fs(3, 3, maxOperations), 1.0f);
    QCOMPARE(ts(0, 0), 0.0f);
}

QTEST_APPLESS_MAIN(TestState)
#include "tst_state.moc"
