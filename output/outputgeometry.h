#pragma once

#include "model/table.h"

#include <functional>

namespace Module1 {

// Keeps the screen's drawing geometry while a picture or a printed page is
// drawn with its own, and puts it back, with the scale factor 1, however the
// drawing ends.
class OutputGeometry {
  public:
    OutputGeometry();
    ~OutputGeometry();
    OutputGeometry(const OutputGeometry&) = delete;
    OutputGeometry& operator=(const OutputGeometry&) = delete;

    // Runs `work` with the screen's geometry in force, so that the window can
    // be painted meanwhile, then puts the drawing's geometry back. A screen
    // geometry changed meanwhile (the window resized) is the one put back at
    // the end.
    bool withScreenGeometry(const std::function<bool()>& work);

  private:
    struct Geometry {
        Integer width, height, left, top, scale;
    };
    static Geometry current();
    static void use(const Geometry& geometry);

    Geometry screen;
};

} // namespace Module1
