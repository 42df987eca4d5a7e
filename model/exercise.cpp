#include "model/exercise.h"

#include "model/groupelements.h"
#include "model/spacegrouptype.h"

#include <algorithm>

namespace Module1 {

namespace {

bool contains(const std::vector<GroupOperation>& group, const GroupOperation& op) {
    return std::find(group.begin(), group.end(), reduced(op)) != group.end();
}

const TablesType& typeOf(int number) {
    static const std::vector<TablesType> types = tablesTypes();
    return types.at(std::size_t(number - 3));
}

// The translations a centering entry adds.
std::vector<GroupOperation> centeringOperations(const std::string& entry) {
    const int h = translationUnit / 2;
    switch (entry.size() > 1 ? entry[1] - '0' : 0) {
    case 1:
        return {translation(0, h, h)};
    case 2:
        return {translation(h, 0, h)};
    case 3:
        return {translation(h, h, 0)};
    case 4:
        return {translation(h, h, h)};
    case 5:
        return {translation(0, h, h), translation(h, 0, h)};
    default:
        return {};
    }
}

std::string centeringName(const std::string& entry) {
    const char letters[] = "PABCIF";
    const int code = entry.size() > 1 ? entry[1] - '0' : 0;
    return std::string("centering ") + (code >= 0 && code <= 5 ? letters[code] : '?');
}

ExerciseMark markOf(const std::string& entry, const std::vector<GroupOperation>& target,
                    const std::string& symbol) {
    ExerciseMark mark{entry, {}, true, {}};
    if (!entry.empty() && entry[0] == 'L') {
        mark.element = centeringName(entry);
        for (const GroupOperation& op : centeringOperations(entry))
            mark.right = mark.right && contains(target, op);
        if (!mark.right) mark.reason = "the Tables' " + symbol + " has no " + centeringName(entry);
        return mark;
    }
    const auto element = entryElement(entry);
    if (!element) return mark;
    mark.element = elementDescription(*element);
    for (const GroupOperation& op : elementOperations(*element))
        mark.right = mark.right && contains(target, op);
    if (!mark.right) mark.reason = "the Tables' " + symbol + " has no " + elementDescription(*element);
    return mark;
}

std::vector<GroupOperation> targetGroup(int number) {
    return closure(tablesOperations(number)).value_or(std::vector<GroupOperation>{});
}

std::string fullName(int number) {
    return typeOf(number).fullSymbol + " (No. " + std::to_string(number) + ")";
}

} // namespace

ExerciseProgress exerciseProgress(int target, const std::vector<std::string>& entries,
                                  const std::vector<GroupOperation>& group) {
    const std::vector<GroupOperation> wanted = targetGroup(target);
    ExerciseProgress p;
    p.target = "Build " + fullName(target);
    for (const std::string& entry : entries)
        p.marks.push_back(markOf(entry, wanted, typeOf(target).symbol));
    p.order = int(wanted.size());
    p.generated = int(std::count_if(group.begin(), group.end(),
                                    [&](const GroupOperation& op) { return contains(wanted, op); }));
    p.done = p.generated == p.order && group.size() == wanted.size();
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
        const bool monoclinic = type.number <= 15;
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
