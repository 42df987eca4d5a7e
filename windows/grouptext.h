#pragma once

#include "model/diagram.h"

#include <QString>

// What the space-group window says about the diagram as it stands: the type
// of the group its operations generate, with the way to the standard setting,
// every operation in the International Tables' form, and the equivalent
// positions of the starting point.
QString groupText(const Module1::Diagram& diagram);
// That of the diagram on screen.
QString groupText();
