#include "output/printing.h"

#include "model/diagram.h"
#include "output/outputsize.h"
#include "output/plotdrawing.h"
#include "render/graphics.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

namespace Module1 {

QString printPages(QPainter& painter, const Drawing& drawing, Integer pageWidth, Integer pageHeight,
                   Integer windowWidth, Integer windowHeight, const QString& stamp,
                   const std::function<bool()>& newPage) {
    const OutputSize size = drawnSize(pageSize(pageWidth, pageHeight, windowWidth, windowHeight),
                                      drawing.diagram.system);
    Graphics g(painter);
    g.setDrawing(drawing);
    g.setGeometry(outputGeometry(size, g.preferences()));
    g.setFontSize(outputFontSize(g.geometry(), g.preferences()));
    for (const Integer projection : drawnProjections(drawing.diagram.system)) {
        if (projection > 1 && !newPage())
            return QCoreApplication::translate("Printing", "The printer did not take page %1.")
                .arg(projection);
        drawPlot(g, projection, stamp);
    }
    return {};
}

QString printPages(QPrinter& printer, const Drawing& drawing, Integer windowWidth,
                   Integer windowHeight, const QString& stamp) {
    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate("Printing", "The printer could not be started.");
    const QString problem =
        printPages(painter, drawing, printer.width(), printer.height(), windowWidth, windowHeight,
                   stamp, [&printer] { return printer.newPage(); });
    if (!painter.end() && problem.isEmpty())
        return QCoreApplication::translate("Printing", "The printer could not finish the pages.");
    return problem;
}

QString pageSetupText(const QPageLayout& layout) {
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    return QStringList{layout.pageSize().key(),
                       QString::number(layout.pageSize().size(QPageSize::Millimeter).width()),
                       QString::number(layout.pageSize().size(QPageSize::Millimeter).height()),
                       layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait",
                       QString::number(m.left()),
                       QString::number(m.top()),
                       QString::number(m.right()),
                       QString::number(m.bottom())}
        .join(QLatin1Char(';'));
}

QPageLayout pageSetupFromText(const QString& text, const QPageLayout& fallback) {
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 8) return fallback;
    QPageSize paper(QSizeF(parts[1].toDouble(), parts[2].toDouble()), QPageSize::Millimeter,
                    parts[0], QPageSize::FuzzyMatch);
    if (!paper.isValid()) return fallback;
    const auto orientation =
        parts[3] == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QMarginsF margins(parts[4].toDouble(), parts[5].toDouble(), parts[6].toDouble(),
                            parts[7].toDouble());
    return QPageLayout(paper, orientation, margins, QPageLayout::Millimeter);
}

} // namespace Module1
