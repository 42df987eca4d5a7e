#include "windows/saveplot.h"

#include "model/state.h"
#include "output/pictures.h"
#include "output/plotdrawing.h"
#include "windows/choice.h"
#include "windows/window1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace Module1 {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("SavePlots", text);
}

QString startFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

void tell(const QString& message, const QString& explanation) {
    choice(message, explanation, tr("OK"), {}, {});
}

} // namespace

void saveplot() {
    const QDateTime moment = QDateTime::currentDateTime();
    Window1& window = Window1::instance();
    const OutputSize size = pictureSize(window.content()->width(), window.content()->height(), ipf);
    // The pictures are finished, and the screen geometry back, before any dialog opens.
    const PlotPictures plots = drawPictures(size, stampText(moment));
    window.refresh();
    if (!plots.problem.isEmpty()) tell(tr("The pictures could not be made."), plots.problem);

    const char* names[] = {"ab.png", "bc.png", "ac.png"};
    QString folder = startFolder();
    for (std::size_t v = 0; v < 3; ++v) {
        if (plots.png[v].isEmpty()) continue;
        const QString fileName = QFileDialog::getSaveFileName(
            &window, tr("Save Plot"), QDir(folder).filePath(QLatin1String(names[v])),
            tr("PNG pictures (*.png)"));
        if (fileName.isEmpty()) continue;
        folder = QFileInfo(fileName).absolutePath();
        const QString problem = savePicture(plots.png[v], fileName);
        if (!problem.isEmpty())
            tell(
                tr("The picture could not be saved as %1.").arg(QDir::toNativeSeparators(fileName)),
                problem);
    }
}

} // namespace Module1
