#include "model/grouplisting.h"

#include "model/operationelement.h"
#include "model/operationtext.h"

#include <algorithm>
#include <set>

namespace Module1 {

std::string listedElement(const GroupOperation& op) {
    if (isDiagonal(op)) return element(op);
    return text(elementOf(op));
}

GroupListing listing(const std::vector<GroupOperation>& group) {
    GroupListing result;
    for (const GroupOperation& op : group)
        if (isTranslation(op)) result.centering.push_back(op.w);
    std::sort(result.centering.begin(), result.centering.end());

    // The first operation of each coset, in the group's order, stands for it.
    std::vector<GroupOperation> representatives;
    std::set<GroupOperation> covered;
    for (const GroupOperation& op : group) {
        if (covered.count(op)) continue;
        representatives.push_back(op);
        for (const auto& t : result.centering)
            covered.insert(compose(translation(t[0], t[1], t[2]), op));
    }
    for (const auto& t : result.centering) {
        std::vector<OperationLine> lines;
        for (const GroupOperation& op : representatives) {
            const GroupOperation shifted = compose(translation(t[0], t[1], t[2]), op);
            lines.push_back({triplet(shifted), listedElement(shifted)});
        }
        result.sets.push_back(std::move(lines));
    }
    return result;
}

} // namespace Module1
