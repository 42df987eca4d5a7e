#include "windows/elementsequence.h"

#include "model/crystalsystem.h"
#include "windows/windoworder.h"
#include "windows/windowplane.h"
#include "windows/windowpoint.h"

using namespace Module1;

void askAfterDirection(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption) {
    if (element.isPlane())
        WindowPlane::open(entry, element, caption);
    else if (element.axis == 3 && rulesOf(entry.system).orderAlongC == 4)
        WindowOrder::open(entry, element, caption);
    else
        WindowPoint::open(entry, element, caption);
}
