// Placement exercises: the task's words, the mark for each place of the
// starting point, the hint, and the random tasks.
#include "model/diagram.h"
#include "model/placementexercise.h"
#include "model/spacegrouptype.h"
#include "session/words.h"
#include "tablesdiagram.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Module1;

using Point = std::array<double, 3>;
Q_DECLARE_METATYPE(Point)
Q_DECLARE_METATYPE(PlacementTask)

namespace {

constexpr Point generalStart{0.1, 0.15, 0.2};

std::array<Single, 3> singles(const Point& p) {
    return {Single(p[0]), Single(p[1]), Single(p[2])};
}

// The Tables' diagram of a type, less its last `dropped` entries, with the
// start at `start`.
Diagram builtDiagram(int number, const Point& start, int dropped = 0) {
    std::vector<std::string> entries = tablesEntries(number);
    entries.resize(entries.size() - std::size_t(dropped));
    return enteredDiagram(number, entries, singles(start)).value();
}

double fractionValue(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    return parts.size() == 2 ? parts[0].toDouble() / parts[1].toDouble() : text.toDouble();
}

// A coordinate as the Tables write it ("1/4", "x", "-x+1/2", "2x") at the
// free parameters `p`.
double coordinateValue(const QString& text, const Point& p) {
    double value = 0;
    static const QRegularExpression terms(QStringLiteral("[+-]?[^+-]+"));
    for (const QRegularExpressionMatch& m : terms.globalMatch(text)) {
        QString term = m.captured();
        const double sign = term.startsWith(QLatin1Char('-')) ? -1 : 1;
        if (term.front() == QLatin1Char('+') || term.front() == QLatin1Char('-')) term.remove(0, 1);
        const QChar last = term.back();
        if (last >= QLatin1Char('x') && last <= QLatin1Char('z')) {
            term.chop(1);
            value += sign * (term.isEmpty() ? 1 : term.toDouble()) *
                     p[std::size_t(last.unicode() - u'x')];
        } else {
            value += sign * fractionValue(term);
        }
    }
    return value;
}

// The point a hint names, its free parameters taken from `near`: "x,x,z"
// near (0.1, 0.15, 0.2) is (0.1, 0.1, 0.2). Nothing when the hint names no
// point.
std::optional<Point> hintedPoint(const std::string& hint, const Point& near) {
    const QString text = QString::fromStdString(hint);
    const int at = text.indexOf(QStringLiteral(" lies at "));
    if (at < 0) return std::nullopt;
    const QString where = text.mid(at + 9).section(QLatin1Char(':'), 0, 0);
    const QStringList coordinates = where.split(QLatin1Char(','));
    if (coordinates.size() != 3) return std::nullopt;
    Point p;
    for (int i = 0; i < 3; ++i)
        p[std::size_t(i)] = coordinateValue(coordinates[i], near);
    return p;
}

} // namespace

class TestPlacementExercise : public QObject {
    Q_OBJECT

  private slots:
    void taskTexts_data();
    void taskTexts();
    void marks_data();
    void marks();
    void hints_data();
    void hints();
    void randomTasksCanBeAnswered();
};

void TestPlacementExercise::taskTexts_data() {
    QTest::addColumn<PlacementTask>("task");
    QTest::addColumn<QString>("text");
    QTest::newRow("by name") << PlacementTask{62, 'c', true}
                             << QStringLiteral(
                                    "Place the starting point on position 4c of Pnma (No. 62)");
    QTest::newRow("by description")
        << PlacementTask{62, 'c', false}
        << QStringLiteral("Place the starting point on a position of multiplicity 4 with site "
                          "symmetry .m. in Pnma (No. 62)");
    QTest::newRow("a symbol with a subscript")
        << PlacementTask{11, 'e', true}
        << QStringLiteral("Place the starting point on position 2e of P2\u2081/m (No. 11)");
}

void TestPlacementExercise::taskTexts() {
    QFETCH(PlacementTask, task);
    QFETCH(QString, text);
    QCOMPARE(Words::sentence(placementQuestion(task)), text);
}

// The mark for the start at each place: right on the position asked for, or
// on any that fits the description; wrong with what differs; none once the
// diagram's group is another.
void TestPlacementExercise::marks_data() {
    QTest::addColumn<PlacementTask>("task");
    QTest::addColumn<int>("built");   // the type whose Tables' entries the diagram holds
    QTest::addColumn<int>("dropped"); // entries left out at the end
    QTest::addColumn<Point>("start");
    QTest::addColumn<QString>("element"); // empty for no mark
    QTest::addColumn<QString>("reason");  // empty when right
    QTest::addColumn<QString>("progress");

    const PlacementTask named4c{62, 'c', true};
    const PlacementTask described4c{62, 'c', false};
    QTest::newRow("4c by name, on it")
        << named4c << 62 << 0 << Point{0.1, 0.25, 0.3} << "starting point on 4c (.m.)"
        << ""
        << "Done: the starting point lies on 4c (.m.) of Pnma";
    QTest::newRow("4c by name, on another of its points")
        << named4c << 62 << 0 << Point{0.4, 0.75, -0.2} << "starting point on 4c (.m.)"
        << ""
        << "Done: the starting point lies on 4c (.m.) of Pnma";
    QTest::newRow("4c by name, on 4a")
        << named4c << 62 << 0 << Point{0, 0, 0} << "starting point on 4a (-1)"
        << "the task asks for 4c"
        << "";
    QTest::newRow("4c by name, general")
        << named4c << 62 << 0 << generalStart << "starting point in the general position, 8d"
        << "the task asks for 4c"
        << "";
    QTest::newRow("4c by name, one cell off")
        << named4c << 62 << 0 << Point{1.1, -0.75, 2.3} << "starting point on 4c (.m.)"
        << ""
        << "Done: the starting point lies on 4c (.m.) of Pnma";

    // Pnma's 4a and 4b are both 4 and -1: either answers a description of one.
    QTest::newRow("4, -1 asked as 4b, on 4a")
        << PlacementTask{62, 'b', false} << 62 << 0 << Point{0, 0, 0} << "starting point on 4a (-1)"
        << ""
        << "Done: the starting point lies on 4a (-1) of Pnma";
    QTest::newRow("4, -1 asked as 4a, on 4b") << PlacementTask{62, 'a', false} << 62 << 0
                                              << Point{0.5, 0, 0} << "starting point on 4b (-1)"
                                              << ""
                                              << "Done: the starting point lies on 4b (-1) of Pnma";
    QTest::newRow("4b by name, on 4a")
        << PlacementTask{62, 'b', true} << 62 << 0 << Point{0, 0, 0} << "starting point on 4a (-1)"
        << "the task asks for 4b"
        << "";
    QTest::newRow("4, .m., on 4a")
        << described4c << 62 << 0 << Point{0, 0, 0} << "starting point on 4a (-1)"
        << "of multiplicity 4 but site symmetry -1; the task asks for .m."
        << "";
    QTest::newRow("4, .m., general")
        << described4c << 62 << 0 << generalStart << "starting point in the general position, 8d"
        << "the task asks for a position of multiplicity 4 with site symmetry .m."
        << "";
    QTest::newRow("P2/m: 2 and 2, on 1a")
        << PlacementTask{10, 'i', false} << 10 << 0 << Point{0, 0, 0}
        << "starting point on 1a (2/m)"
        << "of multiplicity 1 and site symmetry 2/m; the task asks for multiplicity 2 with site "
           "symmetry 2"
        << "";

    QTest::newRow("another type")
        << named4c << 14 << 0 << Point{0.1, 0.25, 0.3} << ""
        << ""
        << "The diagram is no longer Pnma: undo the change or start the exercise again.";
    QTest::newRow("an element of Pnma missing")
        << named4c << 62 << 1 << Point{0.1, 0.25, 0.3} << ""
        << ""
        << "The diagram is no longer Pnma: undo the change or start the exercise again.";
}

void TestPlacementExercise::marks() {
    QFETCH(PlacementTask, task);
    QFETCH(int, built);
    QFETCH(int, dropped);
    QFETCH(Point, start);
    QFETCH(QString, element);
    QFETCH(QString, reason);
    QFETCH(QString, progress);
    const PlacementProgress p = placementProgress(task, builtDiagram(built, start, dropped));
    QCOMPARE(p.question.task, task);
    QCOMPARE(p.sameGroup, !element.isEmpty());
    QCOMPARE(p.mark.has_value(), !element.isEmpty());
    QStringList lines{Words::sentence(placementQuestion(task))};
    if (p.mark) {
        QCOMPARE(p.mark->kind == PlacementMark::Kind::right, reason.isEmpty());
        lines << (reason.isEmpty() ? "right  " + element : "wrong  " + element + ": " + reason);
    }
    if (!progress.isEmpty()) lines << progress;
    QCOMPARE(p.done, progress.startsWith(QStringLiteral("Done")));
    QCOMPARE(Words::lines(p), lines);
}

void TestPlacementExercise::hints_data() {
    QTest::addColumn<PlacementTask>("task");
    QTest::addColumn<QString>("hint");
    QTest::newRow("one coordinate fixed")
        << PlacementTask{62, 'c', true}
        << QStringLiteral("4c lies at x,1/4,z: put y = 1/4 and keep x and z free.");
    QTest::newRow("all fixed, by description")
        << PlacementTask{62, 'b', false}
        << QStringLiteral("4b lies at 0,0,1/2: put x = 0, y = 0 and z = 1/2.");
    QTest::newRow("two fixed")
        << PlacementTask{51, 'e', true}
        << QStringLiteral("2e lies at 1/4,0,z: put x = 1/4 and y = 0, and keep z free.");
}

// From the general position the hint names the position and its point; on
// the position there is no hint.
void TestPlacementExercise::hints() {
    QFETCH(PlacementTask, task);
    QFETCH(QString, hint);
    const auto fromGeneral = placementHint(task, builtDiagram(task.number, generalStart));
    QVERIFY(fromGeneral);
    QCOMPARE(Words::sentence(*fromGeneral), hint);
    const auto asked = askedPosition(task);
    QVERIFY(asked);
    const Diagram on = builtDiagram(task.number, asked->place(generalStart));
    QVERIFY(!placementHint(task, on));
}

// Every task drawn asks for a special position its type has, and the start
// put where its hint says answers it.
void TestPlacementExercise::randomTasksCanBeAnswered() {
    std::mt19937 random(20240611);
    PlacementCatalogue catalogue;
    const std::vector<int> types = catalogue.types();
    QVERIFY(std::find(types.begin(), types.end(), 62) != types.end());
    // P2₁2₁2₁ has its general position alone.
    QVERIFY(std::find(types.begin(), types.end(), 19) == types.end());
    bool described = false;
    for (int n = 0; n < 200; ++n) {
        const bool namedOnly = n % 2 == 1;
        const PlacementTask task = catalogue.randomTask(
            namedOnly ? PlacementWording::byName : PlacementWording::either, random);
        const QByteArray what = Words::sentence(placementQuestion(task)).toUtf8();
        QVERIFY2(std::find(types.begin(), types.end(), task.number) != types.end(), what);
        QVERIFY2(task.byName || !namedOnly, what);
        described = described || !task.byName;
        const auto asked = askedPosition(task);
        QVERIFY2(asked && !asked->general(), what);

        const Diagram before = builtDiagram(task.number, generalStart);
        QVERIFY2(!placementProgress(task, before).done, what);
        const auto hinting = placementHint(task, before);
        QVERIFY2(hinting, what);
        const std::string hint = Words::sentence(*hinting).toStdString();
        const auto hinted = hintedPoint(hint, generalStart);
        QVERIFY2(hinted, hint.c_str());
        const Diagram answered = builtDiagram(task.number, *hinted);
        QVERIFY2(placementProgress(task, answered).done,
                 what + " / " + QByteArray::fromStdString(hint));
    }
    QVERIFY(described);
}

QTEST_APPLESS_MAIN(TestPlacementExercise)

#include "tst_placementexercise.moc"
