#include "model/exercisereason.h"

#include "model/spacegrouptype.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace Module1 {

namespace {

// Every element of the group, each glide of a plane on its own, so that a
// mirror does not hide the glide the centering makes at its place; only the
// two axial glides of one place are one element, the double glide e.
std::vector<DrawnElement> elementsOf(const std::vector<GroupOperation>& group) {
    std::map<DrawnElement, std::set<int>> planes; // by place: the glides there
    std::set<DrawnElement> elements;
    for (const GroupOperation& op : group) {
        const auto e = isTranslation(op) ? std::nullopt : operationElement(op);
        if (!e) continue;
        if (e->kind == DrawnElement::Kind::plane)
            planes[placeOf(*e)].insert(e->glide);
        else
            elements.insert(*e);
    }
    for (const auto& [place, glides] : planes) {
        const bool doubled = glides.count(1) && glides.count(2);
        for (int glide : glides) {
            DrawnElement e = place;
            e.glide = doubled && (glide == 1 || glide == 2) ? doubleGlide : glide;
            elements.insert(e);
        }
    }
    return {elements.begin(), elements.end()};
}

// Whether the target's element is of the entered one's kind: a double glide
// plane is a plane of either of its glides.
bool alike(const DrawnElement& entered, const DrawnElement& e) {
    if (e.kind != entered.kind || e.screw != entered.screw) return false;
    return e.glide == entered.glide ||
           (e.glide == doubleGlide && (entered.glide == 1 || entered.glide == 2));
}

// The type's operations in each of its settings, sorted for searching.
using Settings = std::vector<std::vector<GroupOperation>>;

std::vector<GroupOperation> sortedGroup(const std::vector<GroupOperation>& operations) {
    std::vector<GroupOperation> group = closure(operations).value_or(operations);
    std::sort(group.begin(), group.end());
    return group;
}

const Settings& settingsOf(int type) {
    static std::map<int, Settings> known;
    auto found = known.find(type);
    if (found != known.end()) return found->second;
    Settings settings{sortedGroup(tablesOperations(type))};
    for (const TablesSetting& setting : tablesSettings())
        if (setting.number == type)
            settings.push_back(sortedGroup(settingOperations(setting.hall)));
    return known.emplace(type, std::move(settings)).first->second;
}

// Whether every operation of the group, seen from the origin moved by `a`
// (translation units), is one of the setting's.
bool insideFrom(const std::vector<GroupOperation>& group, const std::array<int, 3>& a,
                const std::vector<GroupOperation>& setting) {
    for (GroupOperation op : group) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                op.w[i] += ((i == j) - op.W[i][j]) * a[j];
        if (!std::binary_search(setting.begin(), setting.end(), reduced(op))) return false;
    }
    return true;
}

// The elements of the diagrams lie at eighths of the cell at the finest, so
// moving the origin by eighths finds every place the group fits.
bool insideAnywhere(const std::vector<GroupOperation>& group,
                    const std::vector<GroupOperation>& setting) {
    if (group.size() > setting.size()) return false;
    const int step = translationUnit / 8;
    for (int a1 = 0; a1 < translationUnit; a1 += step)
        for (int a2 = 0; a2 < translationUnit; a2 += step)
            for (int a3 = 0; a3 < translationUnit; a3 += step)
                if (insideFrom(group, {a1, a2, a3}, setting)) return true;
    return false;
}

} // namespace

bool withinType(const std::vector<GroupOperation>& group, int target) {
    const Settings& settings = settingsOf(target);
    return std::any_of(settings.begin(), settings.end(),
                       [&](const auto& setting) { return insideAnywhere(group, setting); });
}

ExerciseReason lackingReason(const DrawnElement& lacking, const std::string& symbol,
                             const std::vector<GroupOperation>& target) {
    ExerciseReason reason;
    reason.symbol = symbol;
    reason.lacking = lacking;
    std::vector<DrawnElement> family, same; // in the entered direction
    for (const DrawnElement& e : elementsOf(target)) {
        if (e.kind != lacking.kind) continue;
        if (e.axis != lacking.axis) {
            reason.elsewhere = reason.elsewhere || alike(lacking, e);
            continue;
        }
        family.push_back(e);
        if (alike(lacking, e)) same.push_back(e);
    }
    if (!same.empty()) {
        reason.kind = ExerciseReason::Kind::otherPlaces;
        reason.instead = same;
    } else if (family.empty()) {
        reason.kind = ExerciseReason::Kind::noFamily;
    } else {
        reason.kind = ExerciseReason::Kind::otherKinds;
        reason.instead = family;
    }
    return reason;
}

} // namespace Module1
