#pragma once

#include "model/crystalsystem.h"
#include "model/element.h"

#include <array>
#include <optional>
#include <vector>

// An element as the dialogs ask for it, one answer at a time. Besides what the
// log's short entries say, it holds what only a line of the Tables says: the
// diagonal directions, axes of order 3, 4 and 6 along c with their screws and
// rotoinversions, and places in eighths or twelfths.
struct ElementDraft {
    // Glides of a diagonal plane, by `glide`: along c, along the diagonal in
    // the plane, n, and the two d glides, up a quarter or three quarters of c.
    enum DiagonalGlide { alongC = 1, alongDiagonal, diagonalN, dQuarter, dThreeQuarters };

    Module1::Element::Kind kind = Module1::Element::Kind::mirror;
    // A plane's normal or an axis' direction: 1 to 3 for a, b, c, 4 and 5 for
    // the diagonals [110] and [1-10], 6 and 7 for [120] and [210] of
    // hexagonal axes; 0 for a centre or a centering.
    int axis = 0;
    int order = 2;              // of an axis: 2, 3, 4 or 6
    int screw = 0;              // k of an n_k screw axis along c, in n-ths of c
    bool rotoinversion = false; // a -3, -4 or -6 axis along c, its point in `point`
    // In `parts` of the edges: eighths on square axes, twelfths on hexagonal
    // ones, where thirds and sixths come in. A plane uses the coordinate along
    // its normal, a diagonal plane where it crosses a; an axis those it
    // crosses its face at (a diagonal axis: the bc face; a horizontal axis of
    // hexagonal axes, which runs through the c axis: its height), a centre or
    // a rotoinversion's point all three.
    std::array<int, 3> point{0, 0, 0};
    int parts = 8;
    Module1::CellAxes axes = Module1::CellAxes::permuting;
    // A plane normal to a, b or c: 1 along its first in-plane axis, 2 along
    // its second, 3 n; a diagonal plane: a DiagonalGlide; a plane of
    // hexagonal axes normal to a horizontal direction: 1 for c.
    int glide = 0;
    int centering = 0; // 0 to 6 for P, A, B, C, I, F, R

    bool isPlane() const {
        return kind == Module1::Element::Kind::mirror || kind == Module1::Element::Kind::glide;
    }
    bool isDiagonal() const { return axis == 4 || axis == 5; }
    bool onHexagonalAxes() const { return axes == Module1::CellAxes::hexagonal; }
    // An axis or plane of hexagonal axes along or normal to a direction in
    // the ab plane.
    bool isHorizontalHexagonal() const { return onHexagonalAxes() && axis != 3 && axis != 0; }
    // Whether the dialogs ask for a point rather than where a line crosses a face.
    bool isPoint() const { return kind == Module1::Element::Kind::centre || rotoinversion; }
};

// The element the dialogs begin in a diagram of the system: its places
// counted in the parts the system's places need.
ElementDraft draftIn(Module1::CrystalSystem system, Module1::Element::Kind kind);

// An axis along c as the order dialog offers it: its order and, for a screw
// axis n_k, k (0 for a rotation or a rotoinversion).
struct AxisOrder {
    int order;
    int screw;
};

// The axes along c of the element's kind that the system allows, in the
// order the dialog lists them: 2 and 4 for a tetragonal rotation axis, 3₁
// and 3₂ for a trigonal screw axis, -3 and -6 for a hexagonal rotoinversion;
// none where the kind has no axis along c of order above 2 and is no axis.
std::vector<AxisOrder> ordersAlongC(Module1::CrystalSystem system, const ElementDraft& element);

// The log entry the answers make: the short grammar where it says the
// element, the Tables' line otherwise; nothing for answers no element has.
std::optional<Module1::Element> entryOf(const ElementDraft& draft);
