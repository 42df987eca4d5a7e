#include "output/pictures.h"

#include "model/state.h"
#include "output/outputgeometry.h"
#include "output/plotdrawing.h"
#include "render/graphics.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSaveFile>

namespace Module1 {

namespace {

constexpr Integer largestSide = 32767;

QString tr(const char* text) {
    return QCoreApplication::translate("Pictures", text);
}

QImage makePicture(const OutputSize& size, QString& problem) {
    if (size.width < 1 || size.height < 1 || size.width > largestSide ||
        size.height > largestSide) {
        problem = tr("A picture of %1 × %2 pixels cannot be made: each side must be between 1 "
                     "and %3 pixels.")
                      .arg(size.width)
                      .arg(size.height)
                      .arg(largestSide);
        return {};
    }
    QImage picture(int(size.width), int(size.height), QImage::Format_RGB32);
    if (picture.isNull()) {
        problem = tr("There is not enough memory for a picture of %1 × %2 pixels.")
                      .arg(size.width)
                      .arg(size.height);
        return {};
    }
    picture.fill(Qt::white);
    return picture;
}

} // namespace

PlotPictures drawPictures(const OutputSize& size, const QString& stamp) {
    const OutputGeometry screen;
    useOutputSize(size);
    PlotPictures result;
    for (Integer projection = 1; projection <= 3; ++projection) {
        QImage picture = makePicture(size, result.problem);
        if (picture.isNull()) continue;
        QPainter painter(&picture);
        Graphics g(painter);
        g.setFontSize(outputFontSize());
        drawPlot(g, projection, stamp);
        painter.end();
        result.images[std::size_t(projection - 1)] = std::move(picture);
    }
    return result;
}

QString savePicture(const QImage& picture, const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return tr("the picture could not be written as PNG");
    }
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace Module1
