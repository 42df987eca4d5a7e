#include "model/equiv.h"

#include "model/state.h"

#include <array>
#include <cmath>

namespace Module1 {

namespace {

using Point = std::array<Single, 5>; // used from index 1: x, y, z, handedness

// One pass needs room for every position and one image of each.
using WorkList = std::array<Point, 2 * maxPositions + 1>;

// Coordinate k of the image of position j under operation i: single-precision
// products and sums, one shift back towards the cell, rounded to 0.0001.
Single imageCoordinate(Integer i, Integer j, Integer k) {
    Single t = ts(k, i);
    for (Integer l = 1; l <= 3; ++l) {
        const Single product = pos(l, j) * fs(l, k, i);
        t = product + t;
    }
    if (double(t) <= -0.09) t = Single(double(t) + 1.0);
    if (double(t) >= 1.09) t = Single(double(t) - 1.0);
    return Single(std::round(double(t) * 10000.0) / 10000.0);
}

bool samePosition(const Point& a, const Point& b) {
    for (int f = 1; f <= 4; ++f)
        if (a[f] != b[f]) return false;
    return true;
}

// Removes every later copy of a position, so the earlier one is always kept.
Integer removeDuplicates(WorkList& list, Integer count) {
    for (Integer J = 1; J <= count; ++J) {
        for (Integer L = J + 1; L <= count; ++L) {
            if (!samePosition(list[L], list[J])) continue;
            --count;
            for (Integer m = L; m <= count; ++m)
                list[m] = list[m + 1];
            --L; // the position moved into slot L is compared next
        }
    }
    return count;
}

} // namespace

bool make_equiv() {
    const auto savedPositions = pos;
    const Integer savedCount = np;

    WorkList list{};
    for (Integer i = 1; i <= nsym; ++i) {
        const Integer n = np;
        for (Integer j = 1; j <= n; ++j) {
            for (int f = 1; f <= 4; ++f)
                list[j][f] = pos(f, j);
            for (Integer k = 1; k <= 3; ++k)
                list[n + j][k] = imageCoordinate(i, j, k);
            list[n + j][4] = pos(4, j) * ts(4, i);
        }
        const Integer count = removeDuplicates(list, 2 * n);
        if (count > maxPositions) {
            pos = savedPositions;
            np = savedCount;
            return false;
        }
        for (Integer j = 1; j <= count; ++j)
            for (int f = 1; f <= 4; ++f)
                pos(f, j) = list[j][f];
        np = count;
    }
    return true;
}

} // namespace Module1
