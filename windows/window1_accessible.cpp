// What the main window's canvases are to assistive technology: each
// projection by its name, described by what it shows, and the key.
#include "windows/window1.h"

#include "session/document.h"
#include "windows/canvas.h"
#include "windows/grouptext.h"

using namespace Module1;

namespace {

const char* projectionNames[] = {"ab", "bc", "ca"};

QString projectionName(Integer projection) {
    return QLatin1String(projectionNames[projection - 1]);
}

} // namespace

void Window1::nameCanvases() {
    for (Integer projection = 1; projection <= 3; ++projection) {
        Canvas* canvas = canvases[std::size_t(projection)];
        //: A canvas of the main window, by its projection's two axes: "ab", "bc" or "ca".
        canvas->setAccessibleName(tr("%1 projection").arg(projectionName(projection)));
        canvas->setDescribeHandler([this, projection] { return describeProjection(projection); });
    }
    canvases[4]->setAccessibleName(tr("Key"));
    canvases[4]->setAccessibleDescription(
        tr("The symbols of the diagram's symmetry elements and positions, and what each stands "
           "for."));
}

// The projection, the group as the space-group window names it, or its
// sentence saying there is none to name, and the positions drawn.
QString Window1::describeProjection(Integer projection) const {
    const Diagram& diagram = document().diagram();
    const GroupAnalysis& analysis = working->analysis();
    const QString group = groupPage(diagram, analysis).title;
    const bool named = analysis.group && analysis.sites.type.number != 0;
    const QString shown =
        named ? tr("The %1 projection of %2.").arg(projectionName(projection), group)
              : tr("The %1 projection. %2").arg(projectionName(projection), group);
    const QString positions = document().display().eqpos == 1
                                  ? tr("Equivalent positions shown: %1.").arg(diagram.np)
                                  : tr("Equivalent positions hidden.");
    return shown + QLatin1Char(' ') + positions;
}
