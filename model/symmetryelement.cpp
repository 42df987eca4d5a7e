#include "model/symmetryelement.h"

#include "model/operationtext.h"

#include <algorithm>
#include <cstdlib>

namespace Module1 {

namespace {

const char axisLetters[] = "xyz";

int nonzeroCount(const LatticeVector& v) {
    return int(std::count_if(v.begin(), v.end(), [](int c) { return c != 0; }));
}

bool isHalf(int units) {
    return intoCell(units) == translationUnit / 2;
}

bool isQuarter(int units) {
    const int q = intoCell(units);
    return q == translationUnit / 4 || q == 3 * translationUnit / 4;
}

// A direction is named by the letter of its first coordinate; one along a
// body diagonal by x, as in "x-1/3,x-1/6,x".
char letterOf(const LatticeVector& direction) {
    if (nonzeroCount(direction) == 3) return 'x';
    for (int k = 0; k < 3; ++k)
        if (direction[k] != 0) return axisLetters[k];
    return '?';
}

// "2x", "-x", or empty, then "+1/4": one coordinate of the location.
std::string coordinateText(const SymmetryElement& element, int k) {
    std::string text;
    for (const LatticeVector& d : element.freeDirections) {
        if (d[k] == 0) continue;
        if (d[k] < 0)
            text += "-";
        else if (!text.empty())
            text += "+";
        if (std::abs(d[k]) != 1) text += std::to_string(std::abs(d[k]));
        text += letterOf(d);
    }
    const int constant = element.point[k];
    if (constant == 0) return text.empty() ? "0" : text;
    const std::string value = fraction(constant, locationUnit);
    return text.empty() || constant < 0 ? text + value : text + "+" + value;
}

std::string pointText(const LatticeVector& point) {
    return fraction(point[0], locationUnit) + "," + fraction(point[1], locationUnit) + "," +
           fraction(point[2], locationUnit);
}

// The axis of a rotoinversion written through the point where its letter's
// coordinate is 0, as "0,0,z" stands for the axis through 0,0,1/4.
std::string axisText(const SymmetryElement& element) {
    SymmetryElement axis = element;
    const LatticeVector& u = element.freeDirections.front();
    const int k =
        nonzeroCount(u) == 3
            ? 2
            : int(std::find_if(u.begin(), u.end(), [](int c) { return c != 0; }) - u.begin());
    const int steps = element.point[k] / u[k];
    for (int j = 0; j < 3; ++j)
        axis.point[j] -= steps * u[j];
    return locationText(axis);
}

std::string senseText(const SymmetryElement& element) {
    return element.sense > 0 ? "+" : element.sense < 0 ? "-" : "";
}

} // namespace

char glideLetter(const LatticeVector& glide, const LatticeVector& normal) {
    const int count = nonzeroCount(glide);
    if (count == 0) return 'm';
    const int halves = int(std::count_if(glide.begin(), glide.end(), isHalf));
    const int quarters = int(std::count_if(glide.begin(), glide.end(), isQuarter));
    if (count == 1 && halves == 1)
        return axisLetters[std::find_if(glide.begin(), glide.end(), isHalf) - glide.begin()] - 'x' +
               'a';
    // A plane normal to a cell axis has its diagonals in two coordinates, a
    // diagonal plane has the body diagonal in its plane.
    const int diagonal = nonzeroCount(normal) == 1 ? 2 : 3;
    if (count == diagonal && halves == diagonal) return 'n';
    if (count == diagonal && quarters == diagonal) return 'd';
    return 'g';
}

std::string locationText(const SymmetryElement& element) {
    return coordinateText(element, 0) + "," + coordinateText(element, 1) + "," +
           coordinateText(element, 2);
}

std::string text(const SymmetryElement& element) {
    const std::string order = std::to_string(element.order) + senseText(element);
    switch (element.kind) {
    case ElementKind::identity:
        return "1";
    case ElementKind::translation:
        return "t" + vector(element.intrinsic);
    case ElementKind::inversionCentre:
        return "-1 " + pointText(element.point);
    case ElementKind::rotation:
        return order + " " + locationText(element);
    case ElementKind::screwRotation:
        return order + vector(element.intrinsic) + " " + locationText(element);
    case ElementKind::rotoinversion:
        return "-" + order + " " + axisText(element) + "; " + pointText(element.point);
    case ElementKind::mirror:
        return "m " + locationText(element);
    case ElementKind::glide: {
        const char letter = element.glideLetter;
        const bool named = letter == 'n' || letter == 'd' || letter == 'g';
        return std::string(1, letter) + (named ? vector(element.intrinsic) : "") + " " +
               locationText(element);
    }
    }
    return {};
}

} // namespace Module1
