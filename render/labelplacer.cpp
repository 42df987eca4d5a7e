#include "render/labelplacer.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <set>
#include <utility>

namespace Module1 {

namespace {

constexpr double gap = 1;
// Crowded corners are searched this far before a label gives up and stays.
constexpr int searchLimit = 24;

struct Candidate {
    double cost;
    QPointF shift;
    bool operator>(const Candidate& other) const { return cost > other.cost; }
};

// Whether two rectangles share some area; edges that only touch do not.
bool overlap(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() &&
           b.top() < a.bottom();
}

std::pair<long long, long long> seenKey(const QPointF& shift) {
    return {std::llround(shift.x() * 16), std::llround(shift.y() * 16)};
}

} // namespace

// Moves are tried shortest first; each rectangle still in the way offers the
// four moves that just clear it, on top of the move that ran into it.
QPointF freeSpot(const QRectF& label, const std::vector<QRectF>& taken) {
    // Most labels meet nothing: no search for them.
    if (std::none_of(taken.begin(), taken.end(),
                     [&label](const QRectF& t) { return overlap(t, label); }))
        return {0, 0};
    // Moves shorter than the reach only meet rectangles near the label; the
    // rare longer ones look at them all.
    const double reach = 4 * (label.width() + label.height());
    const QRectF neighbourhood = label.adjusted(-reach, -reach, reach, reach);
    std::vector<QRectF> near;
    for (const QRectF& t : taken)
        if (overlap(t, neighbourhood)) near.push_back(t);

    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
    std::set<std::pair<long long, long long>> seen;
    queue.push({0, QPointF(0, 0)});
    seen.insert(seenKey(QPointF(0, 0)));
    for (int tries = 0; tries < searchLimit && !queue.empty(); ++tries) {
        const Candidate c = queue.top();
        queue.pop();
        const QRectF moved = label.translated(c.shift);
        const std::vector<QRectF>& around = c.cost < reach ? near : taken;
        bool clear = true;
        for (const QRectF& t : around) {
            if (!overlap(t, moved)) continue;
            clear = false;
            const QPointF moves[] = {{t.right() + gap - moved.left(), 0},
                                     {t.left() - gap - moved.right(), 0},
                                     {0, t.bottom() + gap - moved.top()},
                                     {0, t.top() - gap - moved.bottom()}};
            for (const QPointF& m : moves) {
                const QPointF next = c.shift + m;
                if (!seen.insert(seenKey(next)).second) continue;
                queue.push({std::hypot(next.x(), next.y()), next});
            }
        }
        if (clear) return c.shift;
    }
    return {0, 0};
}

} // namespace Module1
