#include "model/exercise.h"

#include "model/crystalsystem.h"
#include "model/element.h"
#include "model/exercisereason.h"
#include "model/groupelements.h"
#include "model/operationelement.h"
#include "model/spacegrouptype.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace Module1 {

namespace {

// Only op is reduced here, so the members of the group must already be in reduced form for the
// comparison to find them.
bool contains(const std::vector<GroupOperation>& group, const GroupOperation& op) {
    return std::find(group.begin(), group.end(), reduced(op)) != group.end();
}

// The axes the target's diagram is drawn on, which its entries are read on.
CellAxes axesOf(int target) {
    return cellAxesOf(systemOfType(target));
}

std::optional<Element> centeringOf(const std::string& entry, CellAxes axes) {
    const auto e = Element::parse(entry, axes);
    return e && e->isCentering() ? e : std::nullopt;
}

// The translations a centering adds.
std::vector<GroupOperation> centeringOperations(const Element& centering) {
    std::vector<GroupOperation> added;
    for (const std::array<int, 3>& t : centeringTranslations(centering.centering))
        added.push_back(translation(t[0], t[1], t[2]));
    return added;
}

// The operations an entry stands for: a centering's translations, or its
// element's operations.
std::vector<GroupOperation> entryOperations(const std::string& entry, CellAxes axes) {
    if (const auto centering = centeringOf(entry, axes)) return centeringOperations(*centering);
    const auto e = Element::parse(entry, axes);
    if (e && e->isGeneral()) return operationsOf(e->geometric);
    if (const auto drawn = e ? entryElement(*e) : std::nullopt) return elementOperations(*drawn);
    return {};
}

// Right only as the target's own centering, named by its symbol's first
// letter; a centering whose translations all belong to it is a part of it.
ExerciseMark centeringMark(const std::string& entry, const Element& centering,
                           const std::vector<GroupOperation>& target, const std::string& symbol) {
    ExerciseMark mark{entry, ExerciseMark::Verdict::right, {}};
    const char own = symbol.front();
    if (centering.centeringLetter() == own) return mark;
    mark.reason.symbol = symbol;
    mark.reason.centering = own;
    const std::vector<GroupOperation> added = centeringOperations(centering);
    const bool part =
        !added.empty() && std::all_of(added.begin(), added.end(),
                                      [&](const auto& op) { return contains(target, op); });
    if (part) {
        mark.verdict = ExerciseMark::Verdict::part;
        mark.reason.kind = ExerciseReason::Kind::partOfCentering;
        return mark;
    }
    mark.verdict = ExerciseMark::Verdict::wrong;
    mark.reason.kind =
        own == 'P' ? ExerciseReason::Kind::notPrimitive : ExerciseReason::Kind::otherCentering;
    return mark;
}

// Whether the system's dialogs enter elements off the quarters, as the
// Tables' lines for them: the tetragonal, trigonal and hexagonal ones do.
bool entersLines(CrystalSystem system) {
    return system == CrystalSystem::tetragonal || cellAxesOf(system) == CellAxes::hexagonal;
}

ExerciseMark markOf(const std::string& entry, const std::vector<GroupOperation>& target,
                    const std::string& symbol, CrystalSystem system) {
    const CellAxes axes = cellAxesOf(system);
    if (const auto centering = centeringOf(entry, axes))
        return centeringMark(entry, *centering, target, symbol);
    ExerciseMark mark{entry, ExerciseMark::Verdict::right, {}};
    const auto e = Element::parse(entry, axes);
    const auto element = e ? entryElement(*e) : std::nullopt;
    if (!element) {
        // An element the diagram does not draw is right when all it
        // generates is the target's; there is nothing drawn to say instead.
        for (const GroupOperation& op : entryOperations(entry, axes))
            if (!contains(target, op)) mark.verdict = ExerciseMark::Verdict::wrong;
        // Where the dialogs enter such elements as the Tables' lines for
        // them, a wrong one is told, in such lines, what the target has
        // instead. The other systems' dialogs enter none of them.
        if (mark.verdict == ExerciseMark::Verdict::wrong && entersLines(system) && e &&
            e->isGeneral())
            mark.reason = lackingReason(e->geometric, symbol, target);
        return mark;
    }
    for (const GroupOperation& op : elementOperations(*element)) {
        if (contains(target, op)) continue;
        mark.verdict = ExerciseMark::Verdict::wrong;
        mark.reason = lackingReason(*element, symbol, target);
        break;
    }
    return mark;
}

// An empty result means that the closure failed; a group that closed holds at least the identity.
std::vector<GroupOperation> targetGroup(int number) {
    return closure(tablesOperations(number)).value_or(std::vector<GroupOperation>{});
}

// The shortest move that brings the origin at p to 0: each coordinate within
// half an edge.
std::array<int, 3> moveFrom(std::array<int, 3> p) {
    for (int& t : p) {
        // Negating first gives the move instead of the position. An origin at ¾ gives ¼ and stays
        // so; one at ¼ gives ¾, which becomes −¼; one at ½ gives −½, since the upper bound is
        // excluded.
        t = intoCell(-t);
        if (t >= translationUnit / 2) t -= translationUnit;
    }
    return p;
}

// The operations the entries generate, modulo the lattice.
std::vector<GroupOperation> entriesGroup(const std::vector<std::string>& entries, CellAxes axes) {
    std::vector<GroupOperation> generators{identityOperation()};
    for (const std::string& entry : entries) {
        const std::vector<GroupOperation> ops = entryOperations(entry, axes);
        generators.insert(generators.end(), ops.begin(), ops.end());
    }
    return closure(generators).value_or(std::vector<GroupOperation>{});
}

// Whether the entries left once those at the places given are taken out
// generate a group that adding elements can still make the target of.
bool mendedWithout(int target, const std::vector<std::string>& entries,
                   const std::vector<std::size_t>& removed) {
    std::vector<std::string> kept;
    for (std::size_t n = 0; n < entries.size(); ++n)
        if (std::find(removed.begin(), removed.end(), n) == removed.end())
            kept.push_back(entries[n]);
    const std::vector<GroupOperation> group = entriesGroup(kept, axesOf(target));
    return !group.empty() && withinType(group, target);
}

// The fewest wrong entries whose removal mends the diagram: one alone, the
// newest first, where one does; otherwise the newest until the rest mend it,
// less each that the rest mend without. Taking all wrong entries out always
// mends it, since the right ones lie in the target.
std::vector<std::size_t> excessOf(int target, const std::vector<std::string>& entries,
                                  const std::vector<ExerciseMark>& marks) {
    // Filled from the back, so the newest entry comes first: wrong marks at places 1, 3 and 4 give
    // 4, 3, 1. Entries marked as part of the centering are not collected, as their translations
    // belong to the target.
    std::vector<std::size_t> wrong;
    for (std::size_t n = marks.size(); n-- > 0;)
        if (marks[n].verdict == ExerciseMark::Verdict::wrong) wrong.push_back(n);
    for (std::size_t n : wrong)
        if (mendedWithout(target, entries, {n})) return {n};
    // Reached only when no single removal is enough. The list grows until the remaining entries
    // fit the target.
    std::vector<std::size_t> removed;
    for (std::size_t n : wrong) {
        removed.push_back(n);
        if (mendedWithout(target, entries, removed)) break;
    }
    // Walks over a copy because removed is replaced inside the loop. If 4, 3 and 1 were taken out,
    // the first step tries 3 and 1 alone; when that still mends the diagram, 4 is put back and the
    // next step starts from the shorter list.
    for (std::size_t n : std::vector<std::size_t>(removed)) {
        std::vector<std::size_t> fewer = removed;
        std::erase(fewer, n);
        if (mendedWithout(target, entries, fewer)) removed = fewer;
    }
    // Back to log order, which the wording follows and which lets the hint take the last place as
    // the newest entry.
    std::sort(removed.begin(), removed.end());
    return removed;
}

// Where the diagram's group is the target at another origin or in another
// setting.
void findSetting(ExerciseProgress& p, const std::vector<GroupOperation>& group,
                 const std::vector<GroupOperation>& wanted, CrystalSystem system) {
    if (const auto origin = originOnto(group, wanted)) {
        p.setting = ExerciseProgress::Setting::otherOrigin;
        p.origin = *origin;
        p.move = moveFrom(*origin);
    } else if (spaceGroupType(group, system).number == p.target) {
        p.setting = ExerciseProgress::Setting::otherSetting;
    }
}

} // namespace

ExerciseProgress exerciseProgress(int target, const std::vector<std::string>& entries,
                                  const std::vector<GroupOperation>& group, CrystalSystem system) {
    const std::vector<GroupOperation> wanted = targetGroup(target);
    ExerciseProgress p;
    p.target = target;
    const TablesType type = tablesType(target);
    p.symbol = type.symbol;
    p.fullSymbol = type.fullSymbol;
    for (const std::string& entry : entries)
        p.marks.push_back(markOf(entry, wanted, p.symbol, systemOfType(target)));
    p.order = int(wanted.size());
    p.generated = int(std::count_if(group.begin(), group.end(), [&](const GroupOperation& op) {
        return contains(wanted, op);
    }));
    p.done = p.generated == p.order && group.size() == wanted.size();
    if (!p.done) findSetting(p, group, wanted, system);
    // The type's other settings name it too: the setting line then says how.
    if (!p.done && !withinType(group, target) && spaceGroupType(group, system).number != target)
        p.excessEntries = excessOf(target, entries, p.marks);
    if (p.tooMuch()) p.lacked = int(group.size() - std::size_t(p.generated));
    return p;
}

ExerciseHint exerciseHint(int target, const std::vector<GroupOperation>& group) {
    const std::vector<GroupOperation> wanted = targetGroup(target);
    // The Tables' generators first, then any other element of the target.
    std::vector<std::string> candidates = tablesEntries(target);
    for (const DrawnElement& e : groupElements(wanted).drawable)
        candidates.push_back(elementEntry(e));
    for (const std::string& entry : candidates) {
        const std::vector<GroupOperation> ops = entryOperations(entry, axesOf(target));
        if (ops.empty() || contains(group, ops.front())) continue;
        return {entry};
    }
    return {};
}

ExerciseHint exerciseHint(int target, const std::vector<std::string>& entries,
                          const std::vector<GroupOperation>& group, CrystalSystem system) {
    const ExerciseProgress p = exerciseProgress(target, entries, group, system);
    if (p.excessEntries.empty()) return exerciseHint(target, group);
    return {p.marks[p.excessEntries.back()].entry, true};
}

std::vector<int> levelTypes(ExerciseLevel level) {
    std::vector<int> numbers;
    for (int number = firstTablesType; number <= lastListedType; ++number) {
        const TablesType type = tablesType(number);
        if (!type.unbuildable.empty()) continue;
        const CrystalSystem system = systemOfType(type.number);
        const bool monoclinic = system == CrystalSystem::monoclinic;
        const bool orthorhombic = system == CrystalSystem::orthorhombic;
        const bool primitive = type.symbol.front() == 'P';
        const bool wanted =
            level == ExerciseLevel::monoclinicP           ? monoclinic && primitive
            : level == ExerciseLevel::monoclinicC         ? monoclinic && !primitive
            : level == ExerciseLevel::orthorhombicP       ? orthorhombic && primitive
            : level == ExerciseLevel::orthorhombicCentred ? orthorhombic && !primitive
            : level == ExerciseLevel::tetragonal          ? system == CrystalSystem::tetragonal
            : level == ExerciseLevel::trigonal            ? system == CrystalSystem::trigonal
                                                          : system == CrystalSystem::hexagonal;
        if (wanted) numbers.push_back(type.number);
    }
    return numbers;
}

} // namespace Module1
