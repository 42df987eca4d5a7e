#pragma once

#include <QLineF>
#include <QPointF>
#include <QString>

#include <vector>

namespace Module1 {

class Graphics;
struct Geometry;

// The styles of a plane normal to the drawing seen edge-on, as the plane
// lines across the drawing have them.
enum class Trace {
    mirror,      // solid
    glideAlong,  // dashed: the glide runs along the trace, in the drawing
    glideNormal, // dotted: the glide points out of the drawing
    nGlide,      // dash-dot
    eGlide,      // dash and two dots
    dGlide,      // dash-dot, an arrowhead at the end of each dash
};

// A plane's trace along a segment at any slant, in surface pixels: first
// erased in white, which removes what lies there, then drawn in the style's
// pattern from `line`'s start, the last stroke cut short at its end. A d
// glide's arrowheads point from the start towards the end: the sense of the
// glide's component in the drawing at the plane's height. Nothing while the
// symbols are hidden; the pen is back at the line unit after.
void planeTrace(Graphics& g, const QLineF& line, Trace style);

// A 2-fold rotation or 2_1 screw axis lying in the drawing, along `across`,
// the stretch of it that lies in the cell (in surface pixels, such as a
// diagonal of the frame): beyond each end of it an arrow points away from
// the cell along the axis, with a full head for a rotation axis and a half
// head for a screw axis, the half head on the left of the arrow's way at
// both ends, so that the pair is alike under a half turn. An arrow is as
// long as those of the axes along the cell edges; its shaft starts `out`
// arrow units beyond the frame, one as theirs, or farther where their
// arrows leave the frame at the same points. A height label, unless empty,
// stands beside each arrow on the side away from a half head.
void diagonalAxis(Graphics& g, const QLineF& across, bool screw, const QString& label = {},
                  double out = 1);

// The lines of one such arrow beyond the point `edge` where its axis leaves
// the cell, pointing on along `way`, with the arrow unit `o`: the white
// drawn first under it, half a unit longer at each end, and the ink of its
// shaft, three units long from `out` units out, and of its barbs, one unit
// back and one aside.
struct ArrowLines {
    QLineF erase;
    std::vector<QLineF> ink;
};
ArrowLines arrowLines(QPointF edge, QPointF way, bool screw, double o, double out);

// The d-glide planes parallel to the drawing, which come in pairs a quarter
// cell apart: the bent corner of a glide with its bend at `bend` (the lower
// right corner of the L, as the corner symbols are placed), and inside it two
// arrows along the two diagonals, the glide directions of the planes at 1/8
// and at 3/8, each labelled with its height. `scale` shrinks the symbol about
// its bend, as the corner symbols are shrunk to fit a row.
void dGlideCorner(Graphics& g, QPointF bend, double scale = 1);
// The least length of a corner symbol's arrowhead strokes, a pen and a half:
// the d-glide pair's keep it however small the symbol is drawn.
double cornerHeadLength(const Geometry& geometry);

} // namespace Module1
