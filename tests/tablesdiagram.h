#pragma once

// The diagram of a type the Tables' window lists, or of another setting of
// it, entered as the Tables give it: the entries the program derives from the
// library's operations, in the type's crystal system, from a chosen start.

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/spacegrouptype.h"

#include <QStringList>

#include <array>
#include <optional>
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

// The setting with the library's number `hall` of type `number`, entered as
// its generators, the Tables' lines where the dialogs' entries cannot say
// them, whatever elements they take.
inline std::optional<Module1::Diagram>
linesDiagram(int number, int hall, std::array<Module1::Single, 3> start = usualStart) {
    const auto group = Module1::closure(Module1::settingOperations(hall));
    if (!group) return std::nullopt;
    return enteredDiagram(number, Module1::generatorEntries(*group), start);
}

// Entries as the log and the element dialogs write them.
inline QStringList entryTexts(const std::vector<std::string>& entries) {
    QStringList texts;
    for (const std::string& entry : entries)
        texts << QString::fromStdString(entry);
    return texts;
}
