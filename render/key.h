#pragma once

#include "model/table.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace Module1 {

// The size of the key picture shown beside the three projections.
inline constexpr QSize keySize{1490, 1070};

// Where the key stands in its canvas for a window of this size: as wide as a
// quarter-window canvas unless that makes it too tall, centred, in proportion.
QRectF keyRect(Integer width, Integer height);

// The key picture scaled to the size it is shown at, smoothly.
QImage scaleKey(const QImage& key, const QSize& size);

// The size the key is shown at in a window of the size the program opens
// with. The key is delivered scaled to it as well, so that opening the program
// needs no scaling of the full picture.
QSize openingKeySize();

// Draws the key: every symbol the diagrams use, drawn by the diagram's own
// routines, each with a short caption. It uses the drawing geometry of its own
// while it draws and puts the caller's back.
void drawKey(QPainter& painter);

} // namespace Module1
