#include "windows/sitecache.h"

#include "model/diagram.h"
#include "model/diagramgroup.h"

#include <optional>

using namespace Module1;

namespace {

struct Analysed {
    std::vector<GroupOperation> operations;
    bool monoclinic = false;
    std::vector<GroupOperation> group;
    DiagramSites sites;
};

} // namespace

DiagramSites sitesOf(const Diagram& diagram) {
    static std::optional<Analysed> last;
    const std::vector<GroupOperation> operations = diagramOperations(diagram);
    if (!last || last->operations != operations || last->monoclinic != diagram.monoclinic()) {
        last = Analysed{operations, diagram.monoclinic(),
                        closure(operations).value_or(std::vector<GroupOperation>{}),
                        diagramSites(diagram)};
    }
    DiagramSites sites = last->sites;
    const auto start = diagram.start();
    sites.start = positionOf(last->group, sites.positions, {start[0], start[1], start[2]});
    return sites;
}
