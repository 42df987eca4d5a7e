#include "model/latticesite.h"

#include <cmath>
#include <cstdlib>

namespace Module1 {

namespace {

using Square = std::array<IntRow, 3>;

int modSite(long value) {
    const long r = value % siteUnit;
    return int(r < 0 ? r + siteUnit : r);
}

int dot(const IntRow& a, const IntRow& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Square identitySquare() {
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

// Congruences a_i . X = b_i modulo siteUnit brought to diagonal form by
// whole-number row and column operations: L a R = diag, b' = L b, and
// R with its inverse kept, so that X = R Y.
struct Diagonal {
    std::vector<IntRow> a;
    std::vector<int> b;
    Square R = identitySquare();
    Square inverseR = identitySquare();
    int rank = 0;

    void subtractRow(std::size_t i, std::size_t j, int q) {
        for (int c = 0; c < 3; ++c)
            a[i][c] -= q * a[j][c];
        b[i] = modSite(long(b[i]) - long(q) * b[j]);
    }
    void swapRows(std::size_t i, std::size_t j) {
        std::swap(a[i], a[j]);
        std::swap(b[i], b[j]);
    }
    // Column j less q times column i: R follows, and its inverse gains q
    // times row j in row i.
    void subtractColumn(int j, int i, int q) {
        for (IntRow& row : a)
            row[j] -= q * row[i];
        for (IntRow& row : R)
            row[j] -= q * row[i];
        for (int c = 0; c < 3; ++c)
            inverseR[i][c] += q * inverseR[j][c];
    }
    void swapColumns(int i, int j) {
        for (IntRow& row : a)
            std::swap(row[i], row[j]);
        for (IntRow& row : R)
            std::swap(row[i], row[j]);
        std::swap(inverseR[i], inverseR[j]);
    }
    // The smallest entry off zero at or below and right of (t, t).
    bool smallestFrom(int t, std::size_t& row, int& column) const {
        int best = 0;
        for (std::size_t i = std::size_t(t); i < a.size(); ++i)
            for (int j = t; j < 3; ++j)
                if (a[i][j] != 0 && (best == 0 || std::abs(a[i][j]) < best)) {
                    best = std::abs(a[i][j]);
                    row = i;
                    column = j;
                }
        return best != 0;
    }
    // Clears row and column t but for (t, t); false when something is left.
    bool clearedAround(int t) {
        const std::size_t T = std::size_t(t);
        bool clean = true;
        for (std::size_t i = T + 1; i < a.size(); ++i) {
            if (const int q = a[i][t] / a[T][t]) subtractRow(i, T, q);
            clean = clean && a[i][t] == 0;
        }
        for (int j = t + 1; j < 3; ++j) {
            if (const int q = a[T][j] / a[T][t]) subtractColumn(j, t, q);
            clean = clean && a[T][j] == 0;
        }
        return clean;
    }
};

Diagonal diagonalised(std::vector<IntRow> a, std::vector<int> b) {
    Diagonal d{std::move(a), std::move(b)};
    for (int& v : d.b)
        v = modSite(v);
    const int most = std::min(int(d.a.size()), 3);
    for (int t = 0; t < most; ++t) {
        std::size_t row = 0;
        int column = 0;
        bool found = false;
        do {
            found = d.smallestFrom(t, row, column);
            if (!found) break;
            d.swapRows(std::size_t(t), row);
            d.swapColumns(t, column);
        } while (!d.clearedAround(t));
        if (!found) break;
        if (d.a[std::size_t(t)][t] < 0) {
            for (int& v : d.a[std::size_t(t)])
                v = -v;
            d.b[std::size_t(t)] = modSite(-long(d.b[std::size_t(t)]));
        }
        d.rank = t + 1;
    }
    return d;
}

LatticeSite fromEquations(const std::vector<IntRow>& rows, const std::vector<int>& values,
                          const IntRow& point, const std::vector<IntRow>& directions) {
    LatticeSite site;
    site.equations = int(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        site.rows[i] = rows[i];
        site.values[i] = modSite(values[i]);
    }
    hermiteForm(site.rows, site.equations, &site.values);
    for (int c = 0; c < 3; ++c)
        site.point[c] = modSite(point[c]);
    for (std::size_t i = 0; i < directions.size() && i < 3; ++i)
        site.directions[i] = directions[i];
    return site;
}

// Every solution of the congruences a X = b (mod siteUnit), one site per
// set of solutions along the same directions.
std::optional<std::vector<LatticeSite>> solved(std::vector<IntRow> a, std::vector<int> b) {
    const Diagonal d = diagonalised(std::move(a), std::move(b));
    for (std::size_t i = std::size_t(d.rank); i < d.b.size(); ++i)
        if (d.b[i] != 0) return std::vector<LatticeSite>{};
    // Y_i = (b_i + k siteUnit) / s_i for k below s_i: one choice per row.
    std::vector<std::vector<int>> choices(std::size_t(d.rank));
    for (int i = 0; i < d.rank; ++i) {
        const int s = d.a[std::size_t(i)][i];
        for (int k = 0; k < s; ++k) {
            const long numerator = long(d.b[std::size_t(i)]) + long(k) * siteUnit;
            if (numerator % s != 0) return std::nullopt;
            choices[std::size_t(i)].push_back(int(numerator / s));
        }
    }
    std::vector<IntRow> rows, directions;
    for (int i = 0; i < d.rank; ++i)
        rows.push_back(d.inverseR[std::size_t(i)]);
    for (int j = d.rank; j < 3; ++j)
        directions.push_back({d.R[0][j], d.R[1][j], d.R[2][j]});
    std::vector<LatticeSite> sites;
    std::vector<std::size_t> pick(std::size_t(d.rank), 0);
    for (;;) {
        std::vector<int> values;
        IntRow point{};
        for (int i = 0; i < d.rank; ++i) {
            const int y = choices[std::size_t(i)][pick[std::size_t(i)]];
            values.push_back(y);
            for (int c = 0; c < 3; ++c)
                point[c] += d.R[c][i] * y;
        }
        sites.push_back(fromEquations(rows, values, point, directions));
        std::size_t i = 0;
        while (i < pick.size() && ++pick[i] == choices[i].size())
            pick[i++] = 0;
        if (i == pick.size()) break;
    }
    return sites;
}

Square inverseOf(const Square& W) {
    // Rotation parts have determinant 1 or -1: the adjugate over it.
    const int det = W[0][0] * (W[1][1] * W[2][2] - W[1][2] * W[2][1]) -
                    W[0][1] * (W[1][0] * W[2][2] - W[1][2] * W[2][0]) +
                    W[0][2] * (W[1][0] * W[2][1] - W[1][1] * W[2][0]);
    Square r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            r[i][j] = (W[i1][j1] * W[i2][j2] - W[i1][j2] * W[i2][j1]) / det;
        }
    return r;
}

} // namespace

void hermiteForm(std::array<IntRow, 3>& rows, int count, IntRow* values) {
    const auto subtract = [&](int i, int j, int q) {
        for (int c = 0; c < 3; ++c)
            rows[i][c] -= q * rows[j][c];
        if (values) (*values)[i] = modSite(long((*values)[i]) - long(q) * (*values)[j]);
    };
    const auto swap = [&](int i, int j) {
        std::swap(rows[i], rows[j]);
        if (values) std::swap((*values)[i], (*values)[j]);
    };
    int p = 0;
    for (int c = 0; c < 3 && p < count; ++c) {
        for (;;) {
            int best = count;
            for (int i = p; i < count; ++i)
                if (rows[i][c] != 0 &&
                    (best == count || std::abs(rows[i][c]) < std::abs(rows[best][c])))
                    best = i;
            if (best == count) break;
            swap(p, best);
            bool more = false;
            for (int i = p + 1; i < count; ++i) {
                subtract(i, p, rows[i][c] / rows[p][c]);
                more = more || rows[i][c] != 0;
            }
            if (!more) break;
        }
        if (rows[p][c] == 0) continue;
        if (rows[p][c] < 0) {
            for (int& v : rows[p])
                v = -v;
            if (values) (*values)[p] = modSite(-long((*values)[p]));
        }
        for (int i = 0; i < p; ++i) {
            const int pivot = rows[p][c], entry = rows[i][c];
            const int q = entry >= 0 ? entry / pivot : -((-entry + pivot - 1) / pivot);
            subtract(i, p, q);
        }
        ++p;
    }
}

LatticeSite wholeCell() {
    LatticeSite site;
    site.directions = identitySquare();
    return site;
}

LatticeSite siteThrough(const IntRow& point, const std::vector<IntRow>& directions) {
    // The covectors that vanish along the directions are the kernel of the
    // matrix whose rows they are: the last columns of R.
    const Diagonal d = diagonalised(directions, std::vector<int>(directions.size(), 0));
    std::vector<IntRow> rows, along;
    std::vector<int> values;
    for (int j = d.rank; j < 3; ++j) {
        const IntRow row{d.R[0][j], d.R[1][j], d.R[2][j]};
        rows.push_back(row);
        values.push_back(dot(row, point));
    }
    for (int i = 0; i < d.rank; ++i)
        along.push_back(directions[std::size_t(i)]);
    return fromEquations(rows, values, point, along);
}

std::optional<std::vector<LatticeSite>> fixedParts(const LatticeSite& site,
                                                   const GroupOperation& op) {
    // x = W x + w modulo 1 on the site: (W - I) X = -2w modulo siteUnit.
    std::vector<IntRow> a;
    std::vector<int> b;
    for (int i = 0; i < site.equations; ++i) {
        a.push_back(site.rows[std::size_t(i)]);
        b.push_back(site.values[std::size_t(i)]);
    }
    for (int k = 0; k < 3; ++k) {
        IntRow row = op.W[std::size_t(k)];
        row[std::size_t(k)] -= 1;
        a.push_back(row);
        b.push_back(-2 * op.w[std::size_t(k)]);
    }
    return solved(std::move(a), std::move(b));
}

LatticeSite imageOf(const GroupOperation& op, const LatticeSite& site) {
    // n . x = v becomes (n W^-1) . x' = v + (n W^-1) . w for x' = W x + w.
    const Square back = inverseOf(op.W);
    const IntRow shift{2 * op.w[0], 2 * op.w[1], 2 * op.w[2]};
    LatticeSite moved;
    moved.equations = site.equations;
    for (int i = 0; i < site.equations; ++i) {
        IntRow& row = moved.rows[std::size_t(i)];
        for (int l = 0; l < 3; ++l)
            for (int k = 0; k < 3; ++k)
                row[l] += site.rows[std::size_t(i)][std::size_t(k)] * back[k][l];
        moved.values[std::size_t(i)] = modSite(site.values[std::size_t(i)] + dot(row, shift));
    }
    hermiteForm(moved.rows, moved.equations, &moved.values);
    for (int k = 0; k < 3; ++k)
        moved.point[k] = modSite(dot(op.W[std::size_t(k)], site.point) + shift[k]);
    for (int j = 0; j < site.dimension(); ++j)
        for (int k = 0; k < 3; ++k)
            moved.directions[std::size_t(j)][k] =
                dot(op.W[std::size_t(k)], site.directions[std::size_t(j)]);
    return moved;
}

bool keepsAll(const GroupOperation& op, const LatticeSite& site) {
    for (int k = 0; k < 3; ++k) {
        const IntRow& row = op.W[std::size_t(k)];
        for (int j = 0; j < site.dimension(); ++j)
            if (dot(row, site.directions[std::size_t(j)]) != site.directions[std::size_t(j)][k])
                return false;
        if (modSite(long(dot(row, site.point)) + 2 * op.w[std::size_t(k)] - site.point[k]) != 0)
            return false;
    }
    return true;
}

bool passesThrough(const LatticeSite& site, const std::array<double, 3>& point) {
    constexpr double tolerance = 1e-4;
    for (int i = 0; i < site.equations; ++i) {
        const IntRow& row = site.rows[std::size_t(i)];
        double d = -double(site.values[std::size_t(i)]) / siteUnit;
        for (int c = 0; c < 3; ++c)
            d += row[c] * point[std::size_t(c)];
        if (std::abs(d - std::round(d)) > tolerance) return false;
    }
    return true;
}

} // namespace Module1
