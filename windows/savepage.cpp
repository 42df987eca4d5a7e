#include "windows/savepage.h"

#include "output/handoutpage.h"
#include "output/pictures.h"
#include "output/printing.h"
#include "session/document.h"
#include "windows/choice.h"
#include "windows/handouttext.h"
#include "windows/pageoptions.h"
#include "windows/savebusy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace Module1 {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SavePage)
};

void tell(const QString& message, const QString& explanation) {
    choice(message, explanation, Text::tr("OK"), {}, {});
}

Drawing drawingOf(const Document& document, const Preferences& preferences) {
    return {document.diagram(), document.display(), preferences};
}

// The paper, orientation and margins of the last page setup; without one,
// the printer's paper with margins that a copier keeps.
void setUpPage(QPrinter& printer, const Preferences& preferences) {
    if (preferences.psettings.isEmpty())
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    else
        printer.setPageLayout(pageSetupFromText(preferences.psettings, printer.pageLayout()));
}

QString askFile(QWidget* window) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    QFileDialog dialog(window, Text::tr("Save Page"),
                       QDir(folder).filePath(QStringLiteral("page.pdf")));
    dialog.setObjectName(QStringLiteral("SavePageFile"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Text::tr("PDF document (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

} // namespace

void savePage(QWidget* window, const Document& document, const Preferences& preferences) {
    const auto content = PageOptions::ask(window, Text::tr("Save\u2026"));
    if (!content) return;
    const QString fileName = askFile(window);
    if (fileName.isEmpty()) return;
    QPrinter setup(QPrinter::HighResolution);
    setUpPage(setup, preferences);
    HandoutResult result;
    QByteArray pdf;
    bool closeWanted = false;
    {
        SaveBusy busy(window);
        pdf = handoutPdf(drawingOf(document, preferences), handoutText(document), *content,
                         setup.pageLayout(), result,
                         [&busy](double done) { return busy.progress(done); });
        closeWanted = busy.closeRequested();
    }
    QString problem = result.problem;
    if (problem.isEmpty() && !result.stopped) problem = savePicture(pdf, fileName);
    if (!problem.isEmpty())
        tell(Text::tr("The page could not be saved as %1.").arg(QDir::toNativeSeparators(fileName)),
             problem);
    if (closeWanted) window->close();
}

void printPage(QWidget* window, const Document& document, const Preferences& preferences) {
    const auto content = PageOptions::ask(window, Text::tr("Print\u2026"));
    if (!content) return;
    QPrinter printer(QPrinter::HighResolution);
    setUpPage(printer, preferences);
    QPrintDialog print(&printer, window);
    print.setObjectName(QStringLiteral("PrintPage"));
    if (print.exec() != QDialog::Accepted) return;
    const HandoutResult result =
        drawHandout(printer, drawingOf(document, preferences), handoutText(document), *content);
    if (!result.problem.isEmpty()) tell(Text::tr("The page could not be printed."), result.problem);
}

} // namespace Module1
