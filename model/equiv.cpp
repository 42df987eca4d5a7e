/*
 * Forwards the call to the current diagram and returns its answer unchanged.
 */
#include "model/equiv.h"

#include "model/state.h"

namespace Module1 {

bool make_equiv() {
    return currentDiagram().make_equiv();
}

} // namespace Module1
