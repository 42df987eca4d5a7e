#include "session/words.h"
#include "session/wordsparts.h"

#include "model/element.h"
#include "model/operationtext.h"

#include <QCoreApplication>

using namespace Module1;

namespace Words {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Elements)
};

// The letter of the axis a glide of a plane runs along: its code 1 names
// the first axis in the plane, 2 the second.
QChar glideAxis(const DrawnElement& e) {
    const int axis = axesInPlane(e.axis)[std::size_t(e.glide - 1)];
    return QLatin1Char(char('a' + axis - 1));
}

QString planeKind(const DrawnElement& e, bool plural) {
    switch (e.glide) {
    case 0:
        return plural ? Text::tr("mirrors") : Text::tr("mirror");
    case 1:
    case 2:
        return (plural ? Text::tr("%1-glides") : Text::tr("%1-glide")).arg(glideAxis(e));
    case 3:
        return plural ? Text::tr("n-glides") : Text::tr("n-glide");
    default:
        return plural ? Text::tr("e-glides (double glides)") : Text::tr("e-glide (double glide)");
    }
}

QString kindOf(const DrawnElement& e, bool plural) {
    switch (e.kind) {
    case DrawnElement::Kind::plane:
        return planeKind(e, plural);
    case DrawnElement::Kind::axis:
        if (e.screw)
            return plural ? Text::tr("2\u2081 screw axes") : Text::tr("2\u2081 screw axis");
        return plural ? Text::tr("2-fold rotation axes") : Text::tr("2-fold rotation axis");
    default:
        return plural ? Text::tr("inversion centres") : Text::tr("inversion centre 1\u0304");
    }
}

} // namespace

QString elementKind(const DrawnElement& element) {
    return kindOf(element, false);
}

QString elementKinds(const DrawnElement& element) {
    return kindOf(element, true);
}

QString elementName(const DrawnElement& element) {
    return elementName(element, element.at);
}

QString elementName(const DrawnElement& element, const std::array<int, 3>& quarters) {
    const QString place = text(elementPlace(element, quarters));
    const std::string direction = elementDirection(element);
    //: An element without a direction at its place: "inversion centre 1̄ at 0, 0, 0".
    if (direction.empty()) return Text::tr("%1 at %2").arg(elementKind(element), place);
    //: An element, its direction and its place: "mirror ⟂ a at x = 0".
    return Text::tr("%1 %2 at %3").arg(elementKind(element), text(direction), place);
}

QString entryName(const std::string& entry) {
    // A line only hexagonal axes read, "6+ 0,0,z" or R, is named as well.
    auto parsed = Element::parse(entry);
    if (!parsed) parsed = Element::parse(entry, CellAxes::hexagonal);
    if (parsed && parsed->isCentering())
        return Text::tr("centering %1").arg(QLatin1Char(parsed->centeringLetter()));
    // A general element is named by the Tables' own line for it.
    if (parsed && parsed->isGeneral()) return QString::fromStdString(entry);
    const auto element = entryElement(entry);
    const auto quarters = entryQuarters(entry);
    return element && quarters ? elementName(*element, *quarters) : QString();
}

QStringList listingLines(const ElementListing& listing) {
    QStringList lines;
    for (const ListedElement& listed : listing.drawable)
        lines << (listed.entered ? Text::tr("entered  %1") : Text::tr("implied  %1"))
                     .arg(elementName(listed.element));
    for (const ListedLine& listed : listing.general)
        lines << (listed.entered ? Text::tr("entered  %1") : Text::tr("implied  %1"))
                     .arg(QString::fromStdString(listed.line));
    return lines;
}

} // namespace Words
