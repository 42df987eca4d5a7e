#pragma once

#include "model/table.h"
#include "output/outputsize.h"

#include <QImage>
#include <QString>
#include <array>

namespace Module1 {

// The three projections drawn as pictures for saving: ab, bc and ca. A
// picture that could not be made is null, with the reason in `problem`.
struct PlotPictures {
    std::array<QImage, 3> images;
    QString problem;
};

// Draws the three pictures with the output geometry in force only while they
// are drawn; the screen geometry and scale 1 are back afterwards.
PlotPictures drawPictures(const OutputSize& size, const QString& stamp);

// Writes a picture as PNG, all or nothing. Returns an empty text on success,
// otherwise what failed.
QString savePicture(const QImage& picture, const QString& fileName);

} // namespace Module1
