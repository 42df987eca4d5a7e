#include "windows/refusal.h"

#include "model/diagram.h"
#include "windows/choice.h"

#include <QCoreApplication>

using namespace Module1;

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("Refusal", text);
}

void tell(const QString& message, const QString& explanation) {
    choice(message, explanation, tr("OK"), {}, {});
}
} // namespace

void explainRefusal(Fit fit, Capacity capacity) {
    switch (fit) {
    case Fit::ok:
        return;
    case Fit::tooManyOperations:
        tell(tr("This element would take the diagram past %1 symmetry operations, the most it "
                "can hold.")
                 .arg(capacity.operations),
             tr("The diagram is unchanged."));
        return;
    case Fit::tooManyEntries:
        explainFullLog(capacity);
        return;
    case Fit::startOutOfReach:
        explainStartingPositionOutOfReach();
        return;
    case Fit::notAnEntry:
    case Fit::notInSystem:
        tell(tr("This element does not belong in a diagram of this crystal system."),
             tr("The diagram is unchanged."));
        return;
    case Fit::tooManyPositions:
        break;
    }
    tell(tr("This element would take the diagram past %1 equivalent positions, the most it "
            "can hold.")
             .arg(capacity.positions),
         tr("The diagram is unchanged."));
}

void explainFullLog(Capacity capacity) {
    tell(tr("The diagram already holds %1 elements, the most it can hold.").arg(capacity.commands),
         tr("Undo an element or start a new diagram to add another."));
}

namespace {

QString onlyCentres() {
    return tr("Its only symmetry elements are inversion centres: P1 has none, P1\u0304 has them. "
              "The diagram is unchanged.");
}

// Only the triclinic system leaves out whole kinds of element.
QString notInTriclinic(Element::Kind kind) {
    switch (kind) {
    case Element::Kind::mirror:
        return tr("A triclinic crystal has no mirror planes.");
    case Element::Kind::glide:
        return tr("A triclinic crystal has no glide planes.");
    case Element::Kind::rotation:
        return tr("A triclinic crystal has no rotation axes.");
    case Element::Kind::screw:
        return tr("A triclinic crystal has no screw axes.");
    case Element::Kind::centre:
    case Element::Kind::centering:
    case Element::Kind::general:
        break;
    }
    return tr("This element does not belong in a diagram of this crystal system.");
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
        tell(tr("A triclinic crystal has no rotoinversion axes."), onlyCentres());
        return;
    case CrystalSystem::monoclinic:
        tell(tr("A monoclinic crystal has no 4-fold rotoinversion axes."),
             tr("A 4\u0304 axis belongs in a tetragonal diagram. The diagram is unchanged."));
        return;
    case CrystalSystem::orthorhombic:
        tell(tr("An orthorhombic crystal has no 4-fold rotoinversion axes."),
             tr("A 4\u0304 axis belongs in a tetragonal diagram. The diagram is unchanged."));
        return;
    case CrystalSystem::tetragonal:
    case CrystalSystem::trigonal:
    case CrystalSystem::hexagonal:
        break;
    }
    explainRefusal(Fit::notInSystem);
}

void explainStartingPositionRefused() {
    tell(tr("From this starting position the diagram would have more than %1 equivalent "
            "positions, the most it can hold.")
             .arg(maxPositions),
         tr("The starting position is unchanged."));
}

void explainStartingPositionOutOfReach() {
    tell(tr("The diagram can place a starting position only within %1 cells of the origin: "
            "each coordinate must lie between -%1 and %1.")
             .arg(farthestStart),
         tr("The starting position is unchanged."));
}
