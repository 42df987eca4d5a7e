#pragma once

#include "model/table.h"

#include <QString>

// The whole state of the program: the crystal system, the display switches,
// the symmetry operations, the equivalent positions, the command log, the
// element being entered, the drawing geometry, the preferences and a few texts.
namespace Module1 {

inline constexpr Integer maxOperations = 20;
inline constexpr Integer maxPositions = 129;
inline constexpr Integer maxCommands = 25;

// Crystal system and display switches
extern Single aa;     // 0 = orthorhombic, 0.05 = monoclinic (b unique); also the ca shear
extern Integer sym;   // 1 = symmetry elements shown
extern Integer eqpos; // 1 = equivalent positions shown
// 1 = every element of the group the operations generate is drawn, those not
// entered in a lighter ink
extern Integer allsym;

// Symmetry operations: fs(l, k, i) is the coefficient of old coordinate l in new
// coordinate k; ts(1..3, i) the translation, ts(4, i) the handedness factor.
extern Table<Single, 3, 3, maxOperations> fs;
extern Table<Single, 4, maxOperations> ts;
extern Integer nsym;

// Equivalent positions: pos(1..3, j) fractional x, y, z; pos(4, j) handedness.
extern Table<Single, 4, maxPositions> pos;
extern Integer np;
// The farthest a starting coordinate may lie from the origin, in cells. Up to
// it a Single still tells apart the 0.0001 steps that positions are rounded
// to (its spacing reaches 0.0001 only past 1024), and every coordinate
// drawn, even on the largest picture, stays well inside the integer range
// that pixel positions are given in.
inline constexpr double farthestStart = 1000;

// Command log
extern Table<QString, maxCommands> comm;
extern Integer nc;

// Element being entered
extern QString req;
extern Integer mirror;
extern Integer glide;
extern Integer screw;
extern Integer axis;
extern Single intersect;
extern Integer cent;
extern QString prev;

// Drawing-surface geometry, in pixels
extern Integer canvaswidth;
extern Integer canvasheight;
extern Integer xbord;
extern Integer ybord;
extern Integer pf;

// Preferences
extern Integer linethickness;
extern Integer ifont;
extern Integer ipf;
extern bool istamp;
extern bool istep;
extern QString psettings;

// Texts
extern QString appname;
extern QString version;
extern QString websource;
extern QString CR;

// Empties the diagram: the identity operation alone, the starting position
// alone, an empty log. The starting position itself is kept.
void clear();

} // namespace Module1
