#pragma once

#include <QString>

namespace Module1 {

// A coordinate as a student types it: a fraction as the Tables and the
// program's hints write one ("1/2", "-1/4", "3/8", "½", "−¾", "1¼") is read
// exactly; anything else reads as Val reads it. A fraction over zero reads
// as not a number, which no coordinate accepts.
double coordinateValue(const QString& text);

} // namespace Module1
