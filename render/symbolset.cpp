#include "render/symbolset.h"

#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/element.h"
#include "model/groupelements.h"
#include "render/drawingmemo.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace Module1 {

namespace {

bool isPlane(const Symbol& s) {
    return s.letter == QLatin1Char('m') || s.letter == QLatin1Char('g');
}

// The elements of the group the diagram's operations generate.
std::vector<DrawnElement> groupSymbols(const std::vector<GroupOperation>& operations) {
    const auto group = closure(operations);
    return group ? groupElements(*group).drawable : std::vector<DrawnElement>{};
}

// The same, kept in the memo: most paints see the same operations as the one
// before.
std::vector<DrawnElement> groupSymbols(const Diagram& diagram, DrawingMemo* memo) {
    const std::vector<GroupOperation> operations = diagramOperations(diagram);
    if (!memo) return groupSymbols(operations);
    return memo->groupElements.answer(operations, [&] { return groupSymbols(operations); });
}

Symbol impliedSymbol(const DrawnElement& e) {
    Symbol s = parseEntry(QString::fromStdString(elementEntry(e)));
    s.glide = e.glide;
    s.implied = true;
    return s;
}

// A mirror is drawn after the glides at its place, so it is the one seen.
int planePrecedence(const Symbol& s) {
    if (s.glide == 0) return 2;
    return s.glide == doubleGlide ? 1 : 0;
}

// Inversion centres come after the axes, so that a centre on an axis normal
// to the drawing shows as the open circle on its lens.
bool drawnBefore(const Symbol& a, const Symbol& b) {
    const auto key = [](const Symbol& s) {
        return std::make_tuple(!isPlane(s) && s.axis == 0, !s.implied, planePrecedence(s),
                               s.letter.unicode(), s.axis, s.position, s.glide, s.x, s.y, s.z,
                               s.screw);
    };
    return key(a) < key(b);
}

} // namespace

Symbol parseEntry(const QString& entry) {
    Symbol s;
    s.letter = entry.isEmpty() ? QChar() : entry.front();
    const auto e = Element::parse(entry.toStdString());
    if (!e) return s;
    s.axis = e->axis;
    s.glide = e->glide;
    s.screw = e->kind == Element::Kind::screw;
    if (e->isPlane()) {
        s.position = e->place();
        return s;
    }
    s.x = e->point[0];
    s.y = e->point[1];
    s.z = e->point[2];
    return s;
}

SymbolLayers diagramSymbols(const Diagram& diagram, const DisplayOptions& display,
                            DrawingMemo* memo) {
    std::vector<Symbol> symbols;
    std::vector<std::optional<DrawnElement>> places; // of the entered symbols
    // An element whose dialogs are still open has added no operation yet:
    // drawing it would show a symbol without its positions.
    for (const Element& element : diagram.log()) {
        if (element.kind == Element::Kind::centering) continue;
        const QString entry = QString::fromStdString(element.text());
        symbols.push_back(parseEntry(entry));
        const auto e = entryElement(element.text());
        places.push_back(e ? std::optional(placeOf(*e)) : std::nullopt);
    }
    if (display.allsym == 1) {
        std::map<DrawnElement, int> groupGlides; // the symbol the group gives each place
        for (const DrawnElement& e : groupSymbols(diagram, memo)) {
            groupGlides[placeOf(e)] = e.glide;
            if (std::find(places.begin(), places.end(), placeOf(e)) == places.end())
                symbols.push_back(impliedSymbol(e));
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!places[i] || !isPlane(symbols[i])) continue;
            const auto found = groupGlides.find(*places[i]);
            if (found != groupGlides.end()) symbols[i].glide = found->second;
        }
    }
    SymbolLayers layers;
    for (const Symbol& s : symbols)
        (isPlane(s) ? layers.planes : layers.points).push_back(s);
    std::sort(layers.planes.begin(), layers.planes.end(), drawnBefore);
    std::sort(layers.points.begin(), layers.points.end(), drawnBefore);
    return layers;
}

} // namespace Module1
