#include "windows/elementdraft.h"

#include "model/groupoperation.h"

#include <string>

using namespace Module1;

namespace {

using Kind = Element::Kind;

// A place the short entries write, in quarters: 0, 1/4 or 1/2.
bool inQuarters(const ElementDraft& d, int value) {
    return value >= 0 && 2 * value <= d.parts && (4 * value) % d.parts == 0;
}

bool onQuarters(const ElementDraft& d) {
    for (int e : d.point)
        if (!inQuarters(d, e)) return false;
    return true;
}

// The short entries know 2-fold axes and planes along a, b and c at 0, 1/4
// and 1/2 (on hexagonal axes along c only), centres there and every centering.
bool fitsShortEntry(const ElementDraft& d) {
    if (d.kind == Kind::centering) return true;
    if (d.rotoinversion || d.order != 2 || d.axis > 3 || d.isHorizontalHexagonal()) return false;
    return onQuarters(d);
}

Element shortEntry(const ElementDraft& d) {
    Element e;
    e.kind = d.kind;
    e.axis = d.axis;
    e.glide = d.glide;
    e.centering = d.centering;
    for (std::size_t j = 0; j < 3; ++j)
        e.point[j] = 4 * d.point[j] / d.parts;
    return e;
}

// "x", "x+1/4", "-x-1/2": a coordinate running freely, moved by the offset.
std::string moved(const std::string& running, const ElementDraft& d, int offset) {
    if (offset == 0) return running;
    const std::string shift = fraction(offset, d.parts);
    return running + (offset > 0 ? "+" + shift : shift);
}

std::string coordinates(const ElementDraft& d) {
    return fraction(d.point[0], d.parts) + "," + fraction(d.point[1], d.parts) + "," +
           fraction(d.point[2], d.parts);
}

// Where a line along `axis` lies: its fixed coordinates and the letter of the
// free one; a diagonal crosses the bc face at (0, y, z), a line along [120]
// or [210] of hexagonal axes the c axis.
std::string lineLocation(const ElementDraft& d) {
    const std::string x = fraction(d.point[0], d.parts), y = fraction(d.point[1], d.parts),
                      z = fraction(d.point[2], d.parts);
    switch (d.axis) {
    case 1:
        return "x," + y + "," + z;
    case 2:
        return x + ",y," + z;
    case 3:
        return x + "," + y + ",z";
    case 4:
        return "x," + moved("x", d, d.point[1]) + "," + z;
    case 5:
        return "x," + moved("-x", d, d.point[1]) + "," + z;
    case 6:
        return "x,2x," + z;
    default:
        return "2x,x," + z;
    }
}

// An axis along c of order 3, 4 or 6 as the Tables write it, "6+(0,0,1/2) 0,0,z",
// or a rotoinversion with its point, "-3+ 0,0,z; 0,0,0".
std::string axisAlongCLine(const ElementDraft& d) {
    const std::string order = std::to_string(d.order);
    if (d.rotoinversion) return "-" + order + "+ " + lineLocation(d) + "; " + coordinates(d);
    const std::string screw =
        d.kind == Kind::screw ? "(0,0," + fraction(d.screw, d.order) + ")" : std::string();
    return order + "+" + screw + " " + lineLocation(d);
}

std::string axisLine(const ElementDraft& d) {
    if (d.rotoinversion || d.order != 2) return axisAlongCLine(d);
    static const char* const halfTranslations[] = {"",          "(1/2,0,0)",   "(0,1/2,0)",
                                                   "(0,0,1/2)", "(1/2,1/2,0)", "(1/2,-1/2,0)",
                                                   "(1/2,1,0)", "(1,1/2,0)"};
    const std::string screw = d.kind == Kind::screw ? halfTranslations[d.axis] : "";
    return "2" + screw + " " + lineLocation(d);
}

// A plane normal to a, b or c: its letter and glide as the Tables write them.
std::string axialPlaneLine(const ElementDraft& d) {
    static const char* const letters = "abc";
    static const char* const nGlides[] = {"", "n(0,1/2,1/2)", "n(1/2,0,1/2)", "n(1/2,1/2,0)"};
    std::string symbol = "m";
    if (d.kind == Kind::glide) {
        const auto inPlane = axesInPlane(d.axis);
        symbol = d.glide == 3 ? nGlides[d.axis]
                              : std::string(1, letters[inPlane[std::size_t(d.glide - 1)] - 1]);
    }
    const std::string place = fraction(d.point[std::size_t(d.axis - 1)], d.parts);
    const std::string location = d.axis == 1   ? place + ",y,z"
                                 : d.axis == 2 ? "x," + place + ",z"
                                               : "x,y," + place;
    return symbol + " " + location;
}

// A plane normal to [110] (through x+t,-x,z) or [1-10] (through x+t,x,z),
// t where it crosses a.
std::string diagonalPlaneLine(const ElementDraft& d) {
    const bool normal110 = d.axis == 4;
    std::string symbol = "m";
    if (d.kind == Kind::glide) {
        switch (d.glide) {
        case ElementDraft::alongC:
            symbol = "c";
            break;
        case ElementDraft::alongDiagonal:
            symbol = normal110 ? "g(-1/2,1/2,0)" : "g(1/2,1/2,0)";
            break;
        case ElementDraft::diagonalN:
            symbol = normal110 ? "n(-1/2,1/2,1/2)" : "n(1/2,1/2,1/2)";
            break;
        case ElementDraft::dQuarter:
            symbol = normal110 ? "d(-1/4,1/4,1/4)" : "d(1/4,1/4,1/4)";
            break;
        default:
            symbol = normal110 ? "d(-1/4,1/4,3/4)" : "d(1/4,1/4,3/4)";
            break;
        }
    }
    return symbol + " " + moved("x", d, d.point[0]) + (normal110 ? ",-x,z" : ",x,z");
}

// A plane of hexagonal axes normal to a direction in the ab plane, through
// the c axis, as the Tables write them: a mirror or a c glide.
std::string hexagonalPlaneLine(const ElementDraft& d) {
    // By normal: [100], [010], c (not this kind), [110], [1-10], [120], [210].
    static const char* const locations[] = {"",       "x,2x,z", "2x,x,z", "",
                                            "x,-x,z", "x,x,z",  "x,0,z",  "0,y,z"};
    return std::string(d.kind == Kind::glide ? "c " : "m ") + locations[d.axis];
}

std::string tablesLine(const ElementDraft& d) {
    switch (d.kind) {
    case Kind::centre:
        return "-1 " + coordinates(d);
    case Kind::rotation:
    case Kind::screw:
        return axisLine(d);
    case Kind::mirror:
    case Kind::glide:
        if (d.isHorizontalHexagonal()) return hexagonalPlaneLine(d);
        return d.isDiagonal() ? diagonalPlaneLine(d) : axialPlaneLine(d);
    case Kind::centering:
    case Kind::general:
        break;
    }
    return {};
}

} // namespace

std::vector<AxisOrder> ordersAlongC(CrystalSystem system, const ElementDraft& element) {
    const int along = rulesOf(system).orderAlongC;
    if (element.rotoinversion) {
        switch (along) {
        case 3:
            return {{3, 0}};
        case 4:
            return {{4, 0}};
        case 6:
            return {{3, 0}, {6, 0}};
        default:
            return {};
        }
    }
    const bool screw = element.kind == Element::Kind::screw;
    std::vector<AxisOrder> orders;
    // 2-fold axes along c belong wherever 3-fold ones do not stand alone.
    if (along != 3) orders.push_back({2, screw ? 1 : 0});
    for (int order : {3, 4, 6}) {
        if (along == 0 || along % order != 0) continue;
        if (!screw) orders.push_back({order, 0});
        for (int k = 1; screw && k < order; ++k)
            orders.push_back({order, k});
    }
    return orders;
}

ElementDraft draftIn(CrystalSystem system, Element::Kind kind) {
    ElementDraft draft;
    draft.kind = kind;
    draft.axes = cellAxesOf(system);
    if (draft.onHexagonalAxes()) draft.parts = 12;
    return draft;
}

std::optional<Element> entryOf(const ElementDraft& draft) {
    if (fitsShortEntry(draft)) return shortEntry(draft);
    const std::string line = tablesLine(draft);
    return line.empty() ? std::nullopt : Element::parse(line, draft.axes);
}
