#pragma once

#include "model/table.h"

#include <QString>

// The Preferences window's settings.
namespace Module1 {

struct Preferences {
    Integer linethickness = 2; // line width of the diagrams, in pixels at scale 1
    Integer ifont = 2;         // added to the letters' size, in pixels at scale 1
    Integer ipf = 4;           // the scale of saved pictures
    bool istamp = true;        // saved and printed pictures carry the date
    bool istep = true;         // the corner shows the operations and the centering
    QString psettings;         // the printer's page setup, as the printer dialog keeps it

    bool operator==(const Preferences&) const = default;
};

} // namespace Module1
