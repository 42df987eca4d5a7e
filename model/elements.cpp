/*
 * Forwards the rebuild to the current diagram and returns its Fit unchanged.
 */
#include "model/elements.h"

namespace Module1 {

Fit rebuild_operations() {
    return currentDiagram().rebuild_operations();
}

} // namespace Module1
