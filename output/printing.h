#pragma once

#include "model/table.h"
#include "render/graphics.h"

#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;

namespace Module1 {

// Draws the three projections of `drawing` on three pages, ab, bc and ca, in
// the output geometry of a page of pageWidth × pageHeight device pixels.
// newPage starts the next page and says whether it could. Returns an empty
// text, or what failed.
QString printPages(QPainter& painter, const Drawing& drawing, Integer pageWidth, Integer pageHeight,
                   Integer windowWidth, Integer windowHeight, const QString& stamp,
                   const std::function<bool()>& newPage);

// The same on a printer.
QString printPages(QPrinter& printer, const Drawing& drawing, Integer windowWidth,
                   Integer windowHeight, const QString& stamp);

// The page setup as a text, and back: paper, orientation and margins.
QString pageSetupText(const QPageLayout& layout);
QPageLayout pageSetupFromText(const QString& text, const QPageLayout& fallback);

} // namespace Module1
