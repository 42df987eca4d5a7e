#include "windows/saveplot.h"

#include "model/diagram.h"
#include "output/pictureformats.h"
#include "output/pictures.h"
#include "output/plotdrawing.h"
#include "output/vectorpictures.h"
#include "windows/choice.h"
#include "windows/savebusy.h"
#include "windows/window1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

namespace Module1 {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SavePlots)
};

QString startFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

void tell(const QString& message, const QString& explanation) {
    choice(message, explanation, Text::tr("OK"), {}, {});
}

QString nativeName(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

void refuse(const ChosenFile& file) {
    tell(Text::tr("%1 cannot be saved.").arg(nativeName(file.fileName)),
         Text::tr("Its name asks for a file of the kind “%1”, which Quarzel does not write. "
                  "Quarzel saves PNG pictures, SVG drawings and PDF documents: end the name with "
                  ".png, .svg or .pdf, or leave the ending out.")
             .arg(file.refusedKind));
}

bool replace(const ChosenFile& file) {
    return choice(Text::tr("%1 already exists.").arg(nativeName(file.fileName)),
                  Text::tr("Do you want to replace it?"), Text::tr("Replace"), {},
                  Text::tr("Cancel")) == 1;
}

// Asks where to save one projection, until the name is one that can be
// saved or the dialog is cancelled; an empty file name means cancelled.
ChosenFile askFile(QWidget* window, const QString& suggested) {
    QString name = suggested;
    PictureFormat type = PictureFormat::png;
    for (;;) {
        QFileDialog dialog(window, Text::tr("Save Plot"), name);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList filters;
        for (const PictureFormat format : pictureFormats)
            filters << formatFilter(format);
        dialog.setNameFilters(filters);
        // No default suffix: the dialog would add the one it was opened
        // with, whatever type is chosen afterwards. chooseFile adds the
        // chosen type's.
        dialog.selectNameFilter(formatFilter(type));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        type = formatOfFilter(dialog.selectedNameFilter());
        const QString typed = dialog.selectedFiles().first();
        const ChosenFile file = chooseFile(typed, type);
        if (!file.refusedKind.isEmpty()) {
            refuse(file);
            const QFileInfo info(typed);
            name = info.dir().filePath(info.completeBaseName() + QLatin1Char('.') +
                                       formatSuffix(type));
            continue;
        }
        // The dialog asked about replacing the name as typed, not with the
        // suffix added.
        if (file.fileName != typed && QFileInfo::exists(file.fileName) && !replace(file)) {
            name = file.fileName;
            continue;
        }
        return file;
    }
}

// The contents of the file: the picture drawn beforehand, or the drawing.
QByteArray fileContents(const ChosenFile& file, const Drawing& drawing, const PlotPictures& plots,
                        std::size_t v, const OutputSize& size, const QString& stamp,
                        QString& problem) {
    if (file.format == PictureFormat::png) return plots.png[v];
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray bytes =
        drawVectorPicture(drawing, file.format, size, Integer(v + 1), stamp, problem);
    QGuiApplication::restoreOverrideCursor();
    return bytes;
}

void offerPictures(Window1& window, const Drawing& drawing, const PlotPictures& plots,
                   const OutputSize& size, const QString& stamp) {
    const char* names[] = {"ab.png", "bc.png", "ac.png"};
    QString folder = startFolder();
    for (std::size_t v = 0; v < 3; ++v) {
        if (plots.png[v].isEmpty()) continue;
        const ChosenFile file = askFile(&window, QDir(folder).filePath(QLatin1String(names[v])));
        if (file.fileName.isEmpty()) continue;
        folder = QFileInfo(file.fileName).absolutePath();
        QString problem;
        const QByteArray contents = fileContents(file, drawing, plots, v, size, stamp, problem);
        if (problem.isEmpty()) problem = savePicture(contents, file.fileName);
        if (!problem.isEmpty())
            tell(Text::tr("The picture could not be saved as %1.").arg(nativeName(file.fileName)),
                 problem);
    }
}

} // namespace

void saveplot(Window1& window) {
    const QDateTime moment = QDateTime::currentDateTime();
    const QString stamp = stampText(moment);
    // The diagram as it is now, whatever happens on screen during the save.
    const Drawing drawing = window.drawing();
    const OutputSize size = pictureSize(window.content()->width(), window.content()->height(),
                                        window.preferences().ipf);
    SaveBusy busy(&window);
    // The pictures are finished before any dialog opens.
    const PlotPictures plots =
        drawPictures(drawing, size, stamp, [&busy](double done) { return busy.progress(done); });
    busy.end();
    window.refresh();
    if (!plots.problem.isEmpty()) tell(Text::tr("The pictures could not be made."), plots.problem);
    if (!plots.stopped) offerPictures(window, drawing, plots, size, stamp);
    if (busy.closeRequested()) window.close();
}

} // namespace Module1
