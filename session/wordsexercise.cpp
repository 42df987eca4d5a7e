#include "session/words.h"
#include "session/wordsparts.h"

#include "model/element.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <utility>

using namespace Module1;

namespace Words {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Exercise)
};

// "¼,¼,0": a point in translation units, as the Tables write an origin.
QString coordinates(const std::array<int, 3>& p) {
    return text(fractionText(p[0]) + "," + fractionText(p[1]) + "," + fractionText(p[2]));
}

// "0, 0, z and ¼, ¼, z"
QString placesOf(const std::vector<DrawnElement>& elements) {
    QStringList places;
    for (const DrawnElement& e : elements)
        places << text(elementPlace(e));
    return joined(places, QT_TRANSLATE_NOOP("Words", "%1 and %2"));
}

// "2-fold rotation axes at 0, 0, z and ¼, ¼, z, and 2₁ screw axes at 0, ¼, z":
// the elements by their kinds.
QString kindsAndPlaces(const std::vector<DrawnElement>& elements) {
    std::map<std::pair<int, bool>, std::vector<DrawnElement>> byKind;
    for (const DrawnElement& e : elements)
        byKind[{e.glide, e.screw}].push_back(e);
    QStringList kinds;
    for (const auto& [kind, same] : byKind)
        //: Elements of one kind and their places: "mirrors at x = 0".
        kinds << Text::tr("%1 at %2").arg(elementKinds(same.front()), placesOf(same));
    return joined(kinds, QT_TRANSLATE_NOOP("Words", "%1, and %2"));
}

QString centeringLetterOf(const std::string& entry) {
    const auto e = Element::parse(entry);
    return e ? QString(QLatin1Char(e->centeringLetter())) : QString();
}

QString noneIn(const QString& symbol, DrawnElement::Kind kind, const QString& direction) {
    switch (kind) {
    case DrawnElement::Kind::plane:
        return Text::tr("%1 has no mirror or glide planes %2").arg(symbol, direction);
    case DrawnElement::Kind::axis:
        return Text::tr("%1 has no rotation or screw axes %2").arg(symbol, direction);
    default:
        return Text::tr("%1 has no inversion centres").arg(symbol);
    }
}

QString noFamily(const ExerciseReason& r) {
    return noneIn(text(r.symbol), r.lacking.kind, text(elementDirection(r.lacking)));
}

QString otherKinds(const ExerciseReason& r) {
    const QString symbol = text(r.symbol), kinds = elementKinds(r.lacking),
                  direction = text(elementDirection(r.lacking)),
                  instead = kindsAndPlaces(r.instead);
    if (r.lacking.kind == DrawnElement::Kind::plane)
        return r.elsewhere ? Text::tr("%1 has no %2 %3; its planes %3 are %4")
                                 .arg(symbol, kinds, direction, instead)
                           : Text::tr("%1 has no %2; its planes %3 are %4")
                                 .arg(symbol, kinds, direction, instead);
    return r.elsewhere ? Text::tr("%1 has no %2 %3; its axes %3 are %4")
                             .arg(symbol, kinds, direction, instead)
                       : Text::tr("%1 has no %2; its axes %3 are %4")
                             .arg(symbol, kinds, direction, instead);
}

// An element entered as the Tables' line for it, and the target's named so.

DrawnElement::Kind familyOf(const SymmetryElement& e) {
    switch (e.kind) {
    case ElementKind::mirror:
    case ElementKind::glide:
        return DrawnElement::Kind::plane;
    case ElementKind::inversionCentre:
        return DrawnElement::Kind::centre;
    default:
        return DrawnElement::Kind::axis;
    }
}

// "4₁ screw axes", "4-fold rotoinversion axes", "d-glides".
QString lineKinds(const SymmetryElement& e) {
    switch (e.kind) {
    case ElementKind::rotation:
        return Text::tr("%1-fold rotation axes").arg(e.order);
    case ElementKind::screwRotation:
        return Text::tr("%1 screw axes")
            .arg(QString::number(e.order) + QChar(char16_t(0x2080 + screwPart(e))));
    case ElementKind::rotoinversion:
        return Text::tr("%1-fold rotoinversion axes").arg(e.order);
    case ElementKind::mirror:
        return Text::tr("mirrors");
    case ElementKind::glide:
        return Text::tr("%1-glides").arg(QLatin1Char(e.glideLetter));
    default:
        return Text::tr("inversion centres");
    }
}

QString lineOf(const SymmetryElement& e) {
    return text(Module1::text(e));
}

// "4+ 0,0,z and 4+ 1/2,1/2,z"
QString linesOf(const std::vector<SymmetryElement>& elements) {
    QStringList lines;
    for (const SymmetryElement& e : elements)
        lines << lineOf(e);
    return listed(lines);
}

// "the 4-fold rotation axes 4+ 0,0,z and 4+ 1/2,1/2,z, and the 2-fold
// rotation axes 2 1/2,0,z": by kind, each kind where its nearest comes.
QString kindsAndLines(const std::vector<SymmetryElement>& elements) {
    std::vector<std::pair<QString, std::vector<SymmetryElement>>> byKind;
    for (const SymmetryElement& e : elements) {
        const QString kind = lineKinds(e);
        auto same = std::find_if(byKind.begin(), byKind.end(),
                                 [&kind](const auto& k) { return k.first == kind; });
        if (same == byKind.end()) same = byKind.insert(byKind.end(), {kind, {}});
        same->second.push_back(e);
    }
    QStringList kinds;
    for (const auto& [kind, same] : byKind)
        //: Elements of one kind and the Tables' lines for them: "the mirrors m x,x,z and m 0,y,z".
        kinds << Text::tr("the %1 %2").arg(kind, linesOf(same));
    return joined(kinds, QT_TRANSLATE_NOOP("Words", "%1, and %2"));
}

QString lineOtherPlaces(const ExerciseMark& mark) {
    const ExerciseReason& r = mark.reason;
    const QString symbol = text(r.symbol), entered = entryName(mark.entry),
                  kinds = lineKinds(r.lackingLine), lines = linesOf(r.insteadLines);
    const std::string direction = lineDirection(r.lackingLine);
    if (direction.empty())
        return (r.nearestOnly ? Text::tr("%1 has no %2; its %3 nearest to it are %4")
                              : Text::tr("%1 has no %2; its %3 are %4"))
            .arg(symbol, entered, kinds, lines);
    return (r.nearestOnly ? Text::tr("%1 has no %2; its %3 %4 nearest to it are %5")
                          : Text::tr("%1 has no %2; its %3 %4 are %5"))
        .arg(symbol, entered, kinds, text(direction), lines);
}

QString lineOtherKinds(const ExerciseReason& r) {
    // By planes or axes, whether the kind lies in another direction, and
    // whether only the nearest are named.
    static const char* const sentences[2][2][2] = {
        {{QT_TRANSLATE_NOOP("Exercise", "%1 has no %2; its axes %3 are %4"),
          QT_TRANSLATE_NOOP("Exercise", "%1 has no %2; its axes %3 nearest to it are %4")},
         {QT_TRANSLATE_NOOP("Exercise", "%1 has no %2 %3; its axes %3 are %4"),
          QT_TRANSLATE_NOOP("Exercise", "%1 has no %2 %3; its axes %3 nearest to it are %4")}},
        {{QT_TRANSLATE_NOOP("Exercise", "%1 has no %2; its planes %3 are %4"),
          QT_TRANSLATE_NOOP("Exercise", "%1 has no %2; its planes %3 nearest to it are %4")},
         {QT_TRANSLATE_NOOP("Exercise", "%1 has no %2 %3; its planes %3 are %4"),
          QT_TRANSLATE_NOOP("Exercise", "%1 has no %2 %3; its planes %3 nearest to it are %4")}}};
    const bool planes = familyOf(r.lackingLine) == DrawnElement::Kind::plane;
    return Text::tr(sentences[planes][r.elsewhere][r.nearestOnly])
        .arg(text(r.symbol), lineKinds(r.lackingLine), text(lineDirection(r.lackingLine)),
             kindsAndLines(r.insteadLines));
}

QString lineReasonOf(const ExerciseMark& mark) {
    const ExerciseReason& r = mark.reason;
    switch (r.kind) {
    case ExerciseReason::Kind::otherPlaces:
        return lineOtherPlaces(mark);
    case ExerciseReason::Kind::otherKinds:
        return lineOtherKinds(r);
    default:
        return noneIn(text(r.symbol), familyOf(r.lackingLine), text(lineDirection(r.lackingLine)));
    }
}

QString reasonOf(const ExerciseMark& mark) {
    const ExerciseReason& r = mark.reason;
    if (r.line && r.kind != ExerciseReason::Kind::none) return lineReasonOf(mark);
    const QString symbol = text(r.symbol), own = QString(QLatin1Char(r.centering));
    switch (r.kind) {
    case ExerciseReason::Kind::partOfCentering:
        return Text::tr("part of the %1 centering of %2: add the other translations by choosing %1")
            .arg(own, symbol);
    case ExerciseReason::Kind::notPrimitive:
        return Text::tr("%1 has no centering %2; its lattice is primitive")
            .arg(symbol, centeringLetterOf(mark.entry));
    case ExerciseReason::Kind::otherCentering:
        return Text::tr("%1 has no centering %2; its centering is %3")
            .arg(symbol, centeringLetterOf(mark.entry), own);
    case ExerciseReason::Kind::otherPlaces: {
        const std::string direction = elementDirection(r.lacking);
        const QString entered = entryName(mark.entry), kinds = elementKinds(r.lacking),
                      places = placesOf(r.instead);
        if (direction.empty())
            return Text::tr("%1 has no %2; its %3 are at %4").arg(symbol, entered, kinds, places);
        return Text::tr("%1 has no %2; its %3 %4 are at %5")
            .arg(symbol, entered, kinds, text(direction), places);
    }
    case ExerciseReason::Kind::noFamily:
        return noFamily(r);
    case ExerciseReason::Kind::otherKinds:
        return otherKinds(r);
    default:
        return {};
    }
}

QString excessLine(const ExerciseProgress& p) {
    QStringList names;
    for (std::size_t n : p.excessEntries)
        //: An entry named in a list of those to remove: "the mirror ⟂ c at z = 0".
        names << Text::tr("the %1").arg(entryName(p.marks[n].entry));
    const int count = int(names.size());
    const QString symbol = text(p.symbol), listedNames = listed(names);
    if (count == 1)
        return Text::tr(
                   "Too much: the diagram's group is not a subgroup of %1 at any origin or in any "
                   "setting; %2 takes it out: remove it",
                   nullptr, count)
            .arg(symbol, listedNames);
    return Text::tr("Too much: the diagram's group is not a subgroup of %1 at any origin or in any "
                    "setting; %2 take it out: remove them",
                    nullptr, count)
        .arg(symbol, listedNames);
}

QString settingLine(const ExerciseProgress& p) {
    switch (p.setting) {
    case ExerciseProgress::Setting::otherOrigin:
        return Text::tr(
                   "This is %1 with its origin at %2; the exercise asks for the Tables' setting "
                   "and origin: move every element by %3")
            .arg(text(p.symbol), coordinates(p.origin), coordinates(p.move));
    case ExerciseProgress::Setting::otherSetting:
        return Text::tr("This is %1 in another setting; the exercise asks for the Tables' setting")
            .arg(text(p.symbol));
    default:
        return {};
    }
}

QString progressLine(const ExerciseProgress& p) {
    if (p.done)
        return Text::tr("Done: your diagram is %1 (No. %2)")
            .arg(text(p.fullSymbol), QString::number(p.target));
    if (p.tooMuch())
        return Text::tr("%1 of %2 operations generated, and %n that %3 lacks", nullptr, p.lacked)
            .arg(QString::number(p.generated), QString::number(p.order), text(p.symbol));
    return Text::tr("%1 of %n operations generated", nullptr, p.order).arg(p.generated);
}

} // namespace

QString sentence(const ExerciseMark& mark) {
    if (mark.verdict == ExerciseMark::Verdict::part) return reasonOf(mark);
    return markLine(mark.verdict == ExerciseMark::Verdict::right, entryName(mark.entry),
                    reasonOf(mark));
}

QStringList lines(const ExerciseProgress& p) {
    QStringList lines{
        Text::tr("Build %1 (No. %2)").arg(text(p.fullSymbol), QString::number(p.target))};
    if (p.tooMuch()) lines << excessLine(p);
    for (const ExerciseMark& mark : p.marks)
        lines << sentence(mark);
    if (p.setting != ExerciseProgress::Setting::tables) lines << settingLine(p);
    lines << progressLine(p);
    return lines;
}

QString sentence(const ExerciseHint& hint) {
    if (hint.entry.empty()) return {};
    if (hint.remove) return Text::tr("Hint: remove the %1.").arg(entryName(hint.entry));
    return Text::tr("Hint: add the %1.").arg(entryName(hint.entry));
}

} // namespace Words
