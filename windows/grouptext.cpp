#include "windows/grouptext.h"

#include "model/crystalsystem.h"
#include "model/diagramgroup.h"
#include "model/groupelements.h"
#include "model/grouplisting.h"
#include "model/groupoperation.h"
#include "model/operationtext.h"
#include "model/spacegrouptype.h"
#include "model/wyckoff.h"
#include "session/groupanalysis.h"
#include "session/words.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

using namespace Module1;

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(WindowGroup)
};

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The Tables' typography where plain text allows: 2₁ for a screw axis in a
// symbol, 1̄ for the inversion.
QString symbolText(const std::string& symbol) {
    return text(symbol).replace(QStringLiteral("21"), QStringLiteral("2\u2081"));
}

// "Pnma (No. 62)".
QString numbered(const QString& symbol, int number) {
    return Text::tr("%1 (No. %2)").arg(symbol, QString::number(number));
}

QString withOriginChoice(const QString& name, const std::string& choice) {
    return Text::tr("%1, origin choice %2").arg(name, text(choice));
}

QString elementText(const QString& element) {
    QString words = element;
    if (words.startsWith(QStringLiteral("-1"))) words.replace(0, 2, QStringLiteral("1\u0304"));
    words.replace(QStringLiteral(" -1 "), QStringLiteral(" 1\u0304 "));
    return words;
}

// "a' = a, b' = -c, c' = b": each standard basis vector in the diagram's.
QString cellLine(const SpaceGroupType& type) {
    QStringList vectors;
    const char* names[] = {"a", "b", "c"};
    for (int j = 0; j < 3; ++j) {
        QString sum;
        for (int i = 0; i < 3; ++i) {
            const int units = type.basis[i][j];
            if (units == 0) continue;
            QString term =
                std::abs(units) == translationUnit ? QString() : text(fraction(std::abs(units)));
            sum += (units < 0       ? QStringLiteral("-")
                    : sum.isEmpty() ? QString()
                                    : QStringLiteral("+")) +
                   term + QLatin1String(names[i]);
        }
        vectors << QStringLiteral("%1' = %2").arg(QLatin1String(names[j]), sum);
    }
    return Text::tr("Transformation to the standard setting: %1")
        .arg(vectors.join(QStringLiteral(", ")));
}

QString originLine(const SpaceGroupType& type) {
    return Text::tr("Origin shift to the standard setting: %1, %2, %3")
        .arg(text(fraction(type.origin[0])), text(fraction(type.origin[1])),
             text(fraction(type.origin[2])));
}

QStringList typeLines(const SpaceGroupType& type) {
    if (type.number == 0) return {Text::tr("The space group could not be named.")};
    QString name = numbered(symbolText(type.symbol), type.number);
    // A setting of the Tables' own is named first, then its standard symbol.
    if (!type.settingSymbol.empty())
        name = QStringLiteral("%1 = %2").arg(symbolText(type.settingSymbol), name);
    if (!type.originChoice.empty()) name = withOriginChoice(name, type.originChoice);
    QStringList lines{name};
    if (!type.standardCell()) lines << cellLine(type);
    if (!type.standardOrigin()) lines << originLine(type);
    return lines;
}

QString centeringLine(const GroupListing& listing) {
    QStringList translations;
    for (const auto& t : listing.centering)
        translations << text(vector(t)) + QLatin1Char('+');
    return translations.join(QLatin1Char(' '));
}

QStringList operationLines(const GroupListing& listing) {
    std::size_t width = 0;
    for (const auto& set : listing.sets)
        for (const OperationLine& line : set)
            width = std::max(width, line.triplet.size());
    const bool centred = listing.centering.size() > 1;
    QStringList lines{Text::tr("Symmetry operations")};
    if (centred) lines << centeringLine(listing);
    for (std::size_t c = 0; c < listing.sets.size(); ++c) {
        if (centred) lines << Text::tr("For %1+ set").arg(text(vector(listing.centering[c])));
        for (std::size_t n = 0; n < listing.sets[c].size(); ++n) {
            const OperationLine& line = listing.sets[c][n];
            lines << QStringLiteral("(%1) ").arg(n + 1).leftJustified(6) +
                         text(line.triplet).leftJustified(int(width) + 3) +
                         elementText(text(line.element));
        }
    }
    return lines;
}

QStringList elementLines(const std::vector<GroupOperation>& group,
                         const std::vector<std::string>& entries) {
    QStringList lines{Text::tr("Symmetry elements")};
    for (const QString& line : Words::listingLines(elementListing(group, entries)))
        lines << elementText(line);
    return lines;
}

QString coordinate(Single value) {
    return QString::number(double(value), 'f', 4).rightJustified(8);
}

QStringList positionLines(const Diagram& d) {
    QStringList lines{
        Text::tr("Equivalent positions of the starting point, as the diagram holds them"),
        Text::tr("(a comma marks the positions of opposite handedness)")};
    for (Integer j = 1; j <= d.np; ++j)
        lines << QString::number(j).rightJustified(3) +
                     (d.pos(4, j) < 0 ? QStringLiteral(" ,") : QStringLiteral("  ")) +
                     coordinate(d.pos(1, j)) + coordinate(d.pos(2, j)) + coordinate(d.pos(3, j));
    return lines;
}

// "mmm, Laue class mmm, orthorhombic": the crystal class under the name.
QString classLine(const GroupClass& c) {
    return Text::tr("Point group %1 of order %2, Laue class %3, %4")
        .arg(text(c.pointGroup))
        .arg(c.order)
        .arg(text(c.laueClass), Words::systemName(c.system));
}

// Pads to a width in characters as they show: a combining bar takes none.
QString padded(const QString& s, int width) {
    int shown = 0;
    for (const QChar c : s)
        shown += c.category() == QChar::Mark_NonSpacing ? 0 : 1;
    return s + QString(std::max(0, width - shown), QLatin1Char(' '));
}

QString siteText(const std::string& symbol) {
    return text(symbol).replace(QStringLiteral("-1"), QStringLiteral("1\u0304"));
}

// The Tables' table of positions: the general one first, then from the
// highest letter down to a; an arrow marks the starting point's row.
QStringList wyckoffLines(const DiagramSites& sites) {
    const auto& positions = sites.positions;
    if (positions.empty()) return {};
    const auto at = sites.start;
    QStringList lines{Text::tr("Wyckoff positions")};
    const auto& centering = sites.centering;
    if (!centering.empty()) {
        QString plus = QStringLiteral("(0,0,0)+");
        for (const auto& t : centering)
            plus += QStringLiteral(" (%1,%2,%3)+")
                        .arg(text(fraction(t[0])), text(fraction(t[1])), text(fraction(t[2])));
        lines << plus;
    }
    lines << QStringLiteral("  ") + padded(Text::tr("Mult."), 7) + padded(Text::tr("Letter"), 8) +
                 padded(Text::tr("Site symmetry"), 15) + Text::tr("Coordinates");
    for (auto p = positions.rbegin(); p != positions.rend(); ++p) {
        QStringList points;
        for (const Representative& r : p->representatives)
            points << text(representativeText(r));
        // An arrow before the row of the starting point, where it shows
        // however long the row.
        const bool start = at && &positions[*at] == &*p;
        lines << QString(start ? QStringLiteral("\u2192 ") : QStringLiteral("  ")) +
                     padded(QString::number(p->multiplicity).rightJustified(4), 7) +
                     padded(QString(QLatin1Char(p->letter)), 8) +
                     padded(siteText(p->siteSymmetry), 15) + points.join(QStringLiteral("   "));
    }
    return lines;
}

} // namespace

GroupPage groupPage(const Diagram& diagram) {
    return groupPage(diagram, analyseGroup(diagram));
}

GroupPage groupPage(const Diagram& diagram, const GroupAnalysis& analysis) {
    GroupPage page;
    const auto& group = analysis.group;
    if (group) {
        const DiagramSites sites = analysis.sitesWithStart(diagram);
        QStringList head = typeLines(sites.type);
        page.title = head.takeFirst();
        if (sites.type.number != 0) page.subtitle << classLine(sites.groupClass);
        page.subtitle << head;
        page.sections.push_back(operationLines(listing(*group)));
        page.sections.push_back(elementLines(*group, diagram.entries()));
        const QStringList wyckoff = wyckoffLines(sites);
        if (!wyckoff.isEmpty()) page.sections.push_back(wyckoff);
    } else {
        page.title = Text::tr("The operations do not form a space group.");
    }
    page.sections.push_back(positionLines(diagram));
    return page;
}

GroupHeading typeHeading(int number) {
    GroupHeading heading;
    for (const TablesType& type : tablesTypes(lastListedType)) {
        if (type.number != number) continue;
        heading.number = number;
        heading.symbol = text(type.symbol);
        heading.title = numbered(heading.symbol, number);
        heading.fullSymbol = text(type.fullSymbol);
        heading.system = Words::systemName(classSystem(number));
    }
    return heading;
}

GroupHeading groupHeading(const Diagram& diagram) {
    return groupHeading(analyseGroup(diagram));
}

GroupHeading groupHeading(const GroupAnalysis& analysis) {
    if (!analysis.group) return {};
    const DiagramSites& sites = analysis.sites;
    if (sites.type.number == 0) return {};
    GroupHeading heading = typeHeading(sites.type.number);
    // The Tables' own setting is named first, as on the space-group window.
    if (!sites.type.settingSymbol.empty())
        heading.title =
            symbolText(sites.type.settingSymbol) + QStringLiteral(" = ") + heading.title;
    if (!sites.type.originChoice.empty())
        heading.title = withOriginChoice(heading.title, sites.type.originChoice);
    heading.classLine = classLine(sites.groupClass);
    heading.system = Words::systemName(sites.groupClass.system);
    return heading;
}

QString groupText(const Diagram& diagram) {
    const GroupPage page = groupPage(diagram);
    QStringList lines{page.title};
    lines << page.subtitle;
    for (const QStringList& section : page.sections)
        lines << QString() << section;
    return lines.join(QLatin1Char('\n'));
}
