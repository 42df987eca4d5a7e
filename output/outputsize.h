#pragma once

#include "model/crystalsystem.h"
#include "model/preferences.h"
#include "model/table.h"
#include "render/geometry.h"

#include <vector>

namespace Module1 {

// The drawing geometry of a saved picture or a printed page.
struct OutputSize {
    Integer width;
    Integer height;
    Integer scale; // the pen and font scale factor
    bool operator==(const OutputSize&) const = default;
};

// Saved pictures are the main window's size times the saving factor; the
// factor "1/2" gives half the window's size at scale 1. A window taller than
// wide gives pictures of half the height.
OutputSize pictureSize(Integer windowWidth, Integer windowHeight, Integer factor);

// A printed diagram fills the printable area, or its upper half on a portrait
// page; the scale is how many times the window fits into it.
OutputSize pageSize(Integer pageWidth, Integer pageHeight, Integer windowWidth,
                    Integer windowHeight);

// The projections saved and printed for a diagram of the system: ab, bc and
// ca, or the one along c of a system drawn in a square cell.
std::vector<Integer> drawnProjections(CrystalSystem system);
// The size a projection is drawn at within `size`: the whole of it, or the
// largest square for a system drawn in a square cell.
OutputSize drawnSize(const OutputSize& size, CrystalSystem system);

// The drawing geometry of that size: its margins a tenth of each side, and
// the line thickness chosen in Preferences.
Geometry outputGeometry(const OutputSize& size, const Preferences& preferences);

// The base font size of saved and printed diagrams of a geometry.
double outputFontSize(const Geometry& geometry, const Preferences& preferences);

} // namespace Module1
