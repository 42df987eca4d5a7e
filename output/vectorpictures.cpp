#include "output/vectorpictures.h"

#include "output/outputsize.h"
#include "output/plotdrawing.h"
#include "render/graphics.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace Module1 {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Pictures)
};

const char* projectionNames[] = {"ab", "bc", "ca"};

QString title(Integer projection) {
    return Text::tr("Quarzel: the %1 projection")
        .arg(QLatin1String(projectionNames[projection - 1]));
}

bool paintVector(QPaintDevice& device, const Drawing& drawing, const OutputSize& size,
                 Integer projection, const QString& stamp) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.fillRect(QRectF(0, 0, double(size.width), double(size.height)), eraseColor);
    Graphics g(painter);
    g.setDrawing(drawing);
    g.setGeometry(outputGeometry(size, g.preferences()));
    g.setFontSize(outputFontSize(g.geometry(), g.preferences()));
    drawPlot(g, projection, stamp);
    return painter.end();
}

bool drawSvg(QBuffer& buffer, const Drawing& drawing, const OutputSize& size, Integer projection,
             const QString& stamp) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(int(size.width), int(size.height)));
    svg.setViewBox(QRect(0, 0, int(size.width), int(size.height)));
    svg.setResolution(int(vectorResolution(size)));
    svg.setTitle(title(projection));
    return paintVector(svg, drawing, size, projection, stamp);
}

bool drawPdf(QBuffer& buffer, const Drawing& drawing, const OutputSize& size, Integer projection,
             const QString& stamp) {
    QPdfWriter pdf(&buffer);
    const double resolution = vectorResolution(size);
    pdf.setResolution(int(resolution));
    const QSizeF points = QSizeF(double(size.width), double(size.height)) * 72.0 / resolution;
    pdf.setPageSize(QPageSize(points, QPageSize::Point, {}, QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(title(projection));
    pdf.setCreator(QStringLiteral("Quarzel"));
    return paintVector(pdf, drawing, size, projection, stamp);
}

} // namespace

double vectorResolution(const OutputSize& size) {
    return 72.0 * double(std::max<Integer>(size.scale, 1));
}

QByteArray drawVectorPicture(const Drawing& drawing, PictureFormat format,
                             const OutputSize& outputSize, Integer projection,
                             const QString& stamp, QString& problem) {
    const OutputSize size = drawnSize(outputSize, drawing.diagram.system);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool drawn = format == PictureFormat::pdf
                           ? drawPdf(buffer, drawing, size, projection, stamp)
                           : drawSvg(buffer, drawing, size, projection, stamp);
    if (drawn && !bytes.isEmpty()) return bytes;
    problem = Text::tr("The drawing could not be made.");
    return {};
}

} // namespace Module1
