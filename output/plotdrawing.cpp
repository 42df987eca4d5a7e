#include "output/plotdrawing.h"

#include "model/diagram.h"
#include "output/outputsize.h"
#include "render/display.h"
#include "render/geometry.h"
#include "render/graphics.h"

#include <QLocale>

namespace Module1 {

QString stampText(const QDateTime& moment) {
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(moment.time(), QLocale::ShortFormat);
}

void drawPlot(Graphics& g, Integer projection, const QString& stamp) {
    drawDiagram(g, projection);
    if (g.preferences().istamp) {
        g.setFontSize(g.fontSize() / 2);
        const double width = g.textWidth(stamp);
        const Geometry& geo = g.geometry();
        g.drawStamp(stamp, double(geo.width) * 0.5 - width * 0.5,
                    double(geo.yh(1)) + double(geo.ybord), true);
        g.setFontSize(g.fontSize() * 2);
    }
    g.placeLabels();
}

} // namespace Module1
