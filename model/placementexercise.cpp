#include "model/placementexercise.h"

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/spacegrouptype.h"

#include <algorithm>
#include <map>

namespace Module1 {

namespace {

constexpr int firstType = 3;
constexpr int lastType = 74;

bool listed(int number) {
    return number >= firstType && number <= lastType;
}

std::string symbolOf(int number) {
    static const std::vector<TablesType> types = tablesTypes();
    return listed(number) ? types.at(std::size_t(number - firstType)).symbol
                          : "No. " + std::to_string(number);
}

std::string nameOf(int number) {
    return symbolOf(number) + " (No. " + std::to_string(number) + ")";
}

// The type's diagram as the Tables give it: its group, and its positions
// named from it, so that a task names them as the student's diagram does.
struct TypeSites {
    std::vector<GroupOperation> group;
    std::vector<WyckoffPosition> positions;
};

TypeSites sitesBuilt(int number) {
    TypeSites sites;
    const std::vector<std::string> entries =
        listed(number) ? tablesEntries(number) : std::vector<std::string>{};
    if (entries.empty()) return sites;
    const auto diagram = Diagram::make(systemOfType(number), Diagram{}.start(), entries);
    if (!diagram) return sites;
    sites.group = closure(diagramOperations(*diagram)).value_or(std::vector<GroupOperation>{});
    sites.positions = diagramSites(*diagram).positions;
    return sites;
}

// Naming the positions asks the space-group library, so each type is asked once.
const TypeSites& typeSites(int number) {
    static std::map<int, TypeSites> known;
    auto found = known.find(number);
    if (found == known.end()) found = known.emplace(number, sitesBuilt(number)).first;
    return found->second;
}

std::string describedText(int multiplicity, const std::string& symmetry) {
    return "multiplicity " + std::to_string(multiplicity) + " with site symmetry " + symmetry;
}

// What the task asks for, as its marks repeat it.
std::string askedText(const PlacementTask& task, const WyckoffPosition& asked) {
    return task.byName ? asked.name()
                       : "a position of " + describedText(asked.multiplicity, asked.siteSymmetry);
}

std::string whereText(const WyckoffPosition& at) {
    return at.general() ? "the general position, " + at.name()
                        : at.name() + " (" + at.siteSymmetry + ")";
}

bool fits(const PlacementTask& task, const WyckoffPosition& asked, const WyckoffPosition& at) {
    if (task.byName) return at.letter == asked.letter;
    return at.multiplicity == asked.multiplicity && at.siteSymmetry == asked.siteSymmetry;
}

// Why a start on `at` does not answer the task: for a description, what the
// position has instead. Positions of one site symmetry share their
// multiplicity, so only the site symmetry can differ alone.
std::string wrongReason(const PlacementTask& task, const WyckoffPosition& asked,
                        const WyckoffPosition& at) {
    if (task.byName || at.general()) return "the task asks for " + askedText(task, asked);
    const std::string m = std::to_string(at.multiplicity);
    if (at.multiplicity == asked.multiplicity)
        return "of multiplicity " + m + " but site symmetry " + at.siteSymmetry +
               "; the task asks for " + asked.siteSymmetry;
    return "of multiplicity " + m + " and site symmetry " + at.siteSymmetry +
           "; the task asks for " + describedText(asked.multiplicity, asked.siteSymmetry);
}

ExerciseMark startMark(const PlacementTask& task, const WyckoffPosition& asked,
                       const WyckoffPosition& at) {
    ExerciseMark mark;
    mark.element = (at.general() ? "starting point in " : "starting point on ") + whereText(at);
    if (fits(task, asked, at)) return mark;
    mark.verdict = ExerciseMark::Verdict::wrong;
    mark.reason = wrongReason(task, asked, at);
    return mark;
}

// "x", "x and z", "x, y and z".
std::string listText(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t n = 0; n < items.size(); ++n)
        text += (n == 0 ? "" : n + 1 == items.size() ? " and " : ", ") + items[n];
    return text;
}

template <typename T> T anyOf(const std::vector<T>& choices, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    return choices[pick(random)];
}

} // namespace

std::string placementTaskText(const PlacementTask& task) {
    const auto asked = askedPosition(task);
    // A position the type lacks is named by its letter alone.
    if (task.byName || !asked)
        return "Place the starting point on position " +
               (asked ? asked->name() : std::string(1, task.letter)) + " of " + nameOf(task.number);
    return "Place the starting point on a position of " +
           describedText(asked->multiplicity, asked->siteSymmetry) + " in " + nameOf(task.number);
}

std::optional<WyckoffPosition> askedPosition(const PlacementTask& task) {
    for (const WyckoffPosition& p : typeSites(task.number).positions)
        if (p.letter == task.letter) return p;
    return std::nullopt;
}

PlacementProgress placementProgress(const PlacementTask& task, const Diagram& diagram) {
    PlacementProgress p;
    p.task = placementTaskText(task);
    const auto asked = askedPosition(task);
    const auto group = closure(diagramOperations(diagram));
    p.sameGroup = asked && group && *group == typeSites(task.number).group;
    if (!p.sameGroup) {
        p.progress = "The diagram is no longer " + symbolOf(task.number) +
                     ": undo the change or start the exercise again.";
        return p;
    }
    const DiagramSites sites = diagramSites(diagram);
    if (!sites.start) {
        p.mark = ExerciseMark{
            {}, "starting point", ExerciseMark::Verdict::wrong, "its place cannot be named"};
        return p;
    }
    const WyckoffPosition& at = sites.positions[*sites.start];
    p.where = whereText(at);
    p.mark = startMark(task, *asked, at);
    p.done = p.mark->verdict == ExerciseMark::Verdict::right;
    if (p.done)
        p.progress = "Done: the starting point lies on " + p.where + " of " + symbolOf(task.number);
    return p;
}

std::string placementHint(const PlacementTask& task, const Diagram& diagram) {
    const auto asked = askedPosition(task);
    if (!asked || asked->representatives.empty() || placementProgress(task, diagram).done)
        return {};
    const Representative& first = asked->representatives.front();
    std::vector<std::string> put, free;
    for (int axis = 0; axis < 3; ++axis) {
        const SiteCoordinate& c = first[std::size_t(axis)];
        const std::string name(1, char('x' + axis));
        if (c.sign == 0)
            put.push_back(name + " = " + coordinateText(c, axis));
        else
            free.push_back(name);
    }
    std::string hint =
        asked->name() + " lies at " + representativeText(first) + ": put " + listText(put);
    if (!free.empty())
        hint += (put.size() > 1 ? ", and keep " : " and keep ") + listText(free) + " free";
    return hint + ".";
}

std::vector<int> placementTypes() {
    static const std::vector<int> numbers = [] {
        std::vector<int> found;
        for (const TablesType& type : tablesTypes()) {
            if (!type.unbuildable.empty()) continue;
            const auto& positions = typeSites(type.number).positions;
            if (std::any_of(positions.begin(), positions.end(),
                            [](const WyckoffPosition& p) { return !p.general(); }))
                found.push_back(type.number);
        }
        return found;
    }();
    return numbers;
}

PlacementTask randomPlacementTask(PlacementWording wording, std::mt19937& random) {
    PlacementTask task;
    task.number = anyOf(placementTypes(), random);
    std::vector<char> special;
    for (const WyckoffPosition& p : typeSites(task.number).positions)
        if (!p.general()) special.push_back(p.letter);
    task.letter = anyOf(special, random);
    task.byName = wording == PlacementWording::byName || std::bernoulli_distribution(0.5)(random);
    return task;
}

PlacementTask randomPlacementTask(PlacementWording wording) {
    static std::mt19937 random{std::random_device{}()};
    return randomPlacementTask(wording, random);
}

} // namespace Module1
