#include "model/elementtext.h"

#include "model/operationelement.h"

#include <cctype>
#include <string>

namespace Module1 {

namespace {

// What a line says of where its element lies: a point on it (the
// constants of its location, or its inversion point) and its screw or glide
// part, each exactly, in location units.
struct Reading {
    LatticeVector point{0, 0, 0};
    LatticeVector intrinsic{0, 0, 0};
};

// "-3/8", "1/2", "0", "5/4" in location units; nothing for anything else.
std::optional<int> fractionOf(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t slash = text.find('/');
    const auto number = [](std::string_view digits) -> std::optional<int> {
        if (digits.empty() || digits.size() > 3) return std::nullopt;
        int value = 0;
        for (char c : digits) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = 10 * value + (c - '0');
        }
        return value;
    };
    const auto numerator = number(text.substr(0, slash));
    const auto denominator =
        slash == std::string_view::npos ? std::optional<int>(1) : number(text.substr(slash + 1));
    if (!numerator || !denominator || *denominator == 0 ||
        locationUnit * *numerator % *denominator != 0)
        return std::nullopt;
    const int value = locationUnit * *numerator / *denominator;
    return negative ? -value : value;
}

// The constant of one coordinate of a location, "-x+1/4" giving 1/4: the
// sum of its terms that name no parameter.
std::optional<int> constantOf(std::string_view coordinate) {
    int constant = 0;
    while (!coordinate.empty()) {
        std::size_t end = 1;
        while (end < coordinate.size() && coordinate[end] != '+' && coordinate[end] != '-')
            ++end;
        const std::string_view term = coordinate.substr(0, end);
        coordinate.remove_prefix(end);
        if (term.find_first_of("xyz") != std::string_view::npos) continue;
        const auto value = fractionOf(term);
        if (!value) return std::nullopt;
        constant += *value;
    }
    return constant;
}

// Three comma-separated coordinates, each to a number by `part`.
template <typename Part> std::optional<LatticeVector> triple(std::string_view text, Part part) {
    LatticeVector v{0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (k == 2)) return std::nullopt;
        const auto value = part(text.substr(0, comma));
        if (!value) return std::nullopt;
        v[std::size_t(k)] = *value;
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return v;
}

std::optional<Reading> readingOf(std::string_view line) {
    Reading r;
    // The glides a, b and c say their half edge by their letter alone.
    if (line.size() > 1 && line[1] == ' ' && line[0] >= 'a' && line[0] <= 'c')
        r.intrinsic[std::size_t(line[0] - 'a')] = locationUnit / 2;
    if (const std::size_t open = line.find('('); open != std::string_view::npos) {
        const std::size_t close = line.find(')', open);
        if (close == std::string_view::npos) return std::nullopt;
        const auto glide = triple(line.substr(open + 1, close - open - 1), fractionOf);
        if (!glide) return std::nullopt;
        r.intrinsic = *glide;
        line.remove_prefix(close + 1);
    }
    if (const std::size_t semicolon = line.find("; "); semicolon != std::string_view::npos) {
        const auto point = triple(line.substr(semicolon + 2), fractionOf);
        if (!point) return std::nullopt;
        r.point = *point;
        return r;
    }
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return r;
    const auto point = triple(line.substr(space + 1), constantOf);
    if (!point) return std::nullopt;
    r.point = *point;
    return r;
}

// The operation of point part w that moves the point p by the intrinsic
// part g after turning it about the element: w = g + (I - W) p, in
// translation units when it is whole. It is the same for every point of the
// element, and is left as it comes, outside the cell too, so that its
// element is located as the line locates it.
std::optional<GroupOperation> candidate(const PointMatrix& w, const Reading& r) {
    GroupOperation op;
    op.W = w;
    for (int i = 0; i < 3; ++i) {
        int t = r.intrinsic[i] + r.point[i];
        for (int j = 0; j < 3; ++j)
            t -= w[i][j] * r.point[j];
        if (t % 2 != 0) return std::nullopt;
        op.w[i] = t / 2;
    }
    return op;
}

} // namespace

std::optional<SymmetryElement> elementOfText(std::string_view line, CellAxes axes) {
    if (line.empty() || line.size() > 80) return std::nullopt;
    const auto reading = readingOf(line);
    if (!reading) return std::nullopt;
    for (const PointMatrix& w : pointOperations(axes)) {
        const auto op = candidate(w, *reading);
        if (!op) continue;
        SymmetryElement element = elementOf(*op);
        if (text(element) == line) return element;
    }
    return std::nullopt;
}

} // namespace Module1
