#pragma once

#include "model/table.h"
#include "render/drawnmarks.h"

#include <QImage>
#include <QRectF>
#include <QSize>

#include <vector>

class QPainter;

namespace Module1 {

// The size of the key picture shown beside the three projections.
inline constexpr QSize keySize{1490, 1070};

// Where the key stands in its canvas for a window of this size: as wide as a
// quarter-window canvas unless that makes it too tall, centred, in proportion.
QRectF keyRect(Integer width, Integer height);

// The key drawn for the size it is shown at, in pixels of a screen with this
// device pixel ratio, so that its texts and lines stay crisp at every size.
QImage keyPicture(const QSize& size, double devicePixelRatio);

// Draws the key: every symbol the diagrams use, drawn by the diagram's own
// routines, each with a short caption. It uses the drawing geometry of its own
// while it draws and puts the caller's back. What each symbol's drawing
// noted, its labels placed, is added to `marks` when given.
using KeyMarks = std::vector<DrawnMarks>;
void drawKey(QPainter& painter, KeyMarks* marks = nullptr);

} // namespace Module1
