// The drawing surface's quick paths must look like drawing directly: ovals
// and large letters copied from pictures drawn once, and labels laid out once.

#include "render/graphics.h"
#include "render/ovalsprites.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <limits>

using namespace Module1;

namespace {

QImage whiteSurface(double pixelRatio = 1) {
    QImage surface(int(400 * pixelRatio), int(300 * pixelRatio),
                   QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(pixelRatio);
    surface.fill(Qt::white);
    return surface;
}

// The largest difference of any colour channel between two pictures.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The sum of how far every pixel is from white.
qint64 ink(const QImage& image) {
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    return sum;
}

} // namespace

class TestRenderGraphics : public QObject {
    Q_OBJECT

  private slots:
    void ovalsLookDrawnDirectly_data();
    void ovalsLookDrawnDirectly();
    void keptPicturesServeEveryPixelRatio_data();
    void keptPicturesServeEveryPixelRatio();
    void ovalsFollowTheDrawingColour();
    void ovalsOutOfReach_data();
    void ovalsOutOfReach();
    void labelsStandOnTheirBaseline_data();
    void labelsStandOnTheirBaseline();
};

void TestRenderGraphics::ovalsLookDrawnDirectly_data() {
    QTest::addColumn<QRectF>("oval");
    QTest::addColumn<double>("pen");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QPoint>("shift"); // a whole-pixel translation of the painter
    QTest::addColumn<double>("ratio"); // device pixels per surface pixel

    QTest::newRow("circle on whole pixels")
        << QRectF(100, 100, 20, 20) << 2.0 << false << QPoint() << 1.0;
    QTest::newRow("circle between pixels")
        << QRectF(100.3, 99.55, 20, 20) << 2.0 << false << QPoint() << 1.0;
    QTest::newRow("odd pen, fractional size")
        << QRectF(50.81, 60.12, 13.6, 13.6) << 3.0 << false << QPoint() << 1.0;
    QTest::newRow("picture-sized pen")
        << QRectF(150.5, 90.25, 80, 80) << 8.0 << false << QPoint() << 1.0;
    QTest::newRow("hairline") << QRectF(30.4, 40.6, 16, 16) << 0.5 << false << QPoint() << 1.0;
    QTest::newRow("filled dot") << QRectF(200.7, 150.2, 7.5, 7.5) << 2.0 << true << QPoint() << 1.0;
    QTest::newRow("wider than high")
        << QRectF(10.2, 200.9, 40, 12) << 2.0 << false << QPoint() << 1.0;
    QTest::newRow("half off the surface")
        << QRectF(-9.4, -10.6, 20, 20) << 2.0 << false << QPoint() << 1.0;
    QTest::newRow("translated painter")
        << QRectF(20.3, 30.7, 20, 20) << 2.0 << false << QPoint(37, 12) << 1.0;
    QTest::newRow("high-density surface")
        << QRectF(100.3, 99.55, 20, 20) << 2.0 << false << QPoint() << 2.0;
    QTest::newRow("high density, odd pen, fractional size")
        << QRectF(50.81, 60.12, 13.6, 13.6) << 3.0 << false << QPoint() << 2.0;
    QTest::newRow("high density, filled dot")
        << QRectF(200.7, 150.2, 7.5, 7.5) << 2.0 << true << QPoint() << 2.0;
    QTest::newRow("high density, hairline")
        << QRectF(30.45, 40.55, 16, 16) << 0.5 << false << QPoint() << 2.0;
    QTest::newRow("high density, wider than high")
        << QRectF(10.2, 200.9, 40, 12) << 2.0 << false << QPoint() << 2.0;
    QTest::newRow("high density, translated painter")
        << QRectF(20.3, 30.7, 20, 20) << 2.0 << false << QPoint(37, 12) << 2.0;
    QTest::newRow("high density, half off the surface")
        << QRectF(-9.4, -10.6, 20, 20) << 2.0 << true << QPoint() << 2.0;
    QTest::newRow("pixel ratio 1.5")
        << QRectF(100.3, 99.55, 20, 20) << 2.0 << false << QPoint() << 1.5;
    QTest::newRow("high density, too large to keep")
        << QRectF(20.5, 10.5, 150, 140) << 2.0 << false << QPoint() << 2.0;
    QTest::newRow("too large to keep")
        << QRectF(20.5, 10.5, 300, 280) << 2.0 << false << QPoint() << 1.0;
}

// A copied oval differs from one drawn directly by at most an eighth of a
// pixel in where its edges fall.
void TestRenderGraphics::ovalsLookDrawnDirectly() {
    QFETCH(QRectF, oval);
    QFETCH(double, pen);
    QFETCH(bool, filled);
    QFETCH(QPoint, shift);
    QFETCH(double, ratio);
    QImage copied = whiteSurface(ratio), direct = whiteSurface(ratio);
    {
        QPainter painter(&copied);
        painter.translate(shift);
        Graphics g(painter);
        g.setPenSize(pen);
        filled ? g.fillOval(oval.x(), oval.y(), oval.width(), oval.height())
               : g.drawOval(oval.x(), oval.y(), oval.width(), oval.height());
        // The second time comes from the kept picture.
        filled ? g.fillOval(oval.x(), oval.y(), oval.width(), oval.height())
               : g.drawOval(oval.x(), oval.y(), oval.width(), oval.height());
    }
    {
        QPainter painter(&direct);
        painter.translate(shift);
        const OvalStyle style{filled, pen, inkColor};
        drawSmoothOval(painter, oval, style);
        drawSmoothOval(painter, oval, style);
    }
    QVERIFY(ink(direct) > 1000);
    QVERIFY2(largestDifference(copied, direct) <= 48,
             qPrintable(QString::number(largestDifference(copied, direct))));
    QVERIFY(std::abs(ink(copied) - ink(direct)) <= ink(direct) / 50);
}

void TestRenderGraphics::keptPicturesServeEveryPixelRatio_data() {
    QTest::addColumn<double>("ratio"); // device pixels per surface pixel
    QTest::addColumn<QString>("shape");
    QTest::newRow("outlined oval") << 1.0 << "outlined oval";
    QTest::newRow("outlined oval, high density") << 2.0 << "outlined oval";
    QTest::newRow("filled oval, high density") << 2.0 << "filled oval";
    QTest::newRow("outlined oval, ratio 3") << 3.0 << "outlined oval";
    QTest::newRow("large comma") << 1.0 << "large comma";
    QTest::newRow("large comma, high density") << 2.0 << "large comma";
}

// Two ovals or large letters a twentieth of a device pixel apart, within the
// same eighth of one, are copies of one kept picture and alike pixel for
// pixel, on a high-density surface as well; drawn directly they differ.
void TestRenderGraphics::keptPicturesServeEveryPixelRatio() {
    QFETCH(double, ratio);
    QFETCH(QString, shape);
    const QPointF first(100.2 / ratio, 80.2 / ratio);
    const QPointF second = first + QPointF(0.05 / ratio, 0);
    const bool filled = shape == "filled oval";
    const auto drawn = [&](const QPointF& at, bool throughGraphics) {
        QImage surface = whiteSurface(ratio);
        QPainter painter(&surface);
        Graphics g(painter);
        g.setPenSize(2);
        g.setFontSize(72); // above the painter's glyph cache at every ratio
        const QRectF oval(at, QSizeF(24, 24));
        if (shape == "large comma")
            throughGraphics ? g.drawMark(",", at.x(), at.y()) : painter.drawText(at, ",");
        else if (!throughGraphics)
            drawSmoothOval(painter, oval, OvalStyle{filled, 2, inkColor});
        else if (filled)
            g.fillOval(oval.x(), oval.y(), oval.width(), oval.height());
        else
            g.drawOval(oval.x(), oval.y(), oval.width(), oval.height());
        painter.end();
        return surface;
    };
    QVERIFY(drawn(first, false) != drawn(second, false));
    QCOMPARE(drawn(first, true), drawn(second, true));
}

// Kept pictures are told apart by colour: a blue oval after a black one of
// the same size stays blue.
void TestRenderGraphics::ovalsFollowTheDrawingColour() {
    QImage surface = whiteSurface();
    QPainter painter(&surface);
    Graphics g(painter);
    g.setPenSize(4);
    g.drawOval(10.25, 10.25, 30, 30);
    g.setDrawingColor(frameColor);
    g.drawOval(110.25, 10.25, 30, 30);
    painter.end();
    QVERIFY(qGray(surface.pixel(10, 25)) < 60);
    const QRgb blue = surface.pixel(110, 25);
    QVERIFY(qBlue(blue) > 200 && qRed(blue) < 80);
}

void TestRenderGraphics::ovalsOutOfReach_data() {
    QTest::addColumn<QRectF>("oval");
    QTest::addColumn<bool>("filled");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A start ten million cells out, on a 400 x 300 canvas.
    QTest::newRow("past the int range") << QRectF(2.4e9, 100, 24, 24) << false;
    QTest::newRow("far above") << QRectF(100, -3e9, 24, 24) << true;
    QTest::newRow("near the largest Single") << QRectF(1e37, 1e37, 24, 24) << false;
    QTest::newRow("infinite") << QRectF(inf, 100, 24, 24) << true;
    QTest::newRow("not a number") << QRectF(nan, nan, 24, 24) << false;
    QTest::newRow("infinitely large") << QRectF(100, 100, inf, 24) << false;
}

// An oval beyond any surface draws nothing and keeps no picture, and none of
// its numbers is turned into a pixel position.
void TestRenderGraphics::ovalsOutOfReach() {
    QFETCH(QRectF, oval);
    QFETCH(bool, filled);
    QImage surface = whiteSurface();
    {
        QPainter painter(&surface);
        Graphics g(painter);
        g.setPenSize(2);
        filled ? g.fillOval(oval.x(), oval.y(), oval.width(), oval.height())
               : g.drawOval(oval.x(), oval.y(), oval.width(), oval.height());
    }
    QCOMPARE(ink(surface), 0);
    QPoint at(1, 1);
    QVERIFY(OvalSprites().sprite(oval, OvalStyle{filled, 2, inkColor}, at).isNull());
    QCOMPARE(at, QPoint());
}

void TestRenderGraphics::labelsStandOnTheirBaseline_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<double>("scale");
    QTest::newRow("plus") << "+"
                          << "Helvetica" << 14.0 << QPointF(50, 80) << 1.0;
    QTest::newRow("height label") << ".5–"
                                  << "Helvetica" << 14.0 << QPointF(50.6, 80.3) << 1.0;
    QTest::newRow("fraction, serif") << "1/4"
                                     << "Times New Roman" << 18.0 << QPointF(120, 200.5) << 1.0;
    QTest::newRow("large, as in pictures") << "b"
                                           << "Helvetica" << 120.0 << QPointF(150, 250) << 1.0;
    QTest::newRow("scaled painter") << "c"
                                    << "Helvetica" << 14.0 << QPointF(40, 50) << 2.5;
    QTest::newRow("comma, as on a high-density screen")
        << ","
        << "Helvetica" << 44.0 << QPointF(50.3, 60.6) << 2.0;
    QTest::newRow("larger than kept") << "b"
                                      << "Helvetica" << 150.0 << QPointF(20, 140) << 2.0;
}

// A label drawn through the surface stands where the painter would put it.
void TestRenderGraphics::labelsStandOnTheirBaseline() {
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, size);
    QFETCH(QPointF, at);
    QFETCH(double, scale);
    QImage laidOut = whiteSurface(), direct = whiteSurface();
    for (int pass = 0; pass < 2; ++pass) { // the second pass uses the kept layout
        QPainter painter(&laidOut);
        painter.scale(scale, scale);
        Graphics g(painter);
        g.setFontName(family);
        g.setFontSize(size);
        g.drawText(text, at.x(), at.y());
    }
    {
        QPainter painter(&direct);
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        QFont font(family);
        font.setPixelSize(int(std::lround(size)));
        painter.setFont(font);
        painter.setPen(inkColor);
        painter.drawText(at, text);
        painter.drawText(at, text);
    }
    QVERIFY(ink(direct) > 500);
    // Edges drawn at a fraction of a pixel are shaded a little differently
    // by the glyph cache and by the kept picture, by up to about a third on
    // some machines; a label one pixel off its baseline differs by nearly all.
    QVERIFY2(largestDifference(laidOut, direct) <= 96,
             qPrintable(QString::number(largestDifference(laidOut, direct))));
    QVERIFY(std::abs(ink(laidOut) - ink(direct)) <= ink(direct) / 20);
}

QTEST_MAIN(TestRenderGraphics)
#include "tst_render_graphics.moc"
