#include "windows/handouttext.h"

#include "session/document.h"
#include "windows/grouptext.h"

using namespace Module1;

namespace {

bool inProgress(const ExerciseState& exercise) {
    return !exercise.ended && (exercise.target != 0 || exercise.placement);
}

QStringList headingLines(const Document& document) {
    const ExerciseState& exercise = document.exercise();
    if (inProgress(exercise) && exercise.target != 0) {
        const GroupHeading asked = typeHeading(exercise.target);
        return {asked.title, asked.system};
    }
    const GroupHeading heading = groupHeading(document.diagram());
    if (heading.number == 0) return {groupPage(document.diagram()).title};
    // The full symbol where it says more than the short one.
    QString full = heading.fullSymbol;
    if (full.remove(QLatin1Char(' ')) == heading.symbol) return {heading.title, heading.classLine};
    return {heading.title, heading.fullSymbol, heading.classLine};
}

} // namespace

HandoutText handoutText(const Document& document) {
    const GroupPage page = groupPage(document.diagram());
    HandoutText text;
    text.heading = headingLines(document);
    // Under the class line, the way to the standard setting and its origin.
    text.origin = page.subtitle.mid(page.subtitle.isEmpty() ? 0 : 1);
    // The operations, the elements and the Wyckoff positions; the numbered
    // positions of the start stay on screen.
    const bool withWyckoff = page.sections.size() == 4;
    const bool placing = inProgress(document.exercise()) && document.exercise().placement;
    for (std::size_t i = 0; i + 1 < page.sections.size(); ++i)
        if (!(withWyckoff && placing && i == 2)) text.tables.push_back(page.sections[i]);
    return text;
}
