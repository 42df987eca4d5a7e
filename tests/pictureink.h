#pragma once

// The rule of legibility.h read from a picture's pixels rather than from
// what its drawing noted: nothing is cut by the picture's edge, every label's
// letters are painted where the drawing says they stand, and no ink of
// anything else lies on them or within the room lines keep from them.

#include "legibility.h"
#include "render/graphics.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace pictureink {

using namespace Module1;

// White, or so near it that no eye tells it from white: the faintest
// smoothing of a letter's edge differs with its ink.
inline bool white(QRgb pixel) {
    return qRed(pixel) >= 240 && qGreen(pixel) >= 240 && qBlue(pixel) >= 240;
}

// Ink on the outermost pixels of the picture is cut by its edge.
inline QStringList edgeFaults(const QImage& picture) {
    const int w = picture.width(), h = picture.height();
    for (int x = 0; x < w; ++x)
        if (!white(picture.pixel(x, 0)) || !white(picture.pixel(x, h - 1)))
            return {QStringLiteral("ink on the top or bottom edge at x = %1").arg(x)};
    for (int y = 0; y < h; ++y)
        if (!white(picture.pixel(0, y)) || !white(picture.pixel(w - 1, y)))
            return {QStringLiteral("ink on the left or right edge at y = %1").arg(y)};
    return {};
}

// The label painted alone, in black, on a white picture of the area `area`
// of the surface, as the drawing paints it.
inline QImage alone(const DrawnLabel& label, const QRect& area) {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    Graphics g(painter);
    g.setDrawingColor(inkColor);
    g.setFontName(label.family);
    g.setFontSize(label.fontSize);
    const QRectF atOrigin = g.inkRect(label.text, 0, 0);
    g.drawText(label.text, label.ink.left() - atOrigin.left(), label.ink.top() - atOrigin.top());
    return image;
}

// Around each label: ink that is not its own within the room lines keep from
// it (less a pixel for smoothing), and its own letters missing from where it
// stands.
inline QStringList labelFaults(const QImage& picture, const DrawnMarks& marks) {
    QStringList found;
    for (const DrawnLabel& l : marks.labels) {
        const double room = std::max(0.0, inkSpacing(l.fontSize) - 1.5);
        const QRectF near = l.ink.adjusted(-room, -room, room, room);
        const QRect area = near.toAlignedRect().adjusted(-2, -2, 2, 2) & picture.rect();
        if (area.isEmpty()) continue;
        const QImage own = alone(l, area);
        // Its own letters, a pixel wider: the eighth of a pixel a label is
        // placed to may round either way.
        const auto ownNear = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint p(x + dx - area.left(), y + dy - area.top());
                    if (own.rect().contains(p) && !white(own.pixel(p))) return true;
                }
            return false;
        };
        int foreign = 0, missing = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const bool inked = !white(picture.pixel(x, y));
                const QRgb mine = own.pixel(x - area.left(), y - area.top());
                const QPointF centre(x + 0.5, y + 0.5);
                if (inked && near.contains(centre) && !ownNear(x, y)) ++foreign;
                if (!inked && qGray(mine) < 96) ++missing;
            }
        if (foreign > 0)
            found << QStringLiteral("%1 pixels of other ink on \"%2\" %3")
                         .arg(foreign)
                         .arg(l.text, legibility::where(l.ink));
        if (missing > 0)
            found << QStringLiteral("\"%1\" %2 is not painted where it was placed (%3 pixels)")
                         .arg(l.text, legibility::where(l.ink))
                         .arg(missing);
    }
    return found;
}

inline QStringList faults(const QImage& picture, const DrawnMarks& marks) {
    return edgeFaults(picture) + labelFaults(picture, marks);
}

} // namespace pictureink
