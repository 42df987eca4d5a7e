#include "model/groupelements.h"

#include "model/element.h"
#include "model/operationelement.h"
#include "model/operationtext.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace Module1 {

namespace {

constexpr int half = translationUnit / 2;

// The in-plane axes of a plane normal to axis k (0-based), in a, b, c order:
// the ones glide codes 1 and 2 name.
// The axes in the plane normal to axis k, all counted from 0.
int firstInPlane(int k) {
    return axesInPlane(k + 1)[0] - 1;
}
int secondInPlane(int k) {
    return axesInPlane(k + 1)[1] - 1;
}

// An element's location along a coordinate it reverses is half the
// translation, so translations of 0 and half an edge put it at 0 and 1/4, and
// the lattice repeats it every half cell. Anything else lies off the quarters.
std::optional<int> quarterDigit(int units) {
    if (units == 0) return 0;
    if (units == half) return 1;
    return std::nullopt;
}

std::optional<DrawnElement> planeOf(const GroupOperation& op, int k) {
    DrawnElement e;
    e.kind = DrawnElement::Kind::plane;
    e.axis = k + 1;
    const auto at = quarterDigit(op.w[k]);
    const auto first = quarterDigit(op.w[firstInPlane(k)]);
    const auto second = quarterDigit(op.w[secondInPlane(k)]);
    if (!at || !first || !second) return std::nullopt;
    e.at[k] = *at;
    e.glide = *first + 2 * *second;
    return e;
}

std::optional<DrawnElement> axisOf(const GroupOperation& op, int k) {
    DrawnElement e;
    e.kind = DrawnElement::Kind::axis;
    e.axis = k + 1;
    const auto along = quarterDigit(op.w[k]);
    if (!along) return std::nullopt;
    e.screw = *along == 1;
    for (int j = 0; j < 3; ++j) {
        if (j == k) continue;
        const auto at = quarterDigit(op.w[j]);
        if (!at) return std::nullopt;
        e.at[j] = *at;
    }
    return e;
}

std::optional<DrawnElement> centreOf(const GroupOperation& op) {
    DrawnElement e;
    for (int j = 0; j < 3; ++j) {
        const auto at = quarterDigit(op.w[j]);
        if (!at) return std::nullopt;
        e.at[j] = *at;
    }
    return e;
}

// The symbol of a plane that carries several glides: a mirror wins, as the
// Tables draw it; two axial glides make the double glide plane e.
int planeSymbol(const std::set<int>& glides) {
    if (glides.count(0)) return 0;
    if (glides.size() == 1) return *glides.begin();
    if (glides.count(1) && glides.count(2)) return doubleGlide;
    return *glides.begin();
}

const char* const axisNames[] = {"a", "b", "c"};
const char* const coordinateNames[] = {"x", "y", "z"};

} // namespace

DrawnElement placeOf(DrawnElement e) {
    e.glide = 0;
    e.screw = false;
    return e;
}

std::optional<DrawnElement> operationElement(const GroupOperation& op) {
    if (!isDiagonal(op)) return std::nullopt;
    int reversed = 0, kept = 0, reversedAxis = 0;
    for (int k = 0; k < 3; ++k) {
        if (op.W[k][k] == -1) {
            ++reversed;
            reversedAxis = k;
        } else {
            kept = k;
        }
    }
    switch (reversed) {
    case 1:
        return planeOf(op, reversedAxis);
    case 2:
        return axisOf(op, kept);
    case 3:
        return centreOf(op);
    default:
        return std::nullopt;
    }
}

GroupElements groupElements(const std::vector<GroupOperation>& group) {
    GroupElements result;
    std::map<DrawnElement, std::set<int>> planes; // by place: the glides there
    std::set<DrawnElement> others;
    for (const GroupOperation& op : group) {
        if (isTranslation(op)) continue;
        const auto e = operationElement(op);
        if (!e) {
            result.undrawable.push_back(op);
        } else if (e->kind == DrawnElement::Kind::plane) {
            planes[placeOf(*e)].insert(e->glide);
        } else {
            others.insert(*e);
        }
    }
    for (const auto& [where, glides] : planes) {
        DrawnElement e = where;
        e.glide = planeSymbol(glides);
        result.drawable.push_back(e);
    }
    result.drawable.insert(result.drawable.end(), others.begin(), others.end());
    return result;
}

std::optional<DrawnElement> entryElement(const Element& entered) {
    if (entered.kind == Element::Kind::centering) return std::nullopt;
    // A general element draws as the element of its operation where that
    // lies on the quarters.
    if (entered.isGeneral()) return operationElement(operationOf(entered.geometric));
    DrawnElement e;
    e.axis = entered.axis;
    if (entered.isPlane()) {
        e.kind = DrawnElement::Kind::plane;
        e.at[e.axis - 1] = entered.place() % 2;
        e.glide = entered.glide;
        return e;
    }
    e.kind = entered.isAxis() ? DrawnElement::Kind::axis : DrawnElement::Kind::centre;
    e.screw = entered.kind == Element::Kind::screw;
    for (int j = 0; j < 3; ++j)
        if (j != e.axis - 1) e.at[j] = entered.point[std::size_t(j)] % 2;
    return e;
}

std::optional<DrawnElement> entryElement(const std::string& entry) {
    const auto entered = Element::parse(entry);
    if (!entered) return std::nullopt;
    return entryElement(*entered);
}

std::string elementEntry(const DrawnElement& e) {
    return enteredElement(e).text();
}

Element enteredElement(const DrawnElement& e) {
    Element entry;
    entry.axis = e.axis;
    for (int j = 0; j < 3; ++j)
        entry.point[std::size_t(j)] = e.at[j];
    switch (e.kind) {
    case DrawnElement::Kind::plane:
        entry.kind = e.glide == 0 ? Element::Kind::mirror : Element::Kind::glide;
        // The double glide plane is entered as one of its glides.
        entry.glide = e.glide == doubleGlide ? 1 : e.glide;
        entry.point = {0, 0, 0};
        entry.point[std::size_t(e.axis - 1)] = e.at[e.axis - 1];
        break;
    case DrawnElement::Kind::axis:
        entry.kind = e.screw ? Element::Kind::screw : Element::Kind::rotation;
        break;
    default:
        entry.kind = Element::Kind::centre;
        entry.axis = 0;
        break;
    }
    return entry;
}

std::vector<GroupOperation> elementOperations(const DrawnElement& e) {
    GroupOperation op;
    switch (e.kind) {
    case DrawnElement::Kind::plane: {
        const int k = e.axis - 1;
        op.W[k][k] = -1;
        op.w[k] = half * e.at[k];
        std::vector<GroupOperation> ops;
        const std::vector<int> codes =
            e.glide == doubleGlide ? std::vector<int>{1, 2} : std::vector<int>{e.glide};
        for (int code : codes) {
            GroupOperation glided = op;
            glided.w[firstInPlane(k)] = code & 1 ? half : 0;
            glided.w[secondInPlane(k)] = code & 2 ? half : 0;
            ops.push_back(glided);
        }
        return ops;
    }
    case DrawnElement::Kind::axis:
        for (int j = 0; j < 3; ++j) {
            op.W[j][j] = j == e.axis - 1 ? 1 : -1;
            op.w[j] = j == e.axis - 1 ? (e.screw ? half : 0) : half * e.at[j];
        }
        return {op};
    default:
        for (int j = 0; j < 3; ++j) {
            op.W[j][j] = -1;
            op.w[j] = half * e.at[j];
        }
        return {op};
    }
}

std::string elementPlace(const DrawnElement& e) {
    return elementPlace(e, e.at);
}

std::string elementPlace(const DrawnElement& e, const std::array<int, 3>& quarters) {
    const int quarter = translationUnit / 4;
    if (e.kind == DrawnElement::Kind::plane) {
        const int k = e.axis - 1;
        return std::string(coordinateNames[k]) + " = " + fractionText(quarter * quarters[k]);
    }
    std::string text;
    for (int j = 0; j < 3; ++j) {
        if (j > 0) text += ", ";
        text += j == e.axis - 1 ? coordinateNames[j] : fractionText(quarter * quarters[j]);
    }
    return text;
}

std::string elementDirection(const DrawnElement& e) {
    if (e.axis == 0) return {};
    return (e.kind == DrawnElement::Kind::plane ? "\u27c2 " : "\u2225 ") +
           std::string(axisNames[e.axis - 1]);
}

std::optional<std::array<int, 3>> entryQuarters(const std::string& entry) {
    const auto e = Element::parse(entry);
    if (!e || e->isCentering()) return std::nullopt;
    return e->point;
}

std::string fractionText(int units) {
    static const std::map<std::string, std::string> glyphs{
        {"1/2", "\u00bd"}, {"1/4", "\u00bc"}, {"3/4", "\u00be"}, {"1/8", "\u215b"},
        {"3/8", "\u215c"}, {"5/8", "\u215d"}, {"7/8", "\u215e"}, {"1/3", "\u2153"},
        {"2/3", "\u2154"}, {"1/6", "\u2159"}, {"5/6", "\u215a"}};
    std::string text = fraction(std::abs(units));
    if (const auto glyph = glyphs.find(text); glyph != glyphs.end()) text = glyph->second;
    return (units < 0 ? "\u2212" : "") + text;
}

ElementListing elementListing(const std::vector<GroupOperation>& group,
                              const std::vector<std::string>& entries) {
    std::set<DrawnElement> entered;
    std::set<GroupOperation> enteredLines;
    for (const std::string& entry : entries) {
        if (const auto e = entryElement(entry)) entered.insert(placeOf(*e));
        if (const auto e = Element::parse(entry); e && e->isGeneral())
            for (const GroupOperation& op : operationsOf(e->geometric))
                enteredLines.insert(op);
    }
    const GroupElements elements = groupElements(group);
    ElementListing listing;
    for (const DrawnElement& e : elements.drawable)
        listing.drawable.push_back({e, entered.count(placeOf(e)) > 0});
    for (const GroupOperation& op : elements.undrawable)
        listing.general.push_back({text(elementOf(op)), enteredLines.count(reduced(op)) > 0});
    return listing;
}

} // namespace Module1
