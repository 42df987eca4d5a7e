#pragma once

// The diagram of a type the Tables' window lists, or of another setting of
// it, entered as the Tables give it: the entries the program derives from the
// library's operations, in the type's crystal system, from a chosen start.

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/operationelement.h"
#include "model/spacegrouptype.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The starting point a new diagram has.
inline constexpr std::array<Module1::Single, 3> usualStart{0.1f, 0.1f, 0.1f};

// The diagram the entries make in the crystal system of type `number`;
// nothing when the diagram refuses one of them.
inline std::optional<Module1::Diagram>
enteredDiagram(int number, const std::vector<std::string>& entries,
               std::array<Module1::Single, 3> start = usualStart) {
    return Module1::Diagram::make(Module1::systemOfType(number), start, entries);
}

// Type `number` in its standard setting. Nothing for a type the element
// dialogs cannot enter, rather than an empty diagram.
inline std::optional<Module1::Diagram>
tablesDiagram(int number, std::array<Module1::Single, 3> start = usualStart) {
    const std::vector<std::string> entries = Module1::tablesEntries(number);
    if (entries.empty()) return std::nullopt;
    return enteredDiagram(number, entries, start);
}

// The setting with the library's number `hall` of type `number`, whose
// crystal system it shares.
inline std::optional<Module1::Diagram>
settingDiagram(int number, int hall, std::array<Module1::Single, 3> start = usualStart) {
    const std::vector<std::string> entries = Module1::settingEntries(hall);
    if (entries.empty()) return std::nullopt;
    return enteredDiagram(number, entries, start);
}

// The centering entry of a group's translations, or none.
inline std::string centeringOf(const std::vector<Module1::GroupOperation>& group) {
    std::set<std::array<int, 3>> translations;
    for (const Module1::GroupOperation& op : group)
        if (Module1::isTranslation(op) && op.w != std::array<int, 3>{0, 0, 0})
            translations.insert(op.w);
    for (int c = 1; c <= 5; ++c) {
        std::set<std::array<int, 3>> made;
        for (const auto& t : Module1::centeringTranslations(c))
            made.insert({t[0] * Module1::translationUnit / 2, t[1] * Module1::translationUnit / 2,
                         t[2] * Module1::translationUnit / 2});
        if (c == 5) made.insert({0, Module1::translationUnit / 2, Module1::translationUnit / 2});
        if (made == translations) return "L" + std::to_string(c);
    }
    return translations.empty() ? "" : "?";
}

// The centering, then each operation the entries before it do not yet
// generate, as the Tables' line for its element.
inline std::vector<std::string>
generatorEntries(const std::vector<Module1::GroupOperation>& group) {
    std::vector<std::string> entries;
    std::vector<Module1::GroupOperation> generators;
    if (const std::string centering = centeringOf(group); !centering.empty()) {
        entries.push_back(centering);
        for (const Module1::GroupOperation& op : group)
            if (Module1::isTranslation(op)) generators.push_back(op);
    }
    for (const Module1::GroupOperation& op : group) {
        const auto generated = Module1::closure(generators);
        if (std::find(generated->begin(), generated->end(), op) != generated->end()) continue;
        entries.push_back(Module1::text(Module1::elementOf(op)));
        generators.push_back(op);
    }
    return entries;
}

// The setting with the library's number `hall` of type `number`, entered as
// its generators' lines of the Tables, whatever elements they take.
inline std::optional<Module1::Diagram>
linesDiagram(int number, int hall, std::array<Module1::Single, 3> start = usualStart) {
    const auto group = Module1::closure(Module1::settingOperations(hall));
    if (!group) return std::nullopt;
    return enteredDiagram(number, generatorEntries(*group), start);
}

// Entries as the log and the element dialogs write them.
inline QStringList entryTexts(const std::vector<std::string>& entries) {
    QStringList texts;
    for (const std::string& entry : entries)
        texts << QString::fromStdString(entry);
    return texts;
}
