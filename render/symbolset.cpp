#include "render/symbolset.h"

#include "model/diagram.h"
#include "model/diagramgroup.h"
#include "model/element.h"
#include "model/groupelements.h"
#include "model/operationelement.h"
#include "render/drawingmemo.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace Module1 {

namespace {

// The elements of the group the diagram's operations generate.
GroupElements groupSymbols(const std::vector<GroupOperation>& operations) {
    const auto group = closure(operations);
    return group ? groupElements(*group) : GroupElements{};
}

// The same, kept in the memo: most paints see the same operations as the one
// before.
GroupElements groupSymbols(const Diagram& diagram, DrawingMemo* memo) {
    const std::vector<GroupOperation> operations = diagramOperations(diagram);
    if (!memo) return groupSymbols(operations);
    return memo->groupElements.answer(operations, [&] { return groupSymbols(operations); });
}

Symbol impliedSymbol(const DrawnElement& e) {
    return {enteredElement(e), e.glide, true};
}

// A mirror is drawn after the glides at its place, so it is the one seen.
int planePrecedence(const Symbol& s) {
    if (s.glide == 0) return 2;
    return s.glide == doubleGlide ? 1 : 0;
}

// Among symbols alike in all that comes before, glides before mirrors and
// rotation axes before screw axes: the order the pictures are drawn in.
int kindOrder(Element::Kind kind) {
    switch (kind) {
    case Element::Kind::glide:
        return 0;
    case Element::Kind::centre:
        return 1;
    case Element::Kind::mirror:
        return 2;
    case Element::Kind::rotation:
        return 3;
    case Element::Kind::screw:
        return 4;
    case Element::Kind::centering:
    case Element::Kind::general:
        break;
    }
    return 5;
}

// Inversion centres come after the axes, so that a centre on an axis normal
// to the drawing shows as the open circle on its lens.
bool drawnBefore(const Symbol& a, const Symbol& b) {
    const auto key = [](const Symbol& s) {
        const Element& e = s.element;
        const bool plane = e.isPlane();
        return std::make_tuple(e.kind == Element::Kind::centre, !s.implied, planePrecedence(s),
                               kindOrder(e.kind), e.axis, plane ? e.place() : 0, s.glide,
                               plane ? std::array<int, 3>{} : e.point);
    };
    return key(a) < key(b);
}

} // namespace

SymbolLayers diagramSymbols(const Diagram& diagram, const DisplayOptions& display,
                            DrawingMemo* memo) {
    std::vector<Symbol> symbols;
    std::vector<DrawnElement> places; // of the entered symbols
    // An element whose dialogs are still open has added no operation yet:
    // drawing it would show a symbol without its positions.
    std::vector<GeneralOperation> general;
    for (const Element& element : diagram.log()) {
        const auto e = entryElement(element);
        if (!e) {
            // A centering, or an element off the quarters.
            if (element.isGeneral()) general.push_back({operationOf(element.geometric), false});
            continue;
        }
        // An element entered as the Tables' line is drawn as the element
        // at the quarters it is.
        if (element.isGeneral())
            symbols.push_back({enteredElement(*e), e->glide, false});
        else
            symbols.push_back({element, element.isPlane() ? element.glide : 0, false});
        places.push_back(placeOf(*e));
    }
    if (display.allsym == 1) {
        std::map<DrawnElement, int> groupGlides; // the symbol the group gives each place
        const GroupElements& group = groupSymbols(diagram, memo);
        for (const GroupOperation& op : group.undrawable)
            general.push_back({op, true});
        for (const DrawnElement& e : group.drawable) {
            groupGlides[placeOf(e)] = e.glide;
            if (std::find(places.begin(), places.end(), placeOf(e)) == places.end())
                symbols.push_back(impliedSymbol(e));
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!symbols[i].element.isPlane()) continue;
            const auto found = groupGlides.find(places[i]);
            if (found != groupGlides.end()) symbols[i].glide = found->second;
        }
    }
    SymbolLayers layers;
    layers.general = std::move(general);
    for (const Symbol& s : symbols)
        (s.element.isPlane() ? layers.planes : layers.points).push_back(s);
    std::sort(layers.planes.begin(), layers.planes.end(), drawnBefore);
    std::sort(layers.points.begin(), layers.points.end(), drawnBefore);
    return layers;
}

SymbolLayers asOperations(SymbolLayers layers) {
    for (const auto* layer : {&layers.planes, &layers.points})
        for (const Symbol& s : *layer) {
            std::optional<DrawnElement> e = entryElement(s.element);
            if (!e) continue;
            e->glide = s.glide;
            for (const GroupOperation& op : elementOperations(*e))
                layers.general.push_back({op, s.implied});
        }
    layers.planes.clear();
    layers.points.clear();
    return layers;
}

} // namespace Module1
