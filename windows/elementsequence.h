#pragma once

#include "windows/elementdialog.h"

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
