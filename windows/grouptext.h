#pragma once

#include <QString>

// What the space-group window says about the diagram as it stands: the type
// of the group its operations generate, with the way to the standard setting,
// every operation in the International Tables' form, and the equivalent
// positions of the starting point.
QString groupText();
