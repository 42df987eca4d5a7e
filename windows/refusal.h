#pragma once

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/element.h"

namespace Module1 {
enum class Fit;
}

// Tells the student why an element or a starting position was not taken; the
// diagram is left as it was.
// The figures named are those of the diagram's system.
void explainRefusal(Module1::Fit fit, Module1::Capacity capacity = {});
void explainFullLog(Module1::Capacity capacity = {});
// The system takes no element of this kind in any direction.
void explainNotInSystem(Module1::CrystalSystem system, Module1::Element::Kind kind);
// The system has no 4-fold axes, so no -4 axis either.
void explainNoRotoinversion(Module1::CrystalSystem system);
// The element would turn a trigonal diagram's 3-fold axes into 6-fold or -6 ones.
void explainSixfoldInTrigonal();
void explainStartingPositionRefused();
void explainStartingPositionOutOfReach();
