#include "everyelement.h"

#include "model/groupelements.h"
#include "model/operationelement.h"
#include "model/spacegrouptype.h"

using namespace Module1;

namespace bench {

std::vector<std::string> everyElementEntries(int number) {
    return Module1::everyElementEntries(
        closure(tablesOperations(number)).value_or(std::vector<GroupOperation>{}));
}

Diagram everyElementDiagram(int number) {
    const auto made =
        Diagram::make(systemOfType(number), Diagram{}.start(), everyElementEntries(number));
    return made ? *made : Diagram{};
}

} // namespace bench
