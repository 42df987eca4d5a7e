#include "model/element.h"

#include "model/elementtext.h"
#include "model/operationelement.h"

#include <algorithm>

namespace Module1 {

namespace {

// The number of characters of a complete entry of each kind.
std::size_t lengthOf(char letter) {
    switch (letter) {
    case 'm':
        return 3;
    case 'g':
        return 4;
    case 'r':
    case 's':
    case 'i':
        return 5;
    case 'L':
        return 2;
    default:
        return 0;
    }
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

std::optional<Element> planeOf(char letter, const std::array<int, 4>& d) {
    Element e;
    e.kind = letter == 'm' ? Element::Kind::mirror : Element::Kind::glide;
    e.axis = d[0];
    if (!within(e.axis, 1, 3) || !within(d[1], 0, 2)) return std::nullopt;
    e.point[std::size_t(e.axis - 1)] = d[1];
    e.glide = letter == 'g' ? d[2] : 0;
    if (letter == 'g' && !within(e.glide, 1, 3)) return std::nullopt;
    return e;
}

std::optional<Element> pointOf(char letter, const std::array<int, 4>& d) {
    Element e;
    e.kind = letter == 'i'   ? Element::Kind::centre
             : letter == 's' ? Element::Kind::screw
                             : Element::Kind::rotation;
    e.axis = d[0];
    if (letter == 'i' ? e.axis != 0 : !within(e.axis, 1, 3)) return std::nullopt;
    for (std::size_t j = 0; j < 3; ++j) {
        if (!within(d[j + 1], 0, 2)) return std::nullopt;
        e.point[j] = d[j + 1];
    }
    return e;
}

} // namespace

std::optional<Element> Element::general(const SymmetryElement& geometric) {
    switch (geometric.kind) {
    case ElementKind::identity:
    case ElementKind::translation:
        return std::nullopt;
    default:
        break;
    }
    // An element of a space group comes back to the lattice, or at most to
    // a centering's translation (the square of a d-glide), once its
    // point part has turned round: a 4-fold screw by a third never does.
    const GroupOperation first = operationOf(geometric);
    GroupOperation power = first;
    for (int turns = 1; power.W != identityOperation().W; ++turns) {
        if (turns >= 6) return std::nullopt;
        power = compose(first, power);
    }
    const int half = translationUnit / 2;
    const bool onHalves = std::all_of(power.w.begin(), power.w.end(),
                                      [half](int t) { return t % half == 0; });
    // On hexagonal axes the square of a glide of an R lattice is one of its
    // thirds: (2/3,1/3,1/3) or (1/3,2/3,2/3).
    const auto thirds = centeringTranslations(rhombohedralCentering);
    if (!onHalves && std::find(thirds.begin(), thirds.end(), power.w) == thirds.end())
        return std::nullopt;
    Element e;
    e.kind = Kind::general;
    e.geometric = geometric;
    return e;
}

std::optional<Element> Element::parse(std::string_view entry) {
    return parse(entry, CellAxes::permuting);
}

std::optional<Element> Element::parse(std::string_view entry, CellAxes axes) {
    if (entry.find(' ') != std::string_view::npos) {
        const auto geometric = elementOfText(entry, axes);
        return geometric ? general(*geometric) : std::nullopt;
    }
    if (entry.empty() || entry.size() != lengthOf(entry[0])) return std::nullopt;
    std::array<int, 4> d{0, 0, 0, 0};
    for (std::size_t i = 1; i < entry.size(); ++i) {
        if (entry[i] < '0' || entry[i] > '9') return std::nullopt;
        d[i - 1] = entry[i] - '0';
    }
    const char letter = entry[0];
    if (letter == 'L') {
        if (!within(d[0], 0, rhombohedralCentering)) return std::nullopt;
        Element e;
        e.kind = Kind::centering;
        e.centering = d[0];
        return e;
    }
    return letter == 'm' || letter == 'g' ? planeOf(letter, d) : pointOf(letter, d);
}

std::string Element::text() const {
    const auto digit = [](int value) { return char('0' + value); };
    const std::string where{digit(point[0]), digit(point[1]), digit(point[2])};
    switch (kind) {
    case Kind::mirror:
        return std::string{'m', digit(axis), digit(place())};
    case Kind::glide:
        return std::string{'g', digit(axis), digit(place()), digit(glide)};
    case Kind::rotation:
        return std::string{'r', digit(axis)} + where;
    case Kind::screw:
        return std::string{'s', digit(axis)} + where;
    case Kind::centre:
        return "i0" + where;
    case Kind::centering:
        return std::string{'L', digit(centering)};
    case Kind::general:
        return Module1::text(geometric);
    }
    return {};
}

std::vector<std::array<int, 3>> centeringTranslations(int centering) {
    constexpr int h = translationUnit / 2, t = translationUnit / 3;
    switch (centering) {
    case 1:
        return {{0, h, h}};
    case 2:
        return {{h, 0, h}};
    case 3:
        return {{h, h, 0}};
    case 4:
        return {{h, h, h}};
    case 5:
        return {{h, h, 0}, {h, 0, h}};
    case rhombohedralCentering:
        return {{2 * t, t, t}, {t, 2 * t, 2 * t}};
    default:
        return {};
    }
}

std::array<int, 2> axesInPlane(int axis) {
    return {axis == 1 ? 2 : 1, axis == 3 ? 2 : 3};
}

} // namespace Module1
