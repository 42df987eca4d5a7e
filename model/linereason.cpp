// Why the target lacks an element entered as the Tables' line for it: the
// target's elements in the cell, each at its own place, against the entered
// one's kind, direction and place.
#include "model/exercisereason.h"

#include "model/operationelement.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace Module1 {

namespace {

// No more are named in one reason: a tetragonal group has many copies of an
// element in the cell, and the nearest say where to look.
constexpr std::size_t namedAtMost = 4;

enum class Family { centre, axis, plane, none };

Family familyOf(const SymmetryElement& e) {
    switch (e.kind) {
    case ElementKind::inversionCentre:
        return Family::centre;
    case ElementKind::rotation:
    case ElementKind::screwRotation:
    case ElementKind::rotoinversion:
        return Family::axis;
    case ElementKind::mirror:
    case ElementKind::glide:
        return Family::plane;
    default:
        return Family::none;
    }
}

// What the words name the element's kind by: "4₁ screw axes", "d-glides".
auto kindOf(const SymmetryElement& e) {
    return std::tuple(e.kind, e.order, screwPart(e), e.glideLetter);
}

bool isLine(const SymmetryElement& e) {
    return e.kind == ElementKind::rotation || e.kind == ElementKind::screwRotation;
}

int intoPeriod(int value, int period) {
    return (value % period + period) % period;
}

// The coordinate an axis' point leaves at 0: its first one along the axis.
int alongCoordinate(const LatticeVector& u) {
    if (std::all_of(u.begin(), u.end(), [](int c) { return c != 0; })) return 2;
    return int(std::find_if(u.begin(), u.end(), [](int c) { return c != 0; }) - u.begin());
}

// The line an axis (or a rotoinversion axis) runs along, up to the lattice.
LatticeVector lineOf(const SymmetryElement& e) {
    LatticeVector p = e.point;
    p[std::size_t(alongCoordinate(e.direction))] = 0;
    for (int& c : p)
        c = intoPeriod(c, locationUnit);
    return p;
}

// One element and its copies by the lattice, whatever its line writes.
SymmetryElement classOf(SymmetryElement e) {
    for (int& c : e.intrinsic)
        c = intoPeriod(c, translationUnit);
    for (int& c : e.point)
        c = intoPeriod(c, locationUnit);
    return e;
}

bool inCell(const LatticeVector& point) {
    return std::all_of(point.begin(), point.end(),
                       [](int c) { return c >= 0 && c < locationUnit; });
}

// Which of a class's lines names it: the group's own operation's, as the
// space-group window lists it, then one placed in the cell with the
// shortest screw or glide part.
auto preference(const SymmetryElement& e, bool moved) {
    int length = 0, negative = 0;
    for (int c : e.intrinsic) {
        length += std::abs(c);
        negative += c < 0;
    }
    return std::tuple(moved, !inCell(e.point), length, negative, text(e));
}

// An axis that is a power of a higher one on its line is a part of it: the
// 2-fold square of a 4-fold or -4 axis, the 2-fold and 3-fold powers of a
// 6-fold one (a 6_3 axis holds a 2_1 and a 3-fold), the 3-fold square of a
// -3 or -6 axis.
bool partOfHigherAxis(const SymmetryElement& e, const std::vector<SymmetryElement>& all) {
    if (!isLine(e)) return false;
    return std::any_of(all.begin(), all.end(), [&](const SymmetryElement& f) {
        if (familyOf(f) != Family::axis || f.direction != e.direction || lineOf(f) != lineOf(e))
            return false;
        if (f.kind == ElementKind::rotoinversion) {
            // The square of -4 turns twice, those of -3 and -6 thrice.
            const int squareOrder = f.order % 2 == 0 ? f.order / 2 : f.order;
            return f.order > 2 && e.order == squareOrder &&
                   std::all_of(e.intrinsic.begin(), e.intrinsic.end(),
                               [](int c) { return intoPeriod(c, translationUnit) == 0; });
        }
        if (f.order <= e.order || f.order % e.order != 0) return false;
        const int power = f.order / e.order;
        for (int k = 0; k < 3; ++k)
            if (intoPeriod(power * f.intrinsic[k] - e.intrinsic[k], translationUnit) != 0)
                return false;
        return true;
    });
}

// A 4̄ axis on a 4-fold rotation or screw axis is drawn as one symbol with it.
bool onFourfold(const SymmetryElement& e, const std::vector<SymmetryElement>& all) {
    if (e.kind != ElementKind::rotoinversion) return false;
    return std::any_of(all.begin(), all.end(), [&](const SymmetryElement& f) {
        return isLine(f) && f.order == e.order && f.direction == e.direction &&
               lineOf(f) == lineOf(e);
    });
}

// Whether a lattice translate of an element moves it without adding a
// lattice vector along it: one that does is the same element at the same
// place, its screw or glide part written a cell longer.
bool alongLess(const SymmetryElement& moved, const SymmetryElement& own) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(moved.intrinsic[k] - own.intrinsic[k]) >= translationUnit) return false;
    return true;
}

// Every element of the group in the cell, up to the lattice, each once: an
// operation stands, modulo the lattice, for the elements its lattice
// translates make, every half cell, some of other kinds (the 2₁ axes
// between the diagonal 2-fold ones). An axis of order 4 is named by its
// counterclockwise turn.
std::vector<SymmetryElement> cellElements(const std::vector<GroupOperation>& group,
                                          bool withRotoinversionsOnAxes) {
    std::map<SymmetryElement, std::pair<SymmetryElement, bool>> byClass;
    for (const GroupOperation& op : group) {
        if (isTranslation(op)) continue;
        const SymmetryElement own = elementOf(op);
        for (int t = 0; t < 27; ++t) {
            const LatticeVector shift{t % 3 - 1, t / 3 % 3 - 1, t / 9 - 1};
            GroupOperation moved = op;
            for (int k = 0; k < 3; ++k)
                moved.w[k] += translationUnit * shift[k];
            const SymmetryElement e = elementOf(moved);
            if (e.sense < 0 || familyOf(e) == Family::none || !alongLess(e, own)) continue;
            const bool shifted = t != 13;
            auto [found, added] = byClass.try_emplace(classOf(e), e, shifted);
            if (!added &&
                preference(e, shifted) < preference(found->second.first, found->second.second))
                found->second = {e, shifted};
        }
    }
    std::vector<SymmetryElement> all;
    for (const auto& [key, named] : byClass)
        all.push_back(named.first);
    std::vector<SymmetryElement> shown;
    for (const SymmetryElement& e : all)
        if (!partOfHigherAxis(e, all) && (withRotoinversionsOnAxes || !onFourfold(e, all)))
            shown.push_back(e);
    return shown;
}

int across(int difference) {
    const int d = intoPeriod(difference, locationUnit);
    return std::min(d, locationUnit - d);
}

// How far apart two elements of one direction lie in the cell: their lines
// for axes (a 4̄ axis's point counts only against another's), their places
// for planes and centres.
long distance(const SymmetryElement& a, const SymmetryElement& b) {
    const bool points = a.kind == ElementKind::rotoinversion && b.kind == a.kind;
    const int along = familyOf(a) == Family::axis && !points ? alongCoordinate(a.direction) : -1;
    long sum = 0;
    for (int k = 0; k < 3; ++k) {
        if (k == along) continue;
        const long d = across(a.point[k] - b.point[k]);
        sum += d * d;
    }
    return sum;
}

// The few nearest the entered element, nearest first.
std::vector<SymmetryElement> nearest(std::vector<SymmetryElement> elements,
                                     const SymmetryElement& to) {
    std::sort(elements.begin(), elements.end(), [&](const auto& a, const auto& b) {
        return std::pair(distance(to, a), text(a)) < std::pair(distance(to, b), text(b));
    });
    if (elements.size() > namedAtMost) elements.resize(namedAtMost);
    return elements;
}

} // namespace

int screwPart(const SymmetryElement& e) {
    if (e.kind != ElementKind::screwRotation) return 0;
    const int i = alongCoordinate(e.direction);
    const int along = e.intrinsic[std::size_t(i)] / e.direction[std::size_t(i)];
    const int k = intoPeriod(e.order * along / translationUnit, e.order);
    return e.sense < 0 && k != 0 ? e.order - k : k;
}

std::string lineDirection(const SymmetryElement& e) {
    const LatticeVector& u = e.direction;
    if (u == LatticeVector{0, 0, 0}) return {};
    static const char* const axisNames[] = {"a", "b", "c"};
    std::string name;
    for (int k = 0; k < 3; ++k)
        if (u == LatticeVector{k == 0, k == 1, k == 2}) name = axisNames[k];
    if (name.empty()) {
        name = "[";
        for (int c : u)
            name += std::to_string(std::abs(c)) + (c < 0 ? "\u0304" : "");
        name += "]";
    }
    return (familyOf(e) == Family::plane ? "\u27c2 " : "\u2225 ") + name;
}

ExerciseReason lackingReason(const SymmetryElement& lacking, const std::string& symbol,
                             const std::vector<GroupOperation>& target) {
    ExerciseReason reason;
    reason.symbol = symbol;
    reason.line = true;
    reason.lackingLine = lacking;
    const bool rotoinversion = lacking.kind == ElementKind::rotoinversion;
    std::vector<SymmetryElement> family, same; // in the entered direction
    for (const SymmetryElement& e : cellElements(target, rotoinversion)) {
        if (familyOf(e) != familyOf(lacking)) continue;
        if (e.direction != lacking.direction) {
            reason.elsewhere = reason.elsewhere || kindOf(e) == kindOf(lacking);
            continue;
        }
        family.push_back(e);
        if (kindOf(e) == kindOf(lacking)) same.push_back(e);
    }
    const std::vector<SymmetryElement>& instead = same.empty() ? family : same;
    reason.kind = !same.empty()    ? ExerciseReason::Kind::otherPlaces
                  : family.empty() ? ExerciseReason::Kind::noFamily
                                   : ExerciseReason::Kind::otherKinds;
    reason.insteadLines = nearest(instead, lacking);
    reason.nearestOnly = instead.size() > namedAtMost;
    return reason;
}

} // namespace Module1
