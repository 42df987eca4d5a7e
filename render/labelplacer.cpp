#include "render/labelplacer.h"

#include <algorithm>
#include <cmath>
#include <queue>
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

void TakenAreas::reset(const QSizeF& surface) {
    cell = QSizeF(std::max(1.0, surface.width() / columns), std::max(1.0, surface.height() / rows));
    for (std::vector<int>& c : cells)
        c.clear();
    rects.clear();
    lastSeen.clear();
}

void TakenAreas::cellRange(const QRectF& area, int& left, int& top, int& right,
                           int& bottom) const {
    const auto clamp = [](double v, int count) {
        return v != v ? 0 : int(std::clamp(std::floor(v), 0.0, double(count - 1)));
    };
    left = clamp(area.left() / cell.width(), columns);
    right = clamp(area.right() / cell.width(), columns);
    top = clamp(area.top() / cell.height(), rows);
    bottom = clamp(area.bottom() / cell.height(), rows);
}

void TakenAreas::add(const QRectF& area) {
    int left, top, right, bottom;
    cellRange(area, left, top, right, bottom);
    const int index = int(rects.size());
    rects.push_back(area);
    lastSeen.push_back(-1);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            cells[std::size_t(row * columns + column)].push_back(index);
}

std::vector<QRectF> TakenAreas::near(const QRectF& area) const {
    std::vector<QRectF> found;
    int left, top, right, bottom;
    cellRange(area, left, top, right, bottom);
    ++query;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            for (const int index : cells[std::size_t(row * columns + column)]) {
                if (lastSeen[std::size_t(index)] == query) continue;
                lastSeen[std::size_t(index)] = query;
                found.push_back(rects[std::size_t(index)]);
            }
    return found;
}

bool TakenAreas::anyOverlaps(const QRectF& area) const {
    int left, top, right, bottom;
    cellRange(area, left, top, right, bottom);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            for (const int index : cells[std::size_t(row * columns + column)])
                if (overlap(rects[std::size_t(index)], area)) return true;
    return false;
}

// Moves are tried shortest first; each rectangle still in the way offers the
// four moves that just clear it, on top of the move that ran into it.
QPointF freeSpot(const QRectF& label, const TakenAreas& taken) {
    // Most labels meet nothing: no search for them.
    if (!taken.anyOverlaps(label)) return {0, 0};
    // Moves shorter than the reach only meet rectangles near the label; the
    // rare longer ones look at them all.
    const double reach = 4 * (label.width() + label.height());
    const std::vector<QRectF> near = taken.near(label.adjusted(-reach, -reach, reach, reach));

    std::vector<Candidate> waiting;
    waiting.reserve(64);
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue(
        std::greater<>(), std::move(waiting));
    // The few moves of one search are told apart faster in a list than in a
    // tree.
    std::vector<std::pair<long long, long long>> seen;
    seen.reserve(64);
    const auto firstSeen = [&seen](const QPointF& shift) {
        const auto key = seenKey(shift);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) return false;
        seen.push_back(key);
        return true;
    };
    queue.push({0, QPointF(0, 0)});
    firstSeen(QPointF(0, 0));
    for (int tries = 0; tries < searchLimit && !queue.empty(); ++tries) {
        const Candidate c = queue.top();
        queue.pop();
        const QRectF moved = label.translated(c.shift);
        const std::vector<QRectF>& around = c.cost < reach ? near : taken.all();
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
                if (!firstSeen(next)) continue;
                queue.push({std::hypot(next.x(), next.y()), next});
            }
        }
        if (clear) return c.shift;
    }
    return {0, 0};
}

} // namespace Module1
