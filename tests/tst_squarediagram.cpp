// A tetragonal diagram is drawn as one square projection along c with its
// key beside it: in the window, in saved pictures, in print and on the page.
#include "app/app.h"
#include "keywhole.h"
#include "legibility.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "model/diagram.h"
#include "model/spacegrouptype.h"
#include "output/handoutpage.h"
#include "output/outputsize.h"
#include "output/pictures.h"
#include "output/printing.h"
#include "output/vectorpictures.h"
#include "render/squarekey.h"
#include "session/document.h"
#include "windows/canvas.h"
#include "windows/window1.h"

#include <QAction>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Module1;

namespace {

Window1& window() {
    return mainWindow();
}

// P4_2/mnm as the Tables give its generators.
Diagram tetragonalDiagram() {
    const auto diagram = Diagram::make(CrystalSystem::tetragonal, {0.1f, 0.2f, 0.1f},
                                       generatorEntries(tablesOperations(136)));
    return diagram ? *diagram : Diagram{};
}

Drawing tetragonalDrawing() {
    return {tetragonalDiagram(), DisplayOptions{}, Preferences{}};
}

void resizeContent(int width, int height) {
    window().setContentSize(width, height);
    QTRY_COMPARE(window().content()->size(), QSize(width, height));
}

QRect placeOf(int canvas) {
    return window().canvas(canvas)->geometry();
}

bool shownCanvas(int canvas) {
    return window().canvas(canvas)->isVisible();
}

QImage decoded(const QByteArray& png) {
    QBuffer buffer;
    buffer.setData(png);
    return QImageReader(&buffer, "PNG").read();
}

bool isBlue(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 100 && qGreen(pixel) < 100;
}

bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

} // namespace

class TestSquareDiagram : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void layout_data();
    void layout();
    void projectionAloneIsCentred();
    void backToThreeProjections();
    void onlyViewsItHasAreOffered();
    void keyWhole();
    void savedPictureIsOneSquare();
    void savePlotAsksForOneFile();
    void vectorPictureIsSquare();
    void printedOnOnePage();
    void handoutShowsOneProjectionAndKey();
};

void TestSquareDiagram::init() {
    openMainWindow();
    resizeContent(800, 600);
}

void TestSquareDiagram::layout_data() {
    QTest::addColumn<QSize>("content");
    QTest::addColumn<int>("side");
    QTest::newRow("the window the program opens with") << QSize(800, 600) << 480;
    QTest::newRow("a wide window") << QSize(1600, 900) << 900;
    QTest::newRow("a tall window") << QSize(600, 900) << 360;
}

// The square takes the window's height, or six tenths of its width, and the
// key the rest of the width beside it.
void TestSquareDiagram::layout() {
    QFETCH(QSize, content);
    QFETCH(int, side);
    window().document().setDiagram(tetragonalDiagram());
    resizeContent(content.width(), content.height());
    QVERIFY(shownCanvas(1) && shownCanvas(4));
    QVERIFY(!shownCanvas(2) && !shownCanvas(3));
    QCOMPARE(placeOf(1), QRect(0, (content.height() - side) / 2, side, side));
    QCOMPARE(placeOf(4), QRect(side, 0, content.width() - side, content.height()));
    const Geometry geo = window().canvasGeometry();
    QCOMPARE(geo.width, Integer(side));
    QCOMPARE(geo.height, Integer(side));
    QCOMPARE(geo.xbord, geo.ybord);
    // The key, as large as fits its canvas, shows there.
    const QRectF key = squareKeyRect(QRectF(window().canvas(4)->rect()));
    QVERIFY(QRectF(window().canvas(4)->rect()).contains(key));
    QVERIFY(key.width() >= content.width() - side - 1 || key.height() >= content.height() - 1);
    const QImage shown = window().canvas(4)->grab().toImage();
    int ink = 0;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2)
            ink += isDark(shown.pixel(x, y));
    QVERIFY(ink > 200);
}

void TestSquareDiagram::projectionAloneIsCentred() {
    window().document().setDiagram(tetragonalDiagram());
    menuItem(QStringLiteral("Windowab"))->trigger();
    QVERIFY(shownCanvas(1) && !shownCanvas(4));
    QCOMPARE(placeOf(1), QRect(100, 0, 600, 600));
    resizeContent(600, 900);
    QCOMPARE(placeOf(1), QRect(0, 150, 600, 600));
    menuItem(QStringLiteral("window3"))->trigger();
    QCOMPARE(placeOf(1), QRect(0, 270, 360, 360));
}

// Switching to a system with three projections puts every canvas back where
// a new window has it.
void TestSquareDiagram::backToThreeProjections() {
    const std::array<QRect, 5> before{QRect(), placeOf(1), placeOf(2), placeOf(3), placeOf(4)};
    window().document().setDiagram(tetragonalDiagram());
    window().document().setDiagram(Diagram{});
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(shownCanvas(i));
        QCOMPARE(placeOf(i), before[std::size_t(i)]);
    }
    QCOMPARE(window().canvasGeometry().width, Integer(400));
    QCOMPARE(menuItem(QStringLiteral("FilePrint"))->text(), QStringLiteral("Print (3 pages)"));
    QCOMPARE(menuItem(QStringLiteral("FileSavePlot"))->text(),
             QStringLiteral("Save Plots (3 files)"));
    QVERIFY(menuItem(QStringLiteral("Windowbc"))->isEnabled());
}

// The bc and ca views are not offered; one chosen before shows the
// projection along c, and comes back with the other systems.
void TestSquareDiagram::onlyViewsItHasAreOffered() {
    menuItem(QStringLiteral("Windowbc"))->trigger();
    window().document().setDiagram(tetragonalDiagram());
    QVERIFY(!menuItem(QStringLiteral("Windowbc"))->isEnabled());
    QVERIFY(!menuItem(QStringLiteral("Windowca"))->isEnabled());
    QVERIFY(menuItem(QStringLiteral("Windowab"))->isChecked());
    QVERIFY(!menuItem(QStringLiteral("Windowbc"))->isChecked());
    QVERIFY(shownCanvas(1) && !shownCanvas(2));
    QCOMPARE(menuItem(QStringLiteral("FilePrint"))->text(), QStringLiteral("Print (1 page)"));
    QCOMPARE(menuItem(QStringLiteral("FileSavePlot"))->text(),
             QStringLiteral("Save Plot (1 file)"));
    window().document().setDiagram(Diagram{});
    QVERIFY(menuItem(QStringLiteral("Windowbc"))->isChecked());
    QVERIFY(shownCanvas(2) && !shownCanvas(1));
}

// The key drawn on a picture taller than itself leaves the part below it
// white; each heading has a white line above it; no label of a symbol
// touches its lines.
void TestSquareDiagram::keyWhole() {
    KeyMarks marks;
    const QStringList faults = keyFaults(
        squareKeySize, 7, [](QPainter& painter, KeyMarks* m) { drawSquareKey(painter, m); }, marks);
    QVERIFY(!marks.empty());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char(';'))));
}

void TestSquareDiagram::savedPictureIsOneSquare() {
    const PlotPictures plots = drawPictures(tetragonalDrawing(), pictureSize(800, 600, 2), {});
    QCOMPARE(plots.problem, QString());
    QVERIFY(!plots.stopped);
    const QImage ab = decoded(plots.png[0]);
    QCOMPARE(ab.size(), QSize(1200, 1200));
    QVERIFY(plots.png[1].isEmpty() && plots.png[2].isEmpty());
    // The frame is square, the square cell's margin in: its blue edges,
    // seen where no symbol stands on them.
    QVERIFY(isBlue(ab.pixel(180, 552)) && isBlue(ab.pixel(1020, 552)));
    QVERIFY(isBlue(ab.pixel(552, 180)) && isBlue(ab.pixel(552, 1020)));
}

// File → Save Plot asks for the one picture there is, and writes it square.
void TestSquareDiagram::savePlotAsksForOneFile() {
    Preferences preferences = window().preferences();
    preferences.ipf = 1;
    window().setPreferences(preferences);
    window().document().setDiagram(tetragonalDiagram());
    QTemporaryDir folder;
    {
        const ModalScript script({ModalScript::saveAs(folder.filePath(QStringLiteral("ab.png")))});
        menuItem(QStringLiteral("FileSavePlot"))->trigger();
        QCOMPARE(script.answered(), QStringList{QStringLiteral("QFileDialog")});
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("ab.png")});
    QCOMPARE(QImage(folder.filePath(QStringLiteral("ab.png"))).size(), QSize(600, 600));
}

void TestSquareDiagram::vectorPictureIsSquare() {
    QString problem;
    const QByteArray svg = drawVectorPicture(tetragonalDrawing(), PictureFormat::svg,
                                             pictureSize(800, 600, 1), 1, {}, problem);
    QCOMPARE(problem, QString());
    QVERIFY(svg.contains("viewBox=\"0 0 600 600\""));
}

// One page, the square diagram in its upper half.
void TestSquareDiagram::printedOnOnePage() {
    const int width = 1020, height = 1320;
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    int newPages = 0;
    const QString problem = printPages(painter, tetragonalDrawing(), width, height, 800, 600, {},
                                       [&] { return ++newPages > 0; });
    painter.end();
    QCOMPARE(problem, QString());
    QCOMPARE(newPages, 0);
    // The upper half is 1020 x 660: the square's side is 660, its margin 99.
    QVERIFY(isBlue(page.pixel(99, 303)) && isBlue(page.pixel(561, 303)));
    QVERIFY(isBlue(page.pixel(303, 99)) && isBlue(page.pixel(303, 561)));
    for (int x = 700; x < width; x += 4)
        QVERIFY(!isDark(page.pixel(x, 330)));
}

void TestSquareDiagram::handoutShowsOneProjectionAndKey() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const HandoutResult result =
        drawHandout(pdf, tetragonalDrawing(), {{QStringLiteral("P4\u2082/mnm")}, {}, {}},
                    HandoutContent::diagrams);
    QCOMPARE(result.problem, QString());
    const HandoutLayout& layout = result.layout;
    QCOMPARE(layout.diagrams.size(), std::size_t(1));
    const QRectF diagram = layout.diagrams.front();
    QCOMPARE(diagram.width(), diagram.height());
    QVERIFY(diagram.width() > layout.area.width() / 2);
    QVERIFY(layout.key.left() > diagram.right());
    QVERIFY(!layout.key.intersects(diagram));
    QVERIFY(layout.area.contains(layout.key.toRect()));
    for (const DrawnMarks& m : layout.marks)
        QVERIFY2(legibility::faults(m, 0, false).isEmpty(),
                 qPrintable(legibility::faults(m, 0, false).join(';')));
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestSquareDiagram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_squarediagram.moc"
