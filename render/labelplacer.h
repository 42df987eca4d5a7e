#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace Module1 {

// The rectangles labels have taken on a surface, kept by where they lie, so
// that a new label is compared only with those near it: a diagram has
// hundreds of labels, and most meet none.
class TakenAreas {
  public:
    // Forgets every rectangle; the surface's size sets how they are kept.
    void reset(const QSizeF& surface);
    void add(const QRectF& area);
    const std::vector<QRectF>& all() const { return rects; }
    // Every rectangle that may share area with `area`, and a few more.
    std::vector<QRectF> near(const QRectF& area) const;
    bool anyOverlaps(const QRectF& area) const;

  private:
    // The cells an area covers; areas off the surface go to its edge cells.
    void cellRange(const QRectF& area, int& left, int& top, int& right, int& bottom) const;

    static constexpr int columns = 32, rows = 32;
    QSizeF cell{1, 1};
    std::vector<std::vector<int>> cells = std::vector<std::vector<int>>(columns * rows);
    std::vector<QRectF> rects;
    mutable std::vector<int> lastSeen; // per rectangle, the query that saw it last
    mutable int query = 0;
};

// The shortest move that takes a label's rectangle clear of every rectangle
// taken before it, with a pixel between them; no move when it is clear
// already. A label boxed in on every side stays where it is.
QPointF freeSpot(const QRectF& label, const TakenAreas& taken);

} // namespace Module1
