#include "model/wyckoff.h"

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/spacegrouptype.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace Module1 {

namespace {

// A site as the Tables write it: its coordinates in the free parameters of
// the axes it runs along, the first of them with no constant, and the key
// that picks the plainest of its images.
struct ShownSite {
    Representative first;
    std::array<int, 4 + 3 * 5> plainness{};
};

// The order in which the Tables prefer a point to name its orbit by: one
// whose parameters each run along their own axis, then the fewest
// coordinates with a constant off zero, the smallest constants ("1/4,3/4,0"
// before "1/4,1/4,1/2"), the fewest negative coefficients ("x,x,0" before
// "x,-x,0"), and then axis by axis a coordinate in the parameters before a
// fixed one, and the smaller constant.
ShownSite shownAs(const LatticeSite& site) {
    std::array<IntRow, 3> along = site.directions;
    hermiteForm(along, site.dimension());
    IntRow point = site.point;
    bool ownAxes = true;
    ShownSite shown;
    for (int j = 0; j < site.dimension(); ++j) {
        const IntRow& d = along[std::size_t(j)];
        const auto pivot =
            std::size_t(std::find_if(d.begin(), d.end(), [](int v) { return v != 0; }) - d.begin());
        ownAxes = ownAxes && d[pivot] == 1;
        if (d[pivot] == 1) {
            const int t = point[pivot];
            for (std::size_t k = 0; k < 3; ++k)
                point[k] -= t * d[k];
        }
        for (std::size_t k = 0; k < 3; ++k)
            shown.first[k].coefficients[pivot] = d[k];
    }
    int offZero = 0, sum = 0, negative = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        SiteCoordinate& c = shown.first[k];
        c.value = ((point[k] % siteUnit) + siteUnit) % siteUnit;
        offZero += c.value != 0;
        sum += c.value;
        negative += int(std::count_if(c.coefficients.begin(), c.coefficients.end(),
                                      [](int v) { return v < 0; }));
    }
    auto key = shown.plainness.begin();
    for (const int v : {int(!ownAxes), offZero, sum, negative})
        *key++ = v;
    for (const SiteCoordinate& c : shown.first) {
        *key++ = c.fixed();
        key = std::copy(c.coefficients.begin(), c.coefficients.end(), key);
        *key++ = c.value;
    }
    return shown;
}

Representative imageOf(const GroupOperation& op, const Representative& r) {
    Representative moved;
    for (std::size_t k = 0; k < 3; ++k) {
        SiteCoordinate& c = moved[k];
        int value = 2 * op.w[k];
        for (std::size_t l = 0; l < 3; ++l) {
            const int W = op.W[k][l];
            value += W * r[l].value;
            for (std::size_t m = 0; m < 3; ++m)
                c.coefficients[m] += W * r[l].coefficients[m];
        }
        c.value = ((value % siteUnit) + siteUnit) % siteUnit;
    }
    return moved;
}

Representative shifted(Representative r, const std::array<int, 3>& t) {
    for (std::size_t i = 0; i < 3; ++i)
        r[i].value = (r[i].value + 2 * t[i]) % siteUnit;
    return r;
}

// The points of the site for one set of parameters, modulo the centering.
std::vector<Representative> representativesOf(const std::vector<GroupOperation>& group,
                                              const Representative& first,
                                              const std::vector<std::array<int, 3>>& centering) {
    std::vector<Representative> found;
    for (const GroupOperation& op : group) {
        const Representative r = imageOf(op, first);
        bool seen = std::find(found.begin(), found.end(), r) != found.end();
        for (const auto& t : centering)
            seen = seen || std::find(found.begin(), found.end(), shifted(r, t)) != found.end();
        if (!seen) found.push_back(r);
    }
    return found;
}

// The site the representative's points run over.
LatticeSite siteOf(const Representative& r) {
    std::vector<IntRow> directions;
    for (std::size_t m = 0; m < 3; ++m) {
        const IntRow d{r[0].coefficients[m], r[1].coefficients[m], r[2].coefficients[m]};
        if (d != IntRow{}) directions.push_back(d);
    }
    return siteThrough({r[0].value, r[1].value, r[2].value}, directions);
}

// Free parameters off every special value, for the library to name a site.
constexpr std::array<double, 3> generic{0.0419, 0.1289, 0.2867};

struct Orbit {
    ShownSite shown; // its plainest site
    int siteOrder = 1;
};

// The operations of the group that keep every point of the site in place.
std::vector<GroupOperation> keeping(const std::vector<GroupOperation>& group,
                                    const LatticeSite& site) {
    std::vector<GroupOperation> kept;
    std::copy_if(group.begin(), group.end(), std::back_inserter(kept),
                 [&](const GroupOperation& op) { return keepsAll(op, site); });
    return kept;
}

// The sites the group keeps, an orbit of them at a time, plainest first.
// Every set of points a subgroup keeps is reached from the whole cell by
// keeping, one operation after another, the points the next one keeps; one
// site of each orbit is enough to go on from, as the others are its images.
// On a site, g and h g keep the same points when h keeps the site, so one
// operation of each coset of the site's own is enough to try.
std::optional<std::vector<Orbit>> siteOrbits(const std::vector<GroupOperation>& group) {
    std::vector<std::pair<GroupOperation, std::size_t>> indexed;
    for (std::size_t n = 0; n < group.size(); ++n)
        indexed.push_back({group[n], n});
    std::sort(indexed.begin(), indexed.end());
    const auto indexOf = [&](const GroupOperation& op) {
        const auto found =
            std::lower_bound(indexed.begin(), indexed.end(), std::make_pair(op, std::size_t(0)));
        return found == indexed.end() || found->first != op ? group.size() : found->second;
    };
    std::set<LatticeSite> seen;
    std::vector<std::pair<LatticeSite, std::vector<GroupOperation>>> starts;
    std::vector<Orbit> orbits;
    const auto add = [&](const LatticeSite& site) {
        if (seen.count(site)) return;
        Orbit orbit;
        auto kept = keeping(group, site);
        orbit.siteOrder = int(kept.size());
        orbit.shown = shownAs(site);
        for (const GroupOperation& op : group) {
            const LatticeSite image = imageOf(op, site);
            if (!seen.insert(image).second) continue;
            ShownSite shown = shownAs(image);
            if (shown.plainness < orbit.shown.plainness) orbit.shown = std::move(shown);
        }
        starts.push_back({site, std::move(kept)});
        orbits.push_back(std::move(orbit));
    };
    add(wholeCell());
    for (std::size_t n = 0; n < starts.size(); ++n) {
        const auto [site, kept] = starts[n];
        std::vector<bool> tried(group.size(), false);
        for (std::size_t g = 0; g < group.size(); ++g) {
            if (tried[g]) continue;
            for (const GroupOperation& h : kept)
                if (const std::size_t at = indexOf(compose(h, group[g])); at < group.size())
                    tried[at] = true;
            if (isTranslation(group[g])) continue; // it keeps no point, or all
            const auto parts = fixedParts(site, group[g]);
            if (!parts) return std::nullopt;
            for (const LatticeSite& part : *parts)
                add(part);
        }
    }
    std::sort(orbits.begin(), orbits.end(),
              [](const Orbit& p, const Orbit& q) { return p.shown.plainness < q.shown.plainness; });
    return orbits;
}

int letterRank(char letter) {
    // Capitals follow the small letters: 'z' ranks 25 and 'A' 26.
    return letter >= 'a' && letter <= 'z' ? letter - 'a' : 26 + (letter - 'A');
}

std::string term(int coefficient, char parameter, bool first) {
    std::string text = coefficient < 0 ? "-" : first ? "" : "+";
    if (std::abs(coefficient) != 1) text += std::to_string(std::abs(coefficient));
    return text + parameter;
}

} // namespace

std::string coordinateText(const SiteCoordinate& coordinate) {
    if (coordinate.fixed()) return fraction(coordinate.value, siteUnit);
    std::string text;
    for (std::size_t m = 0; m < 3; ++m)
        if (const int c = coordinate.coefficients[m]) text += term(c, char('x' + m), text.empty());
    if (coordinate.value != 0) text.append("+").append(fraction(coordinate.value, siteUnit));
    return text;
}

std::string representativeText(const Representative& representative) {
    return coordinateText(representative[0]) + "," + coordinateText(representative[1]) + "," +
           coordinateText(representative[2]);
}

std::array<double, 3> WyckoffPosition::place(const std::array<double, 3>& near) const {
    std::array<double, 3> point = near;
    if (representatives.empty()) return point;
    for (std::size_t k = 0; k < 3; ++k) {
        const SiteCoordinate& c = representatives.front()[k];
        point[k] = double(c.value) / siteUnit;
        for (std::size_t m = 0; m < 3; ++m)
            point[k] += c.coefficients[m] * near[m];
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
        // The longer parts are tried first, or "2/m" would fall into three pieces.
        const std::size_t length = symbol.compare(at, 3, "2/m") == 0  ? 3
                                   : symbol.compare(at, 2, "-1") == 0 ? 2
                                                                      : 1;
        parts.push_back(symbol.substr(at, length));
        at += length;
    }
    // A symbol without one part for each axis, such as "1" or "-1", has nothing to reorder.
    if (parts.size() != 3) return symbol;
    std::array<std::string, 3> turned;
    for (int j = 0; j < 3; ++j) {
        // The standard axis j lies along the group's axis k.
        int k = -1;
        for (int i = 0; i < 3; ++i)
            if (basis[std::size_t(i)][std::size_t(j)] != 0) k = k == -1 ? i : 3;
        if (k < 0 || k > 2) return symbol;
        // If standard axis 1 lies along the group's axis 2 and the other two fill axes 0 and 1,
        // ".m." becomes "..m".
        turned[std::size_t(k)] = parts[std::size_t(j)];
    }
    return turned[0] + turned[1] + turned[2];
}

std::vector<WyckoffPosition> wyckoffPositions(const std::vector<GroupOperation>& group,
                                              const SpaceGroupType& type, CrystalSystem system) {
    return wyckoffPositions(group, type, systemCell(system));
}

namespace {

// The site symmetry along the group's axes. Only the monoclinic and
// orthorhombic symbols name one direction per axis, so only theirs turn
// with a setting; the others are read in their standard setting.
std::string symmetryAlongAxes(const std::string& symbol, const SpaceGroupType& type) {
    const ClassSystem system = classSystem(type.number);
    if (system != ClassSystem::monoclinic && system != ClassSystem::orthorhombic) return symbol;
    return orientedSymbol(symbol, type.basis);
}

} // namespace

std::optional<std::vector<WyckoffPosition>>
unnamedPositions(const std::vector<GroupOperation>& group) {
    const auto centering = centeringVectors(group);
    const auto orbits = siteOrbits(group);
    if (!orbits) return std::nullopt;
    std::vector<WyckoffPosition> positions;
    for (const Orbit& orbit : *orbits) {
        WyckoffPosition position;
        position.siteOrder = orbit.siteOrder;
        position.multiplicity = int(group.size()) / orbit.siteOrder;
        position.representatives = representativesOf(group, orbit.shown.first, centering);
        positions.push_back(position);
    }
    return positions;
}

std::array<double, 3> genericPoint(const WyckoffPosition& position) {
    return position.place(generic);
}

std::vector<WyckoffPosition> wyckoffPositions(const std::vector<GroupOperation>& group,
                                              const SpaceGroupType& type, const CellMetric& cell) {
    if (group.empty()) return {};
    auto positions = unnamedPositions(group);
    if (!positions) return {};
    std::vector<std::array<double, 3>> points;
    for (const WyckoffPosition& position : *positions)
        points.push_back(genericPoint(position));
    // The type's own table names them without asking the library again; a
    // setting it does not hold is named by the library.
    auto names = tableNames(type, points);
    if (!names) names = siteNames(type, cell, points);
    if (names->size() != positions->size()) return {};
    for (std::size_t n = 0; n < positions->size(); ++n) {
        (*positions)[n].letter = (*names)[n].letter;
        (*positions)[n].siteSymmetry = symmetryAlongAxes((*names)[n].symmetry, type);
    }
    std::stable_sort(positions->begin(), positions->end(), [](const auto& p, const auto& q) {
        return letterRank(p.letter) < letterRank(q.letter);
    });
    return *std::move(positions);
}

ClassSystem classSystem(int number) {
    if (number <= 2) return ClassSystem::triclinic;
    if (number <= 15) return ClassSystem::monoclinic;
    if (number <= 74) return ClassSystem::orthorhombic;
    if (number <= 142) return ClassSystem::tetragonal;
    if (number <= 167) return ClassSystem::trigonal;
    return number <= 194 ? ClassSystem::hexagonal : ClassSystem::cubic;
}

GroupClass groupClass(const std::vector<GroupOperation>& group, int number) {
    GroupClass c;
    c.system = classSystem(number);
    c.pointGroup = pointGroupSymbol(number);
    std::set<std::array<std::array<int, 3>, 3>> rotations;
    for (const GroupOperation& op : group)
        rotations.insert(op.W);
    c.order = int(rotations.size());
    c.laueClass = laueClassSymbol(group);
    return c;
}

std::optional<std::size_t> positionOf(const std::vector<GroupOperation>& group,
                                      const std::vector<WyckoffPosition>& positions,
                                      const std::array<double, 3>& point) {
    constexpr double tolerance = 1e-4;
    const auto onLattice = [](double d) { return std::abs(d - std::round(d)) < tolerance; };
    const int order = int(std::count_if(group.begin(), group.end(), [&](const GroupOperation& op) {
        for (std::size_t i = 0; i < 3; ++i) {
            double x = double(op.w[i]) / translationUnit;
            for (std::size_t j = 0; j < 3; ++j)
                x += op.W[i][j] * point[j];
            if (!onLattice(x - point[i])) return false;
        }
        return true;
    }));
    // A point on a site with as many operations keeping it as the site has
    // is kept by the site's own operations: it lies on that position.
    std::vector<std::array<int, 3>> shifts{{0, 0, 0}};
    const auto centering = centeringVectors(group);
    shifts.insert(shifts.end(), centering.begin(), centering.end());
    for (std::size_t n = 0; n < positions.size(); ++n) {
        if (positions[n].siteOrder != order) continue;
        for (const Representative& r : positions[n].representatives)
            for (const auto& t : shifts)
                if (passesThrough(siteOf(shifted(r, t)), point)) return n;
    }
    return std::nullopt;
}

DiagramSites groupSites(const std::vector<GroupOperation>& group, CrystalSystem system) {
    return groupSites(group, systemCell(system));
}

DiagramSites groupSites(const std::vector<GroupOperation>& group, const CellMetric& cell) {
    DiagramSites sites;
    sites.type = spaceGroupType(group, cell);
    if (sites.type.number == 0) return sites;
    sites.groupClass = groupClass(group, sites.type.number);
    sites.centering = centeringVectors(group);
    sites.positions = wyckoffPositions(group, sites.type, cell);
    return sites;
}

DiagramSites diagramSites(const Diagram& diagram) {
    const auto group = closure(diagramOperations(diagram));
    if (!group) return {};
    DiagramSites sites = groupSites(*group, diagram.system);
    if (sites.type.number == 0) return sites;
    const auto start = diagram.start();
    sites.start = positionOf(*group, sites.positions, {start[0], start[1], start[2]});
    return sites;
}

} // namespace Module1
