// The program's words for what the model reports: each kind of value and the
// sentence it reads as, and, under a translation that reverses every text,
// no English left in any of them.
#include "reversedtranslation.h"

#include "model/elementtext.h"
#include "model/groupelements.h"
#include "model/operationelement.h"
#include "model/operationtext.h"
#include "session/words.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <utility>

using namespace Module1;

namespace {

using Say = std::function<QString()>;

struct Case {
    const char* name;
    Say say;
    QString english;
    // Words of the file or of the Tables' notation that no translation changes.
    QStringList data = {};
};

DrawnElement drawn(const char* entry) {
    const auto e = entryElement(entry);
    if (!e) qFatal("%s draws no element", entry);
    return *e;
}

DrawnElement plane(int axis, int at, int glide) {
    DrawnElement e;
    e.kind = DrawnElement::Kind::plane;
    e.axis = axis;
    e.at[std::size_t(axis - 1)] = at;
    e.glide = glide;
    return e;
}

ExerciseMark mark(const char* entry, ExerciseMark::Verdict verdict,
                  ExerciseReason::Kind kind = ExerciseReason::Kind::none, const char* symbol = "",
                  std::vector<DrawnElement> instead = {}, bool elsewhere = false) {
    ExerciseMark m{entry, verdict, {}};
    m.reason.kind = kind;
    m.reason.symbol = symbol;
    m.reason.centering = symbol[0];
    if (const auto e = entryElement(entry)) m.reason.lacking = *e;
    m.reason.instead = std::move(instead);
    m.reason.elsewhere = elsewhere;
    return m;
}

// A wrong entry given as the Tables' line for its element, and the target's
// elements instead, by their lines.
ExerciseMark lineMark(const char* entry, ExerciseReason::Kind kind, const char* symbol,
                      const QStringList& instead = {}, bool elsewhere = false,
                      bool nearestOnly = false) {
    const auto element = [](const QString& line) {
        const auto e = elementOfText(line.toStdString(), CellAxes::permuting);
        if (!e) qFatal("%s is no line", qPrintable(line));
        return *e;
    };
    ExerciseMark m{entry, ExerciseMark::Verdict::wrong, {}};
    m.reason.kind = kind;
    m.reason.symbol = symbol;
    m.reason.line = true;
    m.reason.lackingLine = element(QString::fromUtf8(entry));
    for (const QString& line : instead)
        m.reason.insteadLines.push_back(element(line));
    m.reason.elsewhere = elsewhere;
    m.reason.nearestOnly = nearestOnly;
    return m;
}

using V = ExerciseMark::Verdict;
using R = ExerciseReason::Kind;

QString joinedLines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

ExerciseProgress progress(int target, const char* symbol, const char* full, int generated,
                          int order) {
    ExerciseProgress p;
    p.target = target;
    p.symbol = symbol;
    p.fullSymbol = full;
    p.generated = generated;
    p.order = order;
    return p;
}

std::vector<Case> elementCases() {
    const GroupOperation dGlide{{{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}}, {12, 12, 12}};
    ElementListing listing;
    listing.drawable = {{drawn("m10"), true}, {drawn("s2001"), false}};
    listing.general = {{text(elementOf(dGlide)), false}, {"4+ 0,0,z", true}};
    DrawnElement e = drawn("g311");
    e.glide = doubleGlide;
    return {
        {"mirror", [] { return Words::elementName(drawn("m10")); }, "mirror ⟂ a at x = 0"},
        {"a-glide", [] { return Words::elementName(plane(2, 1, 1)); }, "a-glide ⟂ b at y = ¼"},
        {"n-glide", [] { return Words::elementName(drawn("g113")); }, "n-glide ⟂ a at x = ¼"},
        {"double glide", [e] { return Words::elementName(e); },
         "e-glide (double glide) ⟂ c at z = ¼"},
        {"double glides", [e] { return Words::elementKinds(e); }, "e-glides (double glides)"},
        {"screw axis", [] { return Words::elementName(drawn("s2001")); },
         "2₁ screw axis ∥ b at 0, y, ¼"},
        {"rotation axes", [] { return Words::elementKinds(drawn("r3110")); },
         "2-fold rotation axes"},
        {"centre", [] { return Words::elementName(drawn("i0110")); },
         "inversion centre 1̄ at ¼, ¼, 0"},
        {"centres", [] { return Words::elementKinds(drawn("i0110")); }, "inversion centres"},
        {"an entry where it was typed", [] { return Words::entryName("i0020"); },
         "inversion centre 1̄ at 0, ½, 0"},
        {"a centering entry", [] { return Words::entryName("L3"); }, "centering C"},
        {"listing", [listing] { return joinedLines(Words::listingLines(listing)); },
         "entered  mirror ⟂ a at x = 0\nimplied  2₁ screw axis ∥ b at 0, y, ¼\nimplied  "
         "d(1/4,1/4,0) x,y,1/8\nentered  4+ 0,0,z"},
    };
}

std::vector<Case> markCases() {
    return {
        {"right", [] { return Words::sentence(mark("m10", V::right)); },
         "right  mirror ⟂ a at x = 0"},
        {"part of the centering",
         [] { return Words::sentence(mark("L3", V::part, R::partOfCentering, "Fmm2")); },
         "part of the F centering of Fmm2: add the other translations by choosing F"},
        {"a primitive target",
         [] { return Words::sentence(mark("L3", V::wrong, R::notPrimitive, "P2₁/c")); },
         "wrong  centering C: P2₁/c has no centering C; its lattice is primitive"},
        {"another centering",
         [] { return Words::sentence(mark("L5", V::wrong, R::otherCentering, "Amm2")); },
         "wrong  centering F: Amm2 has no centering F; its centering is A"},
        {"elsewhere, one place",
         [] {
             return Words::sentence(
                 mark("s2102", V::wrong, R::otherPlaces, "P2₁/c", {drawn("s2001")}));
         },
         "wrong  2₁ screw axis ∥ b at ¼, y, ½: P2₁/c has no 2₁ screw axis ∥ b at ¼, y, ½; its "
         "2₁ screw axes ∥ b are at 0, y, ¼"},
        {"elsewhere, two places",
         [] {
             return Words::sentence(
                 mark("s3000", V::wrong, R::otherPlaces, "Fmm2", {drawn("s3010"), drawn("s3100")}));
         },
         "wrong  2₁ screw axis ∥ c at 0, 0, z: Fmm2 has no 2₁ screw axis ∥ c at 0, 0, z; its 2₁ "
         "screw axes ∥ c are at 0, ¼, z and ¼, 0, z"},
        {"centres elsewhere",
         [] {
             return Words::sentence(
                 mark("i0111", V::wrong, R::otherPlaces, "P2₁/c", {drawn("i0000")}));
         },
         "wrong  inversion centre 1̄ at ¼, ¼, ¼: P2₁/c has no inversion centre 1̄ at ¼, ¼, ¼; its "
         "inversion centres are at 0, 0, 0"},
        {"no planes", [] { return Words::sentence(mark("m30", V::wrong, R::noFamily, "Pmm2")); },
         "wrong  mirror ⟂ c at z = 0: Pmm2 has no mirror or glide planes ⟂ c"},
        {"no axes", [] { return Words::sentence(mark("r1000", V::wrong, R::noFamily, "Pmm2")); },
         "wrong  2-fold rotation axis ∥ a at x, 0, 0: Pmm2 has no rotation or screw axes ∥ a"},
        {"no centres",
         [] { return Words::sentence(mark("i0000", V::wrong, R::noFamily, "P2₁2₁2₁")); },
         "wrong  inversion centre 1̄ at 0, 0, 0: P2₁2₁2₁ has no inversion centres"},
        {"other planes",
         [] {
             return Words::sentence(
                 mark("g102", V::wrong, R::otherKinds, "Cmm2", {plane(1, 0, 0), plane(1, 1, 1)}));
         },
         "wrong  c-glide ⟂ a at x = 0: Cmm2 has no c-glides; its planes ⟂ a are mirrors at x = "
         "0, and b-glides at x = ¼"},
        {"other planes, the kind elsewhere",
         [] {
             return Words::sentence(
                 mark("m30", V::wrong, R::otherKinds, "Cmce", {plane(3, 1, doubleGlide)}, true));
         },
         "wrong  mirror ⟂ c at z = 0: Cmce has no mirrors ⟂ c; its planes ⟂ c are e-glides "
         "(double glides) at z = ¼"},
        {"other axes",
         [] {
             return Words::sentence(
                 mark("r2000", V::wrong, R::otherKinds, "P2₁/c", {drawn("s2001")}));
         },
         "wrong  2-fold rotation axis ∥ b at 0, y, 0: P2₁/c has no 2-fold rotation axes; its "
         "axes ∥ b are 2₁ screw axes at 0, y, ¼"},
        {"other axes, the kind elsewhere",
         [] {
             return Words::sentence(
                 mark("r1000", V::wrong, R::otherKinds, "P2₁2₁2", {drawn("s1010")}, true));
         },
         "wrong  2-fold rotation axis ∥ a at x, 0, 0: P2₁2₁2 has no 2-fold rotation axes ∥ a; "
         "its axes ∥ a are 2₁ screw axes at x, ¼, 0"},
        {"a line elsewhere",
         [] {
             return Words::sentence(lineMark("4+(0,0,1/4) 0,0,z", R::otherPlaces, "P4₁2₁2",
                                             {"4+(0,0,1/4) 0,1/2,z", "4+(0,0,1/4) 1/2,0,z"}));
         },
         "wrong  4+(0,0,1/4) 0,0,z: P4₁2₁2 has no 4+(0,0,1/4) 0,0,z; its 4₁ screw axes ∥ c are "
         "4+(0,0,1/4) 0,1/2,z and 4+(0,0,1/4) 1/2,0,z"},
        {"lines of centres, the nearest",
         [] {
             return Words::sentence(lineMark("-1 0,0,1/8", R::otherPlaces, "I4₁/amd",
                                             {"-1 0,1/4,1/8", "-1 0,3/4,1/8"}, false, true));
         },
         "wrong  -1 0,0,1/8: I4₁/amd has no -1 0,0,1/8; its inversion centres nearest to it are "
         "-1 0,1/4,1/8 and -1 0,3/4,1/8",
         {"amd"}},
        {"a rotoinversion line elsewhere, the nearest",
         [] {
             return Words::sentence(lineMark("-4+ 0,0,z; 0,0,1/4", R::otherPlaces, "P-42₁m",
                                             {"-4+ 0,0,z; 0,0,0"}, false, true));
         },
         "wrong  -4+ 0,0,z; 0,0,1/4: P-42₁m has no -4+ 0,0,z; 0,0,1/4; its 4-fold rotoinversion "
         "axes ∥ c nearest to it are -4+ 0,0,z; 0,0,0"},
        {"other axes, by lines",
         [] {
             return Words::sentence(
                 lineMark("4+(0,0,3/4) 0,0,z", R::otherKinds, "P4₁2₁2",
                          {"2(0,0,1/2) 0,0,z", "4+(0,0,1/4) 0,1/2,z", "2(0,0,1/2) 1/2,1/2,z"}));
         },
         "wrong  4+(0,0,3/4) 0,0,z: P4₁2₁2 has no 4₃ screw axes; its axes ∥ c are the 2₁ screw "
         "axes 2(0,0,1/2) 0,0,z and 2(0,0,1/2) 1/2,1/2,z, and the 4₁ screw axes 4+(0,0,1/4) "
         "0,1/2,z"},
        {"other axes, by lines, the nearest",
         [] {
             return Words::sentence(lineMark("4+ 0,0,z", R::otherKinds, "P-42₁m",
                                             {"-4+ 0,0,z; 0,0,0", "2 0,1/2,z"}, false, true));
         },
         "wrong  4+ 0,0,z: P-42₁m has no 4-fold rotation axes; its axes ∥ c nearest to it are the "
         "4-fold rotoinversion axes -4+ 0,0,z; 0,0,0, and the 2-fold rotation axes 2 0,1/2,z"},
        {"other diagonal axes, the kind elsewhere",
         [] {
             return Words::sentence(
                 lineMark("2(1/2,1/2,0) x,x,1/4", R::otherKinds, "P4₂2₁2", {"2 x,x,0"}, true));
         },
         "wrong  2(1/2,1/2,0) x,x,1/4: P4₂2₁2 has no 2₁ screw axes ∥ [110]; its axes ∥ [110] are "
         "the 2-fold rotation axes 2 x,x,0"},
        {"other diagonal planes, the kind elsewhere",
         [] {
             return Words::sentence(
                 lineMark("m x,-x,z", R::otherKinds, "I4₁/amd",
                          {"d(-1/4,1/4,1/4) x+1/4,-x,z", "d(1/4,-1/4,3/4) x+1/4,-x,z"}, true));
         },
         "wrong  m x,-x,z: I4₁/amd has no mirrors ⟂ [110]; its planes ⟂ [110] are the d-glides "
         "d(-1/4,1/4,1/4) x+1/4,-x,z and d(1/4,-1/4,3/4) x+1/4,-x,z",
         {"amd"}},
        {"other planes by lines, the kind elsewhere, the nearest",
         [] {
             return Words::sentence(lineMark("c x,-x,z", R::otherKinds, "P4/mbm",
                                             {"g(-1/2,1/2,0) x+1/2,-x,z", "m x+1/2,-x,z"}, true,
                                             true));
         },
         "wrong  c x,-x,z: P4/mbm has no c-glides ⟂ [110]; its planes ⟂ [110] nearest to it are "
         "the g-glides g(-1/2,1/2,0) x+1/2,-x,z, and the mirrors m x+1/2,-x,z",
         {"mbm"}},
        {"other planes by lines",
         [] {
             return Words::sentence(lineMark("b x,y,1/8", R::otherKinds, "P4/nbm", {"m x,y,0"}));
         },
         "wrong  b x,y,1/8: P4/nbm has no b-glides; its planes ⟂ c are the mirrors m x,y,0",
         {"nbm"}},
        {"no diagonal axes", [] { return Words::sentence(lineMark("2 x,x,0", R::noFamily, "P4")); },
         "wrong  2 x,x,0: P4 has no rotation or screw axes ∥ [110]"},
        {"no planes normal to [1-10]",
         [] { return Words::sentence(lineMark("m x,x,z", R::noFamily, "P4₂2₁2")); },
         "wrong  m x,x,z: P4₂2₁2 has no mirror or glide planes ⟂ [11̄0]"},
        {"no centres, by a line",
         [] { return Words::sentence(lineMark("-1 0,1/4,1/8", R::noFamily, "P4bm")); },
         "wrong  -1 0,1/4,1/8: P4bm has no inversion centres"},
    };
}

std::vector<Case> progressCases() {
    ExerciseProgress one = progress(38, "Amm2", "A m m 2", 2, 8);
    one.marks = {mark("L5", V::wrong, R::otherCentering, "Amm2")};
    one.excessEntries = {0};
    one.lacked = 2;
    ExerciseProgress three = progress(14, "P2₁/c", "P 1 2₁/c 1", 2, 4);
    three.marks = {mark("r2000", V::wrong), mark("m20", V::wrong), mark("L3", V::wrong)};
    three.excessEntries = {0, 1, 2};
    three.lacked = 6;
    ExerciseProgress moved = progress(14, "P2₁/c", "P 1 2₁/c 1", 1, 4);
    moved.setting = ExerciseProgress::Setting::otherOrigin;
    moved.origin = {12, 12, 12};
    moved.move = {-12, -12, 0};
    ExerciseProgress turned = progress(25, "Pmm2", "P m m 2", 2, 4);
    turned.setting = ExerciseProgress::Setting::otherSetting;
    ExerciseProgress done = progress(14, "P2₁/c", "P 1 2₁/c 1", 4, 4);
    done.done = true;
    const auto tooMuch = [](const QString& symbol, const QString& rest) {
        return "Too much: the diagram's group is not a subgroup of " + symbol +
               " at any origin or in any setting; " + rest;
    };
    return {
        {"under way",
         [] { return joinedLines(Words::lines(progress(42, "Fmm2", "F m m 2", 4, 16))); },
         "Build F m m 2 (No. 42)\n4 of 16 operations generated"},
        {"one too much", [one] { return joinedLines(Words::lines(one)); },
         "Build A m m 2 (No. 38)\n" + tooMuch("Amm2", "the centering F takes it out: remove it") +
             "\nwrong  centering F: Amm2 has no centering F; its centering is A\n2 of 8 "
             "operations generated, and 2 that Amm2 lacks"},
        {"three too much", [three] { return Words::lines(three).at(1); },
         tooMuch("P2₁/c", "the 2-fold rotation axis ∥ b at 0, y, 0, the mirror ⟂ b at y = 0 and "
                          "the centering C take it out: remove them")},
        {"another origin", [moved] { return joinedLines(Words::lines(moved)); },
         "Build P 1 2₁/c 1 (No. 14)\nThis is P2₁/c with its origin at ¼,¼,¼; the exercise asks "
         "for the Tables' setting and origin: move every element by −¼,−¼,0\n1 of 4 operations "
         "generated"},
        {"another setting", [turned] { return Words::lines(turned).at(1); },
         "This is Pmm2 in another setting; the exercise asks for the Tables' setting"},
        {"done", [done] { return Words::lines(done).at(1); },
         "Done: your diagram is P 1 2₁/c 1 (No. 14)"},
        {"hint: a centering", [] { return Words::sentence(ExerciseHint{"L3"}); },
         "Hint: add the centering C."},
        {"hint: an element", [] { return Words::sentence(ExerciseHint{"m10"}); },
         "Hint: add the mirror ⟂ a at x = 0."},
        {"hint: remove",
         [] {
             return Words::sentence(ExerciseHint{"m30", true});
         },
         "Hint: remove the mirror ⟂ c at z = 0."},
    };
}

WyckoffPosition position(int multiplicity, char letter, const char* symmetry, int order) {
    WyckoffPosition p;
    p.multiplicity = multiplicity;
    p.letter = letter;
    p.siteSymmetry = symmetry;
    p.siteOrder = order;
    return p;
}

std::vector<Case> placementCases() {
    const WyckoffPosition c4 = position(4, 'c', ".m.", 2), a4 = position(4, 'a', "-1", 2),
                          d8 = position(8, 'd', "1", 1), a1 = position(1, 'a', "2/m", 4),
                          i2 = position(2, 'i', "2", 2);
    const PlacementQuestion named{{62, 'c', true}, "Pnma", c4};
    const PlacementQuestion described{{62, 'c', false}, "Pnma", c4};
    const PlacementQuestion twofold{{10, 'i', false}, "P2/m", i2};
    using K = PlacementMark::Kind;
    const auto markOf = [](K kind, std::optional<WyckoffPosition> at, const PlacementQuestion& q) {
        return Words::sentence(PlacementMark{kind, std::move(at)}, q);
    };
    PlacementProgress other{named, false, std::nullopt, false};
    PlacementProgress done{named, true, PlacementMark{K::right, c4}, true};
    return {
        {"task by name", [named] { return Words::sentence(named); },
         "Place the starting point on position 4c of Pnma (No. 62)"},
        {"task by description", [described] { return Words::sentence(described); },
         "Place the starting point on a position of multiplicity 4 with site symmetry .m. in "
         "Pnma (No. 62)"},
        {"a position the type lacks",
         [] {
             return Words::sentence(PlacementQuestion{{62, 'z', false}, "Pnma", {}});
         },
         "Place the starting point on position z of Pnma (No. 62)"},
        {"a type the Tables' list lacks",
         [] {
             return Words::sentence(PlacementQuestion{{80, 'a', true}, "", {}});
         },
         "Place the starting point on position a of No. 80 (No. 80)"},
        {"right", [=] { return markOf(K::right, c4, named); }, "right  starting point on 4c (.m.)"},
        {"another position", [=] { return markOf(K::otherPosition, d8, named); },
         "wrong  starting point in the general position, 8d: the task asks for 4c"},
        {"not the description", [=] { return markOf(K::otherPosition, d8, described); },
         "wrong  starting point in the general position, 8d: the task asks for a position of "
         "multiplicity 4 with site symmetry .m."},
        {"another site symmetry", [=] { return markOf(K::otherSymmetry, a4, described); },
         "wrong  starting point on 4a (-1): of multiplicity 4 but site symmetry -1; the task asks "
         "for .m."},
        {"another multiplicity", [=] { return markOf(K::otherMultiplicity, a1, twofold); },
         "wrong  starting point on 1a (2/m): of multiplicity 1 and site symmetry 2/m; the task "
         "asks for multiplicity 2 with site symmetry 2"},
        {"a place without a name", [=] { return markOf(K::unnamed, std::nullopt, named); },
         "wrong  starting point: its place cannot be named"},
        {"another group", [other] { return Words::lines(other).at(1); },
         "The diagram is no longer Pnma: undo the change or start the exercise again."},
        {"done", [done] { return joinedLines(Words::lines(done).mid(1)); },
         "right  starting point on 4c (.m.)\nDone: the starting point lies on 4c (.m.) of Pnma"},
        {"hint, one put",
         [] {
             return Words::sentence(PlacementHint{"4c", "x,1/4,z", {"y = 1/4"}, {"x", "z"}});
         },
         "4c lies at x,1/4,z: put y = 1/4 and keep x and z free."},
        {"hint, all put",
         [] {
             return Words::sentence(
                 PlacementHint{"4b", "0,0,1/2", {"x = 0", "y = 0", "z = 1/2"}, {}});
         },
         "4b lies at 0,0,1/2: put x = 0, y = 0 and z = 1/2."},
        {"hint, two put",
         [] {
             return Words::sentence(PlacementHint{"2e", "1/4,0,z", {"x = 1/4", "y = 0"}, {"z"}});
         },
         "2e lies at 1/4,0,z: put x = 1/4 and y = 0, and keep z free."},
    };
}

Case jsonCase(const char* name, JsonFault::Kind kind, const char* english, const QString& key = {},
              char found = 0) {
    const JsonFault fault{0, kind, key, found};
    return {name, [fault] { return Words::sentence(fault); }, QString::fromUtf8(english),
            key.isEmpty() ? QStringList{} : QStringList{key}};
}

std::vector<Case> jsonCases() {
    using K = JsonFault::Kind;
    return {
        jsonCase("ends early", K::endsEarly, "it ends before the diagram does"),
        jsonCase("too deep", K::tooDeep, "it is nested deeper than any diagram"),
        jsonCase("a letter for a value", K::noValue, "\"T\" stands where a value should", {}, 'T'),
        jsonCase("a blank for a value", K::noValue, "a character stands where a value should", {},
                 '\t'),
        jsonCase("no key", K::noKey, "a key in quotes should stand here"),
        jsonCase("a key twice", K::twice, "the key \"entries\" appears twice", "entries"),
        jsonCase("no colon", K::noColon, "a colon should follow the key \"start\"", "start"),
        jsonCase("no brace", K::noCommaOrBrace, "a comma or a closing brace should stand here"),
        jsonCase("no bracket", K::noCommaOrBracket,
                 "a comma or a closing bracket should stand here"),
        jsonCase("open text", K::openText, "a text is not closed by a quote before its line ends"),
        jsonCase("control character", K::controlCharacter,
                 "a text holds a control character, which JSON writes as an escape"),
        jsonCase("unknown escape", K::unknownEscape,
                 "a text holds a backslash that starts no escape JSON knows"),
        jsonCase("short unicode", K::shortUnicode,
                 "a text holds \\u without four hexadecimal digits after it"),
        jsonCase("bad number", K::badNumber, "a number is not written as JSON writes numbers"),
        jsonCase("trailing", K::trailing, "something follows the end of the diagram"),
    };
}

Case fileCase(const char* name, DiagramFileRefusal refusal, const QString& english,
              QStringList data = {}) {
    return {name, [refusal] { return Words::sentence(refusal); }, english, std::move(data)};
}

DiagramFileRefusal refusal(DiagramFileRefusal::Kind kind, int line = 0) {
    DiagramFileRefusal r;
    r.kind = kind;
    r.line = line;
    return r;
}

DiagramFileRefusal wrongValue(const char* key, DiagramFileRefusal::Expected expected) {
    DiagramFileRefusal r = refusal(DiagramFileRefusal::Kind::wrongValue, 0);
    r.key = QString::fromUtf8(key);
    r.expected = expected;
    return r;
}

DiagramFileRefusal badEntry(Fit fit, CrystalSystem system = CrystalSystem::orthorhombic) {
    DiagramFileRefusal r = refusal(DiagramFileRefusal::Kind::badEntry, 7);
    r.entry = 2;
    r.entryText = QStringLiteral("m40");
    r.fit = fit;
    r.system = system;
    return r;
}

std::vector<Case> diagramFileCases() {
    using K = DiagramFileRefusal::Kind;
    using E = DiagramFileRefusal::Expected;
    DiagramFileRefusal json = refusal(K::notJson, 3);
    json.json.kind = JsonFault::Kind::noKey;
    DiagramFileRefusal key = refusal(K::unknownKey, 4);
    key.key = QStringLiteral("colour");
    DiagramFileRefusal newer = refusal(K::newerVersion);
    newer.version = 2;
    DiagramFileRefusal older = refusal(K::olderVersion);
    older.version = 0;
    return {
        fileCase("too large", refusal(K::tooLarge),
                 "It is larger than 1 MB, more than any diagram needs."),
        fileCase("not text", refusal(K::notText), "It is not a text file."),
        fileCase("not UTF-8", refusal(K::notUtf8), "It is not UTF-8 text."),
        fileCase("not JSON", json, "Line 3: a key in quotes should stand here."),
        fileCase("not a diagram", refusal(K::notDiagram), "It is not a Quarzel diagram."),
        fileCase("an unknown key", key,
                 "Line 4: it has a key \"colour\", which no diagram file has.", {"colour"}),
        fileCase("no version", refusal(K::versionMissing), "Its format version is missing."),
        fileCase("a newer version", newer, "It was written by a newer Quarzel (format version 2)."),
        fileCase("an older version", older, "Its format version 0 is unknown."),
        fileCase("no system", refusal(K::systemMissing), "Its crystal system is missing."),
        fileCase("a placement task", refusal(K::badPlacement, 9),
                 "Line 9: its placement task does not name a triclinic, monoclinic, orthorhombic "
                 "or tetragonal type, a position's letter and whether the task names it."),
        fileCase("two exercises", refusal(K::twoExercises), "It asks for two exercises at once."),
        fileCase("too far", refusal(K::startTooFar),
                 "Its starting point lies farther than 1000 cells from the origin."),
        fileCase("a version", wrongValue("version", E::wholeNumber),
                 "\"version\" should be a whole number.", {"version"}),
        fileCase("a system", wrongValue("system", E::systemName),
                 "\"system\" should be \"orthorhombic\", \"monoclinic\", \"triclinic\", "
                 "\"tetragonal\", \"trigonal\" or \"hexagonal\".",
                 {"system", "orthorhombic", "monoclinic", "triclinic", "tetragonal", "trigonal",
                  "hexagonal"}),
        fileCase("a start", wrongValue("start", E::threeNumbers),
                 "\"start\" should be a list of three numbers.", {"start"}),
        fileCase("entries", wrongValue("entries", E::texts),
                 "\"entries\" should be a list of texts.", {"entries"}),
        fileCase("entries before the start", wrongValue("startPlacedAfter", E::entryCount),
                 "\"startPlacedAfter\" should be a whole number from 0 to the number of entries.",
                 {"startPlacedAfter"}),
        fileCase("the switches", wrongValue("display", E::switches),
                 "\"display\" should be the Display switches.", {"display"}),
        fileCase("a switch", wrongValue("display.axes", E::trueOrFalse),
                 "\"display.axes\" should be true or false.", {"display", "axes"}),
        fileCase("an exercise", wrongValue("exercise", E::buildableType),
                 "\"exercise\" should be the number of a triclinic, monoclinic, orthorhombic or "
                 "tetragonal type that a diagram can be built as.",
                 {"exercise"}),
        fileCase("not an element", badEntry(Fit::notAnEntry),
                 "Line 7: entry 2, \"m40\", is not an element."),
        fileCase("not in a monoclinic diagram",
                 badEntry(Fit::notInSystem, CrystalSystem::monoclinic),
                 "Line 7: entry 2, \"m40\", does not belong in a monoclinic diagram."),
        fileCase("not in an orthorhombic diagram", badEntry(Fit::notInSystem),
                 "Line 7: entry 2, \"m40\", does not belong in an orthorhombic diagram."),
        fileCase("too many entries", badEntry(Fit::tooManyEntries),
                 "Line 7: entry 2, \"m40\", is one more than the 25 entries a diagram holds."),
        fileCase("too many operations", badEntry(Fit::tooManyOperations),
                 "Line 7: entry 2, \"m40\", would take the diagram past 20 symmetry operations."),
        fileCase("too many positions", badEntry(Fit::tooManyPositions),
                 "Line 7: entry 2, \"m40\", would take the diagram past 129 equivalent positions."),
        fileCase("a start out of reach", badEntry(Fit::startOutOfReach),
                 "Line 7: entry 2, \"m40\", cannot be entered."),
    };
}

Case unreadCase(const char* name, FileRefusal::Kind kind, const char* english,
                qsizetype limit = 0) {
    const FileRefusal r{kind, limit};
    return {name, [r] { return Words::sentence(r); }, QString::fromUtf8(english)};
}

std::vector<Case> otherCases() {
    using K = FileRefusal::Kind;
    using U = Unbuildable::Kind;
    const auto unbuildable = [](U kind, char letter) {
        return [kind, letter] { return Words::sentence(Unbuildable{kind, letter}); };
    };
    return {
        unreadCase("missing", K::missing, "There is no such file."),
        unreadCase("forbidden", K::forbidden, "You may not read it."),
        unreadCase("folder", K::folder, "It is a folder, not a file."),
        unreadCase("links", K::tooManyLinks, "Its name leads through too many links."),
        unreadCase("long name", K::nameTooLong, "Its name is too long."),
        unreadCase("no room", K::noRoom, "The system has no room to open it now."),
        unreadCase("unreadable", K::unreadable, "The system could not read it."),
        unreadCase("not ordinary", K::notOrdinary,
                   "It is not an ordinary file but a pipe, a device or a socket, which Quarzel "
                   "does not read."),
        unreadCase("too large", K::tooLarge,
                   "It is larger than 0.5 MB, more than any diagram needs.", 512 * 1024),
        {"eighths", unbuildable(U::eighths, 0),
         "Its d-glide planes lie at eighths of the cell, and the diagram's elements stand at "
         "quarters only."},
        {"unique axis", unbuildable(U::uniqueAxis, 'c'),
         "Its unique axis is c, and a monoclinic diagram has b as its unique axis."},
        {"unique axis off the edges", unbuildable(U::uniqueAxisOff, 0),
         "Its unique axis lies along no edge of the diagram's cell."},
        {"centred", unbuildable(U::centred, 'A'),
         "Its lattice is A-centred, and a monoclinic diagram is primitive or C-centred."},
        {"buildable", unbuildable(U::none, 0), ""},
        {"triclinic", [] { return Words::systemName(ClassSystem::triclinic); }, "triclinic"},
        {"monoclinic", [] { return Words::systemName(ClassSystem::monoclinic); }, "monoclinic"},
        {"orthorhombic", [] { return Words::systemName(ClassSystem::orthorhombic); },
         "orthorhombic"},
        {"tetragonal", [] { return Words::systemName(ClassSystem::tetragonal); }, "tetragonal"},
        {"trigonal", [] { return Words::systemName(ClassSystem::trigonal); }, "trigonal"},
        {"hexagonal", [] { return Words::systemName(ClassSystem::hexagonal); }, "hexagonal"},
        {"cubic", [] { return Words::systemName(ClassSystem::cubic); }, "cubic"},
    };
}

std::vector<std::pair<const char*, std::vector<Case>>> caseGroups() {
    return {{"element", elementCases()},
            {"mark", markCases()},
            {"exercise", progressCases()},
            {"placement", placementCases()},
            {"JSON", jsonCases()},
            {"diagram file", diagramFileCases()},
            {"file and Tables", otherCases()}};
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const auto& group : caseGroups())
        cases.insert(cases.end(), group.second.begin(), group.second.end());
    return cases;
}

void addRows() {
    QTest::addColumn<int>("index");
    int n = 0;
    for (const auto& [group, cases] : caseGroups())
        for (const Case& c : cases)
            QTest::addRow("%s: %s", group, c.name) << n++;
}

// The words of a sentence: runs of three or more small letters standing
// alone, so that a symbol such as "Pnma" is none.
QStringList wordsOf(const QString& sentence) {
    static const QRegularExpression word(QStringLiteral("\\b[a-z]{3,}\\b"));
    QStringList words;
    for (auto m = word.globalMatch(sentence); m.hasNext();)
        words << m.next().captured();
    return words;
}

// The English sentence's words that a translated one still holds, less the
// file's keys and values it quotes.
QStringList englishLeft(const QString& translated, const Case& c) {
    const QStringList english = wordsOf(c.english);
    QStringList left;
    for (const QString& w : wordsOf(translated))
        if (english.contains(w) && !c.data.contains(w)) left << w;
    return left;
}

} // namespace

class TestWords : public QObject {
    Q_OBJECT

  private slots:
    void sentences_data() { addRows(); }
    void sentences();
    void nothingLeftInEnglish_data() { addRows(); }
    void nothingLeftInEnglish();
    void reversingKeepsArgumentsAndMarks();
};

// Each value reads as the sentence the program has always shown.
void TestWords::sentences() {
    QFETCH(int, index);
    const Case c = allCases().at(std::size_t(index));
    QCOMPARE(c.say(), c.english);
}

// Under a translation, every word of the sentence is the translation's: the
// reversed text keeps no English word forwards, only the data it quotes.
void TestWords::nothingLeftInEnglish() {
    QFETCH(int, index);
    const Case c = allCases().at(std::size_t(index));
    ReversedTranslation reversed;
    QVERIFY(QCoreApplication::installTranslator(&reversed));
    const QString translated = c.say();
    QCoreApplication::removeTranslator(&reversed);
    const QStringList left = englishLeft(translated, c);
    QVERIFY2(left.isEmpty(), qPrintable(translated + " keeps " + left.join(' ')));
    QCOMPARE(translated.isEmpty(), c.english.isEmpty());
}

// What a translation must keep whole stays whole, and only the order changes.
void TestWords::reversingKeepsArgumentsAndMarks() {
    QCOMPARE(ReversedTranslation::reversed(QStringLiteral("Line %1: %L2 of %n.")),
             QStringLiteral(".%n fo %L2 :%1 eniL"));
    QCOMPARE(ReversedTranslation::reversed(QStringLiteral("&Open && 1\u0304")),
             QStringLiteral("1\u0304 && nep&O"));
    QCOMPARE(QStringLiteral("%1 of %2").arg(1).arg(2), QStringLiteral("1 of 2"));
    QCOMPARE(ReversedTranslation::reversed(QStringLiteral("%1 of %2")).arg(1).arg(2),
             QStringLiteral("2 fo 1"));
}

QTEST_GUILESS_MAIN(TestWords)
#include "tst_words.moc"
