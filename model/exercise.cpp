/*
 * Compares a diagram's group with a target space group and puts the outcome into words. The
 * target's tabulated operations are closed into a group, and each log entry is turned into
 * operations and marked by whether the target contains them. A search for entries to take out runs
 * only when the diagram's group can no longer grow into the target; the hint then names the newest
 * of those before it proposes anything to add. Marks and entries share their indices, and the
 * places of excess entries are indices into both.
 */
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

// Only op is reduced here, so the members of the group must already be in reduced form for the
// comparison to find them.
bool contains(const std::vector<GroupOperation>& group, const GroupOperation& op) {
    return std::find(group.begin(), group.end(), reduced(op)) != group.end();
}

// The table is built once, on the first call, so references into it stay valid afterwards. It must
// hold consecutive numbers starting at 3: type 14 is read at index 11. A number outside the table
// makes at() throw.
const TablesType& typeOf(int number) {
    static const std::vector<TablesType> types = tablesTypes();
    return types.at(std::size_t(number - 3));
}

// Gives 0 for an entry that does not parse or is not a centering, so callers can use the result as
// an index without a check of their own.
int centeringCode(const std::string& entry) {
    const auto e = Element::parse(entry);
    return e && e->kind == Element::Kind::centering ? e->centering : 0;
}

// The translations a centering entry adds.
std::vector<GroupOperation> centeringOperations(const std::string& entry) {
    // The centering table counts in half edges: a row 0, 1, 1 becomes a translation of half an
    // edge along b and along c.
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
    // The mark starts as right and is changed only once a reason against it is found.
    ExerciseMark mark{entry, centeringName(entry), ExerciseMark::Verdict::right, {}};
    const std::string own(1, symbol.front());
    if (centeringLetter(entry) == own.front()) return mark;
    const std::vector<GroupOperation> added = centeringOperations(entry);
    // The test for an empty list matters because all_of is true of an empty range: an entry that
    // adds no translations would otherwise pass as a part of the centering.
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

// An entry beginning with L is judged as a centering, any other by the operations of its element.
// One operation missing from the target is enough to make the entry wrong, and the search stops
// there because the reason describes the whole element. An entry that yields no element keeps the
// verdict it starts with.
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

// An empty result means that the closure failed; a group that closed holds at least the identity.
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
        // Negating first gives the move instead of the position. An origin at ¾ gives ¼ and stays
        // so; one at ¼ gives ¾, which becomes −¼; one at ½ gives −½, since the upper bound is
        // excluded.
        t = intoCell(-t);
        if (t >= translationUnit / 2) t -= translationUnit;
    }
    return p;
}

// The operations the entries generate, modulo the lattice.
std::vector<GroupOperation> entriesGroup(const std::vector<std::string>& entries) {
    // Starting from the identity lets an empty list of entries generate the trivial group, which
    // is not the same as the empty vector returned when the closure fails.
    std::vector<GroupOperation> generators{identityOperation()};
    for (const std::string& entry : entries) {
        std::vector<GroupOperation> ops;
        if (entry[0] == 'L')
            ops = centeringOperations(entry);
        else if (const auto e = entryElement(entry))
            ops = elementOperations(*e);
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
    const std::vector<GroupOperation> group = entriesGroup(kept);
    // An empty group stands for a failed closure and must not count as mended: with no operations
    // to test, it would fit into any type.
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

// "the b-glide ⟂ c at z = ¼", "the A and the B", "the A, the B and the C"
std::string namesOf(const std::vector<std::size_t>& places,
                    const std::vector<ExerciseMark>& marks) {
    std::string text;
    for (std::size_t n = 0; n < places.size(); ++n) {
        // With three places the second is preceded by a comma and the third by "and"; with two,
        // only "and" is used.
        if (n > 0) text += n + 1 == places.size() ? " and " : ", ";
        text += "the " + marks[places[n]].element;
    }
    return text;
}

std::string excessLine(int target, const std::vector<std::size_t>& places,
                       const std::vector<ExerciseMark>& marks) {
    const bool one = places.size() == 1;
    return "Too much: the diagram's group is not a subgroup of " + typeOf(target).symbol +
           " at any origin or in any setting; " + namesOf(places, marks) +
           (one ? " takes it out: remove it" : " take it out: remove them");
}

std::string settingLine(int target, const std::vector<GroupOperation>& group,
                        const std::vector<GroupOperation>& wanted, bool monoclinic) {
    const std::string symbol = typeOf(target).symbol;
    // A pure shift of origin is tried first because it can be answered with an exact move. An
    // origin found at ¼,0,0 gives the advice to move by −¼,0,0. Only when no shift fits is the
    // type looked up, to recognise another setting.
    if (const auto origin = originOnto(group, wanted))
        return "This is " + symbol + " with its origin at " + coordinates(*origin) +
               "; the exercise asks for the Tables' setting and origin: move every element by " +
               coordinates(moveFrom(*origin));
    if (spaceGroupType(group, monoclinic).number != target) return {};
    return "This is " + symbol + " in another setting; the exercise asks for the Tables' setting";
}

} // namespace

// The steps depend on each other: the marks need the target's group, the excess search needs the
// marks, and the progress line needs the excess. The group passed in should be the one the entries
// generate, since the excess search builds its own groups from the entries and the counts use this
// one.
ExerciseProgress exerciseProgress(int target, const std::vector<std::string>& entries,
                                  const std::vector<GroupOperation>& group, bool monoclinic) {
    const std::vector<GroupOperation> wanted = targetGroup(target);
    const std::string& symbol = typeOf(target).symbol;
    ExerciseProgress p;
    p.target = "Build " + fullName(target);
    for (const std::string& entry : entries)
        p.marks.push_back(markOf(entry, wanted, symbol));
    p.order = int(wanted.size());
    p.generated = int(std::count_if(group.begin(), group.end(),
                                    [&](const GroupOperation& op) { return contains(wanted, op); }));
    // Both conditions are needed. A diagram with 16 operations that include all 8 of the target
    // has generated equal to order, yet it is not done, because its group is larger than the
    // target.
    p.done = p.generated == p.order && group.size() == wanted.size();
    if (!p.done) p.setting = settingLine(target, group, wanted, monoclinic);
    // The type's other settings name it too: the setting line then says how.
    if (!p.done && !withinType(group, target) && spaceGroupType(group, monoclinic).number != target)
        p.excessEntries = excessOf(target, entries, p.marks);
    const bool tooMuch = !p.excessEntries.empty();
    if (tooMuch) p.excess = excessLine(target, p.excessEntries, p.marks);
    p.progress =
        std::to_string(p.generated) + " of " + std::to_string(p.order) + " operations generated";
    // The surplus is counted only when there are entries to remove. With 16 operations, 8 of them
    // in the target, the line reports 8 that the target lacks.
    if (tooMuch)
        p.progress += ", and " + std::to_string(group.size() - std::size_t(p.generated)) +
                      " that " + symbol + " lacks";
    if (p.done) p.progress = "Done: your diagram is " + fullName(target);
    return p;
}

// Takes the first candidate whose leading operation the group does not yet have. Both strings stay
// empty when no candidate qualifies.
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
        // The empty check comes first because front() must not be called on an empty vector; a
        // candidate that gives no operations is passed over.
        if (ops.empty() || contains(group, ops.front())) continue;
        if (entry[0] == 'L') return {entry, "Hint: add the " + centeringName(entry) + "."};
        // entryElement can be dereferenced here because an entry that is not a centering has
        // operations only if it gave an element.
        return {entry, "Hint: add the " + elementDescription(*entryElement(entry)) + "."};
    }
    return {};
}

ExerciseHint exerciseHint(int target, const std::vector<std::string>& entries,
                          const std::vector<GroupOperation>& group, bool monoclinic) {
    const ExerciseProgress p = exerciseProgress(target, entries, group, monoclinic);
    if (p.excessEntries.empty()) return exerciseHint(target, group);
    // The places are in ascending order, so the last one is the newest entry.
    const ExerciseMark& newest = p.marks[p.excessEntries.back()];
    return {newest.entry, "Hint: remove the " + newest.element + ".", true};
}

// Types that the table marks as unbuildable are left out at each level. The rest are split by
// system and by whether the symbol begins with P; whatever is not monoclinic counts as
// orthorhombic, so the table must hold no third system. The last branch serves
// orthorhombicCentred.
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
