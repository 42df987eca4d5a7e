// Long random but reproducible sessions: a student's commands, through the
// real menu items and dialogs, in any order and answered any way. After every
// step the diagram must still be consistent, and hold the operations and
// positions that the elements entered are defined to make.

#include "app/app.h"
#include "elemententry.h"
#include "mainwindow.h"
#include "questions.h"
#include "session/document.h"
#include "windows/grouptext.h"
#include "windows/window1.h"

#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextEdit>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <tuple>

using namespace Module1;

namespace {

constexpr std::uint32_t defaultSeed = 20211231;
constexpr int defaultSteps = 3000;  // a few seconds, and well within the sanitizer build's time too
constexpr int undoAllEvery = 250;   // steps between full undos
constexpr int groupCheckEvery = 10; // steps with the space-group window open between checks
constexpr int grabEvery = 40;       // steps between paints of the whole window

using Values = QList<float>;
using Start = std::array<float, 3>;
const QString centeringLetters = QStringLiteral("PABCIF");

// Everything an element can change, as plain lists.
struct Seen {
    QList<Values> operations; // 9 matrix cells, translation, handedness
    QList<Values> positions;  // x, y, z, handedness
    QStringList log;
    QString prev;
    Integer cent = 0;
};

Seen seen(const Diagram& diagram) {
    Seen d;
    for (Integer i = 1; i <= diagram.nsym; ++i) {
        Values op;
        for (Integer l = 1; l <= 3; ++l)
            for (Integer k = 1; k <= 3; ++k)
                op << diagram.fs(l, k, i);
        for (Integer k = 1; k <= 4; ++k)
            op << diagram.ts(k, i);
        d.operations << op;
    }
    for (Integer j = 1; j <= diagram.np; ++j)
        d.positions << Values{diagram.pos(1, j), diagram.pos(2, j), diagram.pos(3, j),
                              diagram.pos(4, j)};
    for (Integer e = 1; e <= diagram.nc; ++e)
        d.log << diagram.comm(e);
    d.prev = diagram.prev;
    d.cent = diagram.cent;
    return d;
}

// The diagram the main window shows.
const Diagram& shownDiagram() {
    return mainWindow().document().diagram();
}

Seen current() {
    return seen(shownDiagram());
}

// What the log rebuilds to from the start, worked out on a copy of the
// diagram shown, or of the one given.
struct Rebuilt {
    Fit fit;
    Seen diagram;
};

Rebuilt rebuilt(Diagram d = shownDiagram()) {
    const Fit fit = d.rebuild_operations();
    return {fit, seen(d)};
}

// The operations an entry stands for: none until all its fields are in.
int operationsOf(const QString& entry) {
    static const QMap<QChar, int> lengths{{'m', 3}, {'g', 4}, {'r', 5},
                                          {'s', 5}, {'i', 5}, {'L', 2}};
    if (entry.isEmpty() || entry.size() != lengths.value(entry.front(), -1)) return 0;
    return entry == QLatin1String("L5") ? 2 : 1;
}

int operationsOf(const QStringList& log) {
    int count = 1; // the identity
    for (const QString& entry : log)
        count += operationsOf(entry);
    return count;
}

// Starting-position texts and what each one reads as: numbers near the cell
// edges multiply the positions, far ones make nearly every image new.
struct StartText {
    const char* text;
    double value;
};
const StartText startTexts[] = {
    {"0.1", 0.1},
    {".1", 0.1},
    {"0.02", 0.02},
    {"0.97", 0.97},
    {"0.98", 0.98},
    {"0.03", 0.03},
    {"0.5", 0.5},
    {"0", 0},
    {"0.25", 0.25},
    {"0.75", 0.75},
    {"1", 1},
    {"-0.05", -0.05},
    {"0.12345", 0.12345},
    {"abc", 0},
    {"", 0},
    {" ", 0},
    {"1e999", 0},
    {"-1e999", 0},
    {"-0.3", -0.3},
    {"  .25x", 0.25},
    {"7", 7},
    {"1e6", 1e6},
    {"123456789", 123456789},
    {"-2.5e4", -25000},
    {"1e30", 1e30},
    {"nan", 0},
    {"inf", 0},
    {"--1", 0},
    {"+.5e-1", 0.05},
    {"1,5", 1},
    {"0x10", 0},
    {"1e-9", 0},
    {"3e38", 3e38},
    {"1e39", 1e39},
    {"-1e300", -1e300},
};

float rounded(double value) {
    return float(std::round(value * 10000.0) / 10000.0);
}

// A position compared as make_equiv compares: to four decimals, with its handedness.
using Site = std::tuple<double, double, double, float>;

Site site(const Values& p) {
    const auto r = [](float v) { return std::round(double(v) * 10000.0); };
    return {r(p[0]), r(p[1]), r(p[2]), p[3]};
}

bool finite(const Values& p) {
    return std::all_of(p.begin(), p.end(), [](float v) { return std::isfinite(v); });
}

// The operations worked out from each element's own definition, apart from
// the program's: x' = W x + w with W diagonal (every element lies along the
// cell's axes), w in quarters of the cell's edges modulo the lattice, and the
// handedness the operation gives an image.
struct Affine {
    std::array<int, 3> sign{1, 1, 1};
    std::array<int, 3> shift{0, 0, 0}; // quarters, 0 to 3
    int hand = 1;
    auto operator<=>(const Affine&) const = default;
};
using Group = std::set<Affine>;

int modQuarters(int quarters) {
    return (quarters % 4 + 4) % 4;
}

// a after b.
Affine after(const Affine& a, const Affine& b) {
    Affine c;
    for (std::size_t k = 0; k < 3; ++k) {
        c.sign[k] = a.sign[k] * b.sign[k];
        c.shift[k] = modQuarters(a.sign[k] * b.shift[k] + a.shift[k]);
    }
    c.hand = a.hand * b.hand;
    return c;
}

// The operations an entry stands for. The digits place the element in
// quarters: a plane normal to axis A at p maps x_A to 2p - x_A and a glide
// adds half a cell along the axes in the plane it glides along (code 1 the
// first of them in the order a, b, c, 2 the second, 3 both); a 2-fold axis
// along A through p maps each other coordinate x to 2p - x and a 2_1 adds
// half a cell along A; a centre at p maps every x to 2p - x; a centering
// adds its translations, A (0,1/2,1/2), B (1/2,0,1/2), C (1/2,1/2,0),
// I (1/2,1/2,1/2) and F those of A, B and C.
std::vector<Affine> definedBy(const QString& entry) {
    const auto digit = [&](qsizetype i) { return entry.at(i).digitValue(); };
    const QChar kind = entry.front();
    Affine op;
    if (kind == 'L') {
        static const std::array<std::vector<std::array<int, 3>>, 6> translations{
            {{},
             {{0, 2, 2}},
             {{2, 0, 2}},
             {{2, 2, 0}},
             {{2, 2, 2}},
             {{0, 2, 2}, {2, 0, 2}, {2, 2, 0}}}};
        std::vector<Affine> ops;
        for (const auto& t : translations.at(std::size_t(digit(1))))
            ops.push_back({{1, 1, 1}, t, 1});
        return ops;
    }
    if (kind == 'm' || kind == 'g') {
        const auto normal = std::size_t(digit(1) - 1);
        op.sign[normal] = -1;
        op.shift[normal] = modQuarters(2 * digit(2));
        op.hand = -1;
        if (kind == 'g') {
            std::vector<std::size_t> inPlane;
            for (std::size_t k = 0; k < 3; ++k)
                if (k != normal) inPlane.push_back(k);
            const int code = digit(3);
            if (code == 1 || code == 3) op.shift[inPlane[0]] = 2;
            if (code == 2 || code == 3) op.shift[inPlane[1]] = 2;
        }
        return {op};
    }
    // An axis, or a centre (its "axis" digit is 0): through the point X, Y, Z.
    const int along = digit(1);
    for (std::size_t k = 0; k < 3; ++k) {
        if (int(k) + 1 == along) continue;
        op.sign[k] = -1;
        op.shift[k] = modQuarters(2 * digit(qsizetype(k) + 2));
    }
    if (kind == 's') op.shift[std::size_t(along - 1)] = 2;
    op.hand = kind == 'i' ? -1 : 1;
    return {op};
}

// Everything the operations generate, modulo the lattice, the identity
// included.
Group generated(const std::vector<Affine>& generators) {
    Group group{Affine{}};
    std::vector<Affine> fresh{Affine{}};
    while (!fresh.empty()) {
        std::vector<Affine> next;
        for (const Affine& a : fresh)
            for (const Affine& g : generators)
                if (const Affine c = after(g, a); group.insert(c).second) next.push_back(c);
        fresh = std::move(next);
    }
    return group;
}

// Operation i as the diagram holds it, when it has the form of an element's:
// a diagonal matrix of signs, a translation in quarters and a handedness.
std::optional<Affine> heldOperation(const Diagram& d, Integer i) {
    Affine op;
    for (Integer k = 1; k <= 3; ++k) {
        for (Integer l = 1; l <= 3; ++l)
            if (l != k && d.fs(l, k, i) != 0) return std::nullopt;
        const Single sign = d.fs(k, k, i);
        const double quarters = double(d.ts(k, i)) * 4;
        if ((sign != 1 && sign != -1) || quarters != std::round(quarters)) return std::nullopt;
        op.sign[std::size_t(k - 1)] = int(sign);
        op.shift[std::size_t(k - 1)] = modQuarters(int(quarters));
    }
    if (d.ts(4, i) != 1 && d.ts(4, i) != -1) return std::nullopt;
    op.hand = int(d.ts(4, i));
    return op;
}

QString operationText(const Affine& op) {
    QStringList parts;
    for (std::size_t k = 0; k < 3; ++k)
        parts << QStringLiteral("%1%2+%3/4")
                     .arg(op.sign[k] < 0 ? "-" : "")
                     .arg(QChar(u"xyz"[k]))
                     .arg(op.shift[k]);
    return parts.join(',') + (op.hand < 0 ? QStringLiteral(" mirrored") : QString());
}

QString operationTexts(const std::vector<Affine>& ops) {
    QStringList texts;
    for (const Affine& op : ops)
        texts << operationText(op);
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QStringLiteral("; "));
}

// A position modulo the lattice, in the 0.0001 steps positions are rounded
// to, with its handedness.
using Place = std::array<long, 4>;

Place placeOf(const std::array<double, 3>& p, double hand) {
    Place place{};
    for (std::size_t k = 0; k < 3; ++k)
        place[k] = (std::lround(p[k] * 10000) % 10000 + 10000) % 10000;
    place[3] = std::lround(hand);
    return place;
}

Place image(const Affine& op, const Start& start) {
    std::array<double, 3> p{};
    for (std::size_t k = 0; k < 3; ++k)
        p[k] = op.sign[k] * double(start[k]) + op.shift[k] / 4.0;
    return placeOf(p, op.hand);
}

QString placeText(const Place& p) {
    return QStringLiteral("(%1, %2, %3)%4")
        .arg(p[0] / 10000.0)
        .arg(p[1] / 10000.0)
        .arg(p[2] / 10000.0)
        .arg(p[3] < 0 ? QStringLiteral(" mirrored") : QString());
}

// One element as a student would answer its dialogs; each dialog reads the
// field it asks for, whichever element it belongs to.
struct Element {
    QChar kind;
    int axis = 1;               // 1 to 3
    int plane = 0;              // quarters: 0, 1, 2
    int glide = 1;              // 1, 2, or 3 for n
    std::array<int, 3> point{}; // quarters
    int centering = 0;          // index in PABCIF
};

const char* const itemOfKind[] = {"SymmetryMirror",    "SymmetryGlide",
                                  "SymmetryRotation",  "SymmetryScrew",
                                  "SymmetryInversion", "SymmetryLatticecentering"};
const QString kinds = QStringLiteral("mgrsiL");

// Drives the session, keeps what the program should now hold, and counts
// which cases it has reached.
class RandomSession {
  public:
    explicit RandomSession(std::uint32_t seed) : seed(seed), rng(seed) { newPalette(); }

    void step(int number);
    void checkInvariants();
    void undoEverything();
    void checkCoverage() const;
    void report() const;
    QString summary() const;

  private:
    // Random choices
    std::uint32_t below(std::uint32_t n) { return rng() % n; }
    bool chance(double p) { return double(rng()) < p * 4294967296.0; }
    Element randomElement();
    Element pickElement();
    void newPalette();

    // Commands
    void elementCommand();
    void startElement(const Element& e);
    void answerDialogs(const Element& e);
    bool answerStage(const Element& e);
    QString answerLine(QWidget* open, const Element& e, bool keep);
    QString answerPlane(QWidget* open, const Element& e, bool keep);
    QString answerGlide(QWidget* open, const Element& e, bool keep);
    QString answerPoint(QWidget* open, const Element& e, bool keep);
    QString answerCenter(QWidget* open, const Element& e, bool keep);
    void chooseRadio(QWidget* dialog, int number, const char* prefix = "RadioButton");
    void clickOk(QWidget* dialog);
    void pressOk(QWidget* dialog, const QString& next);
    void finishElement(QWidget* dialog);
    void closeDialog(QWidget* dialog);
    void undoCommand();
    void newCommand();
    void systemCommand();
    void locationCommand();
    void locationAction(QWidget* window);
    void pressLocationOk(QWidget* window);
    void pressLocationOkOutOfReach(QWidget* window);
    void displayCommand();
    void grabWindow();

    // Checks
    void checkLog() const;
    void checkOperations(const Rebuilt& r) const;
    void checkDefinitions() const;
    void checkPlaces(const Seen& now) const;
    void checkPositions(const Seen& now, const Rebuilt& r) const;
    void checkDialogs() const;
    void checkMarks() const;
    void checkGroupWindow();
    void checkEmpty() const;
    QString answerCaption(const QStringList& captions) { return captions[below(captions.size())]; }

    void note(const QString& text) { steps.last() += QLatin1Char(' ') + text; }
    void hit(const QString& key) { hits[key] += 1; }
    bool monoclinic() const { return shownDiagram().shear() != 0; }

    std::uint32_t seed;
    std::mt19937 rng;
    QStringList steps; // what each recent step did, for the failure report

    // What the program should hold
    bool expectMonoclinic = false;
    QStringList log;
    QStringList accepted;     // every entry taken, centerings replaced since included
    bool undoRefused = false; // the last undo would have taken the diagram past its limits
    QString pending;          // the entry of the element being entered
    QString dialog;           // and the dialog that asks for its next field
    Start start{0.1f, 0.1f, 0.1f};
    std::array<QString, 3> fieldTexts; // as the open position window shows them

    QList<Element> palette; // the elements this diagram mostly repeats
    QMap<QString, int> hits;
    int groupChecks = 0;
};

Element RandomSession::randomElement() {
    Element e;
    e.kind = kinds.at(below(6));
    e.axis = monoclinic() ? 2 : 1 + int(below(3));
    e.plane = int(below(3));
    e.glide = 1 + int(below(3));
    for (int& q : e.point)
        q = int(below(3));
    e.centering = monoclinic() ? (chance(0.5) ? 0 : 3) : int(below(6));
    return e;
}

// Repeating a few elements adds operations without multiplying the
// positions, so the operations can run out before the positions do.
void RandomSession::newPalette() {
    palette.clear();
    const std::uint32_t size = 1 + below(3);
    for (std::uint32_t i = 0; i < size; ++i)
        palette << randomElement();
}

Element RandomSession::pickElement() {
    if (palette.isEmpty() || chance(0.3)) return randomElement();
    return palette[below(palette.size())];
}

void RandomSession::step(int number) {
    steps << QStringLiteral("#%1").arg(number);
    if (steps.size() > 40) steps.removeFirst();
    // A full diagram mostly takes an undo next, as a student would.
    const bool full = operationsOf(log) >= maxOperations && pending.isEmpty();
    const std::uint32_t roll = full && chance(0.5) ? 65 : below(100);
    if (roll < 62)
        elementCommand();
    else if (roll < 72)
        undoCommand();
    else if (roll < 75)
        newCommand();
    else if (roll < 80)
        systemCommand();
    else if (roll < 92)
        locationCommand();
    else if (roll < 97)
        displayCommand();
    else if (roll < 99)
        grabWindow();
    else
        undoEverything();
    if (number % grabEvery == 0 && !QTest::currentTestFailed()) grabWindow();
    if (number % undoAllEvery == 0 && !QTest::currentTestFailed()) undoEverything();
}

// Runs an action that may ask a question, answered with one of the captions
// (empty: the close box). Returns what was asked.
template <typename Action> Question withAnswer(const QString& caption, Action action) {
    const Answer answer(caption);
    action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return answer.question();
}

void RandomSession::elementCommand() {
    const Element e = pickElement();
    note(QStringLiteral("element %1").arg(e.kind));
    if (pending.isEmpty()) {
        startElement(e);
    } else {
        // Another element's dialog is open: the item only brings it forward.
        const Question q = withAnswer({}, [&] { triggerItem(itemOfKind[kinds.indexOf(e.kind)]); });
        QVERIFY2(!q.asked, qPrintable(q.text));
        note(QStringLiteral("raises ") + dialog);
        hit(QStringLiteral("item while a dialog is open"));
    }
    if (!QTest::currentTestFailed() && !pending.isEmpty()) answerDialogs(e);
}

void RandomSession::startElement(const Element& e) {
    const bool centering = e.kind == 'L';
    const bool replaces = centering && std::any_of(log.begin(), log.end(), [](const QString& s) {
                              return s.startsWith('L');
                          });
    const bool full = operationsOf(log) >= maxOperations && !replaces;
    const Question q = withAnswer(answerCaption({"OK", ""}),
                                  [&] { triggerItem(itemOfKind[kinds.indexOf(e.kind)]); });
    QCOMPARE(q.asked, full);
    if (full) {
        QVERIFY2(q.text.contains(QStringLiteral("%1 symmetry operations").arg(maxOperations)),
                 qPrintable(q.text));
        note(QStringLiteral("refused: operations"));
        hit(QStringLiteral("operations refused at the menu"));
        return;
    }
    pending = e.kind == 'i' ? QStringLiteral("i0") : QString(e.kind);
    if (e.kind == 'L')
        dialog = QStringLiteral("WindowCenter");
    else if (e.kind == 'i')
        dialog = QStringLiteral("WindowPoint");
    else if (!monoclinic())
        dialog = QStringLiteral("WindowLine");
    else {
        // Monoclinic planes and axes are placed against the unique axis b.
        pending += QLatin1Char('2');
        dialog = e.kind == 'm' || e.kind == 'g' ? QStringLiteral("WindowPlane")
                                                : QStringLiteral("WindowPoint");
    }
}

// Answers the dialogs one after another; any of them may be closed, or left
// open for later steps.
void RandomSession::answerDialogs(const Element& e) {
    while (!pending.isEmpty() && !QTest::currentTestFailed()) {
        checkDialogs();
        if (QTest::currentTestFailed()) return;
        QWidget* open = openDialog(dialog);
        if (chance(0.04)) {
            note(QStringLiteral("leaves ") + dialog + QStringLiteral(" open"));
            hit(QStringLiteral("dialog left open"));
            return;
        }
        if (chance(0.07)) {
            closeDialog(open);
            return;
        }
        if (!answerStage(e)) return;
    }
}

void RandomSession::chooseRadio(QWidget* open, int number, const char* prefix) {
    const QString name = QLatin1String(prefix) + QString::number(number);
    auto* radio = open->findChild<QRadioButton*>(name);
    QVERIFY2(radio && radio->isVisibleTo(open), qPrintable(dialog + ' ' + name));
    radio->click();
    QVERIFY(radio->isChecked());
}

// Picks this dialog's answer, or keeps the one it offers, and presses OK.
// Returns false when the element is over.
bool RandomSession::answerStage(const Element& e) {
    QWidget* open = openDialog(dialog);
    const bool keep = chance(0.15);
    note(dialog + (keep ? QStringLiteral(" kept") : QString()));
    const QString next = dialog == QLatin1String("WindowLine")    ? answerLine(open, e, keep)
                         : dialog == QLatin1String("WindowPlane") ? answerPlane(open, e, keep)
                         : dialog == QLatin1String("WindowGlide") ? answerGlide(open, e, keep)
                         : dialog == QLatin1String("WindowPoint") ? answerPoint(open, e, keep)
                                                                  : answerCenter(open, e, keep);
    if (QTest::currentTestFailed()) return false;
    if (next.isEmpty()) {
        finishElement(open);
        return false;
    }
    pressOk(open, next);
    return true;
}

// Each dialog adds its field to the entry and says which dialog asks next,
// none after the last field. A kept answer is the first choice.
QString RandomSession::answerLine(QWidget* open, const Element& e, bool keep) {
    const int axis = keep ? 1 : e.axis;
    if (!keep) chooseRadio(open, axis, "Radiobutton");
    pending += QString::number(axis);
    const bool plane = pending.startsWith('m') || pending.startsWith('g');
    return plane ? QStringLiteral("WindowPlane") : QStringLiteral("WindowPoint");
}

QString RandomSession::answerPlane(QWidget* open, const Element& e, bool keep) {
    const int plane = keep ? 0 : e.plane;
    if (!keep) chooseRadio(open, plane + 1);
    pending += QString::number(plane);
    return pending.startsWith('g') ? QStringLiteral("WindowGlide") : QString();
}

QString RandomSession::answerGlide(QWidget* open, const Element& e, bool keep) {
    const int glide = keep ? 1 : e.glide;
    if (!keep) chooseRadio(open, glide);
    pending += QString::number(glide);
    return {};
}

// The group of the axis's own direction is hidden and counts as 0; a centre
// hides none.
QString RandomSession::answerPoint(QWidget* open, const Element& e, bool keep) {
    const int along = pending.at(1).digitValue();
    for (int group = 0; group < 3; ++group) {
        const bool hidden = group + 1 == along;
        const int q = keep || hidden ? 0 : e.point[group];
        if (!keep && !hidden) chooseRadio(open, 3 * group + q + 1);
        pending += QString::number(q);
    }
    return {};
}

// The centering in force is the one offered.
QString RandomSession::answerCenter(QWidget* open, const Element& e, bool keep) {
    const int offered = std::max(0, int(centeringLetters.indexOf(shownDiagram().prev)));
    const int c = keep ? offered : e.centering;
    if (!keep) chooseRadio(open, c + 1);
    pending += QString::number(c);
    return {};
}

// OK by mouse, or Enter from the keyboard.
void RandomSession::clickOk(QWidget* open) {
    if (chance(0.2))
        QTest::keyClick(open, Qt::Key_Return);
    else
        open->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
}

void RandomSession::pressOk(QWidget* open, const QString& next) {
    if (QTest::currentTestFailed()) return;
    const Question q = withAnswer({}, [&] { clickOk(open); });
    QVERIFY2(!q.asked, qPrintable(q.text));
    dialog = next;
}

// The last OK: the element goes into the log, or is refused whole.
void RandomSession::finishElement(QWidget* open) {
    QStringList after = log;
    if (pending.startsWith('L'))
        after.removeIf([](const QString& entry) { return entry.startsWith('L'); });
    after << pending;
    const bool tooMany = operationsOf(after) > maxOperations;
    const Seen before = current();
    const Question q = withAnswer(answerCaption({"OK", ""}), [&] { clickOk(open); });
    note(pending);
    const QString entry = pending;
    pending.clear();
    dialog.clear();
    if (tooMany) QVERIFY2(q.asked, "an element past the operations limit was taken");
    if (!q.asked) {
        log = after;
        accepted << entry;
        hit(QStringLiteral("%1 %2").arg(monoclinic() ? "monoclinic" : "orthorhombic",
                                        entry.startsWith('L') ? entry : entry.left(1)));
        if (operationsOf(log) == maxOperations) hit(QStringLiteral("operations full"));
        return;
    }
    const bool operations = q.text.contains(QStringLiteral("%1 symmetry").arg(maxOperations));
    const bool positions = q.text.contains(QStringLiteral("%1 equivalent").arg(maxPositions));
    QVERIFY2(operations == tooMany && positions == !tooMany, qPrintable(q.text));
    note(QStringLiteral("refused: ") + (tooMany ? "operations" : "positions"));
    hit(tooMany ? QStringLiteral("operations refused at OK") : QStringLiteral("positions refused"));
    // Nothing changed.
    const Seen now = current();
    QCOMPARE(now.log, before.log);
    QCOMPARE(now.operations, before.operations);
    QCOMPARE(now.positions, before.positions);
    QCOMPARE(now.prev, before.prev);
    QCOMPARE(now.cent, before.cent);
}

// The close box or Escape ends the element; its unfinished entry goes.
void RandomSession::closeDialog(QWidget* open) {
    note(QStringLiteral("closes ") + dialog);
    hit(QStringLiteral("closed ") + dialog);
    const Question q = withAnswer({}, [&] {
        if (chance(0.3))
            QTest::keyClick(open, Qt::Key_Escape);
        else
            open->close();
    });
    QVERIFY2(!q.asked, qPrintable(q.text));
    pending.clear();
    dialog.clear();
}

void RandomSession::undoCommand() {
    note(QStringLiteral("undo"));
    const Seen before = current();
    const Question q = withAnswer(QStringLiteral("OK"), [] { triggerItem("FileUndo"); });
    if (!pending.isEmpty() || log.isEmpty()) {
        QVERIFY2(!q.asked, qPrintable(q.text));
        return;
    }
    // Undo takes the newest entry away; a centering it replaced comes back.
    QStringList taken = accepted;
    taken.removeLast();
    QStringList undone;
    for (const QString& entry : taken) {
        if (entry.startsWith('L'))
            undone.removeIf([](const QString& e) { return e.startsWith('L'); });
        undone << entry;
    }
    if (q.asked) {
        // Only a centering brought back, from a start moved since, can take
        // the diagram past its limits; it then stays as it was.
        note(QStringLiteral("refused"));
        hit(QStringLiteral("undo refused"));
        QVERIFY2(q.text.startsWith(QStringLiteral("Putting the element back")), qPrintable(q.text));
        QCOMPARE(undone.size(), log.size());
        const Seen now = current();
        QCOMPARE(now.log, before.log);
        QCOMPARE(now.operations, before.operations);
        QCOMPARE(now.positions, before.positions);
        undoRefused = true;
        return;
    }
    accepted = taken;
    const qsizetype entries = log.size();
    log = undone;
    QCOMPARE(current().log, log);
    hit(log.size() == entries ? QStringLiteral("undo brings a centering back")
                              : QStringLiteral("undo"));
    // The positions come again from the start alone.
    const Rebuilt r = rebuilt();
    QCOMPARE(current().positions, r.diagram.positions);
}

void RandomSession::newCommand() {
    const QString caption = answerCaption({"Erase", "Cancel", ""});
    note(QStringLiteral("new, ") + (caption.isEmpty() ? QStringLiteral("close box") : caption));
    const Question q = withAnswer(caption, [] { triggerItem("FileNew"); });
    QCOMPARE(q.asked, pending.isEmpty());
    if (!q.asked) return note(QStringLiteral("not asked"));
    QCOMPARE(q.text, QStringLiteral("Start a new diagram?"));
    if (caption != QLatin1String("Erase")) {
        hit(QStringLiteral("new cancelled"));
        return;
    }
    hit(QStringLiteral("new"));
    log.clear();
    accepted.clear();
    newPalette();
    checkEmpty();
}

// Changing the crystal system starts over, asked once the diagram has an
// operation; the system in force is kept as it is.
void RandomSession::systemCommand() {
    const bool toMonoclinic = chance(0.5);
    const QString caption = answerCaption({"Erase", "Cancel", ""});
    note(QStringLiteral("%1, %2").arg(toMonoclinic ? "monoclinic" : "orthorhombic",
                                      caption.isEmpty() ? QStringLiteral("close box") : caption));
    const bool asks = pending.isEmpty() && toMonoclinic != expectMonoclinic && log.size() > 0;
    const Question q = withAnswer(caption, [&] {
        triggerItem(toMonoclinic ? "SymmetryMonoclinic" : "SymmetryOrthorhombic");
    });
    QCOMPARE(q.asked, asks);
    if (!q.asked) note(QStringLiteral("not asked"));
    if (!pending.isEmpty()) return;
    if (asks && caption != QLatin1String("Erase")) {
        hit(QStringLiteral("system change cancelled"));
        return;
    }
    if (asks) hit(QStringLiteral("system change erased"));
    if (toMonoclinic != expectMonoclinic || log.isEmpty()) {
        expectMonoclinic = toMonoclinic;
        log.clear();
        accepted.clear();
        newPalette();
        checkEmpty();
    }
}

void RandomSession::locationCommand() {
    note(QStringLiteral("position window"));
    QWidget* window = mainWindow().findChild<QWidget*>(QStringLiteral("WindowLocation"));
    if (!window) {
        // A new window shows the start as it is.
        for (int i = 0; i < 3; ++i)
            fieldTexts[i] = QString::number(double(start[i]), 'g', 7);
    }
    triggerItem("Windowloc");
    window = mainWindow().findChild<QWidget*>(QStringLiteral("WindowLocation"));
    QVERIFY(window && window->isVisible());
    const std::uint32_t actions = 1 + below(3);
    for (std::uint32_t i = 0; i < actions && !QTest::currentTestFailed(); ++i) {
        if (!mainWindow().findChild<QWidget*>(QStringLiteral("WindowLocation"))) return;
        locationAction(window);
    }
}

// Types texts, puts back the default, presses OK or closes the window.
void RandomSession::locationAction(QWidget* window) {
    const std::uint32_t roll = below(10);
    if (roll < 5) {
        for (int i = 0; i < 3; ++i) {
            if (chance(0.3)) continue;
            // Edge values most of the time: they multiply the positions.
            const StartText& t = chance(0.5)
                                     ? startTexts[2 + below(4)]
                                     : startTexts[below(std::uint32_t(std::size(startTexts)))];
            fieldTexts[i] = QLatin1String(t.text);
            window->findChild<QLineEdit*>(QStringLiteral("textfield%1").arg(i + 1))
                ->setText(fieldTexts[i]);
        }
        note(QStringLiteral("types \"%1\" \"%2\" \"%3\"")
                 .arg(fieldTexts[0], fieldTexts[1], fieldTexts[2]));
    } else if (roll < 6) {
        note(QStringLiteral("default"));
        hit(QStringLiteral("position default"));
        window->findChild<QPushButton*>(QStringLiteral("PushButton2"))->click();
        fieldTexts.fill(QStringLiteral(".1"));
    }
    if (roll < 8) {
        pressLocationOk(window);
    } else if (roll == 8) {
        note(QStringLiteral("closes the position window"));
        hit(QStringLiteral("position window closed"));
        if (chance(0.3))
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double readsAs(const QString& text) {
    for (const StartText& t : startTexts)
        if (text == QLatin1String(t.text)) return t.value;
    bool ok = false;
    const double value = text.toDouble(&ok); // as the window wrote it
    return ok ? value : std::nan("");
}

void RandomSession::pressLocationOk(QWidget* window) {
    Start typed;
    bool reachable = true;
    for (int i = 0; i < 3; ++i) {
        const double value = readsAs(fieldTexts[i]);
        reachable = reachable && std::abs(std::round(value * 10000.0) / 10000.0) <= farthestStart;
        typed[i] = reachable ? rounded(value) : 0;
    }
    if (!reachable) return pressLocationOkOutOfReach(window);
    Diagram moved = shownDiagram();
    for (int i = 0; i < 3; ++i)
        moved.pos(i + 1, 1) = typed[i];
    const Rebuilt fits = rebuilt(moved);
    const Seen before = current();
    const Question q = withAnswer(answerCaption({"OK", ""}), [&] {
        window->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
    });
    QCOMPARE(q.asked, fits.fit != Fit::ok);
    if (q.asked) {
        note(QStringLiteral("start refused"));
        hit(QStringLiteral("start refused"));
        QVERIFY2(q.text.contains(QStringLiteral("%1 equivalent").arg(maxPositions)),
                 qPrintable(q.text));
        QCOMPARE(current().positions, before.positions);
        QVERIFY(window->isVisible());
        return;
    }
    note(QStringLiteral("start (%1, %2, %3)").arg(typed[0]).arg(typed[1]).arg(typed[2]));
    hit(QStringLiteral("start taken"));
    start = typed;
    QVERIFY(!mainWindow().findChild<QWidget*>(QStringLiteral("WindowLocation")));
    QCOMPARE(current().positions, fits.diagram.positions);
}

// A start the diagram cannot place is refused before anything is generated.
void RandomSession::pressLocationOkOutOfReach(QWidget* window) {
    const Seen before = current();
    const Question q = withAnswer(answerCaption({"OK", ""}), [&] {
        window->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
    });
    QVERIFY(q.asked);
    QVERIFY2(q.text.contains(QStringLiteral("within %1 cells").arg(farthestStart)),
             qPrintable(q.text));
    note(QStringLiteral("start out of reach"));
    hit(QStringLiteral("start out of reach"));
    QCOMPARE(current().positions, before.positions);
    QVERIFY(window->isVisible());
}

void RandomSession::displayCommand() {
    static const char* const items[] = {"Windowab",  "Windowbc",  "Windowca",  "window3",
                                        "Windowsym", "Windowequ", "Windowall", "Windowgroup"};
    const char* item = items[below(std::uint32_t(std::size(items)))];
    note(QLatin1String(item));
    // An open space-group window is as likely to be closed by its close box.
    auto* group = mainWindow().findChild<QWidget*>(QStringLiteral("WindowGroup"));
    if (QLatin1String(item) == QLatin1String("Windowgroup") && group && group->isVisible() &&
        chance(0.5)) {
        note(QStringLiteral("closed"));
        group->close();
        return;
    }
    triggerItem(item);
}

// The main window paints every projection from the diagram as it is.
void RandomSession::grabWindow() {
    note(QStringLiteral("paints"));
    hit(QStringLiteral("painted"));
    const QPixmap picture = mainWindow().grab();
    QVERIFY(!picture.isNull());
}

// Undo, again and again, takes the diagram back to the start alone.
void RandomSession::undoEverything() {
    note(QStringLiteral("undoes everything"));
    if (!pending.isEmpty()) closeDialog(openDialog(dialog));
    // One undo for every entry taken, replaced centerings included.
    const qsizetype undos = accepted.size();
    undoRefused = false;
    for (qsizetype i = 0; i < undos && !log.isEmpty() && !QTest::currentTestFailed(); ++i) {
        undoCommand();
        if (undoRefused) break;
        checkInvariants();
    }
    if (QTest::currentTestFailed()) return;
    const bool blocked = undoRefused;
    if (blocked) {
        // A centering that no longer fits bars the way back: New clears it.
        note(QStringLiteral("erases instead"));
        const Question q = withAnswer(QStringLiteral("Erase"), [] { triggerItem("FileNew"); });
        QVERIFY(q.asked);
        log.clear();
        accepted.clear();
    }
    QVERIFY(log.isEmpty());
    checkEmpty();
    if (!blocked) hit(QStringLiteral("undone to the start"));
    newPalette();
}

// The empty diagram: the starting position alone, with the copy one cell
// nearer that the identity adds when it lies outside the cell.
void RandomSession::checkEmpty() const {
    const Diagram& d = shownDiagram();
    QCOMPARE(d.nc, 0);
    QCOMPARE(d.nsym, 1);
    QCOMPARE(current().positions.first(), (Values{start[0], start[1], start[2], 1}));
    QCOMPARE(current().positions, rebuilt().diagram.positions);
    const bool inside = std::all_of(start.begin(), start.end(),
                                    [](float v) { return double(v) > -0.09 && double(v) < 1.09; });
    if (inside) QCOMPARE(d.np, 1);
    QCOMPARE(d.prev, QStringLiteral("P"));
    QCOMPARE(d.cent, 0);
}

// Stops at the first broken invariant, which is the one worth reading.
void RandomSession::checkInvariants() {
    checkLog();
    if (QTest::currentTestFailed()) return;
    const Rebuilt r = rebuilt();
    checkOperations(r);
    if (QTest::currentTestFailed()) return;
    checkDefinitions();
    if (QTest::currentTestFailed()) return;
    checkPositions(current(), r);
    if (QTest::currentTestFailed()) return;
    checkPlaces(current());
    if (QTest::currentTestFailed()) return;
    checkDialogs();
    if (QTest::currentTestFailed()) return;
    checkMarks();
    if (QTest::currentTestFailed()) return;
    checkGroupWindow();
}

// Once opened, the space-group window names the group of the diagram as it
// now stands, whatever came before.
void RandomSession::checkGroupWindow() {
    const auto* text = mainWindow().findChild<QTextEdit*>(QStringLiteral("GroupText"));
    if (!text || !text->isVisible() || ++groupChecks % groupCheckEvery != 0) return;
    hit(QStringLiteral("space group shown"));
    const QString shown = text->toPlainText();
    QCOMPARE(shown, groupText(shownDiagram()));
    static const QRegularExpression named(
        QStringLiteral(R"(^[PABCIF] .* \(No\. \d+\)(, origin choice [12])?$)"));
    QVERIFY2(named.match(shown.section(QLatin1Char('\n'), 0, 0)).hasMatch(), qPrintable(shown));
}

void RandomSession::checkLog() const {
    QVERIFY(shownDiagram().nc <= maxCommands);
    // An element still in its dialogs is not in the log.
    QCOMPARE(current().log, log);
    const qsizetype centerings =
        std::count_if(log.begin(), log.end(), [](const QString& e) { return e.startsWith('L'); });
    QVERIFY(centerings <= 1);
    // The centering in force is the one in the log, P without one.
    const auto entry =
        std::find_if(log.begin(), log.end(), [](const QString& e) { return e.startsWith('L'); });
    const int c = entry == log.end() ? 0 : entry->at(1).digitValue();
    QCOMPARE(shownDiagram().prev, centeringLetters.mid(c, 1));
    QCOMPARE(shownDiagram().cent, Integer(c));
}

void RandomSession::checkOperations(const Rebuilt& r) const {
    const Diagram& d = shownDiagram();
    QCOMPARE(d.nsym, Integer(operationsOf(log)));
    QVERIFY(d.nsym >= 1 && d.nsym <= maxOperations);
    QCOMPARE(current().operations.first(), (Values{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
    QVERIFY2(r.fit == Fit::ok, "the log no longer fits the diagram");
    QCOMPARE(current().operations, r.diagram.operations);
}

// The operations of each entry in the log, as the diagram holds them, are
// those its element is defined by, modulo the lattice: a centering may write
// any translations that generate its own.
void RandomSession::checkDefinitions() const {
    const Diagram& d = shownDiagram();
    Integer column = 2; // after the identity
    for (const QString& entry : log) {
        std::vector<Affine> held;
        for (int n = 0; n < operationsOf(entry); ++n, ++column) {
            const auto op = heldOperation(d, column);
            QVERIFY2(
                op, qPrintable(
                        QStringLiteral("%1: operation %2 is no element's").arg(entry).arg(column)));
            held.push_back(*op);
        }
        const std::vector<Affine> defined = definedBy(entry);
        if (generated(held) == generated(defined)) continue;
        QFAIL(qPrintable(QStringLiteral("%1 holds %2, defined as %3")
                             .arg(entry, operationTexts(held), operationTexts(defined))));
    }
}

// Modulo the lattice, the positions are the images of the start under every
// operation of the group the elements' definitions generate: none missing,
// none more.
void RandomSession::checkPlaces(const Seen& now) const {
    std::vector<Affine> generators;
    for (const QString& entry : log)
        for (const Affine& op : definedBy(entry))
            generators.push_back(op);
    std::set<Place> expected;
    for (const Affine& op : generated(generators))
        expected.insert(image(op, start));
    std::set<Place> shown;
    for (const Values& p : now.positions)
        shown.insert(placeOf({p[0], p[1], p[2]}, p[3]));
    for (const Place& p : expected)
        QVERIFY2(
            shown.count(p),
            qPrintable(QStringLiteral("the image %1 of the start is missing").arg(placeText(p))));
    for (const Place& p : shown)
        QVERIFY2(expected.count(p),
                 qPrintable(QStringLiteral("%1 is no image of the start").arg(placeText(p))));
}

// The positions are distinct, start with the starting position and hold at
// least every position the log makes from the start.
void RandomSession::checkPositions(const Seen& now, const Rebuilt& r) const {
    const Diagram& d = shownDiagram();
    QVERIFY(d.np >= 1 && d.np <= maxPositions);
    QCOMPARE(now.positions.first(), (Values{start[0], start[1], start[2], 1}));
    std::set<Site> sites;
    for (const Values& p : now.positions) {
        QVERIFY2(finite(p),
                 qPrintable(QStringLiteral("position (%1, %2, %3)").arg(p[0]).arg(p[1]).arg(p[2])));
        QVERIFY2(sites.insert(site(p)).second,
                 qPrintable(QStringLiteral("(%1, %2, %3) twice").arg(p[0]).arg(p[1]).arg(p[2])));
    }
    for (const Values& p : r.diagram.positions)
        QVERIFY2(sites.count(site(p)), "a position of the log is missing");
}

// Only the dialog that asks for the element's next field is open, and closed
// dialogs are gone.
void RandomSession::checkDialogs() const {
    QVERIFY(!QApplication::activeModalWidget());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto dialogs = mainWindow().findChildren<ElementDialog*>();
    QCOMPARE(dialogs.size(), pending.isEmpty() ? 0 : 1);
    if (pending.isEmpty()) {
        QVERIFY(!ElementDialog::current());
        return;
    }
    QVERIFY2(openDialog(dialog), qPrintable(dialog + QStringLiteral(" is not open")));
    QCOMPARE(dialogs.first(), ElementDialog::current());
}

void RandomSession::checkMarks() const {
    QCOMPARE(monoclinic(), expectMonoclinic);
    QCOMPARE(menuItem("SymmetryMonoclinic")->isChecked(), expectMonoclinic);
    QCOMPARE(menuItem("SymmetryOrthorhombic")->isChecked(), !expectMonoclinic);
}

// The session has reached every kind of element in both systems, every way of
// leaving a dialog and both limits.
void RandomSession::checkCoverage() const {
    QStringList wanted;
    for (QChar kind : QStringLiteral("mgrsi"))
        wanted << QStringLiteral("orthorhombic ") + kind << QStringLiteral("monoclinic ") + kind;
    for (int c = 0; c < 6; ++c)
        wanted << QStringLiteral("orthorhombic L%1").arg(c);
    wanted << "monoclinic L0"
           << "monoclinic L3";
    for (const char* name :
         {"WindowLine", "WindowPlane", "WindowGlide", "WindowPoint", "WindowCenter"})
        wanted << QStringLiteral("closed ") + QLatin1String(name);
    wanted << "dialog left open"
           << "item while a dialog is open"
           << "operations full"
           << "operations refused at the menu"
           << "positions refused"
           << "start refused"
           << "start out of reach"
           << "start taken"
           << "position default"
           << "position window closed"
           << "new"
           << "new cancelled"
           << "system change erased"
           << "system change cancelled"
           << "undo"
           << "undo brings a centering back"
           << "undone to the start"
           << "painted"
           << "space group shown";
    for (const QString& key : wanted)
        QVERIFY2(hits.value(key) > 0, qPrintable(QStringLiteral("never reached: ") + key));
}

QString RandomSession::summary() const {
    QStringList parts;
    for (auto it = hits.begin(); it != hits.end(); ++it)
        parts << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

void RandomSession::report() const {
    qWarning().noquote()
        << QStringLiteral("The last steps of the session with seed %1:\n").arg(seed) +
               steps.join('\n');
}

// The offscreen platform cannot raise windows or pass size hints on, and says
// so each time a dialog comes forward: thousands of lines that hide the
// report of a failure.
QtMessageHandler passOn = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (passOn) passOn(type, context, text);
}

std::uint32_t seedFromEnvironment() {
    bool ok = false;
    const std::uint32_t seed = qEnvironmentVariable("QUARZEL_RANDOM_SEED").toUInt(&ok);
    return ok ? seed : defaultSeed;
}

int stepsFromEnvironment() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("QUARZEL_RANDOM_STEPS", &ok);
    return ok && steps > 0 ? steps : defaultSteps;
}

} // namespace

class TestRandom : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandSequences();
};

void TestRandom::initTestCase() {
    passOn = qInstallMessageHandler(quietPlatform);
}

void TestRandom::init() {
    openMainWindow();
}

void TestRandom::cleanup() {
    if (ElementDialog* open = ElementDialog::current()) open->close();
    if (auto* window = mainWindow().findChild<QWidget*>(QStringLiteral("WindowLocation")))
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRandom::commandSequences() {
    const std::uint32_t seed = seedFromEnvironment();
    const int count = stepsFromEnvironment();
    qInfo("seed %u, %d steps (QUARZEL_RANDOM_SEED and QUARZEL_RANDOM_STEPS change them)", seed,
          count);
    RandomSession session(seed);
    for (int number = 1; number <= count; ++number) {
        session.step(number);
        if (!QTest::currentTestFailed()) session.checkInvariants();
        if (QTest::currentTestFailed()) return session.report();
    }
    session.undoEverything();
    if (QTest::currentTestFailed()) return session.report();
    qInfo().noquote() << session.summary();
    // Short runs asked for by hand need not reach everything.
    if (count >= defaultSteps) session.checkCoverage();
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestRandom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_random.moc"
