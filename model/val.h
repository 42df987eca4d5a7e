#pragma once

#include <QString>

namespace Module1 {

// The number a text starts with, after any leading blanks ("0.25", ".5",
// "-1e-1 and more"); a text that starts with no number, or with one too large
// to hold, reads as 0.
double Val(const QString& text);

} // namespace Module1
