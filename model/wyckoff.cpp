#include "model/wyckoff.h"

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/spacegrouptype.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace Module1 {

namespace {

// A set of points an operation can keep fixed: each coordinate is free (-1)
// or fixed at a value in siteUnit. The group's rotation parts are diagonal,
// so these are all the sets there are.
using Site = std::array<int, 3>;
constexpr int freeAxis = -1;

int intoSite(int value) {
    return ((value % siteUnit) + siteUnit) % siteUnit;
}

bool keeps(const GroupOperation& op, const Site& site) {
    for (int i = 0; i < 3; ++i) {
        if (site[i] == freeAxis) {
            if (op.W[i][i] != 1 || op.w[i] != 0) return false;
        } else if (intoSite(op.W[i][i] * site[i] + 2 * op.w[i]) != site[i]) {
            return false;
        }
    }
    return true;
}

Site image(const GroupOperation& op, const Site& site) {
    Site moved = site;
    for (int i = 0; i < 3; ++i)
        if (site[i] != freeAxis) moved[i] = intoSite(op.W[i][i] * site[i] + 2 * op.w[i]);
    return moved;
}

std::vector<GroupOperation> stabiliser(const std::vector<GroupOperation>& group, const Site& site) {
    std::vector<GroupOperation> kept;
    for (const GroupOperation& op : group)
        if (keeps(op, site)) kept.push_back(op);
    return kept;
}

// Whether the site is all the stabiliser keeps: each fixed coordinate is
// reversed by one of its operations. A smaller set with the same stabiliser
// belongs to a larger one.
bool characteristic(const std::vector<GroupOperation>& kept, const Site& site) {
    for (int i = 0; i < 3; ++i) {
        if (site[i] == freeAxis) continue;
        if (std::none_of(kept.begin(), kept.end(),
                         [i](const GroupOperation& op) { return op.W[i][i] == -1; }))
            return false;
    }
    return true;
}

// The values a coordinate can be fixed at: halves of the shifts of the
// operations that reverse it.
std::vector<int> fixedValues(const std::vector<GroupOperation>& group, int axis) {
    std::set<int> values;
    for (const GroupOperation& op : group) {
        if (op.W[axis][axis] != -1) continue;
        const int v = op.w[axis] % translationUnit;
        values.insert(v);
        values.insert(v + translationUnit);
    }
    std::vector<int> choices{freeAxis};
    choices.insert(choices.end(), values.begin(), values.end());
    return choices;
}

Representative representativeOf(const GroupOperation& op, const Site& site) {
    Representative r;
    for (int i = 0; i < 3; ++i) {
        if (site[i] == freeAxis) {
            r[i].sign = op.W[i][i];
            r[i].value = intoSite(2 * op.w[i]);
        } else {
            r[i].value = intoSite(op.W[i][i] * site[i] + 2 * op.w[i]);
        }
    }
    return r;
}

Representative shifted(Representative r, const std::array<int, 3>& t) {
    for (int i = 0; i < 3; ++i)
        r[i].value = intoSite(r[i].value + 2 * t[i]);
    return r;
}

// The points of the site for one set of parameters, modulo the centering.
std::vector<Representative> representativesOf(const std::vector<GroupOperation>& group,
                                              const Site& site,
                                              const std::vector<std::array<int, 3>>& centering) {
    std::vector<Representative> found;
    for (const GroupOperation& op : group) {
        const Representative r = representativeOf(op, site);
        bool seen = std::find(found.begin(), found.end(), r) != found.end();
        for (const auto& t : centering)
            seen = seen || std::find(found.begin(), found.end(), shifted(r, t)) != found.end();
        if (!seen) found.push_back(r);
    }
    return found;
}

// Free parameters off every special value, for the library to name a site.
constexpr std::array<double, 3> generic{0.0419, 0.1289, 0.2867};

struct Orbit {
    Site site;
    int siteOrder = 1;
};

// The order in which the Tables prefer a point to name its orbit by: the
// fewest coordinates off zero, then the smallest ones ("1/4,3/4,0" before
// "1/4,1/4,1/2"), free coordinates counting as zero.
bool plainerSite(const Site& p, const Site& q) {
    const auto key = [](const Site& s) {
        int offZero = 0, sum = 0;
        for (int v : s)
            if (v > 0) {
                ++offZero;
                sum += v;
            }
        return std::make_tuple(offZero, sum, s);
    };
    return key(p) < key(q);
}

// The sites the group keeps, one of each orbit: the plainest, as the Tables
// name a position by it.
std::vector<Orbit> siteOrbits(const std::vector<GroupOperation>& group) {
    std::vector<std::vector<int>> values;
    for (int i = 0; i < 3; ++i)
        values.push_back(fixedValues(group, i));
    std::vector<Site> candidates;
    for (int a : values[0])
        for (int b : values[1])
            for (int c : values[2])
                candidates.push_back({a, b, c});
    std::sort(candidates.begin(), candidates.end(), plainerSite);
    std::set<Site> done;
    std::vector<Orbit> orbits;
    for (const Site& site : candidates) {
        if (done.count(site)) continue;
        const auto kept = stabiliser(group, site);
        if (!characteristic(kept, site)) continue;
        for (const GroupOperation& op : group)
            done.insert(image(op, site));
        orbits.push_back({site, int(kept.size())});
    }
    return orbits;
}

int letterRank(char letter) {
    return letter >= 'a' && letter <= 'z' ? letter - 'a' : 26 + (letter - 'A');
}

} // namespace

std::string coordinateText(const SiteCoordinate& coordinate, int axis) {
    const std::string parameter(1, char('x' + axis));
    if (coordinate.sign == 0) return fraction(coordinate.value, siteUnit);
    std::string text = coordinate.sign < 0 ? "-" + parameter : parameter;
    if (coordinate.value != 0) text += "+" + fraction(coordinate.value, siteUnit);
    return text;
}

std::string representativeText(const Representative& representative) {
    return coordinateText(representative[0], 0) + "," + coordinateText(representative[1], 1) + "," +
           coordinateText(representative[2], 2);
}

std::array<double, 3> WyckoffPosition::place(const std::array<double, 3>& near) const {
    std::array<double, 3> point = near;
    if (representatives.empty()) return point;
    for (int i = 0; i < 3; ++i) {
        const SiteCoordinate& c = representatives.front()[std::size_t(i)];
        if (c.sign == 0) point[std::size_t(i)] = double(c.value) / siteUnit;
    }
    return point;
}

std::vector<std::array<int, 3>> centeringVectors(const std::vector<GroupOperation>& group) {
    std::vector<std::array<int, 3>> vectors;
    for (const GroupOperation& op : group)
        if (isTranslation(op) && op.w != std::array<int, 3>{0, 0, 0}) vectors.push_back(op.w);
    return vectors;
}

std::string orientedSymbol(const std::string& symbol,
                           const std::array<std::array<int, 3>, 3>& basis) {
    // One part per axis: "2/m", "2", "m" or ".".
    std::vector<std::string> parts;
    for (std::size_t at = 0; at < symbol.size();) {
        const std::size_t length = symbol.compare(at, 3, "2/m") == 0  ? 3
                                   : symbol.compare(at, 2, "-1") == 0 ? 2
                                                                      : 1;
        parts.push_back(symbol.substr(at, length));
        at += length;
    }
    if (parts.size() != 3) return symbol;
    std::array<std::string, 3> turned;
    for (int j = 0; j < 3; ++j) {
        // The standard axis j lies along the group's axis k.
        int k = -1;
        for (int i = 0; i < 3; ++i)
            if (basis[std::size_t(i)][std::size_t(j)] != 0) k = k == -1 ? i : 3;
        if (k < 0 || k > 2) return symbol;
        turned[std::size_t(k)] = parts[std::size_t(j)];
    }
    return turned[0] + turned[1] + turned[2];
}

std::vector<WyckoffPosition> wyckoffPositions(const std::vector<GroupOperation>& group,
                                              const SpaceGroupType& type, bool monoclinic) {
    if (group.empty() || !std::all_of(group.begin(), group.end(), isDiagonal)) return {};
    const auto centering = centeringVectors(group);
    const auto orbits = siteOrbits(group);
    std::vector<WyckoffPosition> positions;
    std::vector<std::array<double, 3>> points;
    for (const Orbit& orbit : orbits) {
        WyckoffPosition position;
        position.siteOrder = orbit.siteOrder;
        position.multiplicity = int(group.size()) / orbit.siteOrder;
        position.representatives = representativesOf(group, orbit.site, centering);
        positions.push_back(position);
        points.push_back(position.place(generic));
    }
    const auto names = siteNames(type, monoclinic, points);
    if (names.size() != positions.size()) return {};
    for (std::size_t n = 0; n < positions.size(); ++n) {
        positions[n].letter = names[n].letter;
        positions[n].siteSymmetry = orientedSymbol(names[n].symmetry, type.basis);
    }
    std::stable_sort(positions.begin(), positions.end(), [](const auto& p, const auto& q) {
        return letterRank(p.letter) < letterRank(q.letter);
    });
    return positions;
}

GroupClass groupClass(const std::vector<GroupOperation>& group, int number) {
    GroupClass c;
    c.system = number <= 2                                         ? "triclinic"
               : systemOfType(number) == CrystalSystem::monoclinic ? "monoclinic"
                                                                   : "orthorhombic";
    c.pointGroup = pointGroupSymbol(number);
    std::set<std::array<std::array<int, 3>, 3>> rotations, withInversion;
    for (const GroupOperation& op : group) {
        rotations.insert(op.W);
        auto inverted = op.W;
        for (auto& row : inverted)
            for (int& entry : row)
                entry = -entry;
        withInversion.insert(op.W);
        withInversion.insert(inverted);
    }
    c.order = int(rotations.size());
    // The Laue class is the point group with the inversion added.
    c.laueClass = withInversion.size() == 8 ? "mmm" : withInversion.size() == 4 ? "2/m" : "-1";
    return c;
}

std::optional<std::size_t> positionOf(const std::vector<GroupOperation>& group,
                                      const std::vector<WyckoffPosition>& positions,
                                      const std::array<double, 3>& point) {
    constexpr double tolerance = 1e-4;
    const auto onLattice = [](double d) { return std::abs(d - std::round(d)) < tolerance; };
    int order = 0;
    std::array<bool, 3> reversed{};
    for (const GroupOperation& op : group) {
        bool kept = true;
        for (int i = 0; i < 3 && kept; ++i) {
            double x = double(op.w[i]) / translationUnit;
            for (int j = 0; j < 3; ++j)
                x += op.W[i][j] * point[std::size_t(j)];
            kept = onLattice(x - point[std::size_t(i)]);
        }
        if (!kept) continue;
        ++order;
        for (int i = 0; i < 3; ++i)
            reversed[std::size_t(i)] = reversed[std::size_t(i)] || op.W[i][i] == -1;
    }
    std::vector<std::array<int, 3>> shifts{{0, 0, 0}};
    const auto centering = centeringVectors(group);
    shifts.insert(shifts.end(), centering.begin(), centering.end());
    const auto passes = [&](const Representative& r) {
        for (int i = 0; i < 3; ++i) {
            const SiteCoordinate& c = r[std::size_t(i)];
            if ((c.sign == 0) != reversed[std::size_t(i)]) return false;
            if (c.sign == 0 && !onLattice(point[std::size_t(i)] - double(c.value) / siteUnit))
                return false;
        }
        return true;
    };
    for (std::size_t n = 0; n < positions.size(); ++n) {
        if (positions[n].siteOrder != order) continue;
        for (const Representative& r : positions[n].representatives)
            for (const auto& t : shifts)
                if (passes(shifted(r, t))) return n;
    }
    return std::nullopt;
}

DiagramSites groupSites(const std::vector<GroupOperation>& group, bool monoclinic) {
    DiagramSites sites;
    sites.type = spaceGroupType(group, monoclinic);
    if (sites.type.number == 0) return sites;
    sites.groupClass = groupClass(group, sites.type.number);
    sites.centering = centeringVectors(group);
    sites.positions = wyckoffPositions(group, sites.type, monoclinic);
    return sites;
}

DiagramSites diagramSites(const Diagram& diagram) {
    const auto group = closure(diagramOperations(diagram));
    if (!group) return {};
    DiagramSites sites = groupSites(*group, diagram.monoclinic());
    if (sites.type.number == 0) return sites;
    const auto start = diagram.start();
    sites.start = positionOf(*group, sites.positions, {start[0], start[1], start[2]});
    return sites;
}

} // namespace Module1
