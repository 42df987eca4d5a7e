#include "session/filerefusal.h"

#include "model/diagramfile.h"
#include "model/placementtask.h"

#include <QCoreApplication>

using namespace Module1;

QString refusalText(const DiagramFileRefusal& why) {
    QString reason = why.reason;
    if (why.line > 0)
        return QCoreApplication::translate("Window1", "Line %1: %2.").arg(why.line).arg(reason);
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    return reason + QLatin1Char('.');
}

QString placementRefusalText(const PlacementTask& task) {
    return QCoreApplication::translate("Window1", "Its placement task asks for a position "
                                                  "%1 that No. %2 does not have.")
        .arg(QLatin1Char(task.letter))
        .arg(task.number);
}
