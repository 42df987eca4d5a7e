#pragma once

#include "model/table.h"

#include <QDateTime>
#include <QString>

class QPainter;

namespace Module1 {

class Graphics;

// The date and time stamp under saved diagrams: the local date and time of
// day on one line. Printed pages carry it as ":" + stamp + " ".
QString stampText(const QDateTime& moment);

// Draws one projection on a saved picture or printed page, in the surface's
// output geometry and font size: the diagram and, when wanted, the stamp
// below the frame, centred on the bottom edge where nothing stands there.
void drawPlot(Graphics& g, Integer projection, const QString& stamp);

} // namespace Module1
