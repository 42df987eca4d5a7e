// The saved pictures of every type the Tables list are legible: drawn from
// the smallest, the default and a full-screen window, with only the elements
// entered and with every element of the group, the positions shown and
// hidden, with today's date and with the widest date of the year, and from
// a start on each Wyckoff position of a dozen types. The rule is read from
// what the drawing noted, from the texts, lines and circles the SVG file
// holds and from the pixels of the PNG picture.
#include "diagramcases.h"
#include "legibility.h"
#include "model/wyckoff.h"
#include "output/pictures.h"
#include "output/vectorpictures.h"
#include "pictureink.h"
#include "surface.h"
#include "svgmarks.h"

#include <QTest>

using namespace Module1;
using namespace diagramcases;

namespace {

const char* const projectionNames[] = {"ab", "bc", "ca"};

// Today's stamp and the widest of the year, made once the fonts are there.
const QString& today() {
    static const QString stamp = stampText(QDateTime::currentDateTime());
    return stamp;
}
const QString& widest() {
    static const QString stamp = widestStamp(QDate::currentDate().year());
    return stamp;
}

// The SVG text that stands where the drawing put a label, if any.
int textAt(const svgmarks::SvgDrawing& file, const QString& text, const QRectF& ink,
           std::vector<bool>& used) {
    for (std::size_t i = 0; i < file.texts.size(); ++i) {
        const QRectF& r = file.texts[i].ink;
        if (!used[i] && file.texts[i].text == text && std::abs(r.left() - ink.left()) < 0.5 &&
            std::abs(r.top() - ink.top()) < 0.5 && std::abs(r.width() - ink.width()) < 0.5) {
            used[i] = true;
            return int(i);
        }
    }
    return -1;
}

// The faults of the SVG file of a projection: its texts where the drawing
// placed them (`drawn`), and the rule kept by the texts, lines and circles
// the file holds.
QStringList svgFaults(const Drawing& drawing, const OutputSize& size, Integer projection,
                      const QString& stamp, const DrawnMarks& drawn) {
    QString problem;
    const QByteArray svg =
        drawVectorPicture(drawing, PictureFormat::svg, size, projection, stamp, problem);
    if (svg.isEmpty()) return {problem};
    const svgmarks::SvgDrawing file =
        svgmarks::read(svg, QRectF(0, 0, double(size.width), double(size.height)));
    QStringList found;
    DrawnMarks m = file.marks;
    m.labels.clear();
    m.pixel = double(size.scale);
    m.reserved = drawn.reserved;
    std::vector<bool> used(file.texts.size(), false);
    for (const DrawnLabel& l : drawn.labels) {
        const int i = textAt(file, l.text, l.ink, used);
        if (i < 0) {
            found << QStringLiteral("\"%1\" %2 is not in the file where it was drawn")
                         .arg(l.text, legibility::where(l.ink));
            continue;
        }
        DrawnLabel inFile = l;
        inFile.ink = file.texts[std::size_t(i)].ink;
        inFile.symbol = 0; // the file does not say which symbol a text names
        m.labels.push_back(inFile);
    }
    for (const QRectF& comma : drawn.fixedInk) {
        const int i = textAt(file, QStringLiteral(","), comma, used);
        if (i >= 0) m.fixedInk.push_back(file.texts[std::size_t(i)].ink);
    }
    for (std::size_t i = 0; i < used.size(); ++i)
        if (!used[i] && file.texts[i].text != QLatin1String(","))
            found << QStringLiteral("the file holds \"%1\" %2, which the drawing did not place")
                         .arg(file.texts[i].text, legibility::where(file.texts[i].ink));
    return found + legibility::faults(m).replaceInStrings(QRegularExpression(QStringLiteral("^")),
                                                          QStringLiteral("in the file: "));
}

// The faults of one projection saved at this size: in what the drawing
// noted with today's stamp and with the widest, in the SVG file with the
// widest, and, when asked, in the pixels of the PNG picture.
QStringList savedFaults(const Drawing& drawing, const OutputSize& size, Integer projection,
                        bool pixels) {
    const Geometry geo =
        drawnGeometry(outputGeometry(size, drawing.preferences), drawing.diagram.system);
    QStringList found;
    for (const QString& stamp : {today(), widest()}) {
        const Drawn d = inPicture(drawing, size, projection, stamp, false);
        found += legibility::faults(d.marks, cellWidth(geo));
        if (stamp != widest()) continue;
        found += svgFaults(drawing, size, projection, stamp, d.marks);
        if (!pixels) continue;
        QString problem;
        const QImage png = drawPicture(drawing, size, projection, stamp, problem);
        surface::keep(png);
        found += pictureink::faults(png, d.marks);
    }
    for (QString& f : found)
        f.prepend(
            QStringLiteral("%1, %2: ")
                .arg(QLatin1String(projectionNames[projection - 1]), displayName(drawing.display)));
    return found;
}

} // namespace

class TestSavedLegibility : public QObject {
    Q_OBJECT
  private slots:
    void everyGroupSavedLegible_data();
    void everyGroupSavedLegible();
    void generalElementsSavedLegible_data();
    void generalElementsSavedLegible();
    void everyWyckoffStartSavedLegible_data();
    void everyWyckoffStartSavedLegible();
    void printedPagesLegible();
    void widestStampIsWidest();
};

// Pictures at the saving factor 4; the PNG pixels are read for the default
// window's pictures with every element and the positions shown.
void TestSavedLegibility::everyGroupSavedLegible_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("size");
    for (const TablesType& type : tablesTypes()) {
        // The tetragonal types are checked on their own, below, on the
        // windows their diagrams are legible from.
        if (!type.unbuildable.empty() || !drawn(type.number) || tetragonalType(type.number))
            continue;
        for (int s = 0; s < int(std::size(windowSizes)); ++s)
            QTest::newRow(qPrintable(
                QStringLiteral("%1 %2 from %3")
                    .arg(type.number)
                    .arg(QString::fromStdString(type.symbol), QLatin1String(windowSizes[s].name))))
                << type.number << s;
    }
}

void TestSavedLegibility::everyGroupSavedLegible() {
    QFETCH(int, number);
    QFETCH(int, size);
    const auto diagram = tablesDiagram(number);
    QVERIFY(diagram);
    const OutputSize picture = pictureSize(windowSizes[size].width, windowSizes[size].height, 4);
    QStringList all;
    for (const bool every : {false, true})
        for (const bool positions : {false, true}) {
            const Drawing drawing{*diagram, displayOf(every, positions), {}};
            const bool pixels = size == 1 && every && positions;
            for (Integer projection = 1; projection <= 3; ++projection)
                all += savedFaults(drawing, picture, projection, pixels);
        }
    QVERIFY2(all.isEmpty(), qPrintable(summary(all)));
}

// The groups with elements off the quarters, entered as their generators'
// lines: Fddd's three projections from each window, the tetragonal ones' ab
// on a square picture as high as the window's; the PNG pixels of the default
// window's with every element and the positions shown.
void TestSavedLegibility::generalElementsSavedLegible_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("hall");
    QTest::addColumn<int>("size");
    for (const GeneralCase& c : generalCases) {
        // Every tetragonal setting follows, below.
        if (tetragonalType(c.number)) continue;
        for (int s = c.savedFrom; s < int(std::size(windowSizes)); ++s)
            QTest::newRow(
                qPrintable(QStringLiteral("%1 from %2")
                               .arg(QLatin1String(c.name), QLatin1String(windowSizes[s].name))))
                << c.number << c.hall << s;
    }
    for (const TetragonalSetting& setting : tetragonalSettings())
        for (int s = tetragonalSavedFrom(setting.number); s < int(std::size(windowSizes)); ++s)
            QTest::newRow(qPrintable(QStringLiteral("%1 from %2")
                                         .arg(QString::fromStdString(setting.name),
                                              QLatin1String(windowSizes[s].name))))
                << setting.number << setting.hall << s;
}

void TestSavedLegibility::generalElementsSavedLegible() {
    QFETCH(int, number);
    QFETCH(int, hall);
    QFETCH(int, size);
    const auto diagram = linesDiagram(number, hall);
    QVERIFY(diagram);
    const bool tetragonal = diagram->system == CrystalSystem::tetragonal;
    const WindowSize& window = windowSizes[size];
    const Integer side = std::min(window.width, window.height);
    const OutputSize picture = tetragonal ? OutputSize{side * 4, side * 4, 4}
                                          : pictureSize(window.width, window.height, 4);
    QStringList all;
    for (const bool every : {false, true})
        for (const bool positions : {false, true}) {
            const Drawing drawing{*diagram, displayOf(every, positions), {}};
            const bool pixels = size == 1 && every && positions;
            for (Integer projection = 1; projection <= (tetragonal ? 1 : 3); ++projection)
                all += savedFaults(drawing, picture, projection, pixels);
        }
    QVERIFY2(all.isEmpty(), qPrintable(summary(all)));
}

void TestSavedLegibility::everyWyckoffStartSavedLegible_data() {
    wyckoffStartRows();
}

// From the default window, with the positions shown; the PNG pixels of the
// pictures with every element.
void TestSavedLegibility::everyWyckoffStartSavedLegible() {
    QFETCH(int, number);
    QFETCH(int, position);
    const auto diagram = wyckoffStartDiagram(number, position);
    QVERIFY(diagram);
    const OutputSize picture = pictureSize(800, 600, 4);
    QStringList all;
    for (const bool every : {false, true}) {
        const Drawing drawing{*diagram, displayOf(every, true), {}};
        for (Integer projection = 1; projection <= 3; ++projection)
            all += savedFaults(drawing, picture, projection, every);
    }
    QVERIFY2(all.isEmpty(), qPrintable(summary(all)));
}

// Pages of an A4 printer at 600 dots an inch, upright and across, carry the
// diagrams of a few crowded types with the printed stamp.
void TestSavedLegibility::printedPagesLegible() {
    const QString stamp = QStringLiteral(":") + widest() + QStringLiteral(" ");
    QStringList all;
    for (const QSize page : {QSize(4760, 6812), QSize(6812, 4760)})
        for (const int number : {14, 42, 64, 69}) {
            const auto diagram = tablesDiagram(number);
            QVERIFY(diagram);
            const OutputSize size = pageSize(page.width(), page.height(), 800, 600);
            const Drawing drawing{*diagram, displayOf(true, true), {}};
            for (Integer projection = 1; projection <= 3; ++projection) {
                const Drawn d = inPicture(drawing, size, projection, stamp, false);
                for (const QString& f :
                     legibility::faults(d.marks, cellWidth(outputGeometry(size, {}))))
                    all << QStringLiteral("%1 %2 on %3x%4: %5")
                               .arg(number)
                               .arg(QLatin1String(projectionNames[projection - 1]))
                               .arg(page.width())
                               .arg(page.height())
                               .arg(f);
            }
        }
    QVERIFY2(all.isEmpty(), qPrintable(summary(all)));
}

// The widest stamp is at least as wide as today's and as the first of each
// month's.
void TestSavedLegibility::widestStampIsWidest() {
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(64);
    const QFontMetricsF metrics(font);
    const double most = metrics.horizontalAdvance(widest());
    QVERIFY(most >= metrics.horizontalAdvance(today()));
    for (int month = 1; month <= 12; ++month)
        QVERIFY(most >= metrics.horizontalAdvance(stampText(QDateTime(
                            QDate(QDate::currentDate().year(), month, 1), QTime(12, 0)))));
}

QTEST_MAIN(TestSavedLegibility)
#include "tst_savedlegibility.moc"
