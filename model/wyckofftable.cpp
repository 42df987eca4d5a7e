// The positions of each setting, named by the library once.
#include "model/wyckoff.h"

#include <array>
#include <mutex>

namespace Module1 {

namespace {

// One setting's positions, in the setting's own coordinates, with their names.
struct SettingTable {
    std::vector<GroupOperation> group;
    std::vector<WyckoffPosition> positions;
    std::vector<SiteName> names; // one for each position
};

// The cell the setting is named in: the one a diagram of its system is
// analysed in. None for the settings no diagram's cell carries.
std::optional<CellMetric> namingCell(int number, int hall) {
    switch (classSystem(number)) {
    case ClassSystem::triclinic:
        return systemCell(CrystalSystem::triclinic);
    case ClassSystem::monoclinic:
        return systemCell(CrystalSystem::monoclinic);
    case ClassSystem::orthorhombic:
        return systemCell(CrystalSystem::orthorhombic);
    case ClassSystem::tetragonal:
        return systemCell(CrystalSystem::tetragonal);
    case ClassSystem::trigonal:
    case ClassSystem::hexagonal:
        if (rhombohedralAxes(hall)) return std::nullopt;
        return systemCell(CrystalSystem::hexagonal);
    case ClassSystem::cubic:
        break;
    }
    return std::nullopt;
}

std::optional<SettingTable> tableBuilt(int number, int hall) {
    const auto cell = namingCell(number, hall);
    if (!cell) return std::nullopt;
    const auto group = closure(settingOperations(hall));
    if (!group || group->empty()) return std::nullopt;
    auto positions = unnamedPositions(*group);
    if (!positions) return std::nullopt;
    std::vector<std::array<double, 3>> points;
    for (const WyckoffPosition& position : *positions)
        points.push_back(genericPoint(position));
    SpaceGroupType type;
    type.number = number;
    type.hall = hall;
    auto names = siteNames(type, *cell, points);
    if (names.size() != positions->size()) return std::nullopt;
    return SettingTable{*group, *std::move(positions), std::move(names)};
}

constexpr int lastHall = 530;

// Built on first use: a setting's table is the same for every group of it.
// `number` is the type of the setting `hall`.
const SettingTable* tableOf(int number, int hall) {
    struct Entry {
        std::once_flag once;
        std::optional<SettingTable> table;
    };
    static std::array<Entry, lastHall + 1> entries;
    if (hall < 1 || hall > lastHall) return nullptr;
    Entry& entry = entries[std::size_t(hall)];
    std::call_once(entry.once, [&] { entry.table = tableBuilt(number, hall); });
    return entry.table ? &*entry.table : nullptr;
}

} // namespace

std::optional<std::vector<SiteName>> tableNames(const SpaceGroupType& type,
                                                const std::vector<std::array<double, 3>>& points) {
    const SettingTable* table = tableOf(type.number, type.hall);
    if (!table) return std::nullopt;
    std::vector<SiteName> names;
    for (const auto& point : points) {
        const auto at = positionOf(table->group, table->positions, inStandardSetting(type, point));
        if (!at) return std::nullopt;
        names.push_back(table->names[*at]);
    }
    return names;
}

} // namespace Module1
