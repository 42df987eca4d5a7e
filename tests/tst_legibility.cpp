// Every diagram the Tables' window opens, with all its elements and the
// positions shown, is legible in each projection, on the smallest, the
// default and a full-screen window and in a saved picture: no label touches
// another label, a line or an oval, none leaves its panel, and no symbol
// beside the frame runs into another.
#include "legibility.h"
#include "model/diagramgroup.h"
#include "model/elements.h"
#include "model/spacegrouptype.h"
#include "model/state.h"
#include "output/outputsize.h"
#include "output/plotdrawing.h"
#include "render/display.h"
#include "render/frame.h"
#include "surface.h"

#include <QTest>

using namespace Module1;

namespace {

struct Size {
    const char* name;
    int width, height;
    bool saved;
};

// The canvases of the smallest window Preferences offers, of the default
// window and of a 1920 × 1080 screen, all three projections shown; and the
// picture saved from the default window at the saving factor 4.
const Size sizes[] = {{"640x480", 320, 240, false},
                      {"800x600", 400, 300, false},
                      {"1920x1080", 960, 520, false},
                      {"saved", 3200, 2400, true}};

bool enterGroup(int number) {
    surface::standardState();
    aa = number <= 15 ? 0.05f : 0;
    const std::vector<std::string> entries = tablesEntries(number);
    nc = Integer(entries.size());
    for (Integer i = 1; i <= nc; ++i) {
        comm(i) = QString::fromStdString(entries[std::size_t(i - 1)]);
        if (comm(i).startsWith(QLatin1Char('L'))) {
            cent = comm(i).mid(1).toInt();
            prev = QStringLiteral("PABCIF").at(int(cent));
        }
    }
    return rebuild_operations() == Fit::ok;
}

void useSize(const Size& size) {
    if (size.saved) {
        useOutputSize({size.width, size.height, 4});
        return;
    }
    canvaswidth = size.width;
    canvasheight = size.height;
    xbord = Integer(0.1 * size.width);
    ybord = Integer(0.1 * size.height);
    pf = 1;
}

// Draws one projection as the canvas or the saved picture does and returns
// what the drawing noted.
DrawnMarks drawn(Integer projection, bool saved) {
    QImage image(int(canvaswidth), int(canvasheight), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics g(painter);
    if (saved) {
        g.setFontSize(outputFontSize());
        drawPlot(g, projection, stampText(QDateTime(QDate(2026, 12, 14), QTime(9, 30))));
    } else {
        clearwin(g);
        display(g, projection);
    }
    painter.end();
    surface::keep(image);
    return g.marks();
}

} // namespace

class TestLegibility : public QObject {
    Q_OBJECT
  private slots:
    void everyGroupLegible_data();
    void everyGroupLegible();
};

void TestLegibility::everyGroupLegible_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("size");
    for (const TablesType& type : tablesTypes()) {
        if (!type.unbuildable.empty()) continue;
        for (int s = 0; s < int(std::size(sizes)); ++s)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 at %3")
                                         .arg(type.number)
                                         .arg(QString::fromStdString(type.symbol),
                                              QLatin1String(sizes[s].name))))
                << type.number << s;
    }
}

void TestLegibility::everyGroupLegible() {
    QFETCH(int, number);
    QFETCH(int, size);
    QVERIFY(enterGroup(number));
    allsym = 1;
    eqpos = 1;
    istamp = true;
    useSize(sizes[size]);
    QStringList all;
    for (Integer projection = 1; projection <= 3; ++projection) {
        const DrawnMarks marks = drawn(projection, sizes[size].saved);
        QVERIFY(marks.labels.size() > 4);
        for (const QString& fault : legibility::faults(marks))
            all << QStringLiteral("%1: %2").arg(QStringLiteral("ab,bc,ca").split(',')[int(projection - 1)], fault);
    }
    for (const QString& f : all) qInfo("%s", qPrintable(f));
    QVERIFY2(all.isEmpty(), qPrintable(QStringLiteral("%1 faults, first: %2")
                                           .arg(all.size())
                                           .arg(all.mid(0, 6).join(QStringLiteral("; ")))));
}

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
