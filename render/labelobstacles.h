#pragma once

#include "render/drawnmarks.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Module1 {

// The room kept between a label's letters and a line or an oval, in shares
// of its font size: a little more than the diagrams must keep, so that a
// label moved just clear of a line keeps it.
inline constexpr double inkClearance = 0.1;
// From the commas of the positions, which are letters too: a little more
// than the tenth of a letter labels keep from one another.
inline constexpr double commaClearance = 0.15;
// Labels are placed further apart than the least the diagrams allow, about
// a space's width, so that two labels side by side never read as one.
inline constexpr double labelRoom = 3;
// A label that names a symbol stands this much nearer to it than to any
// other symbol, in pixels.
inline constexpr double ownMargin = 0.5;

// Something of a drawing a label is placed among.
struct Obstacle {
    enum class Kind { stroke, oval, ink, reserved, label };
    QRectF box; // where its ink lies
    Kind kind;
    std::size_t index; // in its list of the marks
    double fontSize = 0; // of a label
    int symbol = 0;
    // What a height or a sign could be read as naming: an arrow, a corner
    // symbol or a centre's circle; a position's circle.
    bool namesHeight = false, namesSign = false;
    bool gone = false; // a label taken away again
};

// The lines, ovals and letters of one drawing and the labels placed so far,
// kept by where they lie, so that a label is compared only with those near
// it.
class Obstacles {
  public:
    explicit Obstacles(const DrawnMarks& marks);

    void addLabel(const QRectF& ink, std::size_t index, double fontSize);
    // Takes a placed label away again, so that another may stand there.
    void removeLabel(std::size_t index);
    // The placed labels too near a label's letters.
    std::vector<std::size_t> labelsNear(const QRectF& ink, double fontSize) const;

    // The room a label of this font size keeps from an obstacle.
    double room(const Obstacle& o, double fontSize) const;
    // The first obstacle too near a label's letters, if any. A stamp is
    // written in the reserved corner.
    const Obstacle* blocking(const QRectF& ink, double fontSize, bool stamp) const;

    // The visible marks of a symbol within `reach` of a label: where it may
    // stand beside its symbol.
    std::vector<QRectF> ownNear(const QRectF& ink, int symbol, double reach) const;
    // How far a label stands from the nearest visible mark of its symbol,
    // and that mark; infinity when it has none.
    std::pair<double, const Obstacle*> fromOwn(const QRectF& ink, int symbol) const;
    // A mark of another symbol that a label `own` away from its own symbol
    // would be read as naming, if any: a sign names a position's circle, a
    // height any other symbol. Circles drawn exactly over one of its own
    // (positions that coincide in projection) do not count.
    const Obstacle* rival(const QRectF& ink, int symbol, double own) const;

  private:
    double exactDistance(const Obstacle& o, const QRectF& ink) const;
    bool tooNear(const Obstacle& o, const QRectF& ink, double fontSize) const;
    template <typename See> void visit(const QRectF& area, See&& see) const;
    void add(const Obstacle& o);
    void cellRange(const QRectF& area, int& left, int& top, int& right, int& bottom) const;

    static constexpr int columns = 48, rows = 48;
    const DrawnMarks& marks;
    QSizeF cell;
    QPointF origin;
    std::vector<Obstacle> items;
    std::vector<std::vector<std::size_t>> cells =
        std::vector<std::vector<std::size_t>>(columns * rows);
    std::unordered_map<int, std::vector<std::size_t>> bySymbol;
    std::unordered_map<std::size_t, std::size_t> labelItem; // placed labels by index
    mutable std::vector<int> seen;
    mutable int query = 0;
    double maxLabelFont = 0;
    double inkRoom;
};

} // namespace Module1
