#include "windows/elementsequence.h"

#include "model/crystalsystem.h"
#include "windows/windoworder.h"
#include "windows/windowplane.h"
#include "windows/windowpoint.h"

using namespace Module1;

bool offersDirection(CrystalSystem system, const ElementDraft& element, int direction) {
    if (!element.isPlane()) return allowsAxis(system, direction);
    if (!allowsPlane(system, direction)) return false;
    if (direction != 3 || cellAxesOf(system) != CellAxes::hexagonal) return true;
    return element.kind == Element::Kind::mirror && rulesOf(system).orderAlongC == 6;
}

void askAfterDirection(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption) {
    // The Tables lay the vertical planes of hexagonal axes through the c
    // axis, and give the glides among them c.
    if (element.isPlane() && element.isHorizontalHexagonal()) {
        ElementDraft taken = element;
        taken.glide = element.kind == Element::Kind::glide ? 1 : 0;
        ElementDialog::enter(entry, taken);
        return;
    }
    if (element.isPlane()) {
        WindowPlane::open(entry, element, caption);
        return;
    }
    const std::vector<AxisOrder> orders =
        element.axis == 3 ? ordersAlongC(entry.system, element) : std::vector<AxisOrder>{};
    if (orders.size() > 1) {
        WindowOrder::open(entry, element, caption);
        return;
    }
    ElementDraft taken = element;
    if (orders.size() == 1) {
        taken.order = orders.front().order;
        taken.screw = orders.front().order == 2 ? 0 : orders.front().screw;
    }
    WindowPoint::open(entry, taken, caption);
}
