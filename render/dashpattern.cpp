#include "render/dashpattern.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

DashPattern dashPattern(Integer style, double k) {
    const double unit = std::max(k, 1.0);
    switch (style) {
    case 0:
        return {{}, k};
    case 1: {
        // Dots a little heavier than the other lines, so that they read as dots.
        const double dash = std::trunc(1.5 * unit), gap = 3 * unit;
        return {{{dash, dash + gap}}, 1.5 * k};
    }
    case 2: {
        const double dash = 6 * unit, gap = 4 * unit;
        return {{{dash, dash + gap}}, k};
    }
    case 3: {
        const double dash = 6 * unit, gap = std::trunc(1.5 * unit);
        const double period = 2 * (dash + gap);
        return {{{dash, 0.6 * period}, {dash / 4, 0.3 * period}}, k};
    }
    case 5: {
        // The n glide's dash and dot, spaced wider to leave the arrowhead room.
        const double dash = 6 * unit, dot = 1.5 * unit, gap = 3 * unit;
        return {{{dash, dash + gap}, {dot, dot + gap}}, k, true};
    }
    default: {
        // The double glide e: a dash and two dots, set apart from the single
        // dot of the n glide.
        const double dash = 6 * unit, dot = 1.5 * unit, gap = 2.5 * unit;
        return {{{dash, dash + gap}, {dot, dot + gap}, {dot, dot + gap}}, k};
    }
    }
}

} // namespace Module1
