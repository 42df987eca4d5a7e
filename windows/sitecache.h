#pragma once

#include "model/wyckoff.h"

// The Wyckoff analysis of a diagram, as the windows show it. The positions
// depend on the group alone, so they are worked out again only when the
// operations change; a moved starting point is only placed among them.
Module1::DiagramSites sitesOf(const Module1::Diagram& diagram);
