#include "output/outputsize.h"

#include "render/geometry.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

OutputSize pictureSize(Integer windowWidth, Integer windowHeight, Integer factor) {
    OutputSize size{windowWidth * factor, windowHeight * factor, factor};
    if (factor <= 0) size = {windowWidth / 2, windowHeight / 2, 1};
    if (size.width < size.height) size.height /= 2;
    return size;
}

OutputSize pageSize(Integer pageWidth, Integer pageHeight, Integer windowWidth,
                    Integer windowHeight) {
    OutputSize size{pageWidth, pageHeight, 0};
    if (size.width < size.height) size.height /= 2;
    size.scale = Integer(std::max(double(size.width) / double(windowWidth),
                                  double(size.height) / double(windowHeight)));
    return size;
}

std::vector<Integer> drawnProjections(CrystalSystem system) {
    if (rulesOf(system).projections == Projections::alongC) return {1};
    return {1, 2, 3};
}

OutputSize drawnSize(const OutputSize& size, CrystalSystem system) {
    if (rulesOf(system).projections != Projections::alongC) return size;
    const Integer side = std::min(size.width, size.height);
    return {side, side, size.scale};
}

Geometry outputGeometry(const OutputSize& size, const Preferences& preferences) {
    Geometry geometry;
    geometry.width = size.width;
    geometry.height = size.height;
    geometry.xbord = margin(size.width);
    geometry.ybord = margin(size.height);
    geometry.pf = size.scale;
    geometry.thickness = preferences.linethickness;
    return geometry;
}

double outputFontSize(const Geometry& geometry, const Preferences& preferences) {
    const double base = std::round(double(std::min(geometry.width, geometry.height)) / 20.0);
    return double(Single(base + double(geometry.pf * preferences.ifont)));
}

} // namespace Module1
