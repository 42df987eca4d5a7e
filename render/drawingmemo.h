#pragma once

#include "model/groupelements.h"
#include "model/groupoperation.h"
#include "model/table.h"
#include "render/cornerplace.h"
#include "render/drawnmarks.h"
#include "render/fontlayouts.h"
#include "render/generalmark.h"
#include "render/labelplacer.h"
#include "render/ovalsprites.h"
#include "render/remembered.h"

#include <utility>
#include <vector>

namespace Module1 {

// What drawing keeps from one paint to the next, owned by what paints the
// same drawing again (a canvas, a save of three pictures) and handed to each
// surface that draws there, one at a time; it goes with its owner. The
// drawing of a diagram is the same at every paint until the diagram, the
// switches or the size change, so the searches it needs run once per change.
// Every answer is kept with the whole question it answers.
struct DrawingMemo {
    // Where the labels of a drawing stand, for all that was drawn with them.
    Remembered<DrawnMarks, LabelPlaces> labelPlaces{4};
    // Where a projection's corner symbols stand.
    Remembered<CornerInput, CornerPlaces> cornerPlaces{4};
    // The elements of the group a diagram's operations generate.
    Remembered<std::vector<GroupOperation>, GroupElements> groupElements{2};
    // What a projection shows of the elements drawn: every lattice copy of
    // each is found, which is the dearest part of a drawing's elements.
    Remembered<std::pair<std::vector<GeneralOperation>, Integer>, std::vector<GeneralMark>>
        generalMarks{4};
    // The fonts drawn in, and the pictures of the ovals copied.
    FontLayoutStore fonts;
    OvalSprites ovals;
};

} // namespace Module1
