#include "model/diagram.h"

#include "model/operationelement.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

using Point = std::array<Single, 5>; // used from index 1: x, y, z, handedness

// One pass needs room for every position and one image of each.
using WorkList = std::array<Point, 2 * positionSlots + 1>;

bool samePosition(const Point& a, const Point& b) {
    for (int f = 1; f <= 4; ++f)
        if (a[f] != b[f]) return false;
    return true;
}

// Removes every later copy of a position, so the earlier one is always kept.
Integer removeDuplicates(WorkList& list, Integer count) {
    for (Integer J = 1; J <= count; ++J) {
        for (Integer L = J + 1; L <= count; ++L) {
            if (!samePosition(list[L], list[J])) continue;
            --count;
            for (Integer m = L; m <= count; ++m)
                list[m] = list[m + 1];
            --L; // the position moved into slot L is compared next
        }
    }
    return count;
}

// The steps per cell edge positions are rounded to: 0.0001, or on hexagonal
// axes 1/30000, which holds the 0.0001 steps and the thirds, sixths and
// twelfths of their operations alike, so that a point reached by two routes
// (two R translations, or one and a 3-fold turn) is the same Single.
double positionSteps(CrystalSystem system) {
    return cellAxesOf(system) == CellAxes::hexagonal ? 30000.0 : 10000.0;
}

// Whether a coordinate lies in the strip of the cell the positions are kept
// in: the cell and a little beyond each face.
bool inStrip(double coordinate) {
    return coordinate > -0.09 && coordinate < 1.09;
}

// A coordinate of a position as the operations take it. On hexagonal axes a
// start outside the cell is taken as its copy in the cell, rounded to the
// steps: far out a Single's own spacing is coarser than the steps, and its
// images would not meet the images of their images. Up to 512 cells the
// copy is the start's own place in the cell; beyond, the step nearest to
// what the Single holds.
Single sourceCoordinate(Single coordinate, bool anyCells, double steps) {
    if (!anyCells || inStrip(double(coordinate))) return coordinate;
    const double inCell = double(coordinate) - std::floor(double(coordinate));
    return Single(std::round(inCell * steps) / steps);
}

// Coordinate k of the image of position j under operation i: single-precision
// products and sums, shifted back towards the cell, rounded to the system's
// steps. On the cell's edges one shift of a cell is enough, as an image of
// a point in the cell lies at most a cell outside it. On hexagonal axes a
// coordinate adds two (x - y), so images of a start outside the cell would
// drift a cell farther with every turn and never close up: they are brought
// into the cell whatever it takes.
Single imageCoordinate(const Diagram& d, const Table<Single, 4, positionSlots>& pos, Integer i,
                       Integer j, Integer k, double steps) {
    const bool anyCells = cellAxesOf(d.system) == CellAxes::hexagonal;
    Single t = d.ts(k, i);
    for (Integer l = 1; l <= 3; ++l) {
        const Single product = sourceCoordinate(pos(l, j), anyCells, steps) * d.fs(l, k, i);
        t = product + t;
    }
    const auto cellsBack = [anyCells](double beyond) {
        return anyCells ? std::floor(beyond) + 1 : 1.0;
    };
    if (double(t) <= -0.09) t = Single(double(t) + cellsBack(-0.09 - double(t)));
    if (double(t) >= 1.09) t = Single(double(t) - cellsBack(double(t) - 1.09));
    return Single(std::round(double(t) * steps) / steps);
}

// A whole column: diagonal matrix, translation and handedness factor.
void writeColumn(Diagram& d, Integer i, std::array<Single, 3> diagonal,
                 std::array<Single, 4> shift) {
    for (Integer l = 1; l <= 3; ++l)
        for (Integer k = 1; k <= 3; ++k)
            d.fs(l, k, i) = l == k ? diagonal[std::size_t(k - 1)] : 0;
    for (Integer k = 1; k <= 4; ++k)
        d.ts(k, i) = shift[std::size_t(k - 1)];
}

// A plane normal to its axis, mirror or glide: a glide code of 1 glides along
// the first axis in the plane, 2 along the second, 3 both.
void writePlane(Diagram& d, Integer i, const Element& e) {
    std::array<Single, 3> diagonal{1, 1, 1};
    std::array<Single, 4> shift{0, 0, 0, -1};
    const auto A = std::size_t(e.axis - 1);
    diagonal[A] = -1;
    shift[A] = Single(e.place()) / 2;
    const auto [first, second] = axesInPlane(e.axis);
    if (e.glide == 1 || e.glide == 3) shift[std::size_t(first - 1)] = 0.5f;
    if (e.glide == 2 || e.glide == 3) shift[std::size_t(second - 1)] = 0.5f;
    writeColumn(d, i, diagonal, shift);
}

// A 2-fold or 2_1 axis, or an inversion centre, through its point, counted
// in quarters of the cell edges.
void writeRotation(Diagram& d, Integer i, const Element& e) {
    const Single s = e.kind == Element::Kind::screw ? 0.5f : 0.0f;
    const Single X = Single(e.point[0]), Y = Single(e.point[1]), Z = Single(e.point[2]);
    switch (e.axis) {
    case 0:
        writeColumn(d, i, {-1, -1, -1}, {X / 2, Y / 2, Z / 2, -1});
        break;
    case 1:
        writeColumn(d, i, {1, -1, -1}, {s, Y / 2, Z / 2, 1});
        break;
    case 2:
        writeColumn(d, i, {-1, 1, -1}, {X / 2, s, Z / 2, 1});
        break;
    default:
        writeColumn(d, i, {-1, -1, 1}, {X / 2, Y / 2, s, 1});
        break;
    }
}

// The centering's translations, one column each; P writes the identity.
Integer writeLattice(Diagram& d, Integer i, int centering) {
    const std::vector<std::array<int, 3>> translations = centeringTranslations(centering);
    if (translations.empty()) {
        writeColumn(d, i, {1, 1, 1}, {0, 0, 0, 1});
        return 1;
    }
    const auto part = [](int units) { return Single(double(units) / translationUnit); };
    for (const std::array<int, 3>& t : translations)
        writeColumn(d, i++, {1, 1, 1}, {part(t[0]), part(t[1]), part(t[2]), 1});
    return Integer(translations.size());
}

// A general element writes every power of its operation but the identity,
// so that one pass over the positions makes its whole orbit.
Integer writeGeneral(Diagram& d, Integer i, const Element& e) {
    const std::vector<GroupOperation> powers = operationsOf(e.geometric);
    for (const GroupOperation& op : powers) {
        for (Integer l = 1; l <= 3; ++l)
            for (Integer k = 1; k <= 3; ++k)
                d.fs(l, k, i) = Single(op.W[std::size_t(k - 1)][std::size_t(l - 1)]);
        for (Integer k = 1; k <= 3; ++k)
            d.ts(k, i) = Single(double(op.w[std::size_t(k - 1)]) / translationUnit);
        d.ts(4, i) = Single(determinant(op.W));
        ++i;
    }
    return Integer(powers.size());
}

// The operations of an element, written from column i on: how many columns.
Integer writeOperations(Diagram& d, Integer i, const Element& e) {
    if (e.kind == Element::Kind::centering) return writeLattice(d, i, e.centering);
    if (e.isGeneral()) return writeGeneral(d, i, e);
    if (e.isPlane())
        writePlane(d, i, e);
    else
        writeRotation(d, i, e);
    return 1;
}

std::optional<Element> completeElement(const QString& entry, CellAxes axes) {
    return Element::parse(entry.toStdString(), axes);
}

// A plane or axis of the short entries lies along the cell's edges; on
// hexagonal axes only c is a direction the lattice keeps so (-x,y,z and
// x,-y,-z change the angle between a and b), and only planes normal to it
// and axes along it belong.
bool alongKeptEdge(CrystalSystem system, const Element& element) {
    return cellAxesOf(system) == CellAxes::permuting || element.axis == 3;
}

bool withinReach(Single coordinate) {
    return std::abs(double(coordinate)) <= farthestStart;
}

} // namespace

bool allowedIn(CrystalSystem system, const Element& element) {
    switch (element.kind) {
    case Element::Kind::centre:
        return true;
    case Element::Kind::centering:
        return allowsCentering(system, element.centering);
    case Element::Kind::mirror:
    case Element::Kind::glide:
        return alongKeptEdge(system, element) && allowsPlane(system, element.axis);
    case Element::Kind::rotation:
    case Element::Kind::screw:
        return alongKeptEdge(system, element) && allowsAxis(system, element.axis);
    case Element::Kind::general:
        return allowsGeneral(system, element.geometric);
    }
    return false;
}

namespace {

// A centering writes a column for each translation it adds (P its identity),
// a general element one for each power of its operation; every other
// element writes one.
Integer operationsOf(const Element& element) {
    if (element.isGeneral()) return Integer(Module1::operationsOf(element.geometric).size());
    if (element.kind != Element::Kind::centering) return 1;
    return Integer(std::max<std::size_t>(1, centeringTranslations(element.centering).size()));
}

} // namespace

Capacity capacityOf(CrystalSystem system) {
    if (cellAxesOf(system) != CellAxes::hexagonal) return {};
    return {maxHexagonalOperations, maxHexagonalPositions, maxHexagonalCommands};
}

Integer operations_added(const QString& entry, CellAxes axes) {
    const auto e = completeElement(entry, axes);
    return e ? operationsOf(*e) : 0;
}

Table<Single, 3, 3, operationSlots> Diagram::identityOperations() {
    Table<Single, 3, 3, operationSlots> t;
    t(1, 1, 1) = 1;
    t(2, 2, 1) = 1;
    t(3, 3, 1) = 1;
    return t;
}

Table<Single, 4, operationSlots> Diagram::identityTranslations() {
    Table<Single, 4, operationSlots> t;
    t(4, 1) = 1;
    return t;
}

Table<Single, 4, positionSlots> Diagram::startingPosition() {
    Table<Single, 4, positionSlots> t;
    t(1, 1) = 0.1f;
    t(2, 1) = 0.1f;
    t(3, 1) = 0.1f;
    t(4, 1) = 1;
    return t;
}

std::vector<Element> Diagram::log() const {
    std::vector<Element> elements;
    for (Integer i = 1; i <= nc; ++i)
        if (const auto e = completeElement(comm(i), cellAxesOf(system))) elements.push_back(*e);
    return elements;
}

std::vector<std::string> Diagram::entries() const {
    std::vector<std::string> texts;
    for (const Element& e : log())
        texts.push_back(e.text());
    return texts;
}

std::optional<Diagram> Diagram::make(CrystalSystem system, std::array<Single, 3> start,
                                     const std::vector<std::string>& entries, Refusal* why,
                                     std::size_t startPlacedAfter) {
    const auto refuse = [why](std::size_t entry, Fit reason) {
        if (why) *why = {entry, reason};
        return std::nullopt;
    };
    Diagram d;
    d.system = system;
    if (const Fit fit = d.moveStart(start); fit != Fit::ok) return refuse(0, fit);
    // The entries before the start was placed, each checked as a dialog
    // checks it; their positions are made afresh from the start.
    const std::size_t placed = std::min(startPlacedAfter, entries.size());
    std::vector<Step> steps;
    for (std::size_t i = 0; i < placed; ++i) {
        const auto element = Element::parse(entries[i], cellAxesOf(system));
        if (!element) return refuse(i + 1, Fit::notAnEntry);
        if (!allowedIn(system, *element)) return refuse(i + 1, Fit::notInSystem);
        steps.push_back({entries[i], std::nullopt});
        if (logOf(steps).size() > std::size_t(d.capacity().commands))
            return refuse(i + 1, Fit::tooManyEntries);
    }
    if (placed > 0)
        if (const Fit fit = d.rebuildFrom(steps); fit != Fit::ok) return refuse(placed, fit);
    for (std::size_t i = placed; i < entries.size(); ++i) {
        const auto element = Element::parse(entries[i], cellAxesOf(system));
        if (!element) return refuse(i + 1, Fit::notAnEntry);
        if (const Fit fit = d.add(*element); fit != Fit::ok) return refuse(i + 1, fit);
    }
    return d;
}

Fit Diagram::add(const Element& element) {
    if (!allowedIn(system, element)) return Fit::notInSystem;
    if (nc >= capacity().commands) return Fit::tooManyEntries;
    Diagram d = *this;
    d.history = d.acceptedSteps();
    if (element.kind == Element::Kind::centering) {
        const Integer entries = d.nc;
        d.removeCentering();
        if (d.nc != entries)
            if (const Fit fit = d.rebuild_operations(); fit != Fit::ok) return fit;
    }
    const Fit fit = d.append(element);
    if (fit != Fit::ok) return fit;
    d.nc += 1;
    d.comm(d.nc) = QString::fromStdString(element.text());
    d.history.push_back({element.text(), std::nullopt});
    *this = d;
    return Fit::ok;
}

// The log a list of changes leaves: each centering replaces the one before
// it, and a removal takes the entry at its place.
std::vector<std::string> Diagram::logOf(const std::vector<Step>& steps) {
    std::vector<std::string> log;
    for (const Step& step : steps) {
        if (step.removedAt) {
            if (*step.removedAt < log.size())
                log.erase(log.begin() + std::ptrdiff_t(*step.removedAt));
            continue;
        }
        if (step.entry.starts_with('L'))
            std::erase_if(log, [](const std::string& e) { return e.starts_with('L'); });
        log.push_back(step.entry);
    }
    return log;
}

// The changes accepted so far, replaced centerings included, as long as they
// still account for the log; a log written otherwise starts them afresh.
std::vector<Diagram::Step> Diagram::acceptedSteps() const {
    const std::vector<std::string> current = entries();
    if (logOf(history) == current) return history;
    std::vector<Step> steps;
    for (const std::string& entry : current)
        steps.push_back({entry, std::nullopt});
    return steps;
}

// The log the changes leave, its operations and positions; nothing changes
// when they do not fit.
Fit Diagram::rebuildFrom(const std::vector<Step>& steps) {
    const std::vector<std::string> log = logOf(steps);
    if (log.size() > std::size_t(capacity().commands)) return Fit::tooManyEntries;
    Diagram d = *this;
    d.nc = 0;
    d.cent = 0;
    d.prev = QStringLiteral("P");
    for (const std::string& entry : log) {
        d.comm(++d.nc) = QString::fromStdString(entry);
        if (const auto e = Element::parse(entry, cellAxesOf(system));
            e && e->kind == Element::Kind::centering) {
            d.cent = e->centering;
            d.prev = QChar::fromLatin1(centeringLetters[d.cent]);
        }
    }
    if (const Fit fit = d.rebuild_operations(); fit != Fit::ok) return fit;
    d.history = steps;
    *this = d;
    return Fit::ok;
}

Fit Diagram::remove(std::size_t n) {
    // An entry still being made stands last; the log is not rebuilt under it.
    if (n == 0 || n > std::size_t(nc) || !completeElement(comm(nc), cellAxesOf(system))) return Fit::notAnEntry;
    std::vector<Step> steps = acceptedSteps();
    steps.push_back({comm(Integer(n)).toStdString(), n - 1});
    return rebuildFrom(steps);
}

bool Diagram::undo(Fit* why) {
    if (nc > 0 && !completeElement(comm(nc), cellAxesOf(system))) {
        // An entry still being made has added nothing yet.
        nc -= 1;
        return true;
    }
    std::vector<Step> steps = acceptedSteps();
    if (steps.empty()) return false;
    steps.pop_back();
    // Taking an entry away always fits; putting a removed one back may not,
    // once the starting point has moved.
    const Fit fit = rebuildFrom(steps);
    if (why) *why = fit;
    return fit == Fit::ok;
}

bool Diagram::canUndo() const {
    return nc > 0 || !acceptedSteps().empty();
}

void Diagram::start_over() {
    nsym = 1;
    np = 1;
    nc = 0;
    cent = 0;
    prev = QStringLiteral("P");
    fs = identityOperations();
    ts = identityTranslations();
    history.clear();
    placedAfter = 0;
    // The identity alone makes at most two positions.
    const bool fits = make_equiv();
    Q_ASSERT(fits);
    Q_UNUSED(fits);
}

Fit Diagram::moveStart(std::array<Single, 3> start) {
    if (!std::all_of(start.begin(), start.end(), withinReach)) return Fit::startOutOfReach;
    Diagram d = *this;
    for (std::size_t i = 0; i < 3; ++i)
        d.pos(Integer(i) + 1, 1) = start[i];
    d.pos(4, 1) = 1;
    d.np = 1;
    if (!d.make_equiv()) return Fit::tooManyPositions;
    d.placedAfter = d.entries().size();
    *this = d;
    return Fit::ok;
}

bool Diagram::make_equiv() {
    Table<Single, 4, positionSlots> positions = pos;
    Integer count = np;
    WorkList list{};
    const double steps = positionSteps(system);
    for (Integer i = 1; i <= nsym; ++i) {
        const Integer n = count;
        for (Integer j = 1; j <= n; ++j) {
            for (int f = 1; f <= 4; ++f)
                list[j][f] = positions(f, j);
            for (Integer k = 1; k <= 3; ++k)
                list[n + j][k] = imageCoordinate(*this, positions, i, j, k, steps);
            list[n + j][4] = positions(4, j) * ts(4, i);
        }
        count = removeDuplicates(list, 2 * n);
        if (count > capacity().positions) return false;
        for (Integer j = 1; j <= count; ++j)
            for (int f = 1; f <= 4; ++f)
                positions(f, j) = list[j][f];
    }
    pos = positions;
    np = count;
    return true;
}

Fit Diagram::append(const Element& element) {
    const Integer count = operationsOf(element);
    if (nsym + count > capacity().operations) return Fit::tooManyOperations;
    Diagram d = *this;
    writeOperations(d, d.nsym + 1, element);
    d.nsym += count;
    if (!d.make_equiv()) return Fit::tooManyPositions;
    if (element.kind == Element::Kind::centering) {
        d.cent = element.centering;
        d.prev = QChar::fromLatin1(centeringLetters[element.centering]);
    }
    *this = d;
    return Fit::ok;
}

Fit Diagram::rebuild_operations() {
    Integer needed = 1;
    for (Integer e = 1; e <= nc; ++e)
        needed += operations_added(comm(e), cellAxesOf(system));
    if (needed > capacity().operations) return Fit::tooManyOperations;
    Diagram d = *this;
    d.nsym = 1;
    for (const Element& e : log())
        d.nsym += writeOperations(d, d.nsym + 1, e);
    d.np = 1;
    if (!d.make_equiv()) return Fit::tooManyPositions;
    d.placedAfter = d.entries().size();
    *this = d;
    return Fit::ok;
}

void Diagram::removeCentering() {
    Integer kept = 0;
    for (Integer i = 1; i <= nc; ++i)
        if (!comm(i).startsWith(QLatin1Char('L'))) comm(++kept) = comm(i);
    nc = kept;
}

bool Diagram::operator==(const Diagram& other) const {
    if (system != other.system || nsym != other.nsym || np != other.np || nc != other.nc ||
        cent != other.cent || prev != other.prev)
        return false;
    for (Integer i = 1; i <= nsym; ++i)
        for (Integer k = 1; k <= 4; ++k)
            if (ts(k, i) != other.ts(k, i) ||
                (k <= 3 && (fs(1, k, i) != other.fs(1, k, i) || fs(2, k, i) != other.fs(2, k, i) ||
                            fs(3, k, i) != other.fs(3, k, i))))
                return false;
    for (Integer j = 1; j <= np; ++j)
        for (Integer f = 1; f <= 4; ++f)
            if (pos(f, j) != other.pos(f, j)) return false;
    for (Integer i = 1; i <= nc; ++i)
        if (comm(i) != other.comm(i)) return false;
    return true;
}

} // namespace Module1
