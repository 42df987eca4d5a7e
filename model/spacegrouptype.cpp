#include "model/spacegrouptype.h"

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/element.h"
#include "model/groupelements.h"
#include "model/operationelement.h"

extern "C" {
#include <spglib.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

namespace Module1 {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

constexpr double symmetryTolerance = 1e-5;

// Points in general position: their images under the group form a crystal
// whose symmetry is exactly the group. Three kinds of atom, so that no pair of
// orbits can add an inversion or a translation of its own.
constexpr double seeds[3][3] = {
    {0.0731, 0.1613, 0.2377}, {0.3119, 0.0557, 0.4441}, {0.1931, 0.3887, 0.0823}};

double determinant(const Matrix& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Matrix inverse(const Matrix& m) {
    const double det = determinant(m);
    Matrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            r[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det;
        }
    return r;
}

Matrix product(const Matrix& a, const Matrix& b) {
    Matrix c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

std::optional<int> whole(double value) {
    const double rounded = std::round(value);
    if (std::abs(value - rounded) > 1e-6) return std::nullopt;
    return int(rounded);
}

// The group in a new frame x' = A x, together with the diagram's lattice
// translations, which a larger standard cell sees as centering translations.
std::optional<std::vector<GroupOperation>> inFrame(const std::vector<GroupOperation>& group,
                                                   const Matrix& A) {
    const Matrix back = inverse(A);
    std::vector<GroupOperation> generators;
    for (const GroupOperation& op : group) {
        Matrix W{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                W[i][j] = op.W[i][j];
        const Matrix turned = product(product(A, W), back);
        GroupOperation image;
        for (int i = 0; i < 3; ++i) {
            double shift = 0;
            for (int j = 0; j < 3; ++j) {
                const auto entry = whole(turned[i][j]);
                if (!entry) return std::nullopt;
                image.W[i][j] = *entry;
                shift += A[i][j] * op.w[j];
            }
            const auto units = whole(shift);
            if (!units) return std::nullopt;
            image.w[i] = *units;
        }
        generators.push_back(reduced(image));
    }
    for (int j = 0; j < 3; ++j) {
        std::array<int, 3> t{};
        for (int i = 0; i < 3; ++i) {
            const auto units = whole(A[i][j] * translationUnit);
            if (!units) return std::nullopt;
            t[i] = *units;
        }
        generators.push_back(translation(t[0], t[1], t[2]));
    }
    return closure(generators);
}

// Whether the group, seen from the origin a (new coordinates, translation
// units), is the standard one. Both have as many operations, and moving the
// origin keeps them apart, so it is enough that each lands on a standard one.
bool standardFrom(const std::vector<GroupOperation>& group, const std::array<int, 3>& a,
                  const std::vector<GroupOperation>& standard) {
    for (GroupOperation op : group) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                op.w[i] += ((i == j) - op.W[i][j]) * a[j];
        if (!std::binary_search(standard.begin(), standard.end(), reduced(op))) return false;
    }
    return true;
}

std::vector<GroupOperation> standardOperations(int hallNumber) {
    int rotations[192][3][3];
    double translations[192][3];
    const int count = spg_get_symmetry_from_database(rotations, translations, hallNumber);
    std::vector<GroupOperation> operations;
    for (int n = 0; n < count; ++n) {
        GroupOperation op;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                op.W[i][j] = rotations[n][i][j];
            op.w[i] = int(std::lround(translations[n][i] * translationUnit));
        }
        operations.push_back(reduced(op));
    }
    std::sort(operations.begin(), operations.end());
    operations.erase(std::unique(operations.begin(), operations.end()), operations.end());
    return operations;
}

// The simpler of two origins: fewer shifted coordinates, then smaller shifts.
bool simpler(const std::array<int, 3>& p, const std::array<int, 3>& q) {
    const auto count = [](const std::array<int, 3>& v) {
        return std::count_if(v.begin(), v.end(), [](int t) { return t != 0; });
    };
    const auto sum = [](const std::array<int, 3>& v) { return v[0] + v[1] + v[2]; };
    if (count(p) != count(q)) return count(p) < count(q);
    if (sum(p) != sum(q)) return sum(p) < sum(q);
    return p < q;
}

// The standard origin, in the diagram's coordinates, that turns the group in
// the frame A into the standard operations; the simplest of them if several do.
std::optional<std::array<int, 3>> originFor(const std::vector<GroupOperation>& group,
                                            const Matrix& A,
                                            const std::vector<GroupOperation>& standard) {
    const auto turned = inFrame(group, A);
    if (!turned || turned->size() != standard.size()) return std::nullopt;
    const Matrix back = inverse(A);
    std::optional<std::array<int, 3>> best;
    const int step = translationUnit / 8;
    for (int a1 = 0; a1 < translationUnit; a1 += step)
        for (int a2 = 0; a2 < translationUnit; a2 += step)
            for (int a3 = 0; a3 < translationUnit; a3 += step) {
                const std::array<int, 3> a{a1, a2, a3};
                if (!standardFrom(*turned, a, standard)) continue;
                // x' = A (x - p) = A x + a, so p = -A^-1 a.
                std::array<int, 3> p{};
                bool exact = true;
                for (int i = 0; i < 3; ++i) {
                    double value = 0;
                    for (int j = 0; j < 3; ++j)
                        value -= back[i][j] * a[j];
                    const auto units = whole(value);
                    exact = exact && units.has_value();
                    if (units) p[i] = intoCell(*units);
                }
                if (exact && (!best || simpler(p, *best))) best = p;
            }
    return best;
}

// The type's standard basis vectors, in the columns, in the diagram's basis.
Matrix basisOf(const SpaceGroupType& type) {
    Matrix basis{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            basis[i][j] = double(type.basis[i][j]) / translationUnit;
    return basis;
}

struct DatasetDeleter {
    void operator()(SpglibDataset* dataset) const { spg_free_dataset(dataset); }
};

// The Tables' symbol of the setting, written without subscripts: the
// library gives monoclinic ones as "P 2_1/c = P 1 2_1/c 1".
std::string settingSymbol(std::string text) {
    const auto equals = text.find(" = ");
    if (equals != std::string::npos) text.erase(0, equals + 3);
    text.erase(std::remove(text.begin(), text.end(), '_'), text.end());
    return text;
}

} // namespace

CellMetric systemCell(CrystalSystem system) {
    // Lengths unlike each other where the system lets them be, so that the
    // metric adds no symmetry of its own; columns are a, b and c.
    const double right = std::acos(-1.0) / 2;
    double a = 5.0, b = 6.0, beta = right;
    switch (system) {
    case CrystalSystem::monoclinic:
        beta = 100.0 * std::acos(-1.0) / 180.0;
        break;
    case CrystalSystem::tetragonal:
        b = a;
        break;
    case CrystalSystem::trigonal:
    case CrystalSystem::hexagonal:
        // a = b at 120°: b lies at (-a/2, a sqrt(3)/2).
        return {{{a, -a / 2, 0.0}, {0.0, a * std::sqrt(3.0) / 2, 0.0}, {0.0, 0.0, 7.0}}};
    default: // the group alone tells P1 from P-1 in any cell
        break;
    }
    return {{{a, 0.0, 7.0 * std::cos(beta)}, {0.0, b, 0.0}, {0.0, 0.0, 7.0 * std::sin(beta)}}};
}

bool SpaceGroupType::standardCell() const {
    return basis == SpaceGroupType{}.basis;
}

namespace {

using Dataset = std::unique_ptr<SpglibDataset, DatasetDeleter>;

// A crystal for the library: atoms of several kinds in a cell, whose
// coordinates `toCell` makes of the diagram's.
struct Crystal {
    Matrix toCell{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    std::vector<std::array<double, 3>> positions;
    std::vector<int> kinds;

    // The images of the point under the group, each once, as atoms of one kind.
    void addOrbit(const std::vector<GroupOperation>& group, const double* point, int kind);
    // Leaves out the atoms from `first` on.
    void drop(std::size_t first) {
        positions.resize(first);
        kinds.resize(first);
    }
    // The library's analysis of the crystal in a cell whose edges are the
    // columns of `cell`; in the library's setting `hall` when one is given.
    Dataset dataset(const Matrix& cell, int hall = 0);
};

void Crystal::addOrbit(const std::vector<GroupOperation>& group, const double* point, int kind) {
    const std::size_t first = positions.size();
    for (const GroupOperation& op : group) {
        Vector x{};
        for (int i = 0; i < 3; ++i) {
            x[i] = double(op.w[i]) / translationUnit;
            for (int j = 0; j < 3; ++j)
                x[i] += op.W[i][j] * point[j];
        }
        std::array<double, 3> image{};
        for (int i = 0; i < 3; ++i) {
            double q = 0;
            for (int j = 0; j < 3; ++j)
                q += toCell[i][j] * x[j];
            image[i] = q - std::floor(q);
        }
        const bool seen = std::any_of(positions.begin() + std::ptrdiff_t(first), positions.end(),
                                      [&](const auto& p) {
                                          for (int i = 0; i < 3; ++i) {
                                              const double d = std::abs(p[i] - image[i]);
                                              if (std::min(d, 1 - d) > 1e-6) return false;
                                          }
                                          return true;
                                      });
        if (seen) continue;
        positions.push_back(image);
        kinds.push_back(kind);
    }
}

Dataset Crystal::dataset(const Matrix& cell, int hall) {
    double lattice[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            lattice[i][j] = cell[i][j];
    auto* atoms = reinterpret_cast<double(*)[3]>(positions.data());
    const int count = int(positions.size());
    return Dataset(hall ? spg_get_dataset_with_hall_number(lattice, atoms, kinds.data(), count,
                                                           hall, symmetryTolerance)
                        : spg_get_dataset(lattice, atoms, kinds.data(), count, symmetryTolerance));
}

// The library's analysis of the crystal the group makes of the seed points.
Dataset datasetOf(const std::vector<GroupOperation>& group, const CellMetric& cell) {
    Crystal crystal;
    for (int s = 0; s < 3; ++s)
        crystal.addOrbit(group, seeds[s], s + 1);
    return crystal.dataset(cell);
}

// The standard cell and origin: the diagram's own cell when the standard
// operations fit it, the library's otherwise.
void findSetting(SpaceGroupType& type, const std::vector<GroupOperation>& group,
                 const SpglibDataset& dataset) {
    const auto standard = standardOperations(dataset.hall_number);
    Matrix A{};
    for (int i = 0; i < 3; ++i)
        A[i][i] = 1;
    auto origin = originFor(group, A, standard);
    if (!origin) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                A[i][j] = dataset.transformation_matrix[i][j];
        origin = originFor(group, A, standard);
    }
    const Matrix basis = inverse(A);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            type.basis[i][j] = int(std::lround(basis[i][j] * translationUnit));
    if (origin) {
        type.origin = *origin;
        return;
    }
    // Not on the grid: take the library's own origin as it stands.
    for (int i = 0; i < 3; ++i) {
        double value = 0;
        for (int j = 0; j < 3; ++j)
            value -= basis[i][j] * dataset.origin_shift[j];
        type.origin[i] = intoCell(int(std::lround(value * translationUnit)));
    }
}

} // namespace

std::optional<std::array<int, 3>> originOnto(const std::vector<GroupOperation>& group,
                                             std::vector<GroupOperation> target) {
    std::sort(target.begin(), target.end());
    const Matrix same{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    return originFor(group, same, target);
}

SpaceGroupType spaceGroupType(const Diagram& diagram) {
    const auto group = closure(diagramOperations(diagram));
    return group ? spaceGroupType(*group, diagram.system) : SpaceGroupType{};
}

namespace {

// The symbol of the setting of the type, other than the standard one, whose
// operations are the group's as they stand.
std::string listedSetting(const std::vector<GroupOperation>& group, const SpaceGroupType& type) {
    if (type.standardCell() && type.standardOrigin()) return {};
    std::vector<GroupOperation> sorted(group.begin(), group.end());
    std::sort(sorted.begin(), sorted.end());
    for (int hall = 1; hall <= 530; ++hall) {
        const SpglibSpacegroupType named = spg_get_spacegroup_type(hall);
        if (named.number != type.number || hall == type.hall) continue;
        const std::string symbol = settingSymbol(named.international);
        if (symbol != type.symbol && standardOperations(hall) == sorted) return symbol;
    }
    return {};
}

// Where the Tables give the type two origins, the one the group stands at,
// or the nearer: a diagram built at the second origin is named at it.
void preferSimplerOrigin(SpaceGroupType& type, const std::vector<GroupOperation>& group) {
    if (type.originChoice.empty()) return;
    const SpglibSpacegroupType named = spg_get_spacegroup_type(type.hall);
    const Matrix basis = basisOf(type);
    for (int hall = 1; hall <= 530; ++hall) {
        const SpglibSpacegroupType other = spg_get_spacegroup_type(hall);
        const std::string choice = other.choice;
        if (hall == type.hall || other.number != named.number ||
            std::string(other.international) != named.international ||
            (choice != "1" && choice != "2"))
            continue;
        const auto origin = originFor(group, inverse(basis), standardOperations(hall));
        if (!origin || !simpler(*origin, type.origin)) continue;
        type.hall = hall;
        type.originChoice = choice;
        type.origin = *origin;
    }
}

} // namespace

SpaceGroupType spaceGroupType(const std::vector<GroupOperation>& group, CrystalSystem system) {
    return spaceGroupType(group, systemCell(system));
}

namespace {

// The library's setting of the group's type, from its operations alone in
// the cell; 0 when it names none.
int hallOfOperations(const std::vector<GroupOperation>& group, const CellMetric& cell) {
    std::vector<std::array<std::array<int, 3>, 3>> rotations;
    std::vector<Vector> translations;
    for (const GroupOperation& op : group) {
        rotations.push_back(op.W);
        Vector t{};
        for (int i = 0; i < 3; ++i)
            t[i] = double(op.w[i]) / translationUnit;
        translations.push_back(t);
    }
    double lattice[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            lattice[i][j] = cell[i][j];
    return spg_get_spacegroup_type_from_symmetry(
               reinterpret_cast<int(*)[3][3]>(rotations.data()),
               reinterpret_cast<double(*)[3]>(translations.data()), int(group.size()), lattice,
               symmetryTolerance)
        .hall_number;
}

// The type's number and symbols from the library's setting.
void nameAfter(SpaceGroupType& type, int hall) {
    const SpglibSpacegroupType named = spg_get_spacegroup_type(hall);
    type.number = named.number;
    type.hall = hall;
    type.symbol = settingSymbol(named.international);
    if (std::string(named.choice) == "1" || std::string(named.choice) == "2")
        type.originChoice = named.choice;
}

// The standard origin of the setting when its operations fit the group's own
// cell, as they do for most diagrams.
std::optional<std::array<int, 3>> originInOwnCell(const std::vector<GroupOperation>& group,
                                                  int hall) {
    const Matrix same{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    return originFor(group, same, standardOperations(hall));
}

} // namespace

SpaceGroupType spaceGroupType(const std::vector<GroupOperation>& group, const CellMetric& cell) {
    SpaceGroupType type;
    // The operations name the type; a crystal of them is analysed only for
    // the cell and origin of a setting that does not fit the group's cell.
    const int hall = group.empty() ? 0 : hallOfOperations(group, cell);
    if (const auto origin = hall ? originInOwnCell(group, hall) : std::nullopt) {
        nameAfter(type, hall);
        type.origin = *origin;
    } else {
        const Dataset dataset = datasetOf(group, cell);
        if (!dataset || dataset->spacegroup_number == 0) return type;
        nameAfter(type, dataset->hall_number);
        findSetting(type, group, *dataset);
    }
    preferSimplerOrigin(type, group);
    type.settingSymbol = listedSetting(group, type);
    return type;
}

std::vector<GroupOperation> tablesOperations(int number) {
    // The library lists the settings of each type with the standard one first.
    for (int hall = 1; hall <= 530; ++hall)
        if (spg_get_spacegroup_type(hall).number == number) return standardOperations(hall);
    return {};
}

namespace {

// "P4_32_12" is P4₃2₁2, "P6_5" P6₅: the screw axes' subscripts as the Tables
// print them.
std::string withSubscripts(std::string symbol) {
    static const char* const subscripts[] = {"\u2081", "\u2082", "\u2083", "\u2084", "\u2085"};
    for (std::size_t at = symbol.find('_'); at != std::string::npos; at = symbol.find('_', at)) {
        const char digit = at + 1 < symbol.size() ? symbol[at + 1] : 0;
        if (digit < '1' || digit > '5') {
            ++at;
            continue;
        }
        symbol.replace(at, 2, subscripts[digit - '1']);
    }
    return symbol;
}

int firstHall(int number) {
    for (int hall = 1; hall <= 530; ++hall)
        if (spg_get_spacegroup_type(hall).number == number) return hall;
    return 0;
}

// The symbol before the Tables named the double glide plane e: the e stood
// for the glide along the plane's first axis.
std::string olderSymbol(const std::string& symbol, const std::vector<GroupOperation>& group) {
    const auto e = symbol.find('e');
    if (e == std::string::npos) return {};
    for (const DrawnElement& element : groupElements(group).drawable) {
        if (element.glide != doubleGlide) continue;
        std::string older = symbol;
        older[e] = element.axis == 1 ? 'b' : 'a';
        return older;
    }
    return {};
}

bool onTheQuarters(const std::vector<GroupOperation>& group) {
    return groupElements(group).undrawable.empty();
}

// Whether a diagram of the type's system builds the group from its
// generators. A tetragonal, trigonal or hexagonal diagram takes the Tables'
// line of any element its system allows; the others keep to the elements at
// quarters the dialogs enter, which the d-glide planes at eighths of Fdd2 and
// Fddd are not.
bool buildable(int number, const std::optional<std::vector<GroupOperation>>& group) {
    if (!group) return false;
    switch (systemOfType(number)) {
    case CrystalSystem::tetragonal:
    case CrystalSystem::trigonal:
    case CrystalSystem::hexagonal:
        return true;
    default:
        return onTheQuarters(*group);
    }
}

// The centering whose translations the group holds, as its log entry.
std::string centeringEntry(const std::vector<GroupOperation>& group) {
    std::vector<std::array<int, 3>> t;
    for (const GroupOperation& op : group)
        if (isTranslation(op) && op.w != std::array<int, 3>{0, 0, 0}) t.push_back(op.w);
    if (t.empty()) return {};
    for (int code = 1; code <= rhombohedralCentering; ++code) {
        const auto added = centeringTranslations(code);
        const bool all = std::all_of(added.begin(), added.end(), [&](const std::array<int, 3>& w) {
            return std::find(t.begin(), t.end(), w) != t.end();
        });
        // F holds A, B and C as well: the one that holds every translation.
        if (all && t.size() == (code == 5 || code == rhombohedralCentering ? 3 : 1)) {
            Element e;
            e.kind = Element::Kind::centering;
            e.centering = code;
            return e.text();
        }
    }
    return {};
}

} // namespace

namespace {

TablesType listedType(int number) {
    const SpglibSpacegroupType named = spg_get_spacegroup_type(firstHall(number));
    TablesType type;
    type.number = number;
    type.symbol = withSubscripts(named.international_short);
    type.fullSymbol = withSubscripts(named.international_full);
    const auto group = closure(tablesOperations(number));
    const std::string plain = settingSymbol(named.international);
    if (plain != named.international_full) type.otherSymbols.push_back(plain);
    if (group) {
        const std::string older = olderSymbol(named.international_short, *group);
        if (!older.empty()) type.otherSymbols.push_back(older);
    }
    if (!buildable(number, group)) type.unbuildable.kind = Unbuildable::Kind::eighths;
    return type;
}

std::vector<TablesType> listedTypes() {
    std::vector<TablesType> types;
    for (int number = firstTablesType; number <= lastListedType; ++number)
        types.push_back(listedType(number));
    return types;
}

// The list is the library's and the same every time: it is worked out once.
const std::vector<TablesType>& everyListedType() {
    static const std::vector<TablesType> types = listedTypes();
    return types;
}

} // namespace

std::vector<TablesType> tablesTypes(int last) {
    const auto& types = everyListedType();
    std::vector<TablesType> upTo;
    std::copy_if(types.begin(), types.end(), std::back_inserter(upTo),
                 [last](const TablesType& type) { return type.number <= last; });
    return upTo;
}

TablesType tablesType(int number) {
    if (number < firstTablesType || number > lastListedType) return {};
    return everyListedType()[std::size_t(number - firstTablesType)];
}

namespace {

// The axis a monoclinic setting keeps unique: the one whose sign its 2-fold
// rotations and mirrors treat unlike the other two; -1 where a rotation part
// is not diagonal.
int uniqueAxis(const std::vector<GroupOperation>& group) {
    for (const GroupOperation& op : group) {
        if (!isDiagonal(op)) return -1;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3, k = (i + 2) % 3;
            if (op.W[i][i] != op.W[j][j] && op.W[j][j] == op.W[k][k]) return i;
        }
    }
    return -1;
}

// The short symbol of a setting. The library gives a monoclinic setting the
// standard one's; the Tables' short symbol is the full one without its 1s:
// "P 1 1 2_1/n" is P2_1/n.
std::string shortSymbol(const SpglibSpacegroupType& named) {
    if (systemOfType(named.number) != CrystalSystem::monoclinic) return named.international_short;
    std::string symbol, part;
    std::istringstream parts(named.international_full);
    while (parts >> part)
        if (part != "1") symbol += part;
    return symbol;
}

// Why the element dialogs cannot enter a setting, or nothing when they can.
Unbuildable settingProblem(int number, const std::optional<std::vector<GroupOperation>>& group) {
    using Kind = Unbuildable::Kind;
    if (!buildable(number, group)) return {Kind::eighths};
    if (systemOfType(number) != CrystalSystem::monoclinic) return {};
    const int unique = uniqueAxis(*group);
    if (unique == 0 || unique == 2) return {Kind::uniqueAxis, unique == 0 ? 'a' : 'c'};
    if (unique != 1) return {Kind::uniqueAxisOff};
    const auto centering = Element::parse(centeringEntry(*group));
    if (centering && centering->centering != 3)
        return {Kind::centred, centering->centeringLetter()};
    return {};
}

// Whether the setting is the Tables' second origin of a tetragonal type,
// which the Tables print as a description of its own. The orthorhombic types
// with two origins are listed at their first.
bool secondTetragonalOrigin(const SpglibSpacegroupType& named) {
    return systemOfType(named.number) == CrystalSystem::tetragonal &&
           std::string(named.choice) == "2";
}

std::vector<TablesSetting> listedSettings() {
    std::vector<TablesSetting> settings;
    std::vector<std::string> seen;
    for (int hall = 1; hall <= 530; ++hall) {
        const SpglibSpacegroupType named = spg_get_spacegroup_type(hall);
        if (named.number < 3 || named.number > lastListedType) continue;
        const std::string full = withSubscripts(named.international_full);
        // The standard setting is the type's own row; settings that differ
        // only in origin or cell choice but share a symbol are listed once.
        // The Tables describe an R type on both axes, under one symbol.
        const bool own = secondTetragonalOrigin(named) || rhombohedralAxes(hall);
        const bool listed =
            hall != firstHall(named.number) && (own || !std::count(seen.begin(), seen.end(), full));
        seen.push_back(full);
        if (!listed) continue;
        TablesSetting setting;
        setting.number = named.number;
        setting.hall = hall;
        setting.symbol = withSubscripts(shortSymbol(named));
        setting.fullSymbol = full;
        if (secondTetragonalOrigin(named)) setting.originChoice = named.choice;
        setting.rhombohedralAxes = rhombohedralAxes(hall);
        setting.unbuildable = settingProblem(named.number, diagramSettingOperations(hall));
        settings.push_back(setting);
    }
    return settings;
}

} // namespace

std::vector<TablesSetting> tablesSettings(int last) {
    static const std::vector<TablesSetting> settings = listedSettings();
    std::vector<TablesSetting> upTo;
    std::copy_if(settings.begin(), settings.end(), std::back_inserter(upTo),
                 [last](const TablesSetting& setting) { return setting.number <= last; });
    return upTo;
}

std::vector<std::string> tablesEntries(int number) {
    return settingEntries(firstHall(number));
}

std::vector<GroupOperation> settingOperations(int hall) {
    return hall >= 1 && hall <= 530 ? standardOperations(hall) : std::vector<GroupOperation>{};
}

bool rhombohedralAxes(int hall) {
    return hall >= 1 && hall <= 530 && std::string(spg_get_spacegroup_type(hall).choice) == "R";
}

std::vector<GroupOperation> onHexagonalAxes(const std::vector<GroupOperation>& group) {
    // The hexagonal edges in the columns, on rhombohedral axes; coordinates
    // go over by its inverse, x_h = P^-1 x_r.
    const Matrix P{{{1, 0, 1}, {-1, 1, 1}, {0, -1, 1}}};
    const auto turned = inFrame(group, inverse(P));
    return turned ? *turned : std::vector<GroupOperation>{};
}

std::vector<GroupOperation> diagramSettingOperations(int hall) {
    const auto group = closure(settingOperations(hall));
    if (!group) return {};
    return rhombohedralAxes(hall) ? onHexagonalAxes(*group) : *group;
}

std::vector<std::string> generatorEntries(const std::vector<GroupOperation>& group) {
    std::vector<std::string> entries;
    std::vector<GroupOperation> generators;
    if (const std::string centering = centeringEntry(group); !centering.empty()) {
        entries.push_back(centering);
        for (const GroupOperation& op : group)
            if (isTranslation(op)) generators.push_back(op);
    }
    for (const GroupOperation& op : group) {
        if (isTranslation(op)) continue;
        const auto generated = closure(generators);
        if (std::find(generated->begin(), generated->end(), op) != generated->end()) continue;
        const auto element = operationElement(op);
        entries.push_back(element ? elementEntry(*element) : text(elementOf(op)));
        generators.push_back(op);
    }
    // P1 is generated by its lattice alone, as the Tables say: the entry of
    // the lattice P.
    if (entries.empty()) entries.push_back("L0");
    return entries;
}

std::vector<std::string> everyElementEntries(const std::vector<GroupOperation>& group) {
    std::vector<std::string> entries;
    const std::string centering = centeringEntry(group);
    if (!centering.empty()) entries.push_back(centering);
    const GroupElements elements = groupElements(group);
    for (const DrawnElement& e : elements.drawable)
        entries.push_back(elementEntry(e));
    for (const GroupOperation& op : elements.undrawable)
        entries.push_back(text(elementOf(op)));
    return entries;
}

std::vector<std::string> settingEntries(int hall) {
    if (hall < 1 || hall > 530) return {};
    const std::vector<GroupOperation> group = diagramSettingOperations(hall);
    if (group.empty() || !buildable(spg_get_spacegroup_type(hall).number, group)) return {};
    return generatorEntries(group);
}

namespace {

Vector applied(const GroupOperation& op, const Vector& x) {
    Vector y{};
    for (int i = 0; i < 3; ++i) {
        y[i] = double(op.w[i]) / translationUnit;
        for (int j = 0; j < 3; ++j)
            y[i] += op.W[i][j] * x[j];
    }
    return y;
}

// A primitive cell of the group's lattice, its edges in the columns, in the
// cell's coordinates: the cell itself when the group has no centering. The
// library then works on a half or a quarter of the atoms.
Matrix primitiveCell(const std::vector<GroupOperation>& group) {
    std::vector<Vector> edges{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const GroupOperation& op : group)
        if (isTranslation(op) && op.w != std::array<int, 3>{0, 0, 0})
            edges.push_back({double(op.w[0]) / translationUnit, double(op.w[1]) / translationUnit,
                             double(op.w[2]) / translationUnit});
    const double volume = 1.0 / double(edges.size() - 2);
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size(); ++j)
            for (std::size_t k = j + 1; k < edges.size(); ++k) {
                Matrix m;
                for (int r = 0; r < 3; ++r)
                    m[r] = {edges[i][r], edges[j][r], edges[k][r]};
                if (std::abs(std::abs(determinant(m)) - volume) < 1e-9) return m;
            }
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

// The map x_s = P x + p by which the library carried the crystal into its
// standard cell, as an operation on the coordinates the crystal was made
// from (its atoms stand at toCell x); none when it is not whole numbers on
// the grid of translations.
std::optional<GroupOperation> standardisation(const SpglibDataset& dataset, const Matrix& toCell) {
    Matrix P{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            P[i][j] = dataset.transformation_matrix[i][j];
    const Matrix whole3 = product(P, toCell);
    GroupOperation map;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const auto entry = whole(whole3[i][j]);
            if (!entry) return std::nullopt;
            map.W[i][j] = *entry;
        }
        const auto units = whole(dataset.origin_shift[i] * translationUnit);
        if (!units) return std::nullopt;
        map.w[i] = *units;
    }
    return reduced(map);
}

// The inverse of an operation of whole numbers with determinant ±1.
GroupOperation inverseOf(const GroupOperation& op) {
    Matrix W{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            W[i][j] = op.W[i][j];
    const Matrix back = inverse(W);
    GroupOperation r;
    for (int i = 0; i < 3; ++i) {
        double shift = 0;
        for (int j = 0; j < 3; ++j) {
            r.W[i][j] = int(std::lround(back[i][j]));
            shift -= back[i][j] * op.w[j];
        }
        r.w[i] = int(std::lround(shift));
    }
    return reduced(r);
}

std::vector<SiteName> namesOf(const SpglibDataset& dataset,
                              const std::vector<std::size_t>& firstOf) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzA";
    std::vector<SiteName> names;
    for (const std::size_t first : firstOf) {
        const int w = dataset.wyckoffs[first];
        SiteName name;
        name.letter = w >= 0 && w < int(sizeof letters) - 1 ? letters[w] : '?';
        name.symmetry = dataset.site_symmetry_symbols[first];
        names.push_back(name);
    }
    return names;
}

// The names of points given in the standard setting of the library's
// setting `hall`, in a cell whose edges are the columns of `cell`. The
// library may carry a crystal onto another origin or axes that keep the
// group (a shift by half a cell, say) and name the places from there; the
// points are then handed over moved back by that map, so that it brings
// each one onto itself or an image of it under the group.
std::vector<SiteName> standardNames(int hall, const Matrix& cell,
                                    const std::vector<Vector>& points) {
    const auto standard = standardOperations(hall);
    const Matrix primitive = primitiveCell(standard);
    GroupOperation moved = identityOperation();
    // Mostly the library keeps the origin, and the first analysis names the
    // points; otherwise its map is undone and the crystal analysed again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Crystal crystal;
        crystal.toCell = inverse(primitive);
        // Two seeds of unlike kinds leave the crystal no symmetry beyond the
        // group's; a third would only cost the library work on every atom.
        constexpr int seedCount = 2;
        for (int s = 0; s < seedCount; ++s)
            crystal.addOrbit(standard, seeds[s], s + 1);
        // A point in general position is named as the seeds are, and
        // adds nothing to the crystal but work.
        const std::size_t general = crystal.positions.size() / seedCount;
        std::vector<std::size_t> firstOf;
        for (std::size_t n = 0; n < points.size(); ++n) {
            const std::size_t first = crystal.positions.size();
            crystal.addOrbit(standard, applied(moved, points[n]).data(), int(n) + 4);
            const bool inGeneralPosition = crystal.positions.size() - first == general;
            if (inGeneralPosition) crystal.drop(first);
            firstOf.push_back(inGeneralPosition ? 0 : first);
        }
        const Dataset dataset = crystal.dataset(product(cell, primitive), hall);
        if (!dataset || dataset->hall_number != hall) return {};
        const auto map = standardisation(*dataset, crystal.toCell);
        if (!map) return {};
        if (std::binary_search(standard.begin(), standard.end(), reduced(compose(*map, moved))))
            return namesOf(*dataset, firstOf);
        moved = inverseOf(*map);
    }
    return {};
}

} // namespace

std::vector<SiteName> siteNames(const SpaceGroupType& type, CrystalSystem system,
                                const std::vector<std::array<double, 3>>& points) {
    return siteNames(type, systemCell(system), points);
}

std::vector<SiteName> siteNames(const SpaceGroupType& type, const CellMetric& cell,
                                const std::vector<std::array<double, 3>>& points) {
    if (type.hall == 0) return {};
    std::vector<Vector> inStandard;
    for (const auto& x : points)
        inStandard.push_back(inStandardSetting(type, x));
    return standardNames(type.hall, product(cell, basisOf(type)), inStandard);
}

std::array<double, 3> inStandardSetting(const SpaceGroupType& type,
                                        const std::array<double, 3>& point) {
    // x' = A (x - origin), A the inverse of the basis.
    const Matrix toStandard = inverse(basisOf(type));
    Vector y{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            y[i] += toStandard[i][j] * (point[j] - double(type.origin[j]) / translationUnit);
    return y;
}

std::string pointGroupSymbol(int number) {
    const int hall = firstHall(number);
    return hall ? std::string(spg_get_spacegroup_type(hall).pointgroup_international) : "";
}

std::string laueClassSymbol(const std::vector<GroupOperation>& group) {
    std::vector<std::array<std::array<int, 3>, 3>> rotations;
    for (const GroupOperation& op : group) {
        auto inverted = op.W;
        for (auto& row : inverted)
            for (int& entry : row)
                entry = -entry;
        for (const auto& W : {op.W, inverted})
            if (std::find(rotations.begin(), rotations.end(), W) == rotations.end())
                rotations.push_back(W);
    }
    std::vector<int> flat;
    for (const auto& W : rotations)
        for (const auto& row : W)
            flat.insert(flat.end(), row.begin(), row.end());
    char symbol[6] = {};
    int transformation[3][3];
    if (spg_get_pointgroup(symbol, transformation, reinterpret_cast<int(*)[3][3]>(flat.data()),
                           int(rotations.size())) == 0)
        return {};
    std::string text(symbol, strnlen(symbol, sizeof symbol));
    text.erase(std::find(text.begin(), text.end(), ' '), text.end());
    return text;
}

} // namespace Module1
