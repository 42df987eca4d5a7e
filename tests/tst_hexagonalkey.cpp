// The key beside a trigonal or hexagonal diagram: every symbol of these
// systems stands in its place, the screws turning their own ways, and
// nothing of it touches anything else at the sizes it is shown at.
#include "keywhole.h"
#include "render/hexagonalkey.h"
#include "render/squarekey.h"

#include <QPainter>
#include <QTest>

using namespace Module1;

namespace {

constexpr int rows = 8;

double rowHeight() {
    return double(hexagonalKeySize.height()) / rows;
}

QImage drawnKey() {
    QImage picture(hexagonalKeySize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    drawHexagonalKey(painter);
    return picture;
}

// Where the symbols of a row stand: below its heading, which takes its
// first quarter, and above its captions, which start at six tenths.
struct Share {
    int left, right, top, bottom;
    int middleX() const { return (left + right) / 2; }
    int middleY() const { return (top + bottom) / 2; }
};

Share shareOf(int row, int column, int columns) {
    const int width = hexagonalKeySize.width() / columns;
    return {column * width, (column + 1) * width, int(row * rowHeight() + 0.25 * rowHeight()),
            int(row * rowHeight() + 0.6 * rowHeight())};
}

bool dark(const QImage& picture, int x, int y) {
    return qGray(picture.pixel(x, y)) < 128;
}

// The ink of a share, its rows and columns counted from its top left.
QRect inkBounds(const QImage& picture, const Share& s) {
    QRect bounds;
    for (int y = s.top; y < s.bottom; ++y)
        for (int x = s.left; x < s.right; ++x)
            if (dark(picture, x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestHexagonalKey : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void symbolsStandInTheirShares_data();
    void symbolsStandInTheirShares();
    void axesNormalToTheDrawing_data();
    void axesNormalToTheDrawing();
    void screwsTurnTheirOwnWays_data();
    void screwsTurnTheirOwnWays();
    void keyWhole();
    void legibleAtTheSizesItIsShownAt_data();
    void legibleAtTheSizesItIsShownAt();
};

void TestHexagonalKey::initTestCase() {
    // Its rows, and so its type, are as large as the tetragonal key's.
    QCOMPARE(hexagonalKeySize.width(), squareKeySize.width());
    QVERIFY(std::abs(rowHeight() - squareKeySize.height() / 7.0) < 0.1);
}

void TestHexagonalKey::symbolsStandInTheirShares_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("columns");
    QTest::newRow("3-fold axes") << 0 << 4;
    QTest::newRow("6-fold axes") << 1 << 4;
    QTest::newRow("more 6-fold axes") << 2 << 5;
    QTest::newRow("2-fold axes normal to the drawing") << 3 << 4;
    QTest::newRow("2-fold axes in the drawing") << 4 << 4;
    QTest::newRow("planes normal to the drawing") << 5 << 4;
    QTest::newRow("plane parallel, and a centre") << 6 << 2;
}

// Each symbol is drawn whole in its own share of its row, none running into
// the share beside it or cut off above or below.
void TestHexagonalKey::symbolsStandInTheirShares() {
    QFETCH(int, row);
    QFETCH(int, columns);
    const QImage picture = drawnKey();
    for (int column = 0; column < columns; ++column) {
        const Share share = shareOf(row, column, columns);
        const QRect ink = inkBounds(picture, share);
        const QByteArray which = QByteArray::number(column);
        QVERIFY2(std::max(ink.width(), ink.height()) > 10, which);
        QVERIFY2(ink.left() > share.left + 4 && ink.right() < share.right - 4, which);
        // Not cut off where its part of the row ends.
        QVERIFY2(ink.top() > share.top + 2 && ink.bottom() < share.bottom - 2, which);
    }
}

void TestHexagonalKey::axesNormalToTheDrawing_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("centred"); // a centre's circle, open, in the middle
    QTest::newRow("3") << 0 << 0 << 4 << false;
    QTest::newRow("3_1") << 0 << 1 << 4 << false;
    QTest::newRow("3_2") << 0 << 2 << 4 << false;
    QTest::newRow("-3") << 0 << 3 << 4 << true;
    QTest::newRow("6") << 1 << 0 << 4 << false;
    QTest::newRow("6_1") << 1 << 1 << 4 << false;
    QTest::newRow("6_2") << 1 << 2 << 4 << false;
    QTest::newRow("6_3") << 1 << 3 << 4 << false;
    QTest::newRow("6_4") << 2 << 0 << 5 << false;
    QTest::newRow("6_5") << 2 << 1 << 5 << false;
    QTest::newRow("-6") << 2 << 2 << 5 << false;
    QTest::newRow("6/m") << 2 << 3 << 5 << true;
    QTest::newRow("6_3/m") << 2 << 4 << 5 << true;
    QTest::newRow("2") << 3 << 0 << 4 << false;
    QTest::newRow("2_1") << 3 << 1 << 4 << false;
    QTest::newRow("2/m") << 3 << 2 << 4 << true;
    QTest::newRow("2_1/m") << 3 << 3 << 4 << true;
}

// Each polygon or lens stands in the middle of its share: filled there, or open
// where a centre lies on the axis; -6's filled triangle inside its open
// hexagon leaves white between them.
void TestHexagonalKey::axesNormalToTheDrawing() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, columns);
    QFETCH(bool, centred);
    const QImage picture = drawnKey();
    const Share share = shareOf(row, column, columns);
    const QRect ink = inkBounds(picture, share);
    QVERIFY(std::abs(ink.center().x() - share.middleX()) <= 12);
    const int x = share.middleX(), y = ink.center().y();
    QCOMPARE(dark(picture, x, y), !centred);
    if (QByteArray(QTest::currentDataTag()) == "-6") {
        bool white = false;
        for (int dx = 0; dx < ink.width() / 2; ++dx)
            white = white || !dark(picture, x + dx, y - 2);
        QVERIFY(white);
    }
}

void TestHexagonalKey::screwsTurnTheirOwnWays_data() {
    QTest::addColumn<QPoint>("right"); // row, column of the right-handed one
    QTest::addColumn<int>("rightColumns");
    QTest::addColumn<QPoint>("left");
    QTest::addColumn<int>("leftColumns");
    QTest::newRow("3_1 and 3_2") << QPoint(0, 1) << 4 << QPoint(0, 2) << 4;
    QTest::newRow("6_1 and 6_5") << QPoint(1, 1) << 4 << QPoint(2, 1) << 5;
    QTest::newRow("6_2 and 6_4") << QPoint(1, 2) << 4 << QPoint(2, 0) << 5;
}

// A screw and its mirror image are drawn as mirror images across the
// vertical, each unlike itself so mirrored: their tails turn opposite ways.
// (Rows stand at fractions of a pixel, so the two differ at a few edges.)
void TestHexagonalKey::screwsTurnTheirOwnWays() {
    QFETCH(QPoint, right);
    QFETCH(int, rightColumns);
    QFETCH(QPoint, left);
    QFETCH(int, leftColumns);
    const QImage picture = drawnKey();
    const Share a = shareOf(right.x(), right.y(), rightColumns);
    const Share b = shareOf(left.x(), left.y(), leftColumns);
    const int reach = std::min(a.middleX() - a.left, b.middleX() - b.left);
    int ink = 0, mirrored = 0, same = 0;
    for (int y = a.top; y < a.bottom; ++y)
        for (int dx = -reach; dx < reach; ++dx) {
            const int by = y - a.top + b.top;
            const bool here = dark(picture, a.middleX() + dx, y);
            ink += here;
            mirrored += here != dark(picture, b.middleX() - 1 - dx, by);
            same += here != dark(picture, b.middleX() + dx, by);
        }
    QVERIFY(ink > 100);
    QVERIFY2(mirrored < ink / 25, qPrintable(QStringLiteral("%1 of %2").arg(mirrored).arg(ink)));
    QVERIFY2(same > ink / 10, qPrintable(QStringLiteral("%1 of %2").arg(same).arg(ink)));
}

// Drawn on a picture taller than itself, the key leaves the part below it
// white; each heading has a white line above it; no label of a symbol
// touches its lines.
void TestHexagonalKey::keyWhole() {
    KeyMarks marks;
    const QStringList faults = keyFaults(
        hexagonalKeySize, rows,
        [](QPainter& painter, KeyMarks* m) { drawHexagonalKey(painter, m); }, marks);
    QVERIFY(!marks.empty());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char(';'))));
}

void TestHexagonalKey::legibleAtTheSizesItIsShownAt_data() {
    QTest::addColumn<QSizeF>("canvas");
    // Beside the diagram's square in the window's content area: the width
    // the square leaves, the whole height.
    QTest::newRow("the window the program opens with") << QSizeF(800 - 480, 600);
    QTest::newRow("a full HD screen") << QSizeF(1920 - 1080, 1080);
    QTest::newRow("a tall window") << QSizeF(600 - 360, 900);
    QTest::newRow("a wide, low window") << QSizeF(1600 - 500, 500);
}

// As the window shows it, scaled to the size it has there: each heading
// still has a white line of pixels above it, and nothing below the key.
void TestHexagonalKey::legibleAtTheSizesItIsShownAt() {
    QFETCH(QSizeF, canvas);
    const QSize size =
        fittedKeyRect(QRectF(QPointF(0, 0), canvas), hexagonalKeySize).size().toSize();
    QVERIFY(size.width() <= canvas.width() && size.height() <= canvas.height());
    KeyMarks marks;
    const QStringList faults = keyFaults(
        size, rows,
        [size](QPainter& painter, KeyMarks* m) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(double(size.width()) / hexagonalKeySize.width(),
                          double(size.height()) / hexagonalKeySize.height());
            drawHexagonalKey(painter, m);
        },
        marks);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char(';'))));
    // And it is what the window draws at that size.
    const QImage shown = hexagonalKeyPicture(size, 1);
    QCOMPARE(shown.size(), size);
}

QTEST_MAIN(TestHexagonalKey)
#include "tst_hexagonalkey.moc"
