#include "render/generalmarks.h"

#include "model/operationelement.h"
#include "model/symmetryelement.h"
#include "render/diagonalsymbols.h"
#include "render/fourfoldsymbols.h"
#include "render/planes.h"
#include "render/sixfoldsymbols.h"
#include "render/threefoldsymbols.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace Module1 {

namespace {

constexpr int cell = locationUnit;             // one cell edge, in location units
constexpr int halfGlide = translationUnit / 2; // half an edge, in translation units
constexpr int quarterGlide = translationUnit / 4;

// The coordinates of the drawing: its horizontal and vertical cell axes and
// the projection direction, as indices of a, b, c.
struct Frame {
    int h, v, n;
};

Frame frameOf(Integer projection) {
    const int p = int(projection);
    return {p % 3, p - 1, (p + 1) % 3};
}

// A glide or screw component modulo the lattice, from just above minus half
// an edge to half an edge, so that its sign tells its sense.
int reduced(int units) {
    int r = ((units % translationUnit) + translationUnit) % translationUnit;
    return r > halfGlide ? r - translationUnit : r;
}

// A place along the projection direction as the Tables label it: an element
// repeats half a cell higher, so 5/8 is written 1/8.
int heightOf(int location) {
    return ((location % (cell / 2)) + cell / 2) % (cell / 2);
}

// Where elements share one mark, and what the mark's symbol follows from.
struct Place {
    GeneralMark::Kind kind;
    std::array<int, 4> at; // h1, v1, h2, v2 in location units
    int height = 0;
    int variant = 0; // a square's FourFold; 1 for a screw axis
    auto operator<=>(const Place&) const = default;
};

// A glide in the drawing's coordinates: horizontal, vertical, normal.
using Glide = std::array<int, 3>;

struct Gathered {
    std::vector<Glide> glides;
    bool implied = true;
};

using Gatherings = std::map<Place, Gathered>;

// The stretch of the line through p along way (each component -2 to 2,
// as [120] and [210] of hexagonal axes have them) that lies in the cell,
// edges included; nothing where it misses the cell or only touches a
// corner.
std::optional<std::array<int, 4>> stretch(std::array<int, 2> p, std::array<int, 2> way) {
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    for (int c = 0; c < 2; ++c) {
        if (way[c] == 0) {
            if (p[c] < 0 || p[c] > cell) return std::nullopt;
            continue;
        }
        const double s1 = double(-p[c]) / way[c], s2 = double(cell - p[c]) / way[c];
        lo = std::max(lo, std::min(s1, s2));
        hi = std::min(hi, std::max(s1, s2));
    }
    if (hi <= lo) return std::nullopt;
    const auto end = [&](int c, double s) { return int(std::lround(p[c] + s * way[c])); };
    std::array<int, 4> at{end(0, lo), end(1, lo), end(0, hi), end(1, hi)};
    // One order for the two ends, so that the copies of a line meet.
    if (std::pair(at[2], at[3]) < std::pair(at[0], at[1])) at = {at[2], at[3], at[0], at[1]};
    return at;
}

bool inCell(int coordinate) {
    return coordinate >= 0 && coordinate <= cell;
}

bool shortWay(const std::array<int, 2>& way) {
    return std::abs(way[0]) <= 2 && std::abs(way[1]) <= 2 && (way[0] != 0 || way[1] != 0);
}

void gather(Gatherings& found, const Place& place, bool implied, const Glide* glide = nullptr) {
    Gathered& g = found[place];
    g.implied = g.implied && implied;
    if (glide) g.glides.push_back(*glide);
}

// How many turns of its symbol an n-fold screw axis normal to the drawing
// makes counterclockwise (seen from the tip of the projection direction)
// while it rises by one n-th: k of n_k.
int screwSteps(const SymmetryElement& e, const Frame& f, int n) {
    const int towards = e.direction[f.n] > 0 ? 1 : -1;
    const int rise =
        ((e.intrinsic[f.n] * towards) % translationUnit + translationUnit) % translationUnit;
    return ((rise / (translationUnit / n)) * e.sense * towards % n + n) % n;
}

// The 4-fold symbol of an axis normal to the drawing: 4_k turns by a
// quarter counterclockwise while it rises k quarters.
FourFold fourFoldOf(const SymmetryElement& e, const Frame& f) {
    if (e.kind == ElementKind::rotoinversion) return FourFold::rotoinversion;
    static constexpr FourFold byScrew[4] = {FourFold::rotation, FourFold::screw41,
                                            FourFold::screw42, FourFold::screw43};
    return byScrew[screwSteps(e, f, 4)];
}

// The same for the 3-fold and 6-fold axes.
ThreeFold threeFoldOf(const SymmetryElement& e, const Frame& f) {
    if (e.kind == ElementKind::rotoinversion) return ThreeFold::rotoinversion;
    static constexpr ThreeFold byScrew[3] = {ThreeFold::rotation, ThreeFold::screw31,
                                             ThreeFold::screw32};
    return byScrew[screwSteps(e, f, 3)];
}

SixFold sixFoldOf(const SymmetryElement& e, const Frame& f) {
    if (e.kind == ElementKind::rotoinversion) return SixFold::rotoinversion;
    static constexpr SixFold byScrew[6] = {SixFold::rotation, SixFold::screw61, SixFold::screw62,
                                           SixFold::screw63,  SixFold::screw64, SixFold::screw65};
    return byScrew[screwSteps(e, f, 6)];
}

bool screwing(const SymmetryElement& e) {
    return std::any_of(e.intrinsic.begin(), e.intrinsic.end(),
                       [](int c) { return reduced(c) != 0; });
}

void gatherAxis(Gatherings& found, const SymmetryElement& e, const Frame& f, bool implied) {
    const auto& d = e.direction;
    const auto& p = e.point;
    using K = GeneralMark::Kind;
    if (d[f.h] == 0 && d[f.v] == 0) {
        if (!inCell(p[f.h]) || !inCell(p[f.v])) return;
        const std::array<int, 4> at{p[f.h], p[f.v], p[f.h], p[f.v]};
        // A -4's inversion points come in pairs half a cell apart; the
        // lower one's height is written by the symbol, none at 0 and 1/2.
        if (e.order == 4)
            gather(found,
                   {K::square, at, e.kind == ElementKind::rotoinversion ? heightOf(p[f.n]) : 0,
                    int(fourFoldOf(e, f))},
                   implied);
        else if (e.order == 3)
            gather(found,
                   {K::triangle, at, e.kind == ElementKind::rotoinversion ? heightOf(p[f.n]) : 0,
                    int(threeFoldOf(e, f))},
                   implied);
        else if (e.order == 6)
            gather(found, {K::hexagon, at, 0, int(sixFoldOf(e, f))}, implied);
        else if (e.order == 2 && e.kind != ElementKind::rotoinversion)
            gather(found, {K::lens, at, 0, screwing(e) ? 1 : 0}, implied);
        return;
    }
    if (d[f.n] != 0 || e.order != 2 || e.kind == ElementKind::rotoinversion) return;
    const std::array<int, 2> way{d[f.h], d[f.v]};
    if (!shortWay(way)) return;
    if (const auto at = stretch({p[f.h], p[f.v]}, way))
        gather(found, {K::arrow, *at, heightOf(p[f.n]), screwing(e) ? 1 : 0}, implied);
}

// A plane's glide modulo the lattice, in the drawing: along a trace, its
// part along the trace's way (whose steps are lattice vectors in the plane)
// and its part along the projection direction; parallel to the drawing, its
// parts along the horizontal and the vertical cell axes.
Glide traceGlide(const LatticeVector& g, const Frame& f, std::array<int, 2> way) {
    const int steps = way[0] * way[0] + way[1] * way[1];
    return {reduced((g[f.h] * way[0] + g[f.v] * way[1]) / steps), 0, reduced(g[f.n])};
}

Glide cornerGlide(const LatticeVector& g, const Frame& f) {
    return {reduced(g[f.h]), reduced(g[f.v]), 0};
}

void gatherPlane(Gatherings& found, const SymmetryElement& e, const Frame& f, bool implied) {
    const auto& d = e.direction;
    const auto& p = e.point;
    if (d[f.h] == 0 && d[f.v] == 0) {
        const Glide glide = cornerGlide(e.intrinsic, f);
        gather(found, {GeneralMark::Kind::corner, {}, heightOf(p[f.n]), 0}, implied, &glide);
        return;
    }
    if (d[f.n] != 0) return;
    // The trace runs along the plane's direction that lies in the drawing.
    for (const LatticeVector& free : e.freeDirections) {
        if (free[f.n] != 0) continue;
        std::array<int, 2> way{free[f.h], free[f.v]};
        if (!shortWay(way)) return;
        // One way for every copy of a line, so that their glides compare.
        if (std::pair(way[0], way[1]) < std::pair(0, 0)) way = {-way[0], -way[1]};
        const Glide glide = traceGlide(e.intrinsic, f, way);
        if (const auto at = stretch({p[f.h], p[f.v]}, way))
            gather(found, {GeneralMark::Kind::trace, *at, 0, 0}, implied, &glide);
        return;
    }
}

void gatherElement(Gatherings& found, const SymmetryElement& e, const Frame& f, bool implied) {
    switch (e.kind) {
    case ElementKind::rotation:
    case ElementKind::screwRotation:
    case ElementKind::rotoinversion:
        return gatherAxis(found, e, f, implied);
    case ElementKind::mirror:
    case ElementKind::glide:
        return gatherPlane(found, e, f, implied);
    case ElementKind::inversionCentre: {
        const auto& p = e.point;
        if (inCell(p[f.h]) && inCell(p[f.v]))
            gather(
                found,
                {GeneralMark::Kind::centre, {p[f.h], p[f.v], p[f.h], p[f.v]}, heightOf(p[f.n]), 0},
                implied);
        return;
    }
    default:
        return;
    }
}

// The operations whose elements lie on one line along the projection
// direction, through a point of the cell: axes along it and centres on it.
struct LineOperations {
    std::set<GroupOperation> ops;
    bool implied = true;
    bool threeFold = false; // an axis of order 3 or 6 among them
};

using Lines = std::map<std::pair<int, int>, LineOperations>;

// An operation as it repeats along the projection direction: its
// translation along it brought into the cell.
GroupOperation alongLine(GroupOperation op, const Frame& f) {
    op.w[std::size_t(f.n)] = intoCell(op.w[std::size_t(f.n)]);
    return op;
}

// a after b, on the line both keep: the translation across the drawing is
// kept whole, so that the product's element stays on that line.
GroupOperation composedOnLine(const GroupOperation& a, const GroupOperation& b, const Frame& f) {
    GroupOperation c;
    for (std::size_t k = 0; k < 3; ++k) {
        c.w[k] = a.w[k];
        for (std::size_t l = 0; l < 3; ++l) {
            c.W[k][l] = 0;
            for (std::size_t m = 0; m < 3; ++m)
                c.W[k][l] += a.W[k][m] * b.W[m][l];
            c.w[k] += a.W[k][l] * b.w[l];
        }
    }
    return alongLine(c, f);
}

void noteLine(Lines& lines, const GroupOperation& op, const SymmetryElement& e, const Frame& f,
              bool implied) {
    const auto& d = e.direction;
    const auto& p = e.point;
    const bool turns = e.kind == ElementKind::rotation || e.kind == ElementKind::screwRotation ||
                       e.kind == ElementKind::rotoinversion;
    // A -2 is a plane, not an axis on the line.
    const bool axis = turns && d[f.h] == 0 && d[f.v] == 0 &&
                      !(e.kind == ElementKind::rotoinversion && e.order == 2);
    const bool onLine = axis || e.kind == ElementKind::inversionCentre;
    if (!onLine || !inCell(p[f.h]) || !inCell(p[f.v])) return;
    LineOperations& line = lines[{p[f.h], p[f.v]}];
    line.ops.insert(alongLine(op, f));
    line.implied = line.implied && implied;
    line.threeFold = line.threeFold || (axis && e.order % 3 == 0);
}

// The elements of an operation and of its products with the lattice's
// translations: every copy that can reach the cell.
void gatherCopies(Gatherings& found, Lines& lines, const GeneralOperation& g, const Frame& f) {
    constexpr int reach = 2;
    for (int i = -reach; i <= reach; ++i)
        for (int j = -reach; j <= reach; ++j)
            for (int k = -reach; k <= reach; ++k) {
                GroupOperation op = g.op;
                op.w[0] += i * translationUnit;
                op.w[1] += j * translationUnit;
                op.w[2] += k * translationUnit;
                const SymmetryElement e = elementOf(op);
                gatherElement(found, e, f, g.implied);
                noteLine(lines, op, e, f, g.implied);
            }
}

// Elements on one line along a 3-fold or 6-fold axis combine into the axis
// they make together, as the Tables draw it: a 3-fold and a 2-fold axis
// make a 6, a 3 and a centre a -3, a -6 and a centre 6/m. Their products
// along the line are gathered with them, entered if any of them was, so
// that the symbol of what they make stands for them even where only the
// entered elements are shown.
void combineOnLines(Gatherings& found, const Lines& lines, const Frame& f) {
    constexpr std::size_t most = 48; // 6/m with every translation along the line
    for (const auto& [point, line] : lines) {
        if (!line.threeFold || line.ops.size() < 2) continue;
        std::set<GroupOperation> all = line.ops;
        std::vector<GroupOperation> todo(all.begin(), all.end());
        while (!todo.empty() && all.size() <= most) {
            const GroupOperation a = todo.back();
            todo.pop_back();
            for (const GroupOperation& b : line.ops) {
                const GroupOperation c = composedOnLine(a, b, f);
                if (all.insert(c).second) todo.push_back(c);
            }
        }
        for (const GroupOperation& op : all) {
            const SymmetryElement e = elementOf(op);
            if (e.kind == ElementKind::mirror || e.kind == ElementKind::glide) continue;
            gatherElement(found, e, f, line.implied);
        }
    }
}

QString heightText(int height) {
    return height == 0 ? QString() : QString::fromStdString(fraction(height, cell));
}

QPointF fractions(int h, int v) {
    return {double(h) / cell, double(v) / cell};
}

// A trace's style from all its glides, and whether it runs against its way:
// a d trace runs the way the glide with a positive normal part goes.
std::pair<Trace, bool> traceStyle(const Gathered& g) {
    bool alongOnly = false, normalOnly = false, both = false;
    std::optional<Glide> d;
    for (const Glide& x : g.glides) {
        const int a = x[0], n = x[2];
        if (a == 0 && n == 0) return {Trace::mirror, false};
        alongOnly = alongOnly || (a != 0 && n == 0);
        normalOnly = normalOnly || (a == 0 && n != 0);
        both = both || (a != 0 && n != 0);
        if (a != 0 && std::abs(n) == quarterGlide && (!d || n > 0)) d = x;
    }
    if (alongOnly && normalOnly) return {Trace::eGlide, false};
    if (d) return {Trace::dGlide, (*d)[0] * ((*d)[2] > 0 ? 1 : -1) < 0};
    if (both) return {Trace::nGlide, false};
    return {alongOnly ? Trace::glideAlong : Trace::glideNormal, false};
}

// A corner's style from all the glides of its plane; -1 for a d-glide.
int cornerStyle(const Gathered& g) {
    bool vertical = false, horizontal = false, diagonal = false, d = false;
    for (const Glide& x : g.glides) {
        if (x[0] == 0 && x[1] == 0) return 0;
        vertical = vertical || x[0] == 0;
        horizontal = horizontal || x[1] == 0;
        diagonal = diagonal || (x[0] != 0 && x[1] != 0);
        d = d || (std::abs(x[0]) == quarterGlide && std::abs(x[1]) == quarterGlide);
    }
    if (vertical && horizontal) return 4;
    if (d) return -1;
    if (diagonal) return 3;
    return vertical ? 1 : 2;
}

GeneralMark markOf(const Place& place, const Gathered& g) {
    GeneralMark m;
    m.kind = place.kind;
    m.at = QLineF(fractions(place.at[0], place.at[1]), fractions(place.at[2], place.at[3]));
    m.height = heightText(place.height);
    m.implied = g.implied;
    m.screw = place.variant == 1;
    m.style = place.variant;
    if (m.kind == GeneralMark::Kind::trace) {
        const auto [style, reversed] = traceStyle(g);
        m.style = int(style);
        if (reversed) m.at = QLineF(m.at.p2(), m.at.p1());
    } else if (m.kind == GeneralMark::Kind::corner) {
        m.style = cornerStyle(g);
        if (m.style < 0) {
            m.kind = GeneralMark::Kind::dCorner;
            m.style = int(dGlideCornerStyle);
        }
    }
    return m;
}

// The d-glide planes parallel to the drawing share one symbol.
void mergeDCorners(std::vector<GeneralMark>& marks) {
    const auto d = [](const GeneralMark& m) { return m.kind == GeneralMark::Kind::dCorner; };
    const auto first = std::find_if(marks.begin(), marks.end(), d);
    if (first == marks.end()) return;
    first->height.clear();
    for (auto it = std::next(first); it != marks.end(); ++it)
        if (d(*it)) first->implied = first->implied && it->implied;
    marks.erase(std::remove_if(std::next(first), marks.end(), d), marks.end());
}

// A square stands for the 2-fold axis it contains, and a 4-fold axis for
// the -4 along it (4/m, 4_2/m), whose height is then not written: one symbol
// at each point, entered if any of the elements there was.
void dropCoveredAxes(std::vector<GeneralMark>& marks) {
    std::map<std::pair<double, double>, GeneralMark*> proper, any;
    for (GeneralMark& m : marks) {
        if (m.kind != GeneralMark::Kind::square) continue;
        const std::pair at(m.at.x1(), m.at.y1());
        any[at] = &m;
        if (FourFold(m.style) != FourFold::rotoinversion) proper[at] = &m;
    }
    const auto covered = [&](const GeneralMark& m) {
        const std::pair at(m.at.x1(), m.at.y1());
        if (m.kind == GeneralMark::Kind::lens) return any.count(at) > 0;
        if (m.kind != GeneralMark::Kind::square || !proper.count(at)) return false;
        return proper[at] != &m;
    };
    for (const GeneralMark& m : marks)
        if (covered(m)) {
            const std::pair at(m.at.x1(), m.at.y1());
            GeneralMark* shown = proper.count(at) ? proper[at] : any[at];
            shown->implied = shown->implied && m.implied;
        }
    marks.erase(std::remove_if(marks.begin(), marks.end(), covered), marks.end());
}

// The symbol that stands for the others at a point of the 120° cell: a
// hexagon, 6 or 6_n before -6, for the 3-fold and 2-fold axes it holds; a
// -3 for the 3 and the centre it holds. A centre on a 6 or a 6_3 makes it
// 6/m or 6_3/m, with the centre's height. One symbol at each point,
// entered if any of the elements there was.
int alongCRank(const GeneralMark& m) {
    using K = GeneralMark::Kind;
    switch (m.kind) {
    case K::hexagon:
        return SixFold(m.style) == SixFold::rotoinversion ? 4 : 5;
    case K::triangle:
        return ThreeFold(m.style) == ThreeFold::rotoinversion ? 3 : 2;
    case K::lens:
        return 1;
    default:
        return 0;
    }
}

void dropCoveredAlongC(std::vector<GeneralMark>& marks) {
    using K = GeneralMark::Kind;
    std::map<std::pair<double, double>, GeneralMark*> shown;
    for (GeneralMark& m : marks) {
        const int rank = alongCRank(m);
        if (rank < 2) continue;
        GeneralMark*& best = shown[{m.at.x1(), m.at.y1()}];
        if (!best || alongCRank(*best) < rank) best = &m;
    }
    if (shown.empty()) return;
    const auto covering = [&](const GeneralMark& m) -> GeneralMark* {
        const auto found = shown.find({m.at.x1(), m.at.y1()});
        if (found == shown.end() || found->second == &m) return nullptr;
        if (alongCRank(m) > 0) return found->second;
        if (m.kind != K::centre) return nullptr;
        const SixFold six = SixFold(found->second->style);
        const bool centred = found->second->kind == K::hexagon &&
                             (six == SixFold::rotation || six == SixFold::screw63);
        return alongCRank(*found->second) == 3 || centred ? found->second : nullptr;
    };
    std::vector<bool> covered(marks.size(), false);
    std::vector<std::pair<GeneralMark*, const GeneralMark*>> centres;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        GeneralMark* by = covering(marks[i]);
        if (!by) continue;
        covered[i] = true;
        by->implied = by->implied && marks[i].implied;
        if (marks[i].kind == K::centre && by->kind == K::hexagon) centres.push_back({by, &marks[i]});
    }
    for (const auto& [by, centre] : centres) {
        if (SixFold(by->style) == SixFold::rotation) by->style = int(SixFold::rotationCentred);
        if (SixFold(by->style) == SixFold::screw63) by->style = int(SixFold::screw63Centred);
        by->height = centre->height;
    }
    std::vector<GeneralMark> kept;
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (!covered[i]) kept.push_back(std::move(marks[i]));
    marks = std::move(kept);
}

// Arrows on one line stand side by side: rotation axes before screw axes,
// lower heights before higher ones, as the arrows of the cell's axes.
void placeArrowsBeside(std::vector<GeneralMark>& marks, const Gatherings& found) {
    std::map<std::array<int, 4>, std::vector<std::pair<int, int>>> onLine; // (screw, height)
    for (const auto& [place, g] : found)
        if (place.kind == GeneralMark::Kind::arrow)
            onLine[place.at].push_back({place.variant, place.height});
    for (auto& [line, kinds] : onLine)
        std::sort(kinds.begin(), kinds.end());
    std::size_t i = 0;
    for (const auto& [place, g] : found) {
        GeneralMark& m = marks[i++];
        if (place.kind != GeneralMark::Kind::arrow) continue;
        const auto& kinds = onLine[place.at];
        const auto step =
            std::find(kinds.begin(), kinds.end(), std::pair(place.variant, place.height));
        const bool firstLabelled = kinds.front().second != 0;
        const bool lastLabelled = kinds.back().second != 0;
        m.beside = {int(step - kinds.begin()), int(kinds.size()),
                    firstLabelled == lastLabelled ? 0
                    : firstLabelled               ? -1
                                                  : 1};
    }
}

} // namespace

std::vector<GeneralMark> generalMarks(const std::vector<GeneralOperation>& operations,
                                      Integer projection) {
    const Frame f = frameOf(projection);
    Gatherings found;
    Lines lines;
    for (const GeneralOperation& g : operations)
        gatherCopies(found, lines, g, f);
    combineOnLines(found, lines, f);
    std::vector<GeneralMark> marks;
    for (const auto& [place, g] : found)
        marks.push_back(markOf(place, g));
    placeArrowsBeside(marks, found);
    mergeDCorners(marks);
    dropCoveredAxes(marks);
    dropCoveredAlongC(marks);
    return marks;
}

} // namespace Module1
