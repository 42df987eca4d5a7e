/*
 * Tells which drawn lines, ovals, letters and placed labels lie too near a label's letters, and
 * how a label stands to its own symbol and to others. The constructor files one drawing's marks in
 * a grid laid over its surface; labels join and leave as they are placed. Questions about an area
 * go through visit, which offers what is filed in the cells touched and leaves the exact test to
 * its caller. Questions about a label's own symbol read bySymbol instead. Both hold positions in
 * items, which only grows, so they stay valid.
 */
#include "render/labelobstacles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Module1 {

using Kind = Obstacle::Kind;

Obstacles::Obstacles(const DrawnMarks& marks) : marks(marks), inkRoom(marks.inkRoom) {
    const QRectF s = marks.surface;
    // At least 1 each way, so that cellRange never divides by zero on an empty surface. A surface
    // 960 wide gets cells 20 wide.
    cell = QSizeF(std::max(1.0, s.width() / columns), std::max(1.0, s.height() / rows));
    origin = s.topLeft();
    for (std::size_t i = 0; i < marks.strokes.size(); ++i) {
        const DrawnStroke& st = marks.strokes[i];
        const bool names = st.kind == MarkKind::arrow || st.kind == MarkKind::corner;
        add({strokeBox(st), Kind::stroke, i, 0, st.symbol, names});
    }
    for (std::size_t i = 0; i < marks.ovals.size(); ++i) {
        const DrawnOval& o = marks.ovals[i];
        const bool position = o.kind == MarkKind::position;
        add({ovalBox(o), Kind::oval, i, 0, o.symbol, o.pen > 0 && !position, position});
    }
    for (std::size_t i = 0; i < marks.fixedInk.size(); ++i)
        add({marks.fixedInk[i], Kind::ink, i});
    for (std::size_t i = 0; i < marks.reserved.size(); ++i)
        add({marks.reserved[i], Kind::reserved, i});
}

void Obstacles::addLabel(const QRectF& ink, std::size_t index, double fontSize) {
    add({ink, Kind::label, index, fontSize});
    // A label must be removed before it is added again: otherwise this entry is overwritten and
    // the old box goes on blocking.
    labelItem[index] = items.size() - 1;
}

void Obstacles::removeLabel(std::size_t index) {
    const auto found = labelItem.find(index);
    if (found == labelItem.end()) return;
    // Only flagged, since erasing it would shift the positions held by cells, bySymbol and
    // labelItem.
    items[found->second].gone = true;
    labelItem.erase(found);
}

std::vector<std::size_t> Obstacles::labelsNear(const QRectF& ink, double fontSize) const {
    std::vector<std::size_t> found;
    // The neighbour's font size is not known yet, so the largest one added so far stands in. With
    // fonts up to 10 this is 3 * 10 * 0.1 + 1 = 4.
    const double reach = labelRoom * std::max(maxLabelFont, fontSize) * 0.1 + 1;
    visit(ink.adjusted(-reach, -reach, reach, reach), [&](const Obstacle& o) {
        if (o.kind == Kind::label && tooNear(o, ink, fontSize)) found.push_back(o.index);
        return false;
    });
    return found;
}

double Obstacles::room(const Obstacle& o, double fontSize) const {
    switch (o.kind) {
    case Kind::label: return labelRoom * labelSpacing(fontSize, o.fontSize);
    case Kind::reserved: return 0;
    // At font size 12, letters ask for 1.8 and lines and ovals for 1.2, unless inkRoom is larger.
    case Kind::ink: return std::max(commaClearance * fontSize, inkRoom);
    default: return std::max(inkClearance * fontSize, inkRoom);
    }
}

const Obstacle* Obstacles::blocking(const QRectF& ink, double fontSize, bool stamp) const {
    const double reach = std::max({labelRoom * std::max(maxLabelFont, fontSize) * 0.1,
                                   commaClearance * fontSize, inkRoom}) +
                         1;
    // The first in grid order, not the nearest. It points into items, so it holds only until the
    // next addLabel, which may move them.
    const Obstacle* found = nullptr;
    visit(ink.adjusted(-reach, -reach, reach, reach), [&](const Obstacle& o) {
        if (stamp && o.kind == Kind::reserved) return false;
        if (!tooNear(o, ink, fontSize)) return false;
        found = &o;
        return true;
    });
    return found;
}

std::vector<QRectF> Obstacles::ownNear(const QRectF& ink, int symbol, double reach) const {
    std::vector<QRectF> boxes;
    const auto found = bySymbol.find(symbol);
    if (found == bySymbol.end()) return boxes;
    for (const std::size_t i : found->second)
        if (distance(ink, items[i].box) <= reach) boxes.push_back(items[i].box);
    return boxes;
}

std::pair<double, const Obstacle*> Obstacles::fromOwn(const QRectF& ink, int symbol) const {
    double nearest = std::numeric_limits<double>::infinity();
    const Obstacle* mark = nullptr;
    const auto found = bySymbol.find(symbol);
    if (found == bySymbol.end()) return {nearest, mark};
    for (const std::size_t i : found->second) {
        const double d = exactDistance(items[i], ink);
        if (d < nearest) nearest = d, mark = &items[i];
    }
    return {nearest, mark};
}

const Obstacle* Obstacles::rival(const QRectF& ink, int symbol, double own) const {
    const auto mine = bySymbol.find(symbol);
    if (mine == bySymbol.end()) return nullptr;
    const auto& marksOfOwn = mine->second;
    // One position's circle among its own marks is enough to treat the label as a sign.
    const bool sign = std::any_of(marksOfOwn.begin(), marksOfOwn.end(),
                                  [&](std::size_t i) { return items[i].namesSign; });
    // With own at 4, marks up to 4.5 away are rivals, and the search looks 5.5 around.
    const double reach = own + ownMargin + 1;
    const Obstacle* found = nullptr;
    visit(ink.adjusted(-reach, -reach, reach, reach), [&](const Obstacle& o) {
        if (!(sign ? o.namesSign : o.namesHeight) || o.symbol == symbol || o.symbol == 0)
            return false;
        if (o.kind == Kind::oval &&
            std::any_of(marksOfOwn.begin(), marksOfOwn.end(), [&](std::size_t i) {
                return items[i].kind == Kind::oval && items[i].box == o.box;
            }))
            return false;
        if (exactDistance(o, ink) > own + ownMargin) return false;
        found = &o;
        return true;
    });
    return found;
}

double Obstacles::exactDistance(const Obstacle& o, const QRectF& ink) const {
    switch (o.kind) {
    // The index leads into the caller's marks, which must outlive this object unchanged.
    case Kind::stroke: return distance(ink, marks.strokes[o.index]);
    case Kind::oval: return distance(ink, marks.ovals[o.index]);
    default: return distance(ink, o.box);
    }
}

bool Obstacles::tooNear(const Obstacle& o, const QRectF& ink, double fontSize) const {
    const double need = room(o, fontSize);
    // The cheap box test comes first, so that exact distances are measured only for close marks.
    if (distance(ink, o.box) > need) return false;
    switch (o.kind) {
    case Kind::stroke:
    case Kind::oval: return exactDistance(o, ink) <= need;
    // The room here is 0, so touching gets this far, but only an overlap counts.
    case Kind::reserved: return distance(ink, o.box) < 0;
    default: return true;
    }
}

// Calls `see` once for each obstacle near an area until it answers true.
template <typename See> void Obstacles::visit(const QRectF& area, See&& see) const {
    int left, top, right, bottom;
    cellRange(area, left, top, right, bottom);
    // A new number makes every obstacle unseen without clearing the list; see must therefore not
    // start another visit.
    ++query;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            for (const std::size_t i : cells[std::size_t(row * columns + column)]) {
                if (seen[i] == query || items[i].gone) continue;
                seen[i] = query;
                if (see(items[i])) return;
            }
}

void Obstacles::add(const Obstacle& o) {
    if (o.kind == Kind::label) maxLabelFont = std::max(maxLabelFont, o.fontSize);
    int left, top, right, bottom;
    cellRange(o.box, left, top, right, bottom);
    items.push_back(o);
    seen.push_back(0);
    // Marks off the surface are not listed under their symbol, yet still go into the grid and can
    // block.
    if ((o.kind == Kind::stroke || o.kind == Kind::oval) && o.symbol != 0 &&
        o.box.intersects(marks.surface))
        bySymbol[o.symbol].push_back(items.size() - 1);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            cells[std::size_t(row * columns + column)].push_back(items.size() - 1);
}

void Obstacles::cellRange(const QRectF& area, int& left, int& top, int& right,
                          int& bottom) const {
    const auto clamp = [](double v, int count) {
        // Clamped before the conversion, as an out-of-range double to int is undefined. With cells
        // 20 wide from 0, 45 gives column 2 and 2000 gives 47, so things outside share the edge
        // cells with searches there.
        return v != v ? 0 : int(std::clamp(std::floor(v), 0.0, double(count - 1)));
    };
    left = clamp((area.left() - origin.x()) / cell.width(), columns);
    right = clamp((area.right() - origin.x()) / cell.width(), columns);
    top = clamp((area.top() - origin.y()) / cell.height(), rows);
    bottom = clamp((area.bottom() - origin.y()) / cell.height(), rows);
}

} // namespace Module1
