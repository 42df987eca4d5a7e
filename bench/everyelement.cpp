#include "everyelement.h"

#include "model/groupelements.h"
#include "model/operationelement.h"
#include "model/spacegrouptype.h"

using namespace Module1;

namespace bench {

std::vector<std::string> everyElementEntries(int number) {
    const auto group = closure(tablesOperations(number)).value_or(std::vector<GroupOperation>{});
    std::vector<std::string> entries;
    const std::vector<std::string> generators = generatorEntries(group);
    if (!generators.empty() && generators.front().starts_with('L'))
        entries.push_back(generators.front());
    const GroupElements elements = groupElements(group);
    for (const DrawnElement& e : elements.drawable)
        entries.push_back(elementEntry(e));
    for (const GroupOperation& op : elements.undrawable)
        entries.push_back(text(elementOf(op)));
    return entries;
}

Diagram everyElementDiagram(int number) {
    const auto made =
        Diagram::make(systemOfType(number), Diagram{}.start(), everyElementEntries(number));
    return made ? *made : Diagram{};
}

} // namespace bench
