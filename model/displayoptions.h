#pragma once

#include "model/table.h"

// The Display menu's switches: what a drawing of a diagram shows.
namespace Module1 {

struct DisplayOptions {
    Integer sym = 1;   // 1 = symmetry elements shown
    Integer eqpos = 0; // 1 = equivalent positions shown
    // 1 = every element of the group the operations generate is drawn, those
    // not entered in a lighter ink
    Integer allsym = 0;

    bool operator==(const DisplayOptions&) const = default;
};

} // namespace Module1
