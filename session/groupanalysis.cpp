#include "session/groupanalysis.h"

#include "model/diagram.h"
#include "model/diagramgroup.h"

using namespace Module1;

bool GroupAnalysis::answers(const std::vector<GroupOperation>& ops, CrystalSystem in) const {
    return in == system && ops == operations;
}

const std::vector<GroupOperation>& GroupAnalysis::groupOrNone() const {
    static const std::vector<GroupOperation> none;
    return group ? *group : none;
}

DiagramSites GroupAnalysis::sitesWithStart(const Diagram& diagram) const {
    DiagramSites placed = sites;
    const auto start = diagram.start();
    placed.start = positionOf(groupOrNone(), placed.positions, {start[0], start[1], start[2]});
    return placed;
}

GroupAnalysis analyseGroup(const Diagram& diagram) {
    GroupAnalysis analysis;
    analysis.operations = diagramOperations(diagram);
    analysis.system = diagram.system;
    analysis.group = closure(analysis.operations);
    if (analysis.group) analysis.sites = groupSites(*analysis.group, analysis.system);
    return analysis;
}
