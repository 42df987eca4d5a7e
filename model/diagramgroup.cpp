#include "model/diagramgroup.h"

#include "model/diagram.h"

#include <cmath>

namespace Module1 {

std::vector<GroupOperation> diagramOperations(const Diagram& diagram) {
    const auto& fs = diagram.fs;
    const auto& ts = diagram.ts;
    std::vector<GroupOperation> operations;
    for (Integer i = 1; i <= diagram.nsym; ++i) {
        GroupOperation op;
        for (Integer k = 1; k <= 3; ++k) {
            for (Integer l = 1; l <= 3; ++l)
                op.W[k - 1][l - 1] = int(std::lround(fs(l, k, i)));
            // Every element sits on quarters, so its translation is a whole
            // number of translation units.
            op.w[k - 1] = int(std::lround(double(ts(k, i)) * translationUnit));
        }
        operations.push_back(reduced(op));
    }
    return operations;
}

} // namespace Module1
