// The files a projection is saved as: palette and full-colour PNG pictures,
// SVG drawings and PDF documents, and the choice among them by name and type.

#include "fulldiagram.h"
#include "model/diagram.h"
#include "output/pictureformats.h"
#include "output/pictures.h"
#include "output/plotdrawing.h"
#include "output/vectorpictures.h"
#include "render/geometry.h"
#include "surface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <map>
#include <set>

using namespace Module1;

namespace {

const QString stamp = stampText(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));

// The PNG colour type: 3 for a palette, 2 for red, green and blue.
int colourType(const QByteArray& png) {
    return png.size() > 25 ? int(png[25]) : -1;
}

QImage decodedAsDrawn(const QByteArray& png) {
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

int colourCount(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return int(colours.size());
}

// A picture of the given number of colours, each in a band of its own.
QImage bands(int colours, const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int c = (y * size.width() + x) % colours;
            picture.setPixel(x, y, qRgb(c % 256, c / 256 * 40, 255 - c % 256));
        }
    return picture;
}

// A small diagram with every kind of mark: a mirror, a 2-fold axis, the
// positions shown, from the starting position (0.1, 0.1, 0.1), with the
// preferences as they start (the date stamp on).
Drawing smallDiagram() {
    Drawing drawing;
    const auto diagram =
        Diagram::make(CrystalSystem::orthorhombic, {0.1f, 0.1f, 0.1f}, {"m10", "r3000"});
    [&diagram] { QVERIFY(diagram); }();
    if (diagram) drawing.diagram = *diagram;
    drawing.display.eqpos = 1;
    [&drawing] { QVERIFY(drawing.preferences.istamp); }();
    return drawing;
}

// The ink of a picture in a square around a point, weighed by coverage so
// that a line smoothed over two pixels weighs as much as a crisp one: how
// much is dark, where its middle lies, and how much is the frame's blue.
struct Ink {
    double dark = 0, blue = 0;
    QPointF darkCentre;
};

Ink inkAround(const QImage& picture, QPoint centre, int radius) {
    Ink ink;
    QPointF sum;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const double dark = (255 - std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)})) / 255.0;
            ink.dark += dark;
            sum += dark * QPointF(x, y);
            ink.blue += std::max(0, qBlue(pixel) - qRed(pixel)) / 255.0;
        }
    if (ink.dark > 0) ink.darkCentre = sum / ink.dark;
    return ink;
}

QImage rendered(const QByteArray& svg, const QSize& size) {
    QSvgRenderer renderer(svg);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

QStringList svgTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    return texts;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

  private slots:
    void paletteDecodesExactly_data();
    void paletteDecodesExactly();
    void largestDiagramTakesAPalette();
    void stoppedEncodingGivesNothing();

    void svgMatchesPicture_data();
    void svgMatchesPicture();
    void svgHoldsLabelsAsText();
    void pdfIsOnePageWithText();
    void vectorGeometryIsPutBack();

    void fileFollowsNameAndType_data();
    void fileFollowsNameAndType();
};

void TestPictures::paletteDecodesExactly_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("type");
    QTest::newRow("one white pixel") << bands(1, {1, 1}) << 3;
    QTest::newRow("256 colours") << bands(256, {301, 97}) << 3;
    QTest::newRow("257 colours: full colour") << bands(257, {301, 97}) << 2;
    QTest::newRow("a 257th colour in the last pixel") << [] {
        QImage picture = bands(256, {64, 64});
        picture.setPixel(63, 63, qRgb(1, 2, 3));
        return picture;
    }() << 2;
    QString problem;
    QTest::newRow("a diagram at x2")
        << drawPicture(smallDiagram(), pictureSize(800, 600, 2), 1, stamp, problem) << 3;
}

// Decoded, every file is the drawn picture, pixel for pixel, in a palette
// whenever the colours fit one.
void TestPictures::paletteDecodesExactly() {
    QFETCH(QImage, picture);
    QFETCH(int, type);
    const QByteArray png = encodePicture(picture);
    QCOMPARE(colourType(png), type);
    const QImage back = decodedAsDrawn(png);
    QCOMPARE(back.size(), picture.size());
    QVERIFY(back == picture);
}

// The largest diagram saved at the default size: smoothed circles meet the
// frame everywhere, yet the pictures keep within a palette.
void TestPictures::largestDiagramTakesAPalette() {
    // Symbols and positions shown, as the benchmark draws them.
    const Drawing drawing = bench::largestDrawing();
    const OutputSize size = pictureSize(800, 600, 4);
    for (Integer projection = 1; projection <= 3; ++projection) {
        QString problem;
        const QImage picture = drawPicture(drawing, size, projection, stamp, problem);
        QVERIFY2(colourCount(picture) <= 256, qPrintable(QString::number(colourCount(picture))));
        const QByteArray png = encodePicture(picture);
        QCOMPARE(colourType(png), 3);
        QVERIFY(decodedAsDrawn(png) == picture);
    }
}

void TestPictures::stoppedEncodingGivesNothing() {
    for (const int colours : {2, 300}) {
        int asked = 0;
        const QByteArray png =
            encodePicture(bands(colours, {500, 500}), [&asked](double) { return ++asked < 3; });
        QVERIFY(png.isEmpty());
        QCOMPARE(asked, 3);
    }
}

void TestPictures::svgMatchesPicture_data() {
    QTest::addColumn<Integer>("projection");
    QTest::newRow("ab") << Integer(1);
    QTest::newRow("bc") << Integer(2);
    QTest::newRow("ca") << Integer(3);
}

// The drawing, rendered at the picture's size, shows the same frame, mirror,
// axis and positions where the picture does.
void TestPictures::svgMatchesPicture() {
    QFETCH(Integer, projection);
    const Drawing drawing = smallDiagram();
    const OutputSize size = pictureSize(800, 600, 1);
    QString problem;
    const QByteArray svg =
        drawVectorPicture(drawing, PictureFormat::svg, size, projection, stamp, problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QImage picture;
    std::vector<QPoint> marks;
    picture = drawPicture(drawing, size, projection, stamp, problem);
    const Geometry geo = outputGeometry(size, drawing.preferences);
    for (const auto& [x, y] : {std::pair{0.1f, 0.1f}, {0.5f, 0.5f}, {0.0f, 0.3f}, {0.25f, 0.5f},
                               {0.5f, 0.25f}, {0.9f, 0.9f}, {0.5f, 0.0f}, {1.05f, 0.5f}})
        marks.push_back(QPoint(int(geo.xw(x)), int(geo.yh(y))));
    const QImage drawn = rendered(svg, picture.size());
    surface::keep(drawn);
    surface::keep(picture);
    int probed = 0;
    for (const QPoint& mark : marks) {
        const Ink a = inkAround(picture, mark, 26), b = inkAround(drawn, mark, 26);
        const QString where = QStringLiteral(" at %1, %2").arg(mark.x()).arg(mark.y());
        if (a.dark + a.blue < 0.5) {
            QVERIFY2(b.dark + b.blue < 0.5, qPrintable("ink only in the drawing" + where));
            continue;
        }
        ++probed;
        QVERIFY2(std::abs(a.dark - b.dark) <= 2 + a.dark / 5,
                 qPrintable(QStringLiteral("dark %1 against %2").arg(a.dark).arg(b.dark) + where));
        QVERIFY2(std::abs(a.blue - b.blue) <= 2 + a.blue / 5,
                 qPrintable(QStringLiteral("blue %1 against %2").arg(a.blue).arg(b.blue) + where));
        if (a.dark > 4)
            QVERIFY2(QLineF(a.darkCentre, b.darkCentre).length() < 1.5, qPrintable(where));
    }
    QVERIFY(probed >= 3);
}

// Every label of the diagram is a text element, not letters' outlines, and
// nothing is an embedded picture.
void TestPictures::svgHoldsLabelsAsText() {
    QString problem;
    const QByteArray svg = drawVectorPicture(smallDiagram(), PictureFormat::svg,
                                             pictureSize(800, 600, 4), 1, stamp, problem);
    const QStringList texts = svgTexts(svg);
    QVERIFY2(texts.contains(stamp), qPrintable(texts.join(" | ")));
    QVERIFY(texts.contains("+") && texts.contains(","));
    QVERIFY(!svg.contains("<image"));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 3200, 2400));
}

void TestPictures::pdfIsOnePageWithText() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    QString problem;
    const QByteArray pdf = drawVectorPicture(smallDiagram(), PictureFormat::pdf,
                                             pictureSize(800, 600, 4), 2, stamp, problem);
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(!pdf.contains("/Subtype /Image"));
    QTemporaryDir folder;
    QFile file(folder.filePath("bc.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    const QString info = run("pdfinfo", {file.fileName()});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    // One point per pixel of the 800 × 600 window.
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+800 x 600 pts")), qPrintable(info));
    const QString text = run(pdftotext, {file.fileName(), "-"});
    QVERIFY2(text.contains(stamp), qPrintable(text));
    QVERIFY(text.contains("+"));
}

// The enlarged geometry of a vector picture is in force only while it is
// drawn: a surface made afterwards has the 400 × 300 geometry at scale 1, and
// a picture drawn afterwards is the one drawn before.
void TestPictures::vectorGeometryIsPutBack() {
    const Drawing drawing{};
    QString problem;
    const QImage before = drawPicture(drawing, pictureSize(800, 600, 1), 1, stamp, problem);
    for (const PictureFormat format : {PictureFormat::svg, PictureFormat::pdf}) {
        QVERIFY(!drawVectorPicture(drawing, format, pictureSize(800, 600, 4), 1, stamp, problem)
                     .isEmpty());
        QImage image(8, 8, QImage::Format_RGB32);
        QPainter painter(&image);
        const Graphics g(painter);
        QCOMPARE(g.geometry().width, Integer(surface::width));
        QCOMPARE(g.geometry().xbord, Integer(40));
        QCOMPARE(g.geometry().pf, Integer(1));
        QCOMPARE(drawPicture(drawing, pictureSize(800, 600, 1), 1, stamp, problem), before);
    }
}

void TestPictures::fileFollowsNameAndType_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<PictureFormat>("type");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<bool>("refused");
    const auto png = PictureFormat::png, svg = PictureFormat::svg, pdf = PictureFormat::pdf;
    QTest::newRow("as suggested") << "/d/ab.png" << png << "/d/ab.png" << png << false;
    QTest::newRow("no suffix, PNG") << "/d/ab" << png << "/d/ab.png" << png << false;
    QTest::newRow("no suffix, SVG") << "/d/ab" << svg << "/d/ab.svg" << svg << false;
    QTest::newRow("no suffix, PDF") << "/d/ab" << pdf << "/d/ab.pdf" << pdf << false;
    QTest::newRow("suffix against the type") << "/d/ab.svg" << pdf << "/d/ab.svg" << svg << false;
    QTest::newRow("capital suffix") << "/d/AB.PDF" << png << "/d/AB.PDF" << pdf << false;
    QTest::newRow("a dot inside the name") << "/d/week 3.2" << svg << "/d/week 3.2.svg" << svg
                                           << false;
    QTest::newRow("dotted folder") << "/d.png/ab" << png << "/d.png/ab.png" << png << false;
    QTest::newRow("JPEG") << "/d/x.jpg" << png << "/d/x.jpg" << png << true;
    QTest::newRow("PostScript") << "/d/x.eps" << svg << "/d/x.eps" << svg << true;
    QTest::newRow("text: part of the name") << "/d/x.txt" << pdf << "/d/x.txt.pdf" << pdf
                                            << false;
}

void TestPictures::fileFollowsNameAndType() {
    QFETCH(QString, typed);
    QFETCH(PictureFormat, type);
    QFETCH(QString, saved);
    QFETCH(PictureFormat, format);
    QFETCH(bool, refused);
    const ChosenFile file = chooseFile(typed, type);
    QCOMPARE(file.fileName, saved);
    QCOMPARE(file.format, format);
    QCOMPARE(!file.refusedKind.isEmpty(), refused);
    QCOMPARE(formatOfFilter(formatFilter(type)), type);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
