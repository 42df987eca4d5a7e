#include "model/exercise.h"

#include "model/crystalsystem.h"
#include "model/element.h"
#include "model/exercisereason.h"
#include "model/groupelements.h"
#include "model/spacegrouptype.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace Module1 {

namespace {

bool contains(const std::vector<GroupOperation>& group, const GroupOperation& op) {
    return std::find(group.begin(), group.end(), reduced(op)) != group.end();
}

const TablesType& typeOf(int number) {
    static const std::vector<TablesType> types = tablesTypes();
    return types.at(std::size_t(number - 3));
}

int centeringCode(const std::string& entry) {
    const auto e = Element::parse(entry);
    return e && e->kind == Element::Kind::centering ? e->centering : 0;
}

// The translations a centering entry adds.
std::vector<GroupOperation> centeringOperations(const std::string& entry) {
    const int h = translationUnit / 2;
    std::vector<GroupOperation> added;
    for (const std::array<int, 3>& t : centeringTranslations(centeringCode(entry)))
        added.push_back(translation(h * t[0], h * t[1], h * t[2]));
    return added;
}

char centeringLetter(const std::string& entry) {
    return centeringLetters[centeringCode(entry)];
}

std::string centeringName(const std::string& entry) {
    return std::string("centering ") + centeringLetter(entry);
}

// Right only as the target's own centering, named by its symbol's first
// letter; a centering whose translations all belong to it is a part of it.
ExerciseMark centeringMark(const std::string& entry, const std::vector<GroupOperation>& target,
                           const std::string& symbol) {
    ExerciseMark mark{entry, centeringName(entry), ExerciseMark::Verdict::right, {}};
    const std::string own(1, symbol.front());
    if (centeringLetter(entry) == own.front()) return mark;
    const std::vector<GroupOperation> added = centeringOperations(entry);
    const bool part =
        !added.empty() && std::all_of(added.begin(), added.end(),
                                      [&](const auto& op) { return contains(target, op); });
    if (part) {
        mark.verdict = ExerciseMark::Verdict::part;
        mark.reason = "part of the " + own + " centering of " + symbol +
                      ": add the other translations by choosing " + own;
        return mark;
    }
    mark.verdict = ExerciseMark::Verdict::wrong;
    mark.reason = symbol + " has no " + mark.element +
                  (own == "P" ? "; its lattice is primitive" : "; its centering is " + own);
    return mark;
}

ExerciseMark markOf(const std::string& entry, const std::vector<GroupOperation>& target,
                    const std::string& symbol) {
    if (!entry.empty() && entry[0] == 'L') return centeringMark(entry, target, symbol);
    ExerciseMark mark{entry, entryDescription(entry), ExerciseMark::Verdict::right, {}};
    const auto element = entryElement(entry);
    if (!element) return mark;
    for (const GroupOperation& op : elementOperations(*element)) {
        if (contains(target, op)) continue;
        mark.verdict = ExerciseMark::Verdict::wrong;
        mark.reason = lackingReason(*element, mark.element, symbol, target);
        break;
    }
    return mark;
}

std::vector<GroupOperation> targetGroup(int number) {
    return closure(tablesOperations(number)).value_or(std::vector<GroupOperation>{});
}

std::string fullName(int number) {
    return typeOf(number).fullSymbol + " (No. " + std::to_string(number) + ")";
}

std::string coordinates(const std::array<int, 3>& p) {
    return fractionText(p[0]) + "," + fractionText(p[1]) + "," + fractionText(p[2]);
}

// The shortest move that brings the origin at p to 0: each coordinate within
// half an edge.
std::array<int, 3> moveFrom(std::array<int, 3> p) {
    for (int& t : p) {
        t = intoCell(-t);
        if (t >= translationUnit / 2) t -= translationUnit;
    }
    return p;
}

std::string settingLine(int target, const std::vector<GroupOperation>& group,
                        const std::vector<GroupOperation>& wanted, bool monoclinic) {
    const std::string symbol = typeOf(target).symbol;
    if (const auto origin = originOnto(group, wanted))
        return "This is " + symbol + " with its origin at " + coordinates(*origin) +
               "; the exercise asks for the Tables' setting and origin: move every element by " +
               coordinates(moveFrom(*origin));
    if (spaceGroupType(group, monoclinic).number != target) return {};
    return "This is " + symbol + " in another setting; the exercise asks for the Tables' setting";
}

} // namespace

ExerciseProgress exerciseProgress(int target, const std::vector<std::string>& entries,
                                  const std::vector<GroupOperation>& group, bool monoclinic) {
    const std::vector<GroupOperation> wanted = targetGroup(target);
    ExerciseProgress p;
    p.target = "Build " + fullName(target);
    for (const std::string& entry : entries)
        p.marks.push_back(markOf(entry, wanted, typeOf(target).symbol));
    p.order = int(wanted.size());
    p.generated = int(std::count_if(group.begin(), group.end(),
                                    [&](const GroupOperation& op) { return contains(wanted, op); }));
    p.done = p.generated == p.order && group.size() == wanted.size();
    if (!p.done) p.setting = settingLine(target, group, wanted, monoclinic);
    p.progress = p.done ? "Done: your diagram is " + fullName(target)
                        : std::to_string(p.generated) + " of " + std::to_string(p.order) +
                              " operations generated";
    return p;
}

ExerciseHint exerciseHint(int target, const std::vector<GroupOperation>& group) {
    const std::vector<GroupOperation> wanted = targetGroup(target);
    // The Tables' generators first, then any other element of the target.
    std::vector<std::string> candidates = tablesEntries(target);
    for (const DrawnElement& e : groupElements(wanted).drawable)
        candidates.push_back(elementEntry(e));
    for (const std::string& entry : candidates) {
        std::vector<GroupOperation> ops;
        if (entry[0] == 'L')
            ops = centeringOperations(entry);
        else if (const auto e = entryElement(entry))
            ops = elementOperations(*e);
        if (ops.empty() || contains(group, ops.front())) continue;
        if (entry[0] == 'L') return {entry, "Hint: add the " + centeringName(entry) + "."};
        return {entry, "Hint: add the " + elementDescription(*entryElement(entry)) + "."};
    }
    return {};
}

std::vector<int> levelTypes(ExerciseLevel level) {
    std::vector<int> numbers;
    for (const TablesType& type : tablesTypes()) {
        if (!type.unbuildable.empty()) continue;
        const bool monoclinic = systemOfType(type.number) == CrystalSystem::monoclinic;
        const bool primitive = type.symbol.front() == 'P';
        const bool wanted = level == ExerciseLevel::monoclinicP          ? monoclinic && primitive
                            : level == ExerciseLevel::monoclinicC        ? monoclinic && !primitive
                            : level == ExerciseLevel::orthorhombicP      ? !monoclinic && primitive
                                                                         : !monoclinic && !primitive;
        if (wanted) numbers.push_back(type.number);
    }
    return numbers;
}

} // namespace Module1
