#include "model/groupoperation.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Module1 {

namespace {

// Rank of a point operation in the International Tables' order; operations
// that are not diagonal come after the diagonal ones.
int pointOrder(const GroupOperation& op) {
    if (!isDiagonal(op)) return 8;
    static const std::array<std::array<int, 3>, 8> order{{{1, 1, 1},
                                                          {-1, -1, 1},
                                                          {-1, 1, -1},
                                                          {1, -1, -1},
                                                          {-1, -1, -1},
                                                          {1, 1, -1},
                                                          {1, -1, 1},
                                                          {-1, 1, 1}}};
    const std::array<int, 3> diagonal{op.W[0][0], op.W[1][1], op.W[2][2]};
    const auto found = std::find(order.begin(), order.end(), diagonal);
    return int(found - order.begin());
}

bool listedBefore(const GroupOperation& a, const GroupOperation& b) {
    const int pa = pointOrder(a), pb = pointOrder(b);
    if (pa != pb) return pa < pb;
    return a < b;
}

} // namespace

GroupOperation identityOperation() {
    return {};
}

GroupOperation translation(int t1, int t2, int t3) {
    GroupOperation op;
    op.w = {t1, t2, t3};
    return reduced(op);
}

int intoCell(int units) {
    const int r = units % translationUnit;
    return r < 0 ? r + translationUnit : r;
}

GroupOperation reduced(GroupOperation op) {
    for (int& t : op.w)
        t = intoCell(t);
    return op;
}

GroupOperation compose(const GroupOperation& a, const GroupOperation& b) {
    GroupOperation c;
    for (int k = 0; k < 3; ++k) {
        int shift = a.w[k];
        for (int l = 0; l < 3; ++l) {
            int sum = 0;
            for (int m = 0; m < 3; ++m)
                sum += a.W[k][m] * b.W[m][l];
            c.W[k][l] = sum;
            shift += a.W[k][l] * b.w[l];
        }
        c.w[k] = shift;
    }
    return reduced(c);
}

bool isTranslation(const GroupOperation& op) {
    return op.W == identityOperation().W;
}

int determinant(const std::array<std::array<int, 3>, 3>& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

bool isDiagonal(const GroupOperation& op) {
    for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
            if (k != l && op.W[k][l] != 0) return false;
    return true;
}

std::optional<std::vector<GroupOperation>> closure(const std::vector<GroupOperation>& generators,
                                                   std::size_t limit) {
    std::set<GroupOperation> found{identityOperation()};
    std::vector<GroupOperation> pending{identityOperation()};
    // A finite group is closed once every element times every generator is in it.
    while (!pending.empty()) {
        const GroupOperation g = pending.back();
        pending.pop_back();
        for (const GroupOperation& generator : generators) {
            const GroupOperation product = compose(g, reduced(generator));
            if (!found.insert(product).second) continue;
            if (found.size() > limit) return std::nullopt;
            pending.push_back(product);
        }
    }
    std::vector<GroupOperation> group(found.begin(), found.end());
    std::sort(group.begin(), group.end(), listedBefore);
    return group;
}

std::string fraction(int numerator, int denominator) {
    if (numerator == 0) return "0";
    const int common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (denominator == 1) return std::to_string(numerator);
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

} // namespace Module1
