#pragma once

#include "model/groupoperation.h"
#include "model/wyckoff.h"

#include <optional>
#include <vector>

namespace Module1 {
struct Diagram;
}

// What the group of a diagram's operations is: its closure, type and
// setting, crystal class and Wyckoff positions. It depends on the operations
// alone, so it is worked out once per change of them.
struct GroupAnalysis {
    std::vector<Module1::GroupOperation> operations; // the diagram's own
    Module1::CrystalSystem system = Module1::CrystalSystem::orthorhombic;
    // None when the operations do not close to a space group within reach.
    std::optional<std::vector<Module1::GroupOperation>> group;
    Module1::DiagramSites sites; // with no starting point placed

    // Whether this answers the diagram's operations.
    bool answers(const std::vector<Module1::GroupOperation>& operations,
                 Module1::CrystalSystem system) const;
    // The group, or no operation when there is none.
    const std::vector<Module1::GroupOperation>& groupOrNone() const;
    // The sites with the diagram's starting point placed among them.
    Module1::DiagramSites sitesWithStart(const Module1::Diagram& diagram) const;
};

GroupAnalysis analyseGroup(const Module1::Diagram& diagram);
