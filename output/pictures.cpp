#include "output/pictures.h"

#include "model/diagram.h"
#include "model/filewrite.h"
#include "output/outputsize.h"
#include "output/plotdrawing.h"
#include "render/drawingmemo.h"
#include "render/graphics.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cstring>
#include <functional>

namespace Module1 {

namespace {

constexpr Integer largestSide = 32767;

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Pictures)
};

// The picture's pixels, not yet cleared.
QImage allocatePicture(const OutputSize& size, QString& problem) {
    if (size.width < 1 || size.height < 1 || size.width > largestSide ||
        size.height > largestSide) {
        problem =
            Text::tr("A picture of %1 × %2 pixels cannot be made: each side must be between 1 "
                     "and %3 pixels.")
                .arg(size.width)
                .arg(size.height)
                .arg(largestSide);
        return {};
    }
    QImage picture(int(size.width), int(size.height), QImage::Format_RGB32);
    if (picture.isNull()) {
        problem = Text::tr("There is not enough memory for a picture of %1 × %2 pixels.")
                      .arg(size.width)
                      .arg(size.height);
        return {};
    }
    return picture;
}

QImage makePicture(const OutputSize& size, QString& problem) {
    QImage picture = allocatePicture(size, problem);
    picture.fill(Qt::white);
    return picture;
}

// Clears the picture to white a band of rows at a time, asking between bands
// whether to go on: a picture of a gigabyte takes seconds to clear, and the
// progress dialog and its Cancel must not wait for it.
bool clearPicture(QImage& picture, const std::function<bool()>& keepGoing) {
    constexpr qsizetype bandBytes = 8 << 20;
    const int band = int(std::max<qsizetype>(1, bandBytes / picture.bytesPerLine()));
    for (int top = 0; top < picture.height(); top += band) {
        if (!keepGoing()) return false;
        const int rows = std::min(band, picture.height() - top);
        std::memset(picture.scanLine(top), 0xff, std::size_t(picture.bytesPerLine()) * rows);
    }
    return true;
}

// Where the smoothed edge of a circle or a letter crosses the blue frame,
// each pixel is a blend of ink and blue of its own, and those blends alone
// would take a picture past the 256 colours of a palette. Each such pixel
// takes the nearer of the two inks: the edge stays where it was, one pixel of
// a frame line several pixels wide is all that changes.
void settleInkOnFrame(QImage& picture) {
    const QRgb blue = frameColor.rgb(), ink = inkColor.rgb();
    const int width = picture.width(), height = picture.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            // Red and green both 0 or both 1, blue in between: a blend.
            if ((pixel & 0x00fefe00u) != 0 || qRed(pixel) != qGreen(pixel)) continue;
            const int b = qBlue(pixel);
            if (b > qRed(pixel) && b < 255) line[x] = b >= 128 ? blue : ink;
        }
    }
}

// The pictures of one save share a memo: their fonts and the pictures of
// their labels and circles are made once.
void paintPicture(QImage& picture, const Drawing& drawing, const OutputSize& size,
                  Integer projection, const QString& stamp, DrawingMemo& memo,
                  std::function<Graphics::Pulse()> pulse = {}) {
    {
        QPainter painter(&picture);
        Graphics g(painter, memo);
        g.setDrawing(drawing);
        g.setGeometry(outputGeometry(size, g.preferences()));
        g.setPulse(std::move(pulse));
        g.setFontSize(outputFontSize(g.geometry(), g.preferences()));
        drawPlot(g, projection, stamp);
    }
    settleInkOnFrame(picture);
}

// Asks the caller how a save goes, a few times a second at most. The
// pictures carry their own geometry, so the windows may repaint meanwhile.
class Pacer {
  public:
    explicit Pacer(const SaveProgress& progress) : progress(progress) {}

    Graphics::Pulse pulse(double done) {
        if (halted) return Graphics::Pulse::stop;
        if (!progress || (clock.isValid() && clock.elapsed() < saveProgressInterval))
            return Graphics::Pulse::goOn;
        halted = !progress(done);
        clock.start();
        return halted ? Graphics::Pulse::stop : Graphics::Pulse::goOn;
    }
    bool keepGoing(double done) { return pulse(done) != Graphics::Pulse::stop; }
    bool stopped() const { return halted; }

  private:
    const SaveProgress& progress;
    QElapsedTimer clock;
    bool halted = false;
};

// A buffer that asks before taking each piece of a full-colour file.
class AskingBuffer : public QBuffer {
  public:
    AskingBuffer(QByteArray& bytes, const KeepGoing& keepGoing)
        : QBuffer(&bytes), keepGoing(keepGoing) {}

  protected:
    qint64 writeData(const char* data, qint64 length) override {
        if (keepGoing && !keepGoing(0.5)) return -1;
        return QBuffer::writeData(data, length);
    }

  private:
    const KeepGoing& keepGoing;
};

QByteArray encodeFullColour(const QImage& picture, const KeepGoing& keepGoing) {
    QByteArray png;
    AskingBuffer buffer(png, keepGoing);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(picture)) return {};
    return png;
}

} // namespace

QImage drawPicture(const Drawing& drawing, const OutputSize& outputSize, Integer projection,
                   const QString& stamp, QString& problem) {
    const OutputSize size = drawnSize(outputSize, drawing.diagram.system);
    QImage picture = makePicture(size, problem);
    DrawingMemo memo;
    if (!picture.isNull()) paintPicture(picture, drawing, size, projection, stamp, memo);
    return picture;
}

// One picture is drawn, encoded and then cleared for the next, so that a
// save holds the pixels of one picture only and pays for them once.
PlotPictures drawPictures(const Drawing& drawing, const OutputSize& outputSize,
                          const QString& stamp, const SaveProgress& progress) {
    const OutputSize size = drawnSize(outputSize, drawing.diagram.system);
    const std::vector<Integer> projections = drawnProjections(drawing.diagram.system);
    const double count = double(projections.size());
    Pacer pacer(progress);
    PlotPictures result;
    // Asked before anything is drawn, so that a busy sign shows at once.
    if (!pacer.keepGoing(0)) result.stopped = true;
    QImage picture = result.stopped ? QImage() : allocatePicture(size, result.problem);
    DrawingMemo memo;
    for (const Integer projection : projections) {
        if (picture.isNull()) break;
        const double start = double(projection - 1) / count;
        // White is RGB32's all ones, cleared between chances to show progress.
        if (!clearPicture(picture, [&] { return pacer.keepGoing(start); })) break;
        paintPicture(picture, drawing, size, projection, stamp, memo,
                     [&] { return pacer.pulse(start); });
        QByteArray& png = result.png[std::size_t(projection - 1)];
        if (!pacer.stopped())
            png = encodePicture(picture, [&](double done) {
                return pacer.keepGoing(start + (0.2 + 0.8 * done) / count);
            });
        if (pacer.stopped()) break;
        if (png.isEmpty()) result.problem = Text::tr("The picture could not be encoded as PNG.");
    }
    if (pacer.stopped()) result = {{}, {}, true};
    return result;
}

QByteArray encodePicture(const QImage& picture, const KeepGoing& keepGoing) {
    if (picture.isNull()) return {};
    QByteArray png;
    switch (encodePalettePng(picture, png, keepGoing)) {
    case PaletteOutcome::encoded:
        return png;
    case PaletteOutcome::stopped:
        return {};
    case PaletteOutcome::tooManyColours:
        return encodeFullColour(picture, keepGoing);
    }
    return {};
}

QString savePicture(const QByteArray& png, QSaveFile& file) {
    return writeFileWhole(png, file);
}

QString savePicture(const QByteArray& png, const QString& fileName) {
    return writeFileWhole(png, fileName);
}

} // namespace Module1
