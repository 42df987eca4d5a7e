#pragma once

#include "model/element.h"

#include <array>
#include <optional>

// An element as the dialogs ask for it, one answer at a time. Besides what the
// log's short entries say, it holds what only a line of the Tables says: the
// diagonal directions, 4-fold and -4 axes along c, and places in eighths.
struct ElementDraft {
    // Glides of a diagonal plane, by `glide`: along c, along the diagonal in
    // the plane, n, and the two d glides, up a quarter or three quarters of c.
    enum DiagonalGlide { alongC = 1, alongDiagonal, diagonalN, dQuarter, dThreeQuarters };

    Module1::Element::Kind kind = Module1::Element::Kind::mirror;
    // A plane's normal or an axis' direction: 1 to 3 for a, b, c, 4 and 5 for
    // the diagonals [110] and [1-10]; 0 for a centre or a centering.
    int axis = 0;
    int order = 2;              // of an axis: 2 or 4
    int screw = 0;              // k of a 4_k screw axis, in quarters of c
    bool rotoinversion = false; // a -4 axis along c, its point in `point`
    // In eighths of the edges. A plane uses the coordinate along its normal,
    // a diagonal plane where it crosses a; an axis those it crosses its face
    // at (a diagonal axis: the bc face), a centre or a -4 point all three.
    std::array<int, 3> point{0, 0, 0};
    // A plane normal to a, b or c: 1 along its first in-plane axis, 2 along
    // its second, 3 n; a diagonal plane: a DiagonalGlide.
    int glide = 0;
    int centering = 0; // 0 to 5 for P, A, B, C, I, F

    bool isPlane() const {
        return kind == Module1::Element::Kind::mirror || kind == Module1::Element::Kind::glide;
    }
    bool isDiagonal() const { return axis == 4 || axis == 5; }
    // Whether the dialogs ask for a point rather than where a line crosses a face.
    bool isPoint() const { return kind == Module1::Element::Kind::centre || rotoinversion; }
};

// The log entry the answers make: the short grammar where it says the
// element, the Tables' line otherwise; nothing for answers no element has.
std::optional<Module1::Element> entryOf(const ElementDraft& draft);
