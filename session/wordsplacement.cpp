#include "session/words.h"
#include "session/wordsparts.h"

#include <QCoreApplication>

using namespace Module1;

namespace Words {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Placement)
};

// The type's symbol; a type the Tables' list lacks by its number.
QString symbolOf(const PlacementQuestion& q) {
    if (!q.symbol.empty()) return text(q.symbol);
    return Text::tr("No. %1").arg(q.task.number);
}

QString number(int n) {
    return QString::number(n);
}

// "starting point on 4c (.m.)", "starting point in the general position, 8d"
QString subject(const PlacementMark& mark) {
    if (!mark.at) return Text::tr("starting point");
    const WyckoffPosition& at = *mark.at;
    if (at.general())
        return Text::tr("starting point in the general position, %1").arg(text(at.name()));
    return Text::tr("starting point on %1 (%2)").arg(text(at.name()), text(at.siteSymmetry));
}

QString reasonOf(const PlacementMark& mark, const PlacementQuestion& q) {
    if (mark.kind == PlacementMark::Kind::unnamed) return Text::tr("its place cannot be named");
    if (!mark.at || !q.asked) return {};
    const WyckoffPosition &at = *mark.at, &asked = *q.asked;
    switch (mark.kind) {
    case PlacementMark::Kind::otherPosition:
        if (q.task.byName) return Text::tr("the task asks for %1").arg(text(asked.name()));
        return Text::tr("the task asks for a position of multiplicity %1 with site symmetry %2")
            .arg(number(asked.multiplicity), text(asked.siteSymmetry));
    case PlacementMark::Kind::otherSymmetry:
        return Text::tr("of multiplicity %1 but site symmetry %2; the task asks for %3")
            .arg(number(at.multiplicity), text(at.siteSymmetry), text(asked.siteSymmetry));
    case PlacementMark::Kind::otherMultiplicity:
        return Text::tr(
                   "of multiplicity %1 and site symmetry %2; the task asks for multiplicity %3 "
                   "with site symmetry %4")
            .arg(number(at.multiplicity), text(at.siteSymmetry), number(asked.multiplicity),
                 text(asked.siteSymmetry));
    default:
        return {};
    }
}

QString doneLine(const PlacementMark& mark, const PlacementQuestion& q) {
    const WyckoffPosition& at = *mark.at;
    if (at.general())
        return Text::tr("Done: the starting point lies on the general position, %1 of %2")
            .arg(text(at.name()), symbolOf(q));
    return Text::tr("Done: the starting point lies on %1 (%2) of %3")
        .arg(text(at.name()), text(at.siteSymmetry), symbolOf(q));
}

} // namespace

QString sentence(const PlacementQuestion& q) {
    // A position the type lacks is named by its letter alone.
    if (q.task.byName || !q.asked)
        return Text::tr("Place the starting point on position %1 of %2 (No. %3)")
            .arg(q.asked ? text(q.asked->name()) : QString(QLatin1Char(q.task.letter)), symbolOf(q),
                 number(q.task.number));
    return Text::tr(
               "Place the starting point on a position of multiplicity %1 with site symmetry %2 in "
               "%3 (No. %4)")
        .arg(number(q.asked->multiplicity), text(q.asked->siteSymmetry), symbolOf(q),
             number(q.task.number));
}

QString sentence(const PlacementMark& mark, const PlacementQuestion& question) {
    return markLine(mark.kind == PlacementMark::Kind::right, subject(mark),
                    reasonOf(mark, question));
}

QStringList lines(const PlacementProgress& p) {
    QStringList lines{sentence(p.question)};
    if (!p.sameGroup) {
        lines << Text::tr(
                     "The diagram is no longer %1: undo the change or start the exercise again.")
                     .arg(symbolOf(p.question));
        return lines;
    }
    if (p.mark) lines << sentence(*p.mark, p.question);
    if (p.done && p.mark && p.mark->at) lines << doneLine(*p.mark, p.question);
    return lines;
}

QString sentence(const PlacementHint& hint) {
    QStringList put, free;
    for (const std::string& p : hint.put)
        put << text(p);
    for (const std::string& f : hint.free)
        free << text(f);
    const QString position = text(hint.position), point = text(hint.point);
    if (free.isEmpty()) return Text::tr("%1 lies at %2: put %3.").arg(position, point, listed(put));
    const int count = int(put.size());
    if (count == 1)
        return Text::tr("%1 lies at %2: put %3 and keep %4 free.", nullptr, count)
            .arg(position, point, listed(put), listed(free));
    return Text::tr("%1 lies at %2: put %3, and keep %4 free.", nullptr, count)
        .arg(position, point, listed(put), listed(free));
}

} // namespace Words
