#include "windows/elementdraft.h"

#include "model/groupoperation.h"

#include <string>

using namespace Module1;

namespace {

using Kind = Element::Kind;

bool onQuarters(const ElementDraft& d) {
    for (int e : d.point)
        if (e < 0 || e > 4 || e % 2 != 0) return false;
    return true;
}

// The short entries know 2-fold axes and planes along a, b and c at 0, 1/4
// and 1/2, and every centering.
bool fitsShortEntry(const ElementDraft& d) {
    if (d.kind == Kind::centering) return true;
    if (d.rotoinversion || d.order != 2 || d.axis > 3) return false;
    return onQuarters(d);
}

Element shortEntry(const ElementDraft& d) {
    Element e;
    e.kind = d.kind;
    e.axis = d.axis;
    e.glide = d.glide;
    e.centering = d.centering;
    for (std::size_t j = 0; j < 3; ++j)
        e.point[j] = d.point[j] / 2;
    return e;
}

std::string eighths(int value) {
    return fraction(value, 8);
}

// "x", "x+1/4", "-x-1/2": a coordinate running freely, moved by the offset.
std::string moved(const std::string& running, int offset) {
    if (offset == 0) return running;
    const std::string shift = eighths(offset);
    return running + (offset > 0 ? "+" + shift : shift);
}

std::string coordinates(const ElementDraft& d) {
    return eighths(d.point[0]) + "," + eighths(d.point[1]) + "," + eighths(d.point[2]);
}

// Where a line along `axis` lies: its fixed coordinates and the letter of the
// free one; a diagonal crosses the bc face at (0, y, z).
std::string lineLocation(const ElementDraft& d) {
    const std::string x = eighths(d.point[0]), y = eighths(d.point[1]), z = eighths(d.point[2]);
    switch (d.axis) {
    case 1:
        return "x," + y + "," + z;
    case 2:
        return x + ",y," + z;
    case 3:
        return x + "," + y + ",z";
    case 4:
        return "x," + moved("x", d.point[1]) + "," + z;
    default:
        return "x," + moved("-x", d.point[1]) + "," + z;
    }
}

std::string axisLine(const ElementDraft& d) {
    if (d.rotoinversion) return "-4+ " + lineLocation(d) + "; " + coordinates(d);
    if (d.order == 4) {
        const std::string screw =
            d.kind == Kind::screw ? "(0,0," + fraction(d.screw, 4) + ")" : std::string();
        return "4+" + screw + " " + lineLocation(d);
    }
    static const char* const halfTranslations[] = {"",          "(1/2,0,0)",   "(0,1/2,0)",
                                                   "(0,0,1/2)", "(1/2,1/2,0)", "(1/2,-1/2,0)"};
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
    const std::string place = eighths(d.point[std::size_t(d.axis - 1)]);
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
    return symbol + " " + moved("x", d.point[0]) + (normal110 ? ",-x,z" : ",x,z");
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
        return d.isDiagonal() ? diagonalPlaneLine(d) : axialPlaneLine(d);
    case Kind::centering:
    case Kind::general:
        break;
    }
    return {};
}

} // namespace

std::optional<Element> entryOf(const ElementDraft& draft) {
    if (fitsShortEntry(draft)) return shortEntry(draft);
    const std::string line = tablesLine(draft);
    return line.empty() ? std::nullopt : Element::parse(line);
}
