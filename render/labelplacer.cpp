#include "render/labelplacer.h"

#include "render/labelobstacles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <queue>
#include <unordered_set>
#include <utility>

namespace Module1 {

namespace {

// The length of a move; std::hypot guards against overflows that moves on
// a drawing never reach, and is many times slower.
double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

// A label is searched for this many moves before it gives up and stays...
constexpr int searchLimit = 200;
// ...and is never taken further from where it was asked to stand than this
// many font sizes: a label far from its symbol would name the wrong one.
constexpr double farthest = 5;
// A label that names a symbol stays within this share of its font size of
// it.
constexpr double ownReach = 0.9;

struct Candidate {
    double cost;
    QPointF shift;
    bool operator>(const Candidate& other) const { return cost > other.cost; }
};

// The four moves that take a label's letters `room` clear of a box.
void movesPast(const QRectF& box, const QRectF& moved, double room, QPointF moves[4]) {
    const double r = room + 0.25;
    moves[0] = {box.right() + r - moved.left(), 0};
    moves[1] = {box.left() - r - moved.right(), 0};
    moves[2] = {0, box.bottom() + r - moved.top()};
    moves[3] = {0, box.top() - r - moved.bottom()};
}

// The move that takes a label's letters next to a box, `room` from it.
QPointF besideMove(const QRectF& box, const QRectF& label, double room) {
    const auto along = [room](double lo, double hi, double boxLo, double boxHi) {
        if (boxLo > hi) return boxLo - room - hi;
        if (boxHi < lo) return boxHi + room - lo;
        return 0.0;
    };
    return {along(label.left(), label.right(), box.left(), box.right()),
            along(label.top(), label.bottom(), box.top(), box.bottom())};
}

// The eight places just around a box, each as the move from where a label
// stands, keeping the label's place along each side where it overlaps.
std::vector<QPointF> placesAround(const QRectF& box, const QRectF& label, double room) {
    const double r = room + 0.25;
    const double x = std::clamp(label.left(), box.left() - label.width(), box.right());
    const double y = std::clamp(label.top(), box.top() - label.height(), box.bottom());
    const double lefts[] = {box.left() - r - label.width(), x, box.right() + r};
    const double tops[] = {box.top() - r - label.height(), y, box.bottom() + r};
    std::vector<QPointF> moves;
    for (const double top : tops)
        for (const double left : lefts)
            if (left != x || top != y) moves.emplace_back(left - label.left(), top - label.top());
    return moves;
}

// The least move that takes a label back inside the surface.
QPointF backInside(const QRectF& label, const QRectF& surface) {
    return {std::max(0.0, surface.left() - label.left()) +
                std::min(0.0, surface.right() - label.right()),
            std::max(0.0, surface.top() - label.top()) +
                std::min(0.0, surface.bottom() - label.bottom())};
}

// Where one label may stand: inside the surface clear of its edges, and a
// stamp below the frame no higher than that.
QRectF allowedArea(const DrawnMarks& marks, const DrawnLabel& l) {
    const double edge = l.stamp ? marks.pixel : std::max(marks.pixel, labelSpacing(l.fontSize, 0));
    QRectF area = marks.surface.adjusted(edge, edge, -edge, -edge);
    if (l.belowFrame)
        area.setTop(std::max(area.top(), frameBottom(marks) + inkClearance * l.fontSize));
    return area;
}

// A stamp with no room near its place slides along its row, nearest first,
// then, unless it stays below the frame, up half a line at a time; failing
// all, it at least stays on the surface.
QPointF stampSpot(const DrawnLabel& l, const QRectF& area, const Obstacles& obstacles) {
    const QPointF in = backInside(l.ink, area);
    const double step = l.fontSize / 4;
    const int rises = l.belowFrame ? 0 : 8;
    for (int up = 0; up <= rises; ++up) {
        for (double dx = 0; dx <= area.width(); dx += step) {
            for (const double side : {-1.0, 1.0}) {
                const QPointF shift = in + QPointF(side * dx, -up * l.fontSize / 2);
                const QRectF moved = l.ink.translated(shift);
                if (area.contains(moved) && !obstacles.blocking(moved, l.fontSize, true))
                    return shift;
            }
        }
    }
    return in;
}

// The search for one label's place: moves are tried shortest first; each
// obstacle in the way offers the four moves that just clear it, on top of
// the move that ran into it. A label that names a symbol also tries the
// places around it, and must end by it.
class Search {
  public:
    Search(const DrawnLabel& label, const QRectF& area, const Obstacles& obstacles)
        : l(label), area(area), obstacles(obstacles),
          // A stamp names no symbol: it may go as far as its own width.
          limit(farthest * label.fontSize + (label.stamp ? label.ink.width() : 0)) {}

    // Whether the label may stand where it was asked to, or moved by `shift`.
    bool fitsAsAsked() const { return fits(QPointF(0, 0)); }
    bool fitsMoved(const QPointF& shift) const { return fits(shift); }

    // The move to the nearest place where the label may stand, if any.
    std::optional<QPointF> run() {
        if (fits(QPointF(0, 0))) return QPointF(0, 0);
        offer(QPointF(0, 0));
        // Around each line or circle of its symbol nearby, and around all of
        // them together.
        if (l.symbol != 0) {
            const std::vector<QRectF> near = obstacles.ownNear(l.ink, l.symbol, limit);
            QRectF whole;
            for (const QRectF& box : near) {
                whole |= box;
                for (const QPointF& m : placesAround(box, l.ink, clearance()))
                    offer(m);
            }
            if (near.size() > 1)
                for (const QPointF& m : placesAround(whole, l.ink, clearance()))
                    offer(m);
        }
        for (int tries = 0; tries < searchLimit && !queue.empty(); ++tries) {
            const Candidate c = queue.top();
            queue.pop();
            if (step(c.shift)) return c.shift;
        }
        return l.symbol != 0 ? scanAround() : std::nullopt;
    }

    // Where it stands when there is no such place: a stamp slides along its
    // row; any other label stays where it was asked to stand.
    QPointF fallback() const { return l.stamp ? stampSpot(l, area, obstacles) : QPointF(0, 0); }

  private:
    double clearance() const { return inkClearance * l.fontSize; }

    // Where moves through the obstacles found nothing: every place on a fine
    // grid within a letter of the label's symbol nearby, nearest first; then
    // on a grid four times finer, for the narrow wedges between lines that
    // cross at a centre.
    std::optional<QPointF> scanAround() const {
        if (const auto shift = scanAround(std::max(1.0, l.fontSize / 5))) return shift;
        return scanAround(std::max(0.5, l.fontSize / 20));
    }

    std::optional<QPointF> scanAround(double step) const {
        QRectF whole;
        for (const QRectF& box : obstacles.ownNear(l.ink, l.symbol, 2 * l.fontSize))
            whole |= box;
        if (whole.isNull()) return std::nullopt;
        const double reach = ownReach * l.fontSize;
        const QRectF span =
            whole.adjusted(-reach - l.ink.width(), -reach - l.ink.height(), reach, reach);
        std::vector<Candidate> places;
        for (double y = span.top(); y <= span.bottom(); y += step)
            for (double x = span.left(); x <= span.right(); x += step) {
                const QPointF shift(x - l.ink.left(), y - l.ink.top());
                const double cost = length(shift.x(), shift.y());
                // Only places by its symbol; the rest is looked at no further.
                if (cost <= limit && distance(l.ink.translated(shift), whole) <= reach)
                    places.push_back({cost, shift});
            }
        std::sort(places.begin(), places.end(),
                  [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
        for (const Candidate& c : places)
            if (fits(c.shift)) return c.shift;
        return std::nullopt;
    }

    bool fits(const QPointF& shift) const {
        const QRectF moved = l.ink.translated(shift);
        return area.contains(moved) && !obstacles.blocking(moved, l.fontSize, l.stamp) &&
               ownerHolds(moved);
    }

    bool ownerHolds(const QRectF& moved) const {
        if (l.symbol == 0) return true;
        const auto [own, mark] = obstacles.fromOwn(moved, l.symbol);
        if (!mark) return true;
        return own <= ownReach * l.fontSize && !obstacles.rival(moved, l.symbol, own);
    }

    // Looks at one move: true when the label may stand there, otherwise the
    // moves it suggests are offered.
    bool step(const QPointF& shift) {
        const QRectF moved = l.ink.translated(shift);
        if (!area.contains(moved)) {
            // Back inside by the least, then searched on from there.
            offer(shift + backInside(moved, area));
            return false;
        }
        QPointF moves[4];
        if (const Obstacle* in = obstacles.blocking(moved, l.fontSize, l.stamp)) {
            movesPast(in->box, moved, obstacles.room(*in, l.fontSize), moves);
            for (const QPointF& m : moves)
                offer(shift + m);
            return false;
        }
        if (l.symbol == 0) return true;
        const auto [own, mark] = obstacles.fromOwn(moved, l.symbol);
        if (!mark) return true; // its symbol is not to be seen: nothing to stay by
        if (own > ownReach * l.fontSize) {
            offer(shift + besideMove(mark->box, moved, clearance() + 0.25));
            return false;
        }
        const Obstacle* other = obstacles.rival(moved, l.symbol, own);
        if (!other) return true;
        // Farther from the other symbol, or nearer its own.
        movesPast(other->box, moved, own + ownMargin, moves);
        for (const QPointF& m : moves)
            offer(shift + m);
        offer(shift + besideMove(mark->box, moved, clearance() + 0.25));
        return false;
    }

    void offer(const QPointF& next) {
        const double cost = length(next.x(), next.y());
        if (cost > limit) return;
        // Moves less than half a pixel apart end in the same place.
        const std::uint64_t key = (std::uint64_t(std::llround(next.x() * 2)) << 32) ^
                                  std::uint64_t(std::uint32_t(std::llround(next.y() * 2)));
        if (!seen.insert(key).second) return;
        queue.push({cost, next});
    }

    const DrawnLabel& l;
    const QRectF area;
    const Obstacles& obstacles;
    const double limit;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
    std::unordered_set<std::uint64_t> seen;
};

// The order labels are placed in: stamps first, then as drawn.
std::vector<std::size_t> placingOrder(const std::vector<DrawnLabel>& labels) {
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_partition(order.begin(), order.end(),
                          [&labels](std::size_t i) { return labels[i].stamp; });
    return order;
}

} // namespace

namespace {

// Places the labels in order, then finds room for those that found none.
class Placing {
  public:
    explicit Placing(const DrawnMarks& marks)
        : marks(marks), obstacles(marks), shifts(marks.labels.size()),
          placed(marks.labels.size(), false) {}

    LabelPlaces run() {
        std::vector<std::size_t> homeless;
        for (const std::size_t i : placingOrder(marks.labels))
            if (!place(i)) homeless.push_back(i);
        LabelPlaces places(marks.labels.size());
        for (const std::size_t i : homeless) {
            if (placed[i] || makeRoom(i)) continue;
            if (givenElsewhere(i)) {
                left.push_back(i);
                continue;
            }
            const DrawnLabel& l = marks.labels[i];
            put(i, Search(l, allowedArea(marks, l), obstacles).fallback());
        }
        for (std::size_t i = 0; i < shifts.size(); ++i)
            if (std::find(left.begin(), left.end(), i) == left.end()) places[i] = shifts[i];
        return places;
    }

  private:
    // Whether another copy of the label's symbol carries the same text.
    bool givenElsewhere(std::size_t i) const {
        const DrawnLabel& l = marks.labels[i];
        if (l.symbol == 0 || l.stamp) return false;
        for (std::size_t j = 0; j < marks.labels.size(); ++j)
            if (j != i && placed[j] && marks.labels[j].symbol == l.symbol &&
                marks.labels[j].text == l.text)
                return true;
        return false;
    }

    bool place(std::size_t i) {
        const DrawnLabel& l = marks.labels[i];
        const std::optional<QPointF> shift = Search(l, allowedArea(marks, l), obstacles).run();
        if (shift) put(i, *shift);
        return bool(shift);
    }

    void put(std::size_t i, const QPointF& shift) {
        shifts[i] = shift;
        placed[i] = true;
        obstacles.addLabel(marks.labels[i].ink.translated(shift), i, marks.labels[i].fontSize);
    }

    void takeAway(std::size_t i) {
        obstacles.removeLabel(i);
        placed[i] = false;
    }

    // A label with no place of its own takes the place it was asked to
    // stand at from a label placed there before it, if that one finds
    // another place or is a height its symbol's other copies give: two
    // labels that want the same place share what is around it.
    bool makeRoom(std::size_t i) {
        const DrawnLabel& l = marks.labels[i];
        std::vector<std::size_t> near = obstacles.labelsNear(l.ink, l.fontSize);
        // The nearest few: others would leave it just as boxed in.
        if (near.size() > 2) near.resize(2);
        for (const std::size_t other : near)
            if (shareWith(i, other, QPointF(0, 0))) return true;
        // Where a line or a circle takes the place it was asked to stand at,
        // and no other copy of its symbol gives it, the labels around it
        // make way as well: one beside it may leave room for it next to its
        // symbol and find another place itself.
        if (l.stamp || l.symbol == 0 || givenElsewhere(i)) return false;
        const double reach = l.fontSize;
        std::vector<std::size_t> around =
            obstacles.labelsNear(l.ink.adjusted(-reach, -reach, reach, reach), l.fontSize);
        std::sort(around.begin(), around.end(), [&](std::size_t a, std::size_t b) {
            return distance(l.ink, placedInk(a)) < distance(l.ink, placedInk(b));
        });
        if (around.size() > 2) around.resize(2);
        if (tryAround(i, around, near)) return true;
        // Then those about its symbol, and those at the place it was asked
        // to stand at for a place moved from there: a label just beyond the
        // symbol's other side may take the one place it has.
        std::vector<std::size_t> more = aroundOwn(l, around);
        for (const std::size_t other : near)
            if (std::find(more.begin(), more.end(), other) == more.end()) more.push_back(other);
        return tryAround(i, more, {});
    }

    // The placed labels within a label's size of its symbol's marks, nearest
    // to them first, other than those already tried.
    std::vector<std::size_t> aroundOwn(const DrawnLabel& l,
                                       const std::vector<std::size_t>& tried) const {
        QRectF own;
        for (const QRectF& box : obstacles.ownNear(l.ink, l.symbol, farthest * l.fontSize))
            own |= box;
        if (own.isNull()) return {};
        const double w = l.ink.width() + l.fontSize, h = l.ink.height() + l.fontSize;
        std::vector<std::size_t> found;
        for (const std::size_t other :
             obstacles.labelsNear(own.adjusted(-w, -h, w, h), l.fontSize))
            if (std::find(tried.begin(), tried.end(), other) == tried.end())
                found.push_back(other);
        std::sort(found.begin(), found.end(), [&](std::size_t a, std::size_t b) {
            return distance(own, placedInk(a)) < distance(own, placedInk(b));
        });
        if (found.size() > 3) found.resize(3);
        return found;
    }

    // Takes each of these placed labels away in turn, looks for label i's
    // place without it, and shares that place where both then fit.
    bool tryAround(std::size_t i, const std::vector<std::size_t>& around,
                   const std::vector<std::size_t>& near) {
        const DrawnLabel& l = marks.labels[i];
        for (const std::size_t other : around) {
            if (std::find(near.begin(), near.end(), other) != near.end()) continue;
            const QPointF was = shifts[other];
            takeAway(other);
            const std::optional<QPointF> shift = Search(l, allowedArea(marks, l), obstacles).run();
            put(other, was);
            if (shift && shareWith(i, other, *shift)) return true;
        }
        return false;
    }

    QRectF placedInk(std::size_t i) const { return marks.labels[i].ink.translated(shifts[i]); }

    // Takes a placed label away so that label i may stand moved by `shift`,
    // where it fits once the other is gone; the other is placed again, or
    // left out where its symbol's other copies give it. Otherwise both stay
    // as they were.
    bool shareWith(std::size_t i, std::size_t other, const QPointF& shift) {
        const DrawnLabel& l = marks.labels[i];
        if (marks.labels[other].stamp) return false;
        const QPointF was = shifts[other];
        takeAway(other);
        if (Search(l, allowedArea(marks, l), obstacles).fitsMoved(shift)) {
            put(i, shift);
            if (place(other)) return true;
            if (givenElsewhere(other)) {
                left.push_back(other);
                return true;
            }
            takeAway(i);
        }
        put(other, was);
        return false;
    }

    const DrawnMarks& marks;
    Obstacles obstacles;
    std::vector<QPointF> shifts;
    std::vector<bool> placed;
    std::vector<std::size_t> left; // left out
};

} // namespace

LabelPlaces placeLabels(const DrawnMarks& marks) {
    return Placing(marks).run();
}

} // namespace Module1
