#pragma once

#include <QByteArray>
#include <QImage>
#include <functional>

namespace Module1 {

// Asked now and then while a picture is encoded, with the part of it done so
// far (0 to 1): whether to go on.
using KeepGoing = std::function<bool(double done)>;

enum class PaletteOutcome { encoded, tooManyColours, stopped };

// Encodes an opaque picture of at most 256 colours as an 8-bit palette PNG,
// which decodes to exactly the same pixels. Diagrams are a few inks smoothed
// against white, so this file is much smaller, and much quicker to make, than
// one of red, green and blue for every pixel. Anything else is left to the
// full-colour encoder: the outcome says why nothing was written.
PaletteOutcome encodePalettePng(const QImage& picture, QByteArray& png,
                                const KeepGoing& keepGoing = {});

} // namespace Module1
