// A trigonal or hexagonal diagram is laid out as a tetragonal one: its one
// projection along c in a square canvas with its own key beside it, in the
// window, in saved pictures, in print and on the page.
#include "app/app.h"
#include "legibility.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "model/diagram.h"
#include "model/groupoperation.h"
#include "model/spacegrouptype.h"
#include "output/handoutpage.h"
#include "output/outputsize.h"
#include "output/pictures.h"
#include "output/printing.h"
#include "output/vectorpictures.h"
#include "render/hexagonalkey.h"
#include "render/squarekey.h"
#include "session/document.h"
#include "windows/canvas.h"
#include "windows/window1.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace Module1;

namespace {

Window1& window() {
    return mainWindow();
}

// The standard setting of a type as the Tables give it, from a general start.
Diagram diagramOf(int number) {
    const auto group = closure(tablesOperations(number));
    if (!group) return {};
    const auto diagram =
        Diagram::make(systemOfType(number), {0.13f, 0.27f, 0.29f}, generatorEntries(*group));
    return diagram ? *diagram : Diagram{};
}

// P6/mmm, with every kind of element of these systems but screws.
Diagram hexagonalDiagram() {
    return diagramOf(191);
}

Drawing hexagonalDrawing() {
    return {hexagonalDiagram(), DisplayOptions{}, Preferences{}};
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

using KeyDrawer = QImage (*)(const QSize&, double);

// The key canvas as it would be with `draw`'s key of `units`, as large as
// fits and centred: white round it.
QImage keyCanvas(KeyDrawer draw, const QSize& units) {
    const QRectF area(window().canvas(4)->rect());
    const QRectF place = fittedKeyRect(area, units);
    QImage canvas(area.size().toSize(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(place.topLeft(), draw(place.size().toSize(), 1));
    return canvas;
}

// The share of the key canvas's pixels that differ from those it would have
// with `draw`'s key of `units`.
double unlike(KeyDrawer draw, const QSize& units) {
    const QImage shown = window().canvas(4)->grab().toImage();
    const QImage key = keyCanvas(draw, units);
    int differing = 0;
    for (int y = 0; y < key.height(); ++y)
        for (int x = 0; x < key.width(); ++x)
            differing += std::abs(qGray(shown.pixel(x, y)) - qGray(key.pixel(x, y))) > 64;
    return double(differing) / (key.width() * key.height());
}

} // namespace

class TestHexagonalLayout : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void layout_data();
    void layout();
    void keyFollowsTheSystem();
    void onlyViewsItHasAreOffered_data();
    void onlyViewsItHasAreOffered();
    void savedPicturesAtThePreferencesSizes_data();
    void savedPicturesAtThePreferencesSizes();
    void vectorPictureIsSquare();
    void printedOnOnePage();
    void handoutShowsOneProjectionAndKey();
};

void TestHexagonalLayout::init() {
    openMainWindow();
    resizeContent(800, 600);
}

void TestHexagonalLayout::layout_data() {
    QTest::addColumn<QSize>("content");
    QTest::addColumn<int>("side");
    QTest::newRow("the window the program opens with") << QSize(800, 600) << 480;
    QTest::newRow("a full HD screen") << QSize(1920, 1080) << 1080;
}

// The square canvas takes the window's height, or six tenths of its width,
// and the key the rest beside it, showing the key of these systems.
void TestHexagonalLayout::layout() {
    QFETCH(QSize, content);
    QFETCH(int, side);
    window().document().setDiagram(hexagonalDiagram());
    resizeContent(content.width(), content.height());
    QVERIFY(shownCanvas(1) && shownCanvas(4));
    QVERIFY(!shownCanvas(2) && !shownCanvas(3));
    QCOMPARE(placeOf(1), QRect(0, (content.height() - side) / 2, side, side));
    QCOMPARE(placeOf(4), QRect(side, 0, content.width() - side, content.height()));
    const Geometry geo = window().canvasGeometry();
    QCOMPARE(geo.width, Integer(side));
    QCOMPARE(geo.height, Integer(side));
    const QRectF area(window().canvas(4)->rect());
    const QRectF key = fittedKeyRect(area, hexagonalKeySize);
    QVERIFY(area.contains(key));
    QVERIFY(key.width() >= content.width() - side - 1 || key.height() >= content.height() - 1);
    QCOMPARE(unlike(hexagonalKeyPicture, hexagonalKeySize), 0.0);
    QVERIFY(unlike(squareKeyPicture, squareKeySize) > 0.03);
}

// A key once drawn for a tetragonal diagram gives way to this one, and back.
void TestHexagonalLayout::keyFollowsTheSystem() {
    window().document().setDiagram(diagramOf(136));
    QCOMPARE(unlike(squareKeyPicture, squareKeySize), 0.0);
    window().document().setDiagram(hexagonalDiagram());
    QCOMPARE(unlike(hexagonalKeyPicture, hexagonalKeySize), 0.0);
    window().document().setDiagram(diagramOf(136));
    QCOMPARE(unlike(squareKeyPicture, squareKeySize), 0.0);
}

void TestHexagonalLayout::onlyViewsItHasAreOffered_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("trigonal R-3m") << 166;
    QTest::newRow("hexagonal P6/mmm") << 191;
}

// bc and ca are greyed; one chosen before shows the projection along c; the
// File menu offers one picture and one page; with the key, it is these
// systems' own.
void TestHexagonalLayout::onlyViewsItHasAreOffered() {
    QFETCH(int, number);
    menuItem(QStringLiteral("Windowca"))->trigger();
    window().document().setDiagram(diagramOf(number));
    QVERIFY(window().document().diagram().np > 1);
    QVERIFY(!menuItem(QStringLiteral("Windowbc"))->isEnabled());
    QVERIFY(!menuItem(QStringLiteral("Windowca"))->isEnabled());
    QVERIFY(menuItem(QStringLiteral("Windowab"))->isChecked());
    QVERIFY(shownCanvas(1) && !shownCanvas(3));
    QCOMPARE(placeOf(1), QRect(100, 0, 600, 600));
    QCOMPARE(menuItem(QStringLiteral("FilePrint"))->text(), QStringLiteral("Print (1 page)"));
    QCOMPARE(menuItem(QStringLiteral("FileSavePlot"))->text(),
             QStringLiteral("Save Plot (1 file)"));
    menuItem(QStringLiteral("window3"))->trigger();
    QVERIFY(shownCanvas(1) && shownCanvas(4));
    QCOMPARE(placeOf(1), QRect(0, 60, 480, 480));
    QCOMPARE(unlike(hexagonalKeyPicture, hexagonalKeySize), 0.0);
}

void TestHexagonalLayout::savedPicturesAtThePreferencesSizes_data() {
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("side");
    QTest::newRow("1/2") << 0 << 300;
    QTest::newRow("1") << 1 << 600;
    QTest::newRow("2") << 2 << 1200;
    QTest::newRow("4") << 4 << 2400;
}

// File → Save Plot asks for the one picture there is, and writes it square,
// as large as the factor chosen in Preferences makes the window's height.
void TestHexagonalLayout::savedPicturesAtThePreferencesSizes() {
    QFETCH(int, factor);
    QFETCH(int, side);
    Preferences preferences = window().preferences();
    preferences.ipf = factor;
    window().setPreferences(preferences);
    window().document().setDiagram(hexagonalDiagram());
    QTemporaryDir folder;
    {
        const ModalScript script({ModalScript::saveAs(folder.filePath(QStringLiteral("ab.png")))});
        menuItem(QStringLiteral("FileSavePlot"))->trigger();
        QCOMPARE(script.answered(), QStringList{QStringLiteral("QFileDialog")});
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("ab.png")});
    QCOMPARE(QImage(folder.filePath(QStringLiteral("ab.png"))).size(), QSize(side, side));
    const PlotPictures plots = drawPictures(hexagonalDrawing(), pictureSize(800, 600, factor), {});
    QCOMPARE(plots.problem, QString());
    QCOMPARE(decoded(plots.png[0]).size(), QSize(side, side));
    QVERIFY(plots.png[1].isEmpty() && plots.png[2].isEmpty());
}

void TestHexagonalLayout::vectorPictureIsSquare() {
    QString problem;
    const QByteArray svg = drawVectorPicture(hexagonalDrawing(), PictureFormat::svg,
                                             pictureSize(800, 600, 1), 1, {}, problem);
    QCOMPARE(problem, QString());
    QVERIFY(svg.contains("viewBox=\"0 0 600 600\""));
}

// One page, the diagram in the square of its upper half, nothing beside it.
void TestHexagonalLayout::printedOnOnePage() {
    const int width = 1020, height = 1320;
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    int newPages = 0;
    const QString problem = printPages(painter, hexagonalDrawing(), width, height, 800, 600, {},
                                       [&] { return ++newPages > 0; });
    painter.end();
    QCOMPARE(problem, QString());
    QCOMPARE(newPages, 0);
    int ink = 0;
    for (int y = 0; y < 660; y += 3)
        for (int x = 0; x < 660; x += 3)
            ink += qGray(page.pixel(x, y)) < 128;
    QVERIFY(ink > 100);
    for (int y = 0; y < height; y += 4)
        for (int x = 700; x < width; x += 4)
            QVERIFY(qGray(page.pixel(x, y)) > 200);
}

// The handout's page: the one projection, large, and the key beside it.
void TestHexagonalLayout::handoutShowsOneProjectionAndKey() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const HandoutResult result = drawHandout(
        pdf, hexagonalDrawing(), {{QStringLiteral("P6/mmm")}, {}, {}}, HandoutContent::diagrams);
    QCOMPARE(result.problem, QString());
    const HandoutLayout& layout = result.layout;
    QCOMPARE(layout.diagrams.size(), std::size_t(1));
    const QRectF diagram = layout.diagrams.front();
    QCOMPARE(diagram.width(), diagram.height());
    QVERIFY(diagram.width() > layout.area.width() / 2);
    QVERIFY(layout.key.left() > diagram.right());
    QVERIFY(layout.area.contains(layout.key.toRect()));
    // The key's cell keeps the key's proportions, as tall as the diagram.
    QCOMPARE(layout.key.height(), diagram.height());
    QVERIFY(std::abs(layout.key.width() / layout.key.height() -
                     double(hexagonalKeySize.width()) / hexagonalKeySize.height()) < 0.01);
    for (const DrawnMarks& m : layout.marks)
        QVERIFY2(legibility::faults(m, 0, false).isEmpty(),
                 qPrintable(legibility::faults(m, 0, false).join(';')));
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestHexagonalLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hexagonallayout.moc"
