#include "model/placementexercise.h"

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/spacegrouptype.h"

#include <algorithm>
#include <map>

namespace Module1 {

namespace {

bool listed(int number) {
    return number >= firstTablesType && number <= lastListedType;
}

std::string symbolOf(int number) {
    return listed(number) ? tablesType(number).symbol : std::string();
}

} // namespace

TypeSites typeSites(int number) {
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

namespace {

bool fits(const PlacementTask& task, const WyckoffPosition& asked, const WyckoffPosition& at) {
    if (task.byName) return at.letter == asked.letter;
    return at.multiplicity == asked.multiplicity && at.siteSymmetry == asked.siteSymmetry;
}

// What a start on `at` has that does not answer the task: for a
// description, what differs. Positions of one site symmetry share their
// multiplicity, so only the site symmetry can differ alone.
PlacementMark startMark(const PlacementTask& task, const WyckoffPosition& asked,
                        const WyckoffPosition& at) {
    PlacementMark mark{PlacementMark::Kind::right, at};
    if (fits(task, asked, at)) return mark;
    mark.kind = task.byName || at.general()             ? PlacementMark::Kind::otherPosition
                : at.multiplicity == asked.multiplicity ? PlacementMark::Kind::otherSymmetry
                                                        : PlacementMark::Kind::otherMultiplicity;
    return mark;
}

template <typename T> T anyOf(const std::vector<T>& choices, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    return choices[pick(random)];
}

} // namespace

PlacementQuestion placementQuestion(const PlacementTask& task, const TypeSites& type) {
    return {task, symbolOf(task.number), askedPosition(task, type)};
}

PlacementQuestion placementQuestion(const PlacementTask& task) {
    return placementQuestion(task, typeSites(task.number));
}

std::optional<WyckoffPosition> askedPosition(const PlacementTask& task, const TypeSites& type) {
    for (const WyckoffPosition& p : type.positions)
        if (p.letter == task.letter) return p;
    return std::nullopt;
}

std::optional<WyckoffPosition> askedPosition(const PlacementTask& task) {
    return askedPosition(task, typeSites(task.number));
}

PlacementProgress placementProgress(const PlacementTask& task, const TypeSites& type,
                                    const std::vector<GroupOperation>& group,
                                    const DiagramSites& sites) {
    PlacementProgress p;
    p.question = placementQuestion(task, type);
    const auto& asked = p.question.asked;
    p.sameGroup = asked && !group.empty() && group == type.group;
    if (!p.sameGroup) return p;
    if (!sites.start) {
        p.mark = PlacementMark{PlacementMark::Kind::unnamed, std::nullopt};
        return p;
    }
    p.mark = startMark(task, *asked, sites.positions[*sites.start]);
    p.done = p.mark->kind == PlacementMark::Kind::right;
    return p;
}

PlacementProgress placementProgress(const PlacementTask& task, const Diagram& diagram) {
    const auto group = closure(diagramOperations(diagram));
    return placementProgress(task, typeSites(task.number),
                             group.value_or(std::vector<GroupOperation>{}), diagramSites(diagram));
}

std::optional<PlacementHint> placementHint(const PlacementTask& /*task*/,
                                           const PlacementProgress& progress) {
    const auto& asked = progress.question.asked;
    if (!asked || asked->representatives.empty() || progress.done) return std::nullopt;
    const Representative& first = asked->representatives.front();
    PlacementHint hint{asked->name(), representativeText(first), {}, {}};
    for (int axis = 0; axis < 3; ++axis) {
        const SiteCoordinate& c = first[std::size_t(axis)];
        const std::string name(1, char('x' + axis));
        // A coordinate is free only as its own parameter: y of x,x,z is put
        // as y = x, and y of x,-x+1/2,z as y = -x+1/2.
        std::array<int, 3> own{};
        own[std::size_t(axis)] = 1;
        if (c.coefficients == own)
            hint.free.push_back(name);
        else
            hint.put.push_back(name + " = " + coordinateText(c));
    }
    return hint;
}

std::optional<PlacementHint> placementHint(const PlacementTask& task, const Diagram& diagram) {
    return placementHint(task, placementProgress(task, diagram));
}

const TypeSites& PlacementCatalogue::sitesOf(int number) {
    auto found = known.find(number);
    if (found == known.end()) found = known.emplace(number, typeSites(number)).first;
    return found->second;
}

std::vector<int> PlacementCatalogue::placeableOf(int first, int last) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) {
        if (!tablesType(number).unbuildable.empty()) continue;
        const auto& positions = sitesOf(number).positions;
        if (std::any_of(positions.begin(), positions.end(),
                        [](const WyckoffPosition& p) { return !p.general(); }))
            numbers.push_back(number);
    }
    return numbers;
}

const std::vector<int>& PlacementCatalogue::types() {
    if (!placeable)
        placeable = placeableOf(firstTablesType, rulesOf(CrystalSystem::tetragonal).lastType);
    return *placeable;
}

const std::vector<int>& PlacementCatalogue::types(CrystalSystem system) {
    const auto known = placeableIn.find(system);
    if (known != placeableIn.end()) return known->second;
    const SystemRules& rules = rulesOf(system);
    return placeableIn.emplace(system, placeableOf(rules.firstType, rules.lastType)).first->second;
}

PlacementTask PlacementCatalogue::randomTask(PlacementWording wording, std::mt19937& random) {
    return randomTask(types(), wording, random);
}

PlacementTask PlacementCatalogue::randomTask(CrystalSystem system, std::mt19937& random) {
    return randomTask(types(system), PlacementWording::either, random);
}

PlacementTask PlacementCatalogue::randomTask(const std::vector<int>& types,
                                             PlacementWording wording, std::mt19937& random) {
    PlacementTask task;
    task.number = anyOf(types, random);
    std::vector<char> special;
    for (const WyckoffPosition& p : sitesOf(task.number).positions)
        if (!p.general()) special.push_back(p.letter);
    task.letter = anyOf(special, random);
    task.byName = wording == PlacementWording::byName || std::bernoulli_distribution(0.5)(random);
    return task;
}

} // namespace Module1
