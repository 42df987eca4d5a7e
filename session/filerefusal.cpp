#include "session/filerefusal.h"

#include "model/diagramfile.h"
#include "model/placementtask.h"
#include "session/words.h"

#include <QCoreApplication>

using namespace Module1;

QString refusalText(const DiagramFileRefusal& why) {
    return Words::sentence(why);
}

QString placementRefusalText(const PlacementTask& task) {
    return QCoreApplication::translate("Window1", "Its placement task asks for a position "
                                                  "%1 that No. %2 does not have.")
        .arg(QLatin1Char(task.letter))
        .arg(task.number);
}
