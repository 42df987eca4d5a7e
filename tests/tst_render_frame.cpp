/*
 * Paints a crystal cell's frame, axis letters and corner stamp onto small images and checks the
 * resulting pixels, along with the mapping from cell fractions to pixel positions. Each test
 * builds its own geometry or scene, paints it through a callback or as a bare frame, and then
 * counts blue, dark or marked pixels inside chosen rectangles. The tests share no state, so they
 * can run alone or in any order. Most expected numbers belong to a 400 × 300 canvas with margins
 * of 40 and 30 pixels, which leaves a cell of 320 × 240.
 */
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "surface.h"

#include <QTest>

using namespace Module1;
using namespace surface;

// Qt Test finds the private slots by name: a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Renaming one of a pair without the other cuts the
// test off from its rows.
class TestRenderFrame : public QObject {
    Q_OBJECT

  private slots:
    void cellFractionsToPixels_data();
    void cellFractionsToPixels();
    void frameEdges_data();
    void frameEdges();
    void frameLeavesTheCellEmpty_data();
    void frameLeavesTheCellEmpty();
    void axisLetters_data();
    void axisLetters();
    void verticalLetterFollowsTheShearedCorner();
    void hiddenSymbolsWriteNoCount();
    void clearwinFontSize_data();
    void clearwinFontSize();
    void clearwinWhitensTheWholeCanvas();
    void stampShowsCountAndCentering();
    void stampOffLeavesOnlyTheWhiteCorner();
};

void TestRenderFrame::cellFractionsToPixels_data() {
    QTest::addColumn<int>("canvasWidth");
    QTest::addColumn<int>("canvasHeight");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<float>("column");
    QTest::addColumn<float>("row");

    // Each expected position is margin + fraction · (size − 2 · margin). For 0.5 that is 40 + 0.5
    // · 320 = 200 across and 30 + 0.5 · 240 = 150 down. Fractions below 0 or above 1 are not
    // clamped: −0.05 gives 40 − 16 = 24.
    QTest::newRow("origin") << 400 << 300 << 0.0f << 40.0f << 30.0f;
    QTest::newRow("far corner") << 400 << 300 << 1.0f << 360.0f << 270.0f;
    QTest::newRow("middle") << 400 << 300 << 0.5f << 200.0f << 150.0f;
    QTest::newRow("sheared bottom-left corner") << 400 << 300 << -0.05f << 24.0f << 18.0f;
    QTest::newRow("sheared bottom-right corner") << 400 << 300 << 0.95f << 344.0f << 258.0f;
    QTest::newRow("beyond the cell") << 400 << 300 << 1.1f << 392.0f << 294.0f;
    QTest::newRow("saved picture, four times") << 1600 << 1200 << 0.25f << 480.0f << 360.0f;
}

void TestRenderFrame::cellFractionsToPixels() {
    QFETCH(int, canvasWidth);
    QFETCH(int, canvasHeight);
    QFETCH(float, fraction);
    QFETCH(float, column);
    QFETCH(float, row);
    Geometry geo;
    geo.width = canvasWidth;
    geo.height = canvasHeight;
    // The margins are separate fields, a tenth of the canvas by integer division, and have to be
    // set along with the size because the expected positions count from them.
    geo.xbord = canvasWidth / 10;
    geo.ybord = canvasHeight / 10;
    QCOMPARE(geo.xw(fraction), column);
    QCOMPARE(geo.yh(fraction), row);
}

void TestRenderFrame::frameEdges_data() {
    QTest::addColumn<Integer>("projection");
    QTest::addColumn<float>("shear");
    QTest::addColumn<int>("bottomLeft");
    QTest::addColumn<int>("bottomRight");

    QTest::newRow("ab") << Integer(1) << 0.0f << 40 << 360;
    QTest::newRow("bc") << Integer(2) << 0.0f << 40 << 360;
    QTest::newRow("ca orthorhombic") << Integer(3) << 0.0f << 40 << 360;
    // The bottom corners move left by 0.05 of the cell width: 0.05 · 320 = 16, so 40 becomes 24
    // and 360 becomes 344.
    QTest::newRow("ca monoclinic") << Integer(3) << 0.05f << 24 << 344;
    // Only the ca projection of a monoclinic cell is sheared.
    QTest::newRow("ab monoclinic") << Integer(1) << 0.05f << 40 << 360;
    QTest::newRow("bc monoclinic") << Integer(2) << 0.05f << 40 << 360;
}

// The frame runs from (40, 30) to (360, 270) in blue; a monoclinic ca
// projection is a parallelogram whose bottom corners move left by 16 pixels.
void TestRenderFrame::frameEdges() {
    QFETCH(Integer, projection);
    QFETCH(float, shear);
    QFETCH(int, bottomLeft);
    QFETCH(int, bottomRight);
    Scene scene;
    // The shear column merely selects the crystal system; its value is not handed to the scene.
    // Changing 0.05 in a row would therefore not move the drawn corners.
    scene.diagram.system = shear != 0 ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic;
    const QImage image = paintOnFrame(scene, projection, [](Graphics&) {});

    for (int x = 45; x <= 355; x += 10)
        QVERIFY2(blue(image, x, 30), qPrintable(QStringLiteral("top edge at x = %1").arg(x)));
    for (int x = bottomLeft + 5; x <= bottomRight - 5; x += 10)
        QVERIFY2(blue(image, x, 270), qPrintable(QStringLiteral("bottom edge at x = %1").arg(x)));
    for (int y = 35; y <= 265; y += 10) {
        // t runs from 0 at the top edge to 1 at the bottom edge, so each side is followed as a
        // straight line between its corners. In the sheared row at y = 155, t is 125 / 240 ≈ 0.52
        // and the left edge is expected near 40 − 0.52 · 16 ≈ 31.7.
        const double t = (y - 30) / 240.0;
        QVERIFY2(blueNear(image, 40 + t * (bottomLeft - 40), y),
                 qPrintable(QStringLiteral("left edge at y = %1").arg(y)));
        QVERIFY2(blueNear(image, 360 + t * (bottomRight - 360), y),
                 qPrintable(QStringLiteral("right edge at y = %1").arg(y)));
    }
    QVERIFY(blueNear(image, 40, 30, 0));
    QVERIFY(blueNear(image, 360, 30, 0));
    QVERIFY(blueNear(image, bottomLeft, 270));
    QVERIFY(blueNear(image, bottomRight, 270));
    // Nothing blue beyond the corners.
    QCOMPARE(blueIn(image, QRect(0, 0, 400, 29)), 0);
    QCOMPARE(blueIn(image, QRect(0, 272, 400, 28)), 0);
    // These boxes stop a pixel short of the frame, leaving room for a slanted edge to touch the
    // neighbouring column: with bottomLeft = 40 this one covers columns 0 to 38.
    QCOMPARE(blueIn(image, QRect(0, 0, bottomLeft - 1, 300)), 0);
    QCOMPARE(blueIn(image, QRect(362, 0, 38, 300)), 0);
    // The frame is one pixel wide.
    QCOMPARE(blueIn(image, QRect(200, 25, 1, 10)), 1);
    // Row 150 is halfway down, where a sheared left edge has moved by 8 pixels to x = 32. The box
    // widens with the shear to contain it: columns 38 to 42 for a straight frame, 22 to 42 for a
    // sheared one.
    QCOMPARE(blueIn(image, QRect(bottomLeft - 2, 150, 40 - bottomLeft + 5, 1)), 1);
}

void TestRenderFrame::frameLeavesTheCellEmpty_data() {
    QTest::addColumn<Integer>("projection");
    QTest::addColumn<float>("shear");
    QTest::newRow("ab") << Integer(1) << 0.0f;
    QTest::newRow("ca monoclinic") << Integer(3) << 0.05f;
}

void TestRenderFrame::frameLeavesTheCellEmpty() {
    QFETCH(Integer, projection);
    QFETCH(float, shear);
    Scene scene;
    scene.diagram.system = shear != 0 ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic;
    const QImage image = paintOnFrame(scene, projection, [](Graphics&) {});
    // One box serves both rows. It ends at column 341, because the sheared right edge comes in to
    // x = 344 at the bottom.
    QCOMPARE(markedIn(image, QRect(42, 32, 300, 236)), 0);
    // Right of the frame and below it nothing at all.
    QCOMPARE(markedIn(image, QRect(362, 0, 38, 300)), 0);
    QCOMPARE(markedIn(image, QRect(0, 272, 400, 28)), 0);
}

void TestRenderFrame::axisLetters_data() {
    QTest::addColumn<Integer>("projection");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("vertical");
    // The first letter of a projection's name runs down the side and the second runs across the
    // top.
    QTest::newRow("ab") << Integer(1) << QStringLiteral("b") << QStringLiteral("a");
    QTest::newRow("bc") << Integer(2) << QStringLiteral("c") << QStringLiteral("b");
    QTest::newRow("ca") << Integer(3) << QStringLiteral("a") << QStringLiteral("c");
}

// The origin mark sits left of and above the top-left corner, the horizontal
// letter left of the top-right corner above the top edge, the vertical letter
// left of the bottom-left corner; each is drawn 1.5 text widths left of its
// corner with its baseline a quarter line height above the corner's row.
void TestRenderFrame::axisLetters() {
    QFETCH(Integer, projection);
    QFETCH(QString, horizontal);
    QFETCH(QString, vertical);
    const Scene scene;
    const QImage image = paintOnFrame(scene, projection, [](Graphics&) {});

    const auto expectText = [&](const QString& text, double cornerX, double cornerY) {
        const QSizeF size = measure(text, canvasFont);
        const double x = cornerX - 1.5 * size.width();
        const double baseline = cornerY - size.height() / 4;
        // The reference is drawn with the same font at the same point, so the comparison holds
        // whatever shapes the installed font has.
        const QImage alone = textAlone(scene.geometry, text, canvasFont, x, baseline);
        const QRect box(int(x) - 3, int(baseline) - 16, int(size.width()) + 6, 20);
        // Ink is required first, so that the match below cannot be one between two blank boxes.
        QVERIFY2(darkIn(image, box) > 0, qPrintable(text));
        QVERIFY2(sameDarkIn(image, alone, box), qPrintable(text));
        // The letter ends before its corner.
        QVERIFY(darkBounds(image, box).right() < cornerX);
        QVERIFY(darkBounds(image, box).bottom() < cornerY);
    };
    expectText(QStringLiteral("o"), 40, 30);
    expectText(horizontal, 360, 30);
    expectText(vertical, 40, 270);
    // Nowhere else: not right of the frame, not below it.
    QCOMPARE(darkIn(image, QRect(361, 0, 39, 300)), 0);
    QCOMPARE(darkIn(image, QRect(0, 271, 400, 29)), 0);
    // The two boxes on the right do not overlap: the left margin over its full height, and the top
    // margin from column 40 on. Equal sums mean that no dark pixel lies inside the cell. The blue
    // frame must not count as dark, or its bottom edge would upset the sum.
    QCOMPARE(darkIn(image, QRect(0, 0, 400, 300)),
             darkIn(image, QRect(0, 0, 40, 300)) + darkIn(image, QRect(40, 0, 321, 30)));
}

void TestRenderFrame::verticalLetterFollowsTheShearedCorner() {
    const QRect leftOfBottom(0, 240, 40, 31);
    Scene scene;
    const QImage straight = paintOnFrame(scene, 3, [](Graphics&) {});
    // Only the crystal system changes between the two pictures, so any movement comes from the
    // shear.
    scene.diagram.system = CrystalSystem::monoclinic;
    const QImage sheared = paintOnFrame(scene, 3, [](Graphics&) {});
    const QRect a = darkBounds(straight, leftOfBottom);
    const QRect b = darkBounds(sheared, leftOfBottom);
    QVERIFY(!a.isNull());
    // The shift is a whole 16 pixels, so the letter falls on the pixel grid as before and its
    // bounds can be compared exactly.
    QCOMPARE(b.size(), a.size());
    QCOMPARE(b.left(), a.left() - 16);
    QCOMPARE(b.top(), a.top());
    // The origin mark and the top letter stay where they were.
    QCOMPARE(darkBounds(sheared, QRect(0, 0, 400, 31)), darkBounds(straight, QRect(0, 0, 400, 31)));
}

// With the symbols hidden the frame is drawn the same way and no operation
// count appears in the top-left corner.
void TestRenderFrame::hiddenSymbolsWriteNoCount() {
    Scene scene;
    scene.diagram.nsym = 8;
    const QImage shown = paintOnFrame(scene, 1, [](Graphics&) {});
    scene.display.sym = 0;
    const QImage hidden = paintOnFrame(scene, 1, [](Graphics&) {});
    // An empty rectangle means that no pixel differs. With the pictures equal, the empty corner
    // checked next holds for the shown symbols too.
    QCOMPARE(differences(shown, hidden), QRect());
    QCOMPARE(markedIn(hidden, QRect(0, 0, 22, 17)), 0);
}

void TestRenderFrame::clearwinFontSize_data() {
    QTest::addColumn<int>("canvasWidth");
    QTest::addColumn<int>("canvasHeight");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("fontStep");
    QTest::addColumn<double>("fontSize");

    // The rows follow 0.4 · the smaller margin, rounded, plus scale · font step. Here that is 0.4
    // · 30 + 1 · 2 = 14; with scale 4 it is 12 + 4 · 2 = 20, and a margin of 33 gives 13.2,
    // rounded to 13, plus 2 = 15.
    QTest::newRow("400 x 300 at start") << 400 << 300 << 1 << 2 << 14.0;
    QTest::newRow("font step 0") << 400 << 300 << 1 << 0 << 12.0;
    QTest::newRow("800 x 600") << 800 << 600 << 1 << 2 << 26.0;
    QTest::newRow("scale 4 multiplies the step only") << 400 << 300 << 4 << 2 << 20.0;
    QTest::newRow("13.2 rounds down") << 400 << 330 << 1 << 2 << 15.0;
    QTest::newRow("13.6 rounds up") << 400 << 340 << 1 << 2 << 16.0;
    // The margins are 30 and 60, and the smaller gives 12 + 1 = 13; the height margin would give
    // 25.
    QTest::newRow("narrow canvas: width margin counts") << 300 << 600 << 1 << 1 << 13.0;
}

void TestRenderFrame::clearwinFontSize() {
    QFETCH(int, canvasWidth);
    QFETCH(int, canvasHeight);
    QFETCH(int, scale);
    QFETCH(int, fontStep);
    QFETCH(double, fontSize);
    Scene scene;
    scene.geometry.width = canvasWidth;
    scene.geometry.height = canvasHeight;
    scene.geometry.xbord = canvasWidth / 10;
    scene.geometry.ybord = canvasHeight / 10;
    scene.geometry.pf = scale;
    scene.preferences.ifont = fontStep;
    double size = 0;
    paint(scene, [&](Graphics& g) {
        // No row expects 3, so the test fails if clearwin leaves the font size as it found it.
        g.setFontSize(3);
        clearwin(g);
        size = g.fontSize();
    });
    QCOMPARE(size, fontSize);
}

void TestRenderFrame::clearwinWhitensTheWholeCanvas() {
    Scene scene;
    // The stamp is switched off because its ink would count as marked pixels on the white canvas.
    scene.preferences.istep = false;
    QColor colourAfter;
    const QImage image = paint(scene, [&](Graphics& g) {
        // Red makes every pixel that clearwin does not cover show up as marked.
        g.painter().fillRect(QRect(0, 0, 400, 300), Qt::red);
        clearwin(g);
        colourAfter = g.drawingColor();
    });
    QCOMPARE(markedIn(image, image.rect()), 0);
    QCOMPARE(colourAfter, inkColor);
}

// "4  P": the operation count and the centering letter at the left edge of the
// top-left corner, separated by two spaces.
void TestRenderFrame::stampShowsCountAndCentering() {
    Scene scene;
    scene.diagram.nsym = 4;
    const QImage image = paint(scene, [](Graphics& g) {
        g.painter().fillRect(QRect(0, 0, 400, 300), Qt::red);
        clearwin(g);
    });
    const QRect corner(0, 0, 40, 20);
    const QRect ink = darkBounds(image, corner);
    QVERIFY(!ink.isNull());
    QVERIFY2(ink.left() <= 3, "the text starts at x = 1");
    // Baseline at one line height (about 16 pixels for the 14-pixel font).
    const double baseline = measure(QStringLiteral("P"), canvasFont).height();
    // Neither the digit nor the capital reaches below the baseline, so the lowest ink must lie on
    // it or at most 3 pixels above.
    QVERIFY(ink.bottom() <= baseline);
    QVERIFY(ink.bottom() >= baseline - 3);
    QVERIFY(ink.top() >= 2);
    // Two groups of ink, the digit and the letter, with the width of two
    // spaces between them.
    QList<int> columns;
    for (int x = ink.left(); x <= ink.right(); ++x)
        if (darkIn(image, QRect(x, 0, 1, 20)) > 0) columns.append(x);
    QList<QPair<int, int>> groups;
    // Neighbouring columns with ink are joined into runs of first and last column: 2, 3, 4, 9, 10
    // become (2, 4) and (9, 10).
    for (int x : columns) {
        if (!groups.isEmpty() && groups.last().second == x - 1)
            groups.last().second = x;
        else
            groups.append({x, x});
    }
    // This must come before groups[1] is read; a failed comparison leaves the test here.
    QCOMPARE(groups.size(), 2);
    const double space = measure(QStringLiteral(" "), canvasFont).width();
    // The empty columns between the runs (2, 4) and (9, 10) number 9 − 4 − 1 = 4. One pixel less
    // than two spaces is accepted, since glyph edges need not fall on whole pixels.
    QVERIFY(groups[1].first - groups[0].second - 1 >= int(2 * space) - 1);
    // The same stamp text drawn alone.
    const QImage alone = textAlone(scene.geometry, QStringLiteral("4  P"), canvasFont, 1, baseline);
    QVERIFY(sameDarkIn(image, alone, corner));
}

void TestRenderFrame::stampOffLeavesOnlyTheWhiteCorner() {
    Scene scene;
    scene.preferences.istep = false;
    scene.diagram.nsym = 4;
    const QImage image = paint(scene, [](Graphics& g) {
        g.painter().fillRect(QRect(0, 0, 400, 300), Qt::red);
        page(g);
    });
    // The corner rectangle of half the margins, 20 × 15, and nothing else.
    QCOMPARE(markedIn(image, QRect(0, 0, 20, 15)), 0);
    // The reference is the same red canvas without the call to page, so the rectangle bounds
    // everything page changed. The check above shows the corner fully white; this one shows that
    // nothing outside it was touched.
    const QRect white = differences(image, paint(scene, [](Graphics& g) {
                                        g.painter().fillRect(QRect(0, 0, 400, 300), Qt::red);
                                    }));
    QCOMPARE(white, QRect(0, 0, 20, 15));
}

// Supplies the main function that runs the class. The moc include after it is needed because a
// class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestRenderFrame)
#include "tst_render_frame.moc"
