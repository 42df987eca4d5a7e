#include "windows/refusal.h"

#include "model/diagram.h"
#include "windows/choice.h"

#include <QCoreApplication>

using namespace Module1;

namespace {
// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Refusal)
};

void tell(const QString& message, const QString& explanation) {
    choice(message, explanation, Text::tr("OK"), {}, {});
}
} // namespace

void explainRefusal(Fit fit, Capacity capacity) {
    switch (fit) {
    case Fit::ok:
        return;
    case Fit::tooManyOperations:
        tell(
            Text::tr("This element would take the diagram past %1 symmetry operations, the most it "
                     "can hold.")
                .arg(capacity.operations),
            Text::tr("The diagram is unchanged."));
        return;
    case Fit::tooManyEntries:
        explainFullLog(capacity);
        return;
    case Fit::startOutOfReach:
        explainStartingPositionOutOfReach();
        return;
    case Fit::notAnEntry:
    case Fit::notInSystem:
        tell(Text::tr("This element does not belong in a diagram of this crystal system."),
             Text::tr("The diagram is unchanged."));
        return;
    case Fit::tooManyPositions:
        break;
    }
    tell(Text::tr("This element would take the diagram past %1 equivalent positions, the most it "
                  "can hold.")
             .arg(capacity.positions),
         Text::tr("The diagram is unchanged."));
}

void explainFullLog(Capacity capacity) {
    tell(Text::tr("The diagram already holds %1 elements, the most it can hold.")
             .arg(capacity.commands),
         Text::tr("Undo an element or start a new diagram to add another."));
}

namespace {

QString onlyCentres() {
    return Text::tr(
        "Its only symmetry elements are inversion centres: P1 has none, P1\u0304 has them. "
        "The diagram is unchanged.");
}

// Only the triclinic system leaves out whole kinds of element.
QString notInTriclinic(Element::Kind kind) {
    switch (kind) {
    case Element::Kind::mirror:
        return Text::tr("A triclinic crystal has no mirror planes.");
    case Element::Kind::glide:
        return Text::tr("A triclinic crystal has no glide planes.");
    case Element::Kind::rotation:
        return Text::tr("A triclinic crystal has no rotation axes.");
    case Element::Kind::screw:
        return Text::tr("A triclinic crystal has no screw axes.");
    case Element::Kind::centre:
    case Element::Kind::centering:
    case Element::Kind::general:
        break;
    }
    return Text::tr("This element does not belong in a diagram of this crystal system.");
}

} // namespace

void explainNotInSystem(CrystalSystem system, Element::Kind kind) {
    if (system == CrystalSystem::triclinic) {
        tell(notInTriclinic(kind), onlyCentres());
        return;
    }
    explainRefusal(Fit::notInSystem);
}

void explainNoRotoinversion(CrystalSystem system) {
    switch (system) {
    case CrystalSystem::triclinic:
        tell(Text::tr("A triclinic crystal has no rotoinversion axes."), onlyCentres());
        return;
    case CrystalSystem::monoclinic:
        tell(Text::tr("A monoclinic crystal has no 4-fold rotoinversion axes."),
             Text::tr("A 4\u0304 axis belongs in a tetragonal diagram. The diagram is unchanged."));
        return;
    case CrystalSystem::orthorhombic:
        tell(Text::tr("An orthorhombic crystal has no 4-fold rotoinversion axes."),
             Text::tr("A 4\u0304 axis belongs in a tetragonal diagram. The diagram is unchanged."));
        return;
    case CrystalSystem::tetragonal:
    case CrystalSystem::trigonal:
    case CrystalSystem::hexagonal:
        break;
    }
    explainRefusal(Fit::notInSystem);
}

void explainSixfoldInTrigonal() {
    tell(Text::tr("A trigonal crystal has no 6-fold or 6\u0304 axes."),
         Text::tr(
             "With this element its 3-fold axes would become 6-fold or 6\u0304 ones, which belong "
             "in a hexagonal diagram. The diagram is unchanged."));
}

void explainStartingPositionRefused() {
    tell(Text::tr("From this starting position the diagram would have more than %1 equivalent "
                  "positions, the most it can hold.")
             .arg(maxPositions),
         Text::tr("The starting position is unchanged."));
}

void explainStartingPositionOutOfReach() {
    tell(Text::tr("The diagram can place a starting position only within %1 cells of the origin: "
                  "each coordinate must lie between -%1 and %1.")
             .arg(farthestStart),
         Text::tr("The starting position is unchanged."));
}
