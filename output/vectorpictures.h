#pragma once

#include "model/table.h"
#include "output/outputsize.h"
#include "output/pictureformats.h"
#include "render/graphics.h"

#include <QByteArray>
#include <QString>

namespace Module1 {

// Draws one projection (1 to 3) as the contents of an SVG or PDF file, by the
// same drawing and at the same geometry as its picture of this size: lines,
// ovals and texts stay lines, ovals and texts, so the drawing is sharp at any
// size. On failure the result is empty and `problem` says why.
QByteArray drawVectorPicture(const Drawing& drawing, PictureFormat format, const OutputSize& size,
                             Integer projection, const QString& stamp, QString& problem);

// The physical size of such a drawing: one point per pixel of the window it
// was made from, whatever the saving factor.
double vectorResolution(const OutputSize& size);

} // namespace Module1
