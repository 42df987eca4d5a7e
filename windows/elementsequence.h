#pragma once

#include "windows/elementdialog.h"

#include <QList>

// An axis along c as the order dialog offers it: its order and, for a screw
// axis n_k, k (0 for a rotation or a rotoinversion).
struct AxisOrder {
    int order;
    int screw;
};

// The axes along c of the element's kind that the system allows, in the
// order the dialog lists them: 2 and 4 for a tetragonal rotation axis, 3₁
// and 3₂ for a trigonal screw axis, -3 and -6 for a hexagonal rotoinversion;
// none where the kind has no axis along c of order above 2 and is no axis.
QList<AxisOrder> ordersAlongC(Module1::CrystalSystem system, const ElementDraft& element);

// Whether the dialogs offer the element's kind along, or normal to, the
// direction (1 to 7, as ElementDraft::axis): what the system's rules allow,
// less the planes normal to c that hexagonal axes leave out (a glide there
// would add a lattice translation; a mirror makes a 3-fold axis -6, which
// no trigonal group has).
bool offersDirection(Module1::CrystalSystem system, const ElementDraft& element, int direction);

// Once the direction of a plane or an axis is known: the plane's place, or an
// axis' order where the system has several along c, then its place; each
// asked only where there is a choice.
void askAfterDirection(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption);
