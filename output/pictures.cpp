#include "output/pictures.h"

#include "model/state.h"
#include "output/outputgeometry.h"
#include "output/plotdrawing.h"
#include "render/graphics.h"

#include <QBuffer>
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

void paintPicture(QImage& picture, Integer projection, const QString& stamp) {
    QPainter painter(&picture);
    Graphics g(painter);
    g.setFontSize(outputFontSize());
    drawPlot(g, projection, stamp);
}

// A full disk takes what fits and says nothing; only asked for the rest does
// it give its reason.
bool writeAll(QIODevice& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

} // namespace

QImage drawPicture(const OutputSize& size, Integer projection, const QString& stamp,
                   QString& problem) {
    QImage picture = makePicture(size, problem);
    if (!picture.isNull()) paintPicture(picture, projection, stamp);
    return picture;
}

// One picture is drawn, encoded and then cleared for the next, so that a
// save holds the pixels of one picture only and pays for them once.
PlotPictures drawPictures(const OutputSize& size, const QString& stamp) {
    const OutputGeometry screen;
    useOutputSize(size);
    PlotPictures result;
    QImage picture = makePicture(size, result.problem);
    if (picture.isNull()) return result;
    for (Integer projection = 1; projection <= 3; ++projection) {
        if (projection > 1) picture.fill(Qt::white);
        paintPicture(picture, projection, stamp);
        QByteArray& png = result.png[std::size_t(projection - 1)];
        png = encodePicture(picture);
        if (png.isEmpty()) result.problem = tr("The picture could not be encoded as PNG.");
    }
    return result;
}

QByteArray encodePicture(const QImage& picture) {
    if (picture.isNull()) return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return {};
    return png;
}

QString savePicture(const QByteArray& png, QSaveFile& file) {
    // Unbuffered, so that every byte meets the disk in writeAll, where a
    // failure is seen: one left in a buffer would fail only as the file is
    // committed, and QSaveFile would not say so.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (!writeAll(file, png)) {
        // Cancelling puts its own words in place of the reason.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QString savePicture(const QByteArray& png, const QString& fileName) {
    QSaveFile file(fileName);
    return savePicture(png, file);
}

} // namespace Module1
