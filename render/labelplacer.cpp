#include "render/labelplacer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <numeric>
#include <queue>
#include <utility>

namespace Module1 {

namespace {

// The room kept between a label's letters and a line, an oval or letters
// that never move, in shares of its font size: less than between labels,
// but enough that smoothed letters never reach a line's pixels.
constexpr double inkClearance = 0.05;
// Labels are placed further apart than the least the diagrams allow, about
// a space's width, so that two labels side by side never read as one.
constexpr double labelRoom = 3;
// A label is searched for this many moves before it gives up and stays...
constexpr int searchLimit = 400;
// ...and is never taken further from where it was asked to stand than this
// many font sizes: a label far from its symbol would name the wrong one.
constexpr double farthest = 5;

enum class Kind { stroke, oval, ink, reserved, label };

struct Obstacle {
    QRectF box; // where its ink lies
    Kind kind;
    std::size_t index;
    double fontSize = 0; // of a label
};

// The obstacles of a surface, kept by where they lie, so that a label is
// compared only with those near it.
class Obstacles {
  public:
    Obstacles(const DrawnMarks& marks) : marks(marks), inkRoom(marks.inkRoom) {
        const QRectF s = marks.surface;
        cell = QSizeF(std::max(1.0, s.width() / columns), std::max(1.0, s.height() / rows));
        origin = s.topLeft();
        for (std::size_t i = 0; i < marks.strokes.size(); ++i)
            add({strokeBox(marks.strokes[i]), Kind::stroke, i});
        for (std::size_t i = 0; i < marks.ovals.size(); ++i)
            add({ovalBox(marks.ovals[i]), Kind::oval, i});
        for (std::size_t i = 0; i < marks.fixedInk.size(); ++i)
            add({marks.fixedInk[i], Kind::ink, i});
        for (std::size_t i = 0; i < marks.reserved.size(); ++i)
            add({marks.reserved[i], Kind::reserved, i});
    }

    void addLabel(const QRectF& ink, std::size_t index, double fontSize) {
        add({ink, Kind::label, index, fontSize});
    }

    // The room a label of this font size keeps from an obstacle.
    double room(const Obstacle& o, double fontSize) const {
        switch (o.kind) {
        case Kind::label: return labelRoom * labelSpacing(fontSize, o.fontSize);
        case Kind::reserved: return 0;
        default: return std::max(inkClearance * fontSize, inkRoom);
        }
    }

    // The first obstacle too near a label's letters, if any. A stamp is
    // written in the reserved corner.
    const Obstacle* blocking(const QRectF& ink, double fontSize, bool stamp) const {
        const double reach =
            std::max(labelRoom * std::max(maxLabelFont, fontSize) * 0.1, inkRoom) + 1;
        const QRectF around = ink.adjusted(-reach, -reach, reach, reach);
        int left, top, right, bottom;
        cellRange(around, left, top, right, bottom);
        ++query;
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                for (const std::size_t i : cells[std::size_t(row * columns + column)]) {
                    if (seen[i] == query) continue;
                    seen[i] = query;
                    if (stamp && items[i].kind == Kind::reserved) continue;
                    if (tooNear(items[i], ink, fontSize)) return &items[i];
                }
        return nullptr;
    }

  private:
    bool tooNear(const Obstacle& o, const QRectF& ink, double fontSize) const {
        const double need = room(o, fontSize);
        if (distance(ink, o.box) > need) return false;
        switch (o.kind) {
        case Kind::stroke: return distance(ink, marks.strokes[o.index]) <= need;
        case Kind::oval: return distance(ink, marks.ovals[o.index]) <= need;
        case Kind::reserved: return distance(ink, o.box) < 0;
        default: return true;
        }
    }

    void add(const Obstacle& o) {
        if (o.kind == Kind::label) maxLabelFont = std::max(maxLabelFont, o.fontSize);
        int left, top, right, bottom;
        cellRange(o.box, left, top, right, bottom);
        items.push_back(o);
        seen.push_back(0);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                cells[std::size_t(row * columns + column)].push_back(items.size() - 1);
    }

    void cellRange(const QRectF& area, int& left, int& top, int& right, int& bottom) const {
        const auto clamp = [](double v, int count) {
            return v != v ? 0 : int(std::clamp(std::floor(v), 0.0, double(count - 1)));
        };
        left = clamp((area.left() - origin.x()) / cell.width(), columns);
        right = clamp((area.right() - origin.x()) / cell.width(), columns);
        top = clamp((area.top() - origin.y()) / cell.height(), rows);
        bottom = clamp((area.bottom() - origin.y()) / cell.height(), rows);
    }

    static constexpr int columns = 48, rows = 48;
    const DrawnMarks& marks;
    QSizeF cell;
    QPointF origin;
    std::vector<Obstacle> items;
    std::vector<std::vector<std::size_t>> cells =
        std::vector<std::vector<std::size_t>>(columns * rows);
    mutable std::vector<int> seen;
    mutable int query = 0;
    double maxLabelFont = 0;
    double inkRoom;
};

struct Candidate {
    double cost;
    QPointF shift;
    bool operator>(const Candidate& other) const { return cost > other.cost; }
};

// The four moves that take a label's letters just clear of an obstacle.
void movesPast(const Obstacles& all, const Obstacle& o, const QRectF& moved, double fontSize,
               QPointF moves[4]) {
    const double r = all.room(o, fontSize) + 0.25;
    moves[0] = {o.box.right() + r - moved.left(), 0};
    moves[1] = {o.box.left() - r - moved.right(), 0};
    moves[2] = {0, o.box.bottom() + r - moved.top()};
    moves[3] = {0, o.box.top() - r - moved.bottom()};
}

// The least move that takes a label back inside the surface.
QPointF backInside(const QRectF& label, const QRectF& surface) {
    return {std::max(0.0, surface.left() - label.left()) +
                std::min(0.0, surface.right() - label.right()),
            std::max(0.0, surface.top() - label.top()) +
                std::min(0.0, surface.bottom() - label.bottom())};
}

// A stamp with no room near its place slides along its row, nearest first,
// then up half a line at a time; failing all, it at least stays on the
// surface.
QPointF stampSpot(const QRectF& label, double fontSize, const QRectF& surface,
                  const Obstacles& obstacles) {
    const QPointF in = backInside(label, surface);
    const double step = fontSize / 4;
    for (int up = 0; up <= 8; ++up) {
        for (double dx = 0; dx <= surface.width(); dx += step) {
            for (const double side : {-1.0, 1.0}) {
                const QPointF shift = in + QPointF(side * dx, -up * fontSize / 2);
                const QRectF moved = label.translated(shift);
                if (surface.contains(moved) && !obstacles.blocking(moved, fontSize, true))
                    return shift;
            }
        }
    }
    return in;
}

// Moves are tried shortest first; each obstacle in the way offers the four
// moves that just clear it, on top of the move that ran into it.
QPointF freeSpot(const QRectF& label, double fontSize, bool stamp, const QRectF& surface,
                 const Obstacles& obstacles) {
    const auto inside = [&surface](const QRectF& r) { return surface.contains(r); };
    if (inside(label) && !obstacles.blocking(label, fontSize, stamp)) return {0, 0};
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
    std::vector<std::pair<long long, long long>> seen;
    const auto firstSeen = [&seen](const QPointF& shift) {
        const std::pair key{std::llround(shift.x() * 16), std::llround(shift.y() * 16)};
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) return false;
        seen.push_back(key);
        return true;
    };
    // A stamp names no symbol: it may go as far as its own width.
    const double limit = farthest * fontSize + (stamp ? label.width() : 0);
    const auto offer = [&](const QPointF& next) {
        const double cost = std::hypot(next.x(), next.y());
        if (cost <= limit && firstSeen(next)) queue.push({cost, next});
    };
    queue.push({0, QPointF(0, 0)});
    firstSeen(QPointF(0, 0));
    for (int tries = 0; tries < searchLimit && !queue.empty(); ++tries) {
        const Candidate c = queue.top();
        queue.pop();
        const QRectF moved = label.translated(c.shift);
        if (!inside(moved)) {
            // Back inside by the least, then searched on from there.
            offer(c.shift + backInside(moved, surface));
            continue;
        }
        const Obstacle* in = obstacles.blocking(moved, fontSize, stamp);
        if (!in) return c.shift;
        QPointF moves[4];
        movesPast(obstacles, *in, moved, fontSize, moves);
        for (const QPointF& m : moves)
            offer(c.shift + m);
    }
    return stamp ? stampSpot(label, fontSize, surface, obstacles) : QPointF(0, 0);
}

// The order labels are placed in: stamps first, then as drawn.
std::vector<std::size_t> placingOrder(const std::vector<DrawnLabel>& labels) {
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_partition(order.begin(), order.end(),
                          [&labels](std::size_t i) { return labels[i].stamp; });
    return order;
}

// A fingerprint of everything the placing depends on.
std::uint64_t fingerprint(const DrawnMarks& m) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    const auto rect = [&mix](const QRectF& r) {
        mix(r.x());
        mix(r.y());
        mix(r.width());
        mix(r.height());
    };
    rect(m.surface);
    mix(m.inkRoom);
    for (const DrawnStroke& s : m.strokes) {
        mix(s.from.x()), mix(s.from.y()), mix(s.to.x()), mix(s.to.y()), mix(s.width);
    }
    mix(-1);
    for (const DrawnOval& o : m.ovals)
        rect(o.box), mix(o.pen);
    mix(-2);
    for (const QRectF& r : m.fixedInk)
        rect(r);
    mix(-3);
    for (const QRectF& r : m.reserved)
        rect(r);
    mix(-4);
    for (const DrawnLabel& l : m.labels) {
        rect(l.ink), mix(l.fontSize), mix(l.stamp);
        for (const QChar c : l.text)
            mix(c.unicode());
    }
    return h;
}

} // namespace

std::vector<QPointF> searchLabelPlaces(const DrawnMarks& marks) {
    Obstacles obstacles(marks);
    std::vector<QPointF> shifts(marks.labels.size());
    for (const std::size_t i : placingOrder(marks.labels)) {
        const DrawnLabel& l = marks.labels[i];
        shifts[i] = freeSpot(l.ink, l.fontSize, l.stamp, marks.surface, obstacles);
        obstacles.addLabel(l.ink.translated(shifts[i]), i, l.fontSize);
    }
    return shifts;
}

std::vector<QPointF> placeLabels(const DrawnMarks& marks) {
    // The places of the last drawings: the three projections, the key's
    // twenty symbols and the pictures being saved.
    static std::list<std::pair<std::uint64_t, std::vector<QPointF>>> kept;
    const std::uint64_t key = fingerprint(marks);
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->first == key && it->second.size() == marks.labels.size()) {
            kept.splice(kept.begin(), kept, it);
            return it->second;
        }
    kept.emplace_front(key, searchLabelPlaces(marks));
    if (kept.size() > 64) kept.pop_back();
    return kept.front().second;
}

} // namespace Module1
