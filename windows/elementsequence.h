#pragma once

#include "windows/elementdialog.h"

// Once the direction of a plane or an axis is known: the plane's place, or an
// axis' order where the system has 4-fold axes along c, then its place.
void askAfterDirection(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption);
