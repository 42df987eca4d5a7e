#pragma once

#include "model/table.h"
#include "output/outputsize.h"
#include "output/palettepng.h"
#include "render/graphics.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <functional>

class QSaveFile;

namespace Module1 {

// The three projections made ready for saving: ab, bc and ca, each as the
// contents of a PNG file. A picture that could not be made is empty, with the
// reason in `problem`.
struct PlotPictures {
    std::array<QByteArray, 3> png;
    QString problem;
    bool stopped = false; // the save was cancelled: nothing is kept
};

// Asked now and then during a long save, when the windows may repaint: how far
// the save has come, from 0 to 1. Answering false stops it.
using SaveProgress = std::function<bool(double done)>;
// How often a long save asks, at most.
inline int saveProgressInterval = 30; // milliseconds

// Draws the three pictures of `drawing` in the output geometry of `size`. Each
// picture is encoded before the next is drawn in its place, so that only one
// enlarged picture is held at a time.
PlotPictures drawPictures(const Drawing& drawing, const OutputSize& size, const QString& stamp,
                          const SaveProgress& progress = {});

// Draws one projection (1 to 3) as a picture in the output geometry of
// `size`. On failure the picture is null and `problem` says why.
QImage drawPicture(const Drawing& drawing, const OutputSize& size, Integer projection,
                   const QString& stamp, QString& problem);

// The picture as the contents of a PNG file, or empty if it cannot be encoded
// or `keepGoing` stopped it. A picture of at most 256 colours gets a palette;
// any other is written in full colour. Either decodes to the same pixels.
QByteArray encodePicture(const QImage& picture, const KeepGoing& keepGoing = {});

// Writes the contents of a picture file, all or nothing. Returns an empty text on
// success, otherwise what failed, in the system's words ("No space left on
// device").
QString savePicture(const QByteArray& png, const QString& fileName);
// The same through a save file that is not yet open.
QString savePicture(const QByteArray& png, QSaveFile& file);

} // namespace Module1
