#pragma once

#include "output/pictures.h"
#include "render/drawnmarks.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

namespace Module1 {

// What a page to hand out holds besides the drawings.
enum class HandoutContent {
    diagrams,   // the heading, the three projections and the key
    operations, // those, the origin and the symmetry operations
    whole,      // those and every table of the group's page
    blank,      // the heading and the empty frames with the start, to draw in
};

// The page's words, as the group's page gives them.
struct HandoutText {
    QStringList heading;             // the first line is the title
    QStringList origin;              // the way to the standard setting and origin
    std::vector<QStringList> tables; // each begins with its heading; one row a line
};

// Where everything went, in the device's pixels from the printable area's
// corner, and how each projection was drawn.
struct HandoutLayout {
    QRectF area;                   // the printable area: inside the margins
    std::vector<QRectF> diagrams;  // ab, bc and ca, on the first page
    std::vector<DrawnMarks> marks; // of each, in its own surface's pixels
    std::vector<Geometry> geometry;
    QRectF key;
    QRectF rule;                           // under the heading
    std::vector<std::vector<QRectF>> text; // each page's lines and names
    int pages = 0;
};

struct HandoutResult {
    QString problem; // empty when the page was made
    bool stopped = false;
    HandoutLayout layout;
};

// Draws the page on a PDF writer or printer that has not begun: the heading,
// the projections named, the key, then the text, continued on further pages
// where it does not fit, never splitting a row. `progress` may stop it.
HandoutResult drawHandout(QPagedPaintDevice& device, const Drawing& drawing,
                          const HandoutText& text, HandoutContent content,
                          const SaveProgress& progress = {});

// The page as the contents of a PDF file, on the paper of `page`.
QByteArray handoutPdf(const Drawing& drawing, const HandoutText& text, HandoutContent content,
                      const QPageLayout& page, HandoutResult& result,
                      const SaveProgress& progress = {});

} // namespace Module1
