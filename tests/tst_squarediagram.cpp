// A tetragonal, trigonal or hexagonal diagram is drawn as one square
// projection along c with its own system's key beside it: in the window, in
// saved pictures, in print and on the page.
#include "app/app.h"
#include "keywhole.h"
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

// P4_2/mnm as the Tables give its generators.
Diagram tetragonalDiagram() {
    const auto diagram = Diagram::make(CrystalSystem::tetragonal, {0.1f, 0.2f, 0.1f},
                                       generatorEntries(tablesOperations(136)));
    return diagram ? *diagram : Diagram{};
}

// The standard setting of a type as the Tables give it, from a general start.
Diagram diagramOf(int number) {
    const auto group = closure(tablesOperations(number));
    if (!group) return {};
    const auto diagram =
        Diagram::make(systemOfType(number), {0.13f, 0.27f, 0.29f}, generatorEntries(*group));
    return diagram ? *diagram : Diagram{};
}

// R-3m and P6/mmm, with every kind of element of these systems but screws.
Diagram trigonalDiagram() {
    return diagramOf(166);
}

Diagram hexagonalDiagram() {
    return diagramOf(191);
}

using KeyDrawer = QImage (*)(const QSize&, double);

// What differs from one system drawn in a square to the next: its diagram,
// its title on the page, and its key; the other key is one it must not show.
struct SquareSystem {
    Diagram (*diagram)() = nullptr;
    QString title;
    KeyDrawer key = nullptr;
    QSize keySize;
    KeyDrawer otherKey = nullptr;
    QSize otherKeySize;
};

const SquareSystem tetragonal{
    tetragonalDiagram,   QStringLiteral("P4\u2082/mnm"),
    squareKeyPicture,    squareKeySize,
    hexagonalKeyPicture, hexagonalKeySize,
};
const SquareSystem trigonal{
    trigonalDiagram,  QStringLiteral("R-3m"), hexagonalKeyPicture,
    hexagonalKeySize, squareKeyPicture,       squareKeySize,
};
const SquareSystem hexagonal{
    hexagonalDiagram, QStringLiteral("P6/mmm"), hexagonalKeyPicture,
    hexagonalKeySize, squareKeyPicture,         squareKeySize,
};

Drawing drawingOf(const SquareSystem& system) {
    return {system.diagram(), DisplayOptions{}, Preferences{}};
}

// A row for each system drawn in a square, named after it and `what`.
template <typename Fill> void systemRows(const char* what, Fill fill) {
    const std::pair<const char*, const SquareSystem*> systems[] = {
        {"tetragonal", &tetragonal}, {"trigonal", &trigonal}, {"hexagonal", &hexagonal}};
    for (const auto& [name, system] : systems)
        fill(QTest::addRow("%s%s%s", name, *what ? ", " : "", what) << *system);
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

// The dark pixels of `area`, looked at every `step`th pixel each way.
int inkIn(const QImage& image, const QRect& area, int step) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); y += step)
        for (int x = area.left(); x <= area.right(); x += step)
            ink += isDark(image.pixel(x, y));
    return ink;
}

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

Q_DECLARE_METATYPE(SquareSystem)

class TestSquareDiagram : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void layout_data();
    void layout();
    void keyFollowsTheSystem();
    void projectionAloneIsCentred();
    void backToThreeProjections();
    void onlyViewsItHasAreOffered_data();
    void onlyViewsItHasAreOffered();
    void keyWhole();
    void savedPicturesAtThePreferencesSizes_data();
    void savedPicturesAtThePreferencesSizes();
    void savedPictureIsOneSquare();
    void vectorPictureIsSquare_data();
    void vectorPictureIsSquare();
    void printedOnOnePage_data();
    void printedOnOnePage();
    void handoutShowsOneProjectionAndKey_data();
    void handoutShowsOneProjectionAndKey();
};

void TestSquareDiagram::init() {
    openMainWindow();
    resizeContent(800, 600);
}

void TestSquareDiagram::layout_data() {
    QTest::addColumn<SquareSystem>("system");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<int>("side");
    const std::tuple<const char*, QSize, int> windows[] = {
        {"the window the program opens with", QSize(800, 600), 480},
        {"a wide window", QSize(1600, 900), 900},
        {"a tall window", QSize(600, 900), 360},
        {"a full HD screen", QSize(1920, 1080), 1080}};
    for (const auto& [what, content, side] : windows)
        systemRows(what, [&](QTestData& row) { row << content << side; });
}

// The square takes the window's height, or six tenths of its width, and the
// key the rest of the width beside it, showing the key of the diagram's system.
void TestSquareDiagram::layout() {
    QFETCH(SquareSystem, system);
    QFETCH(QSize, content);
    QFETCH(int, side);
    window().document().setDiagram(system.diagram());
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
    const QRectF area(window().canvas(4)->rect());
    const QRectF key = fittedKeyRect(area, system.keySize);
    QVERIFY(area.contains(key));
    QVERIFY(key.width() >= content.width() - side - 1 || key.height() >= content.height() - 1);
    const QImage shown = window().canvas(4)->grab().toImage();
    QVERIFY(inkIn(shown, shown.rect(), 2) > 200);
    QCOMPARE(unlike(system.key, system.keySize), 0.0);
    QVERIFY(unlike(system.otherKey, system.otherKeySize) > 0.03);
}

// A key once drawn for a tetragonal diagram gives way to the hexagonal one,
// and back.
void TestSquareDiagram::keyFollowsTheSystem() {
    window().document().setDiagram(tetragonalDiagram());
    QCOMPARE(unlike(squareKeyPicture, squareKeySize), 0.0);
    window().document().setDiagram(hexagonalDiagram());
    QCOMPARE(unlike(hexagonalKeyPicture, hexagonalKeySize), 0.0);
    window().document().setDiagram(tetragonalDiagram());
    QCOMPARE(unlike(squareKeyPicture, squareKeySize), 0.0);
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

void TestSquareDiagram::onlyViewsItHasAreOffered_data() {
    QTest::addColumn<SquareSystem>("system");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("canvas");
    const std::tuple<const char*, QString, int> views[] = {
        {"bc chosen before", QStringLiteral("Windowbc"), 2},
        {"ca chosen before", QStringLiteral("Windowca"), 3}};
    for (const auto& [what, view, canvas] : views)
        systemRows(what, [&](QTestData& row) { row << view << canvas; });
}

// The bc and ca views are greyed; one chosen before shows the projection
// along c, and comes back with the other systems; the File menu offers one
// picture and one page; with the key, it is the system's own.
void TestSquareDiagram::onlyViewsItHasAreOffered() {
    QFETCH(SquareSystem, system);
    QFETCH(QString, view);
    QFETCH(int, canvas);
    menuItem(view)->trigger();
    window().document().setDiagram(system.diagram());
    QVERIFY(window().document().diagram().np > 1);
    QVERIFY(!menuItem(QStringLiteral("Windowbc"))->isEnabled());
    QVERIFY(!menuItem(QStringLiteral("Windowca"))->isEnabled());
    QVERIFY(menuItem(QStringLiteral("Windowab"))->isChecked());
    QVERIFY(!menuItem(view)->isChecked());
    QVERIFY(shownCanvas(1) && !shownCanvas(canvas));
    QCOMPARE(placeOf(1), QRect(100, 0, 600, 600));
    QCOMPARE(menuItem(QStringLiteral("FilePrint"))->text(), QStringLiteral("Print (1 page)"));
    QCOMPARE(menuItem(QStringLiteral("FileSavePlot"))->text(),
             QStringLiteral("Save Plot (1 file)"));
    window().document().setDiagram(Diagram{});
    QVERIFY(menuItem(view)->isChecked());
    QVERIFY(shownCanvas(canvas) && !shownCanvas(1));
    window().document().setDiagram(system.diagram());
    menuItem(QStringLiteral("window3"))->trigger();
    QVERIFY(shownCanvas(1) && shownCanvas(4));
    QCOMPARE(placeOf(1), QRect(0, 60, 480, 480));
    QCOMPARE(unlike(system.key, system.keySize), 0.0);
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

void TestSquareDiagram::savedPicturesAtThePreferencesSizes_data() {
    QTest::addColumn<SquareSystem>("system");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("side");
    const std::tuple<const char*, int, int> factors[] = {
        {"1/2", 0, 300}, {"1", 1, 600}, {"2", 2, 1200}, {"4", 4, 2400}};
    for (const auto& [what, factor, side] : factors)
        systemRows(what, [&](QTestData& row) { row << factor << side; });
}

// File → Save Plot asks for the one picture there is, and writes it square,
// as large as the factor chosen in Preferences makes the window's height.
void TestSquareDiagram::savedPicturesAtThePreferencesSizes() {
    QFETCH(SquareSystem, system);
    QFETCH(int, factor);
    QFETCH(int, side);
    Preferences preferences = window().preferences();
    preferences.ipf = factor;
    window().setPreferences(preferences);
    window().document().setDiagram(system.diagram());
    QTemporaryDir folder;
    {
        const ModalScript script({ModalScript::saveAs(folder.filePath(QStringLiteral("ab.png")))});
        menuItem(QStringLiteral("FileSavePlot"))->trigger();
        QCOMPARE(script.answered(), QStringList{QStringLiteral("QFileDialog")});
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("ab.png")});
    QCOMPARE(QImage(folder.filePath(QStringLiteral("ab.png"))).size(), QSize(side, side));
    const PlotPictures plots = drawPictures(drawingOf(system), pictureSize(800, 600, factor), {});
    QCOMPARE(plots.problem, QString());
    QVERIFY(!plots.stopped);
    QCOMPARE(decoded(plots.png[0]).size(), QSize(side, side));
    QVERIFY(plots.png[1].isEmpty() && plots.png[2].isEmpty());
}

// The tetragonal frame is square, the square cell's margin in: its blue
// edges, seen where no symbol stands on them.
void TestSquareDiagram::savedPictureIsOneSquare() {
    const PlotPictures plots = drawPictures(drawingOf(tetragonal), pictureSize(800, 600, 2), {});
    QCOMPARE(plots.problem, QString());
    const QImage ab = decoded(plots.png[0]);
    QCOMPARE(ab.size(), QSize(1200, 1200));
    QVERIFY(isBlue(ab.pixel(180, 552)) && isBlue(ab.pixel(1020, 552)));
    QVERIFY(isBlue(ab.pixel(552, 180)) && isBlue(ab.pixel(552, 1020)));
}

void TestSquareDiagram::vectorPictureIsSquare_data() {
    QTest::addColumn<SquareSystem>("system");
    systemRows("", [](QTestData&) {});
}

void TestSquareDiagram::vectorPictureIsSquare() {
    QFETCH(SquareSystem, system);
    QString problem;
    const QByteArray svg = drawVectorPicture(drawingOf(system), PictureFormat::svg,
                                             pictureSize(800, 600, 1), 1, {}, problem);
    QCOMPARE(problem, QString());
    QVERIFY(svg.contains("viewBox=\"0 0 600 600\""));
}

void TestSquareDiagram::printedOnOnePage_data() {
    QTest::addColumn<SquareSystem>("system");
    QTest::addColumn<QList<QPoint>>("frame");
    // The upper half is 1020 x 660: the square's side is 660, its margin 99;
    // these are points of the tetragonal frame's blue edges.
    const QList<QPoint> square{{99, 303}, {561, 303}, {303, 99}, {303, 561}};
    QTest::newRow("tetragonal") << tetragonal << square;
    QTest::newRow("trigonal") << trigonal << QList<QPoint>{};
    QTest::newRow("hexagonal") << hexagonal << QList<QPoint>{};
}

// One page, the diagram in the square of its upper half, nothing beside it.
void TestSquareDiagram::printedOnOnePage() {
    QFETCH(SquareSystem, system);
    QFETCH(QList<QPoint>, frame);
    const int width = 1020, height = 1320;
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    int newPages = 0;
    const QString problem = printPages(painter, drawingOf(system), width, height, 800, 600, {},
                                       [&] { return ++newPages > 0; });
    painter.end();
    QCOMPARE(problem, QString());
    QCOMPARE(newPages, 0);
    for (const QPoint& p : frame)
        QVERIFY2(isBlue(page.pixel(p)), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    QVERIFY(inkIn(page, QRect(0, 0, 660, 660), 3) > 100);
    for (int y = 0; y < height; y += 2)
        for (int x = 700; x < width; x += 2)
            QVERIFY(qGray(page.pixel(x, y)) > 200);
}

void TestSquareDiagram::handoutShowsOneProjectionAndKey_data() {
    QTest::addColumn<SquareSystem>("system");
    systemRows("", [](QTestData&) {});
}

// The handout's page: the one projection, large, and the key beside it.
void TestSquareDiagram::handoutShowsOneProjectionAndKey() {
    QFETCH(SquareSystem, system);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    const HandoutResult result =
        drawHandout(pdf, drawingOf(system), {{system.title}, {}, {}}, HandoutContent::diagrams);
    QCOMPARE(result.problem, QString());
    const HandoutLayout& layout = result.layout;
    QCOMPARE(layout.diagrams.size(), std::size_t(1));
    const QRectF diagram = layout.diagrams.front();
    QCOMPARE(diagram.width(), diagram.height());
    QVERIFY(diagram.width() > layout.area.width() / 2);
    QVERIFY(layout.key.left() > diagram.right());
    QVERIFY(!layout.key.intersects(diagram));
    QVERIFY(layout.area.contains(layout.key.toRect()));
    // The key's cell keeps the key's proportions, as tall as the diagram.
    QCOMPARE(layout.key.height(), diagram.height());
    QVERIFY(std::abs(layout.key.width() / layout.key.height() -
                     double(system.keySize.width()) / system.keySize.height()) < 0.01);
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
