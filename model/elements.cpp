#include "model/elements.h"

#include "model/commandlog.h"
#include "model/element.h"
#include "model/equiv.h"
#include "model/state.h"

namespace Module1 {

namespace {

// A whole column: diagonal matrix, translation and handedness factor.
void writeColumn(Integer i, Single d1, Single d2, Single d3, Single t1, Single t2, Single t3,
                 Single sign) {
    const Single diagonal[] = {d1, d2, d3};
    const Single shift[] = {t1, t2, t3, sign};
    for (Integer l = 1; l <= 3; ++l)
        for (Integer k = 1; k <= 3; ++k)
            fs(l, k, i) = l == k ? diagonal[k - 1] : 0;
    for (Integer k = 1; k <= 4; ++k)
        ts(k, i) = shift[k - 1];
}

// A plane normal to axis A at P quarters, with glide code D (0 = mirror):
// 1 glides along the first axis in the plane, 2 along the second, 3 both.
void writePlane(Integer i, Integer A, Single P, Integer D) {
    Single d[] = {1, 1, 1};
    Single t[] = {0, 0, 0};
    d[A - 1] = -1;
    t[A - 1] = P / 2;
    const auto [first, second] = axesInPlane(int(A));
    if (D == 1 || D == 3) t[first - 1] = 0.5f;
    if (D == 2 || D == 3) t[second - 1] = 0.5f;
    writeColumn(i, d[0], d[1], d[2], t[0], t[1], t[2], -1);
}

// A 2-fold or 2_1 axis parallel to A, or an inversion centre (A = 0), through
// (X, Y, Z) quarters.
void writeRotation(Integer i, Integer A, bool screwAxis, Single X, Single Y, Single Z) {
    const Single s = screwAxis ? 0.5f : 0.0f;
    switch (A) {
    case 0:
        writeColumn(i, -1, -1, -1, X / 2, Y / 2, Z / 2, -1);
        break;
    case 1:
        writeColumn(i, 1, -1, -1, s, Y / 2, Z / 2, 1);
        break;
    case 2:
        writeColumn(i, -1, 1, -1, X / 2, s, Z / 2, 1);
        break;
    default:
        writeColumn(i, -1, -1, 1, X / 2, Y / 2, s, 1);
        break;
    }
}

// The centering's translations, one column each; P writes the identity.
Integer writeLattice(Integer i, Integer C) {
    const std::vector<std::array<int, 3>> translations = centeringTranslations(int(C));
    if (translations.empty()) {
        writeColumn(i, 1, 1, 1, 0, 0, 0, 1);
        return 1;
    }
    for (const std::array<int, 3>& t : translations)
        writeColumn(i++, 1, 1, 1, Single(t[0]) / 2, Single(t[1]) / 2, Single(t[2]) / 2, 1);
    return Integer(translations.size());
}

// Appends `count` columns written by `write`, then regenerates the positions;
// a refused element restores everything it touched.
template <typename Write> Fit append(Integer count, Write write) {
    if (nsym + count > maxOperations) return Fit::tooManyOperations;
    const DiagramSnapshot before;
    write(nsym + 1);
    nsym += count;
    if (make_equiv()) return Fit::ok;
    before.restore();
    return Fit::tooManyPositions;
}

} // namespace

Fit plane() {
    return append(1, [](Integer i) { writePlane(i, axis, intersect, glide); });
}

Fit rotate(Single X, Single Y, Single Z) {
    return append(1, [=](Integer i) { writeRotation(i, axis, screw == 1, X, Y, Z); });
}

Fit lattice() {
    const Fit fit = append(cent == 5 ? 2 : 1, [](Integer i) { writeLattice(i, cent); });
    if (fit == Fit::ok) prev = QChar::fromLatin1(centeringLetters[cent]);
    return fit;
}

Integer write_operations(const QString& entry, Integer i) {
    const auto e = Element::parse(entry.toStdString());
    if (!e) return 0;
    if (e->kind == Element::Kind::centering) return writeLattice(i, e->centering);
    if (e->isPlane()) {
        writePlane(i, e->axis, Single(e->place()), e->glide);
        return 1;
    }
    writeRotation(i, e->axis, e->kind == Element::Kind::screw, Single(e->point[0]),
                  Single(e->point[1]), Single(e->point[2]));
    return 1;
}

Fit rebuild_operations() {
    Integer needed = 1;
    for (Integer e = 1; e <= nc; ++e)
        needed += operations_added(comm(e));
    if (needed > maxOperations) return Fit::tooManyOperations;
    const DiagramSnapshot before;
    nsym = 1;
    for (Integer e = 1; e <= nc; ++e)
        nsym += write_operations(comm(e), nsym + 1);
    np = 1;
    if (make_equiv()) return Fit::ok;
    before.restore();
    return Fit::tooManyPositions;
}

DiagramSnapshot::DiagramSnapshot()
    : fs(Module1::fs), ts(Module1::ts), nsym(Module1::nsym), pos(Module1::pos), np(Module1::np),
      comm(Module1::comm), nc(Module1::nc), cent(Module1::cent), prev(Module1::prev) {}

void DiagramSnapshot::restore() const {
    Module1::fs = fs;
    Module1::ts = ts;
    Module1::nsym = nsym;
    Module1::pos = pos;
    Module1::np = np;
    Module1::comm = comm;
    Module1::nc = nc;
    Module1::cent = cent;
    Module1::prev = prev;
}

} // namespace Module1
