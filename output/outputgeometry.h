#pragma once

#include "model/table.h"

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

  private:
    Integer width;
    Integer height;
    Integer left;
    Integer top;
};

} // namespace Module1
