#include "windows/printer.h"

#include "model/preferences.h"
#include "output/plotdrawing.h"
#include "output/printing.h"
#include "windows/choice.h"
#include "windows/window1.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace Module1 {

void printer(Window1& window) {
    QPrinter setup(QPrinter::HighResolution);
    const QDateTime moment = QDateTime::currentDateTime();
    Preferences preferences = window.preferences();
    if (!preferences.psettings.isEmpty())
        setup.setPageLayout(pageSetupFromText(preferences.psettings, setup.pageLayout()));

    QPageSetupDialog pageSetup(&setup, &window);
    pageSetup.setObjectName(QStringLiteral("PageSetup"));
    if (pageSetup.exec() != QDialog::Accepted) return;
    preferences.psettings = pageSetupText(setup.pageLayout());
    window.setPreferences(preferences);

    QPrintDialog print(&setup, &window);
    print.setObjectName(QStringLiteral("Print"));
    if (print.exec() != QDialog::Accepted) return;

    const QString stamp = QLatin1Char(':') + stampText(moment) + QLatin1Char(' ');
    const QString problem = printPages(setup, window.drawing(), window.content()->width(),
                                       window.content()->height(), stamp);
    window.refresh();
    if (!problem.isEmpty())
        choice(QCoreApplication::translate("Print", "The diagrams could not be printed."), problem,
               QCoreApplication::translate("Print", "OK"), {}, {});
}

} // namespace Module1
