#include "model/operationelement.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>

namespace Module1 {

namespace {

using Matrix = std::array<std::array<int, 3>, 3>;

const Matrix identityMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Matrix product(const Matrix& a, const Matrix& b) {
    Matrix c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

// a + factor * b
Matrix sum(const Matrix& a, const Matrix& b, int factor) {
    Matrix c = a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c[i][j] += factor * b[i][j];
    return c;
}

LatticeVector apply(const Matrix& m, const LatticeVector& v) {
    LatticeVector r{0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i] += m[i][j] * v[j];
    return r;
}

LatticeVector cross(const LatticeVector& a, const LatticeVector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Exact in every operation of a space group. An operation read from a line
// that names no element of one (a 4-fold screw by a third) may not divide:
// its element is then not exact, and reading the line back does not give
// the line, which is how such lines are refused.
int quotient(int numerator, int denominator) {
    return denominator == 0 ? 0 : numerator / denominator;
}

int nonzeroCount(const LatticeVector& v) {
    return int(std::count_if(v.begin(), v.end(), [](int c) { return c != 0; }));
}

int firstNonzero(const LatticeVector& v) {
    return int(std::find_if(v.begin(), v.end(), [](int c) { return c != 0; }) - v.begin());
}

// The smallest lattice vector along v, oriented as the Tables orient it:
// [1-10], [01-1] and [-101] (the first of the pair in the cyclic order x, y, z
// positive), [1-1-1] and [-11-1] (an even number of minus signs).
LatticeVector direction(LatticeVector v) {
    const int common = std::gcd(std::gcd(v[0], v[1]), v[2]);
    if (common == 0) return v;
    for (int& c : v)
        c /= common;
    int lead = firstNonzero(v);
    bool flip = v[lead] < 0;
    if (nonzeroCount(v) == 3)
        flip = v[0] * v[1] * v[2] < 0;
    else if (nonzeroCount(v) == 2 && lead == 0 && v[1] == 0)
        flip = v[2] < 0;
    if (flip)
        for (int& c : v)
            c = -c;
    return v;
}

// The line a matrix of rank 2 sends to zero.
LatticeVector kernelLine(const Matrix& m) {
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            const LatticeVector line = cross(m[i], m[j]);
            if (nonzeroCount(line) > 0) return direction(line);
        }
    return {0, 0, 0};
}

int matrixOrder(const Matrix& w) {
    Matrix power = w;
    int order = 1;
    while (power != identityMatrix && order < 12) {
        power = product(power, w);
        ++order;
    }
    return order;
}

// The sign of the turn about u seen from its tip: that of det(u, v, Rv) for
// any v off the axis.
int senseOf(const Matrix& rotation, const LatticeVector& u) {
    for (int j = 0; j < 3; ++j) {
        LatticeVector v{0, 0, 0};
        v[j] = 1;
        const LatticeVector image = apply(rotation, v);
        const int d = u[0] * (v[1] * image[2] - v[2] * image[1]) -
                      u[1] * (v[0] * image[2] - v[2] * image[0]) +
                      u[2] * (v[0] * image[1] - v[1] * image[0]);
        if (d != 0) return d > 0 ? 1 : -1;
    }
    return 0;
}

// What the point operation is: its determinant and the order, axis and sense
// of its rotation part det(W) W.
struct PointClass {
    int det = 1;
    int order = 1;
    LatticeVector direction{0, 0, 0};
    int sense = 0;

    bool operator==(const PointClass&) const = default;
};

PointClass classify(const Matrix& w) {
    PointClass c;
    c.det = determinant(w);
    const Matrix rotation = c.det > 0 ? w : sum(Matrix{}, w, -1);
    c.order = matrixOrder(rotation);
    if (c.order == 1) return c;
    c.direction = kernelLine(sum(rotation, identityMatrix, -1));
    if (c.order > 2) c.sense = senseOf(rotation, c.direction);
    return c;
}

// (1/k) sum of W^j w over the k powers of W: the part of w along the fixed
// space of W.
LatticeVector intrinsicPart(const Matrix& w, const LatticeVector& t) {
    const int order = matrixOrder(w);
    LatticeVector total{0, 0, 0}, term = t;
    for (int j = 0; j < order; ++j) {
        for (int k = 0; k < 3; ++k)
            total[k] += term[k];
        term = apply(w, term);
    }
    for (int& c : total)
        c = quotient(c, order);
    return total;
}

// The point of the axis M x = b (M of rank 2) whose coordinate `zero` is 0.
LatticeVector axisPoint(const Matrix& m, const LatticeVector& b, int zero) {
    const int c1 = zero == 0 ? 1 : 0, c2 = zero == 2 ? 1 : 2;
    LatticeVector x{0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            const int d = m[i][c1] * m[j][c2] - m[i][c2] * m[j][c1];
            if (d == 0) continue;
            x[c1] = quotient(b[i] * m[j][c2] - m[i][c2] * b[j], d);
            x[c2] = quotient(m[i][c1] * b[j] - b[i] * m[j][c1], d);
            return x;
        }
    return x;
}

// The one point M x = b, M invertible, by Cramer's rule.
LatticeVector onlyPoint(const Matrix& m, const LatticeVector& b) {
    const int d = determinant(m);
    LatticeVector x{0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        Matrix replaced = m;
        for (int i = 0; i < 3; ++i)
            replaced[i][k] = b[i];
        x[k] = quotient(determinant(replaced), d);
    }
    return x;
}

// A plane n.x = c is written from the point on its first axis with n_k != 0,
// along the cell axes in it and the lattice direction across the others:
// "x+1/2,-x,z", "x+1/4,2x,z", "x,y,1/4".
std::vector<LatticeVector> planeDirections(const LatticeVector& n) {
    std::vector<LatticeVector> free;
    const int count = nonzeroCount(n);
    if (count == 3) return {direction({n[1], -n[0], 0}), direction({0, n[2], -n[1]})};
    int first = -1;
    for (int k = 0; k < 3; ++k) {
        if (n[k] == 0) {
            LatticeVector axis{0, 0, 0};
            axis[k] = 1;
            free.push_back(axis);
        } else if (first < 0) {
            first = k;
        } else {
            LatticeVector across{0, 0, 0};
            across[first] = n[k];
            across[k] = -n[first];
            free.push_back(direction(across));
        }
    }
    std::sort(free.begin(), free.end(), [](const LatticeVector& a, const LatticeVector& b) {
        return firstNonzero(a) < firstNonzero(b);
    });
    return free;
}

void locatePlane(SymmetryElement& e, const Matrix& m, const LatticeVector& b) {
    for (int i = 0; i < 3; ++i) {
        const int k = firstNonzero(m[i]);
        if (k == 3) continue;
        e.point[k] = quotient(b[i], m[i][k]);
        e.freeDirections = planeDirections(m[i]);
        return;
    }
}

void locateAxis(SymmetryElement& e, const Matrix& m, const LatticeVector& b) {
    const LatticeVector& u = e.direction;
    e.point = axisPoint(m, b, nonzeroCount(u) == 3 ? 2 : firstNonzero(u));
    e.freeDirections = {u};
}

bool isSignedPermutation(const Matrix& w) {
    for (const auto& row : w)
        if (std::count_if(row.begin(), row.end(), [](int c) { return std::abs(c) == 1; }) != 1 ||
            std::count(row.begin(), row.end(), 0) != 2)
            return false;
    return true;
}

ElementKind kindOf(const PointClass& c, const LatticeVector& intrinsic, const LatticeVector& w) {
    const bool glides = nonzeroCount(intrinsic) > 0;
    if (c.det > 0) {
        if (c.order == 1)
            return nonzeroCount(w) > 0 ? ElementKind::translation : ElementKind::identity;
        return glides ? ElementKind::screwRotation : ElementKind::rotation;
    }
    if (c.order == 1) return ElementKind::inversionCentre;
    if (c.order == 2) return glides ? ElementKind::glide : ElementKind::mirror;
    return ElementKind::rotoinversion;
}

// The point operations of the two kinds of axes: the 48 signed permutations,
// and the 24 of 6/mmm on hexagonal axes.
std::vector<Matrix> pointGroup(CellAxes axes) {
    if (axes == CellAxes::permuting) {
        std::vector<Matrix> group;
        std::array<int, 3> order{0, 1, 2};
        do {
            for (int signs = 0; signs < 8; ++signs) {
                Matrix m{};
                for (int i = 0; i < 3; ++i)
                    m[i][order[i]] = (signs >> i & 1) ? -1 : 1;
                group.push_back(m);
            }
        } while (std::next_permutation(order.begin(), order.end()));
        return group;
    }
    const std::vector<Matrix> generators{Matrix{{{1, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
                                         Matrix{{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}},
                                         sum(Matrix{}, identityMatrix, -1)};
    std::set<Matrix> group{identityMatrix};
    for (bool grown = true; grown;) {
        grown = false;
        for (const Matrix& g : std::vector<Matrix>(group.begin(), group.end()))
            for (const Matrix& h : generators)
                grown |= group.insert(product(g, h)).second;
    }
    return {group.begin(), group.end()};
}

PointClass pointClassOf(const SymmetryElement& e) {
    PointClass c;
    switch (e.kind) {
    case ElementKind::identity:
    case ElementKind::translation:
        return c;
    case ElementKind::inversionCentre:
        c.det = -1;
        return c;
    case ElementKind::mirror:
    case ElementKind::glide:
        c.det = -1;
        c.order = 2;
        break;
    case ElementKind::rotoinversion:
        c.det = -1;
        c.order = e.order;
        break;
    case ElementKind::rotation:
    case ElementKind::screwRotation:
        c.order = e.order;
        break;
    }
    c.direction = e.direction;
    c.sense = e.sense;
    return c;
}

// The point operation of the element among those of its axes (or, failing
// that, of the other kind).
Matrix pointOperation(const SymmetryElement& e) {
    const PointClass wanted = pointClassOf(e);
    const CellAxes other =
        e.axes == CellAxes::permuting ? CellAxes::hexagonal : CellAxes::permuting;
    for (CellAxes axes : {e.axes, other})
        for (const Matrix& w : pointOperations(axes))
            if (classify(w) == wanted) return w;
    return identityMatrix;
}

} // namespace

const std::vector<PointMatrix>& pointOperations(CellAxes axes) {
    static const std::vector<Matrix> permuting = pointGroup(CellAxes::permuting);
    static const std::vector<Matrix> hexagonal = pointGroup(CellAxes::hexagonal);
    return axes == CellAxes::permuting ? permuting : hexagonal;
}

SymmetryElement elementOf(const GroupOperation& op) {
    const Matrix& w = op.W;
    const PointClass c = classify(w);
    SymmetryElement e;
    e.intrinsic = intrinsicPart(w, op.w);
    e.kind = kindOf(c, e.intrinsic, op.w);
    e.order = c.order;
    e.sense = c.sense;
    e.direction = c.direction;
    e.axes = isSignedPermutation(w) ? CellAxes::permuting : CellAxes::hexagonal;
    if (c.det > 0 && c.order == 1) {
        e.intrinsic = op.w;
        return e;
    }
    // (W - I) x = -(w - w_g), in location units.
    const Matrix m = sum(w, identityMatrix, -1);
    LatticeVector b{0, 0, 0};
    for (int k = 0; k < 3; ++k)
        b[k] = -2 * (op.w[k] - e.intrinsic[k]);
    switch (e.kind) {
    case ElementKind::mirror:
    case ElementKind::glide:
        e.glideLetter = glideLetter(e.intrinsic, e.direction);
        locatePlane(e, m, b);
        break;
    case ElementKind::rotation:
    case ElementKind::screwRotation:
        locateAxis(e, m, b);
        break;
    default:
        e.point = onlyPoint(m, b);
        if (e.kind == ElementKind::rotoinversion) e.freeDirections = {e.direction};
    }
    return e;
}

GroupOperation operationOf(const SymmetryElement& element) {
    GroupOperation op;
    if (element.kind == ElementKind::translation) op.w = element.intrinsic;
    if (pointClassOf(element) == PointClass{}) return reduced(op);
    op.W = pointOperation(element);
    // w = w_g + (I - W) x, the point in location units.
    const LatticeVector moved = apply(op.W, element.point);
    for (int k = 0; k < 3; ++k)
        op.w[k] = element.intrinsic[k] + quotient(element.point[k] - moved[k], 2);
    return reduced(op);
}

std::vector<GroupOperation> operationsOf(const SymmetryElement& element) {
    const GroupOperation first = operationOf(element);
    std::vector<GroupOperation> powers;
    for (GroupOperation power = first; power != identityOperation() && powers.size() < 48;
         power = compose(first, power))
        powers.push_back(power);
    return powers;
}

} // namespace Module1
