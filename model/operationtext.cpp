#include "model/operationtext.h"

#include <algorithm>
#include <cstdlib>

namespace Module1 {

namespace {

const char axisLetters[] = "xyz";

std::string coefficientTerm(int coefficient, int l, bool first) {
    std::string term;
    if (coefficient < 0)
        term = "-";
    else if (!first)
        term = "+";
    if (std::abs(coefficient) != 1) term += std::to_string(std::abs(coefficient));
    return term + axisLetters[l];
}

// Where the element lies: the free coordinates by their letters, the fixed
// ones at half the translation along them.
std::string location(const GroupOperation& op) {
    std::string text;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) text += ",";
        text += op.W[k][k] == 1 ? std::string(1, axisLetters[k])
                                : fraction(op.w[k], 2 * translationUnit);
    }
    return text;
}

// A glide vector's letter: a, b or c for half an edge, n for half a face
// diagonal, d for a quarter of a diagonal, g for anything else.
std::string glideName(const std::array<int, 3>& g) {
    const int half = translationUnit / 2, quarter = translationUnit / 4;
    int nonzero = 0, halves = 0, quarters = 0, along = 0;
    for (int k = 0; k < 3; ++k) {
        if (g[k] == 0) continue;
        ++nonzero;
        along = k;
        if (g[k] == half)
            ++halves;
        else if (g[k] == quarter || g[k] == 3 * quarter)
            ++quarters;
    }
    if (nonzero == 0) return "m";
    if (nonzero == 1 && halves == 1) return std::string(1, char('a' + along));
    if (nonzero == 2 && halves == 2) return "n" + vector(g);
    if (nonzero >= 2 && quarters == nonzero) return "d" + vector(g);
    return "g" + vector(g);
}

} // namespace

std::string vector(const std::array<int, 3>& w, int denominator) {
    return "(" + fraction(w[0], denominator) + "," + fraction(w[1], denominator) + "," +
           fraction(w[2], denominator) + ")";
}

std::string triplet(const GroupOperation& op) {
    std::string text;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) text += ", ";
        std::string row;
        for (int l = 0; l < 3; ++l)
            if (op.W[k][l] != 0) row += coefficientTerm(op.W[k][l], l, row.empty());
        if (op.w[k] != 0) row += (row.empty() ? "" : "+") + fraction(op.w[k]);
        text += row.empty() ? "0" : row;
    }
    return text;
}

std::string element(const GroupOperation& op) {
    if (!isDiagonal(op)) return {};
    int reversed = 0;
    std::array<int, 3> intrinsic{0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (op.W[k][k] == -1)
            ++reversed;
        else
            intrinsic[k] = op.w[k];
    }
    switch (reversed) {
    case 0:
        return op.w == std::array<int, 3>{0, 0, 0} ? "1" : "t" + vector(op.w);
    case 1:
        return glideName(intrinsic) + " " + location(op);
    case 2:
        return (intrinsic == std::array<int, 3>{0, 0, 0} ? "2" : "2" + vector(intrinsic)) + " " +
               location(op);
    default:
        return "-1 " + location(op);
    }
}

} // namespace Module1
