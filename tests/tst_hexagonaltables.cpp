// The trigonal and hexagonal types from the Tables' window and on the
// space-group window: every type 143 to 194 and every setting the window
// lists, the R types on both axes, opens as exactly its group, named as its
// type, with its general position; the window's operations and elements of
// a few groups are the Tables' lines; and the Wyckoff positions of every type
// are the library's.
#include "app/app.h"
#include "generalposition.h"
#include "mainwindow.h"
#include "questions.h"
#include "tablesdiagram.h"

#include "model/diagramgroup.h"
#include "model/groupelements.h"
#include "model/operationelement.h"
#include "model/spacegrouptype.h"
#include "model/wyckoff.h"
#include "session/document.h"
#include "windows/grouptext.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <cmath>
#include <set>
#include <spglib.h>

using namespace Module1;

namespace {

// Off every special place of every type, and away from the cell's edges.
constexpr std::array<Single, 3> generalStart{0.13f, 0.27f, 0.29f};

const Diagram& shown() {
    return mainWindow().document().diagram();
}

QWidget* tablesWindow() {
    return mainWindow().findChild<QWidget*>(QStringLiteral("WindowTables"));
}

QTreeWidget* typeList() {
    return tablesWindow()->findChild<QTreeWidget*>(QStringLiteral("TablesList"));
}

QLineEdit* searchField() {
    return tablesWindow()->findChild<QLineEdit*>(QStringLiteral("TablesSearch"));
}

// The rows the search for the number leaves shown.
QList<QTreeWidgetItem*> rowsOf(int number) {
    menuItem(QStringLiteral("SymmetryTables"))->trigger();
    searchField()->clear();
    QTest::keyClicks(searchField(), QString::number(number));
    QList<QTreeWidgetItem*> rows;
    QTreeWidget* list = typeList();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (!list->topLevelItem(i)->isHidden() && list->topLevelItem(i)->text(0).toInt() == number)
            rows << list->topLevelItem(i);
    return rows;
}

// Chooses the row and presses Enter, from a start in general position.
void openRow(QTreeWidgetItem* row) {
    QVERIFY(row);
    QCOMPARE(mainWindow().document().moveStart(generalStart), Fit::ok);
    typeList()->setCurrentItem(row);
    Answer erase(QStringLiteral("Erase"));
    QTest::keyClick(typeList(), Qt::Key_Return);
    QVERIFY(!tablesWindow()->isVisible());
}

// "P 6_5 2 2" as the Tables print it, "P 6₅ 2 2".
QString tablesSymbol(const char* symbol) {
    QString text = QString::fromLatin1(symbol);
    for (char16_t digit = u'1'; digit <= u'5'; ++digit)
        text.replace(QStringLiteral("_") + QChar(digit), QChar(char16_t(0x2080 + digit - u'0')));
    return text;
}

// The library's setting of the type on the axes named by `choice`: "" for a
// P type, "H" or "R" for the rhombohedral ones.
int hallOf(int number, const char* choice) {
    for (int hall = 1; hall <= 530; ++hall) {
        const SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
        if (t.number == number && std::string(t.choice) == choice) return hall;
    }
    return 0;
}

bool rhombohedral(int number) {
    return hallOf(number, "R") != 0;
}

// The positions the diagram holds, reduced into the cell, each once.
std::set<Site> heldSites() {
    Points points;
    const Diagram& d = shown();
    for (Integer j = 1; j <= d.np; ++j)
        points << Point{d.pos(1, j), d.pos(2, j), d.pos(3, j), d.pos(4, j)};
    const auto all = sites(points);
    return {all.begin(), all.end()};
}

int determinant(const GroupOperation& op) {
    const auto& W = op.W;
    return W[0][0] * (W[1][1] * W[2][2] - W[1][2] * W[2][1]) -
           W[0][1] * (W[1][0] * W[2][2] - W[1][2] * W[2][0]) +
           W[0][2] * (W[1][0] * W[2][1] - W[1][1] * W[2][0]);
}

std::array<double, 3> image(const GroupOperation& op, const std::array<double, 3>& x) {
    std::array<double, 3> y{};
    for (std::size_t k = 0; k < 3; ++k) {
        y[k] = double(op.w[k]) / translationUnit;
        for (std::size_t l = 0; l < 3; ++l)
            y[k] += op.W[k][l] * x[l];
    }
    return y;
}

// The general position of the start under the group, centering included.
std::set<Site> generalPositionOf(const std::vector<GroupOperation>& group) {
    Points points;
    const std::array<double, 3> start{generalStart[0], generalStart[1], generalStart[2]};
    for (const GroupOperation& op : group) {
        const auto p = image(op, start);
        points << Point{float(p[0]), float(p[1]), float(p[2]), float(determinant(op))};
    }
    const auto all = sites(points);
    return {all.begin(), all.end()};
}

// The crystal classes of these systems: their order and Laue class.
struct ClassOf {
    int order;
    const char* laue;
};
ClassOf classOf(const QString& pointGroup) {
    static const QHash<QString, ClassOf> classes{
        {"3", {3, "-3"}},       {"-3", {6, "-3"}},       {"32", {6, "-3m"}},
        {"3m", {6, "-3m"}},     {"-3m", {12, "-3m"}},    {"6", {6, "6/m"}},
        {"-6", {6, "6/m"}},     {"6/m", {12, "6/m"}},    {"622", {12, "6/mmm"}},
        {"6mm", {12, "6/mmm"}}, {"-6m2", {12, "6/mmm"}}, {"6/mmm", {24, "6/mmm"}}};
    return classes.value(pointGroup, {0, ""});
}

// The space-group window's text, opened from the Display menu.
QStringList groupWindowLines() {
    menuItem(QStringLiteral("Windowgroup"))->trigger();
    auto* window = mainWindow().findChild<QWidget*>(QStringLiteral("WindowGroup"));
    auto* text = window ? window->findChild<QTextEdit*>(QStringLiteral("GroupText")) : nullptr;
    if (!text) return {};
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    window->close();
    return lines;
}

// The lines under a heading, up to the next empty line.
QStringList section(const QStringList& lines, const QString& heading) {
    const qsizetype at = lines.indexOf(heading);
    if (at < 0) return {};
    QStringList body;
    for (qsizetype i = at + 1; i < lines.size() && !lines[i].isEmpty(); ++i)
        body << lines[i];
    return body;
}

// "x, y, z" and "x,y,z", "-x + y" and "-x+y" alike.
QString spaceless(QString text) {
    return text.remove(QLatin1Char(' '));
}

// The operation lines of the window as "triplet|element".
QSet<QString> operationRows(const QStringList& lines) {
    static const QRegularExpression line(R"(^\(\d+\) +(\S.*?\S) {3,}(\S.*)$)");
    QSet<QString> rows;
    for (const QString& l : section(lines, QStringLiteral("Symmetry operations"))) {
        const auto match = line.match(l);
        if (match.hasMatch())
            rows << spaceless(match.captured(1)) + QLatin1Char('|') +
                        match.captured(2).replace(QStringLiteral("1\u0304"), QStringLiteral("-1"));
    }
    return rows;
}

// The Tables' rows of one set, "triplet|element", with the set's translation
// added to each triplet as the window writes it: "x+2/3", "-x+y+1/3".
QStringList shiftedRows(const QStringList& rows, const QStringList& by) {
    QStringList shifted;
    for (const QString& row : rows) {
        QStringList parts = row.section(QLatin1Char('|'), 0, 0).split(QLatin1Char(','));
        for (int k = 0; k < 3; ++k)
            if (by[k] != QLatin1String("0")) parts[k] += QLatin1Char('+') + by[k];
        shifted << parts.join(QLatin1Char(',')) + QLatin1Char('|') +
                       row.section(QLatin1Char('|'), 1);
    }
    return shifted;
}

// The (0,0,0)+ set of P-3m1 and of R-3m on hexagonal axes.
const QStringList p3m1Rows{
    "x,y,z|1",           "-y,x-y,z|3+ 0,0,z",          "-x+y,-x,z|3- 0,0,z",
    "y,x,-z|2 x,x,0",    "x-y,-y,-z|2 x,0,0",          "-x,-x+y,-z|2 0,y,0",
    "-x,-y,-z|-1 0,0,0", "y,-x+y,-z|-3+ 0,0,z; 0,0,0", "x-y,x,-z|-3- 0,0,z; 0,0,0",
    "-y,-x,z|m x,-x,z",  "-x+y,y,z|m x,2x,z",          "x,x-y,z|m 2x,x,z"};

// The elements the drawn symbols of the group stand for, as the Tables'
// lines of their operations.
QSet<QString> drawnLines(const std::vector<GroupOperation>& group) {
    QSet<QString> lines;
    for (const DrawnElement& e : groupElements(group).drawable)
        for (const GroupOperation& op : elementOperations(e))
            lines << QString::fromStdString(text(elementOf(op)));
    return lines;
}

// The library's name for the place of the first point of `orbit` in a
// crystal of these points and two general ones, in the hexagonal cell.
struct LibraryName {
    int number = 0;
    char letter = '?';
    QString symmetry;
    int multiplicity = 0;
    bool sameOrigin = false;
};

std::vector<std::array<double, 3>> orbitOf(const std::vector<GroupOperation>& group,
                                           const std::array<double, 3>& x) {
    std::vector<std::array<double, 3>> points;
    for (const GroupOperation& op : group) {
        auto p = image(op, x);
        for (double& v : p)
            v -= std::floor(v + 1e-9);
        const bool seen = std::any_of(points.begin(), points.end(), [&](const auto& q) {
            for (std::size_t k = 0; k < 3; ++k) {
                const double d = std::abs(p[k] - q[k]);
                if (std::min(d, 1 - d) > 1e-6) return false;
            }
            return true;
        });
        if (!seen) points.push_back(p);
    }
    return points;
}

LibraryName libraryName(const std::vector<GroupOperation>& group,
                        const std::array<double, 3>& point) {
    std::vector<std::array<double, 3>> positions;
    std::vector<int> kinds;
    const std::array<std::array<double, 3>, 2> seeds{
        {{0.0731, 0.1613, 0.2377}, {0.3119, 0.0557, 0.4441}}};
    for (int s = 0; s < 2; ++s)
        for (const auto& p : orbitOf(group, seeds[std::size_t(s)])) {
            positions.push_back(p);
            kinds.push_back(s + 1);
        }
    const std::size_t first = positions.size();
    for (const auto& p : orbitOf(group, point)) {
        positions.push_back(p);
        kinds.push_back(3);
    }
    // a = 5 along x, b = 5 at 120° from it, c = 7: the columns.
    const double half = 2.5, high = 2.5 * std::sqrt(3.0);
    double lattice[3][3] = {{5, -half, 0}, {0, high, 0}, {0, 0, 7}};
    LibraryName name;
    name.multiplicity = int(positions.size() - first);
    SpglibDataset* dataset =
        spg_get_dataset(lattice, reinterpret_cast<double(*)[3]>(positions.data()), kinds.data(),
                        int(positions.size()), 1e-5);
    if (!dataset) return name;
    name.number = dataset->spacegroup_number;
    name.letter = char('a' + dataset->wyckoffs[first]);
    name.symmetry = QString::fromLatin1(dataset->site_symmetry_symbols[first]);
    bool identity = true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            identity = identity && std::abs(dataset->transformation_matrix[i][j] - (i == j)) < 1e-9;
    bool noShift = true;
    for (const double s : dataset->origin_shift)
        noShift = noShift && std::abs(s - std::round(s)) < 1e-9;
    name.sameOrigin = identity && noShift;
    spg_free_dataset(dataset);
    return name;
}

} // namespace

class TestHexagonalTables : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void everyListedSetting_data();
    void everyListedSetting();
    void tablesLines_data();
    void tablesLines();
    void wyckoffPositionsAreTheLibrarys_data();
    void wyckoffPositionsAreTheLibrarys();
    void siteSymmetries_data();
    void siteSymmetries();
    void search_data();
    void search();
};

void TestHexagonalTables::init() {
    openMainWindow();
}

void TestHexagonalTables::cleanup() {
    QVERIFY(!QApplication::activeModalWidget());
    if (QWidget* window = tablesWindow()) window->close();
}

void TestHexagonalTables::everyListedSetting_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("rhombohedralAxes");
    for (int number = 143; number <= 194; ++number) {
        QTest::addRow("No. %d", number) << number << false;
        if (rhombohedral(number))
            QTest::addRow("No. %d, rhombohedral axes", number) << number << true;
    }
}

// Each type has its row, an R type a second for its rhombohedral axes under
// the same symbols; chosen, the row enters the setting's generators in a
// diagram of its system, whose operations close to exactly the setting's
// group on hexagonal axes, named as its type at its standard origin and
// cell, with the group's order of points per cell; the space-group window
// and a printed page's heading name it with its class.
void TestHexagonalTables::everyListedSetting() {
    QFETCH(int, number);
    QFETCH(bool, rhombohedralAxes);
    const int hall = hallOf(number, rhombohedral(number) ? (rhombohedralAxes ? "R" : "H") : "");
    const SpglibSpacegroupType named = spg_get_spacegroup_type(hall);
    const QList<QTreeWidgetItem*> rows = rowsOf(number);
    QCOMPARE(rows.size(), rhombohedral(number) ? 2 : 1);
    QTreeWidgetItem* row = rows[rhombohedralAxes ? 1 : 0];
    const QString symbol = tablesSymbol(named.international_short);
    QCOMPARE(row->text(1), symbol);
    QCOMPARE(row->text(2), tablesSymbol(named.international_full));
    QCOMPARE(row->text(3),
             rhombohedralAxes ? symbol + QStringLiteral(", rhombohedral axes") : QString());
    QVERIFY(tablesWindow()->findChild<QLabel*>(QStringLiteral("TablesReason"))->text().isEmpty());
    openRow(row);
    if (QTest::currentTestFailed()) return;

    const auto expected = diagramSettingOperations(hall);
    QVERIFY(!expected.empty());
    if (rhombohedralAxes) QCOMPARE(expected, *closure(settingOperations(hallOf(number, "H"))));
    QCOMPARE(entryTexts(shown().entries()), entryTexts(settingEntries(hall)));
    QCOMPARE(shown().system, systemOfType(number));
    const auto group = closure(diagramOperations(shown()));
    QVERIFY(group);
    QCOMPARE(*group, expected);
    const SpaceGroupType type = spaceGroupType(*group, shown().system);
    QCOMPARE(type.number, number);
    QVERIFY(type.standardCell());
    QVERIFY(type.standardOrigin());
    QVERIFY(type.settingSymbol.empty());
    QVERIFY(type.originChoice.empty());
    const std::set<Site> general = generalPositionOf(*group);
    QCOMPARE(general.size(), group->size());
    QCOMPARE(heldSites(), general);

    const QStringList page = groupWindowLines();
    QVERIFY(page.size() > 2);
    QCOMPARE(page[0], QStringLiteral("%1 (No. %2)")
                          .arg(QString::fromLatin1(named.international).remove('_'))
                          .arg(number));
    const QString pointGroup = QString::fromLatin1(named.pointgroup_international);
    const ClassOf c = classOf(pointGroup);
    QCOMPARE(page[1], QStringLiteral("Point group %1 of order %2, Laue class %3, %4")
                          .arg(pointGroup)
                          .arg(c.order)
                          .arg(QLatin1String(c.laue), number <= 167 ? QStringLiteral("trigonal")
                                                                    : QStringLiteral("hexagonal")));
    QCOMPARE(qsizetype(c.order * (rhombohedral(number) ? 3 : 1)), qsizetype(group->size()));

    // A printed page heads the diagram with the type as the Tables print it.
    const GroupHeading heading = groupHeading(shown());
    QCOMPARE(heading.number, number);
    QCOMPARE(heading.title, QStringLiteral("%1 (No. %2)").arg(symbol).arg(number));
    QCOMPARE(heading.fullSymbol, tablesSymbol(named.international_full));
    QVERIFY(page[1] == heading.classLine);
}

void TestHexagonalTables::tablesLines_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("rows");
    // The Tables' block of symmetry operations, each with the triplet of its
    // general position: "triplet|element".
    QTest::newRow("P3\u208121 (152)") << 152 << QStringList{"x,y,z|1",
                                                            "-y,x-y,z+1/3|3+(0,0,1/3) 0,0,z",
                                                            "-x+y,-x,z+2/3|3-(0,0,2/3) 0,0,z",
                                                            "y,x,-z|2 x,x,0",
                                                            "x-y,-y,-z+2/3|2 x,0,1/3",
                                                            "-x,-x+y,-z+1/3|2 0,y,1/6"};
    QTest::newRow("P-3m1 (164)") << 164 << p3m1Rows;
    const QStringList third{"t(2/3,1/3,1/3)",
                            "3+(0,0,1/3) 1/3,1/3,z",
                            "3-(0,0,1/3) 1/3,0,z",
                            "2(1/2,1/2,0) x,x-1/6,1/6",
                            "2(1/2,0,0) x,1/6,1/6",
                            "2 1/3,y,1/6",
                            "-1 1/3,1/6,1/6",
                            "-3+ 1/3,-1/3,z; 1/3,-1/3,1/6",
                            "-3- 1/3,2/3,z; 1/3,2/3,1/6",
                            "g(1/6,-1/6,1/3) x+1/2,-x,z",
                            "g(1/6,1/3,1/3) x+1/4,2x,z",
                            "g(2/3,1/3,1/3) 2x,x,z"};
    const QStringList twoThirds{"t(1/3,2/3,2/3)",
                                "3+(0,0,2/3) 0,1/3,z",
                                "3-(0,0,2/3) 1/3,1/3,z",
                                "2(1/2,1/2,0) x,x+1/6,1/3",
                                "2 x,1/3,1/3",
                                "2(0,1/2,0) 1/6,y,1/3",
                                "-1 1/6,1/3,1/3",
                                "-3+ 2/3,1/3,z; 2/3,1/3,1/3",
                                "-3- -1/3,1/3,z; -1/3,1/3,1/3",
                                "g(-1/6,1/6,2/3) x+1/2,-x,z",
                                "g(1/3,2/3,2/3) x,2x,z",
                                "g(1/3,1/6,2/3) 2x-1/2,x,z"};
    QStringList r3m = p3m1Rows;
    const auto withElements = [](QStringList rows, const QStringList& elements) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i] = rows[i].section('|', 0, 0) + '|' + elements[i];
        return rows;
    };
    r3m << shiftedRows(withElements(p3m1Rows, third), {"2/3", "1/3", "1/3"})
        << shiftedRows(withElements(p3m1Rows, twoThirds), {"1/3", "2/3", "2/3"});
    QTest::newRow("R-3m (166), hexagonal axes") << 166 << r3m;
    // P6_3/mmc and P6_3mc share P6_3's operations and their vertical planes.
    const QStringList p63{"x,y,z|1",
                          "-y,x-y,z|3+ 0,0,z",
                          "-x+y,-x,z|3- 0,0,z",
                          "-x,-y,z+1/2|2(0,0,1/2) 0,0,z",
                          "y,-x+y,z+1/2|6-(0,0,1/2) 0,0,z",
                          "x-y,x,z+1/2|6+(0,0,1/2) 0,0,z"};
    const QStringList p63Planes{"-y,-x,z|m x,-x,z",     "-x+y,y,z|m x,2x,z",
                                "x,x-y,z|m 2x,x,z",     "y,x,z+1/2|c x,x,z",
                                "x-y,-y,z+1/2|c x,0,z", "-x,-x+y,z+1/2|c 0,y,z"};
    QTest::newRow("P6\u2083/mmc (194)") << 194
                                        << p63 +
                                               QStringList{"y,x,-z|2 x,x,0",
                                                           "x-y,-y,-z|2 x,0,0",
                                                           "-x,-x+y,-z|2 0,y,0",
                                                           "-y,-x,-z+1/2|2 x,-x,1/4",
                                                           "-x+y,y,-z+1/2|2 x,2x,1/4",
                                                           "x,x-y,-z+1/2|2 2x,x,1/4",
                                                           "-x,-y,-z|-1 0,0,0",
                                                           "y,-x+y,-z|-3+ 0,0,z; 0,0,0",
                                                           "x-y,x,-z|-3- 0,0,z; 0,0,0",
                                                           "x,y,-z+1/2|m x,y,1/4",
                                                           "-y,x-y,-z+1/2|-6- 0,0,z; 0,0,1/4",
                                                           "-x+y,-x,-z+1/2|-6+ 0,0,z; 0,0,1/4"} +
                                               p63Planes;
    QTest::newRow("P6\u2083mc (186)") << 186 << p63 + p63Planes;
    QTest::newRow("P-6m2 (187)")
        << 187
        << QStringList{
               "x,y,z|1",           "-y,x-y,z|3+ 0,0,z",          "-x+y,-x,z|3- 0,0,z",
               "x,y,-z|m x,y,0",    "-y,x-y,-z|-6- 0,0,z; 0,0,0", "-x+y,-x,-z|-6+ 0,0,z; 0,0,0",
               "-y,-x,z|m x,-x,z",  "-x+y,y,z|m x,2x,z",          "x,x-y,z|m 2x,x,z",
               "-y,-x,-z|2 x,-x,0", "-x+y,y,-z|2 x,2x,0",         "x,x-y,-z|2 2x,x,0"};
}

// Opened from the Tables' window, the type's space-group window lists
// exactly the Tables' operations with their elements; its elements are
// those of the operations, each once: the symbols a diagram draws along the
// cell's edges in words, every other element by its Tables' line.
void TestHexagonalTables::tablesLines() {
    QFETCH(int, number);
    QFETCH(QStringList, rows);
    openRow(rowsOf(number).value(0));
    if (QTest::currentTestFailed()) return;
    const QStringList page = groupWindowLines();
    QSet<QString> tables;
    for (const QString& row : rows)
        tables << spaceless(row.section('|', 0, 0)) + '|' + row.section('|', 1);
    QCOMPARE(tables.size(), rows.size());
    const QSet<QString> listed = operationRows(page);
    QVERIFY2(listed == tables,
             qPrintable(QStringLiteral("not in the Tables: %1\nmissing: %2")
                            .arg(QStringList((listed - tables).values()).join(" | "),
                                 QStringList((tables - listed).values()).join(" | "))));

    QSet<QString> elements;
    for (const QString& row : rows) {
        const QString element = row.section('|', 1);
        if (element != QLatin1String("1") && !element.startsWith(QLatin1String("t(")))
            elements << element;
    }
    QStringList lines, words;
    for (QString line : section(page, QStringLiteral("Symmetry elements"))) {
        line = line.mid(line.indexOf(QLatin1Char(' '))).trimmed();
        line.replace(QStringLiteral("1\u0304"), QStringLiteral("-1"));
        (line.contains(QStringLiteral(" at ")) ? words : lines) << line;
    }
    const auto group = closure(diagramOperations(shown()));
    QVERIFY(group);
    QCOMPARE(qsizetype(words.size()), qsizetype(groupElements(*group).drawable.size()));
    const QSet<QString> general(lines.begin(), lines.end());
    QCOMPARE(general.size(), lines.size());
    QVERIFY((general & drawnLines(*group)).isEmpty());
    QCOMPARE(general | drawnLines(*group), elements);
}

void TestHexagonalTables::wyckoffPositionsAreTheLibrarys_data() {
    QTest::addColumn<int>("number");
    for (int number = 143; number <= 194; ++number)
        QTest::addRow("No. %d", number) << number;
}

// The positions of the type's diagram, from a to the general one, each
// named by the library as the program names it, with as many points per
// cell as the library's crystal of them holds.
void TestHexagonalTables::wyckoffPositionsAreTheLibrarys() {
    QFETCH(int, number);
    const auto diagram = tablesDiagram(number, generalStart);
    QVERIFY(diagram);
    const auto group = closure(diagramOperations(*diagram));
    QVERIFY(group);
    const DiagramSites sites = diagramSites(*diagram);
    QCOMPARE(sites.type.number, number);
    const auto& positions = sites.positions;
    QVERIFY(!positions.empty());
    QVERIFY(positions.back().general());
    QCOMPARE(std::size_t(positions.back().multiplicity), group->size());
    QVERIFY(sites.start && *sites.start == positions.size() - 1);
    const std::size_t copies = 1 + sites.centering.size();
    for (std::size_t n = 0; n < positions.size(); ++n) {
        const WyckoffPosition& p = positions[n];
        QCOMPARE(p.letter, char('a' + n));
        QCOMPARE(std::size_t(p.multiplicity), p.representatives.size() * copies);
        const LibraryName name = libraryName(*group, p.place({0.0419, 0.1289, 0.2867}));
        const QString at = QString::fromStdString(p.name());
        QVERIFY2(name.sameOrigin, qPrintable(at));
        QCOMPARE(name.number, number);
        QCOMPARE(QString(QLatin1Char(name.letter)), QString(QLatin1Char(p.letter)));
        QCOMPARE(name.multiplicity, p.multiplicity);
        QCOMPARE(QString::fromStdString(p.siteSymmetry), name.symmetry);
    }
}

void TestHexagonalTables::siteSymmetries_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("positions");
    // The Tables' positions, "multiplicity letter site-symmetry", from a up:
    // three symmetry directions [001], [100], [1-10] on hexagonal P axes,
    // two on the R types'.
    QTest::newRow("P-3m1 (164)") << 164
                                 << QStringList{"1 a -3m.",  "1 b -3m.",  "2 c 3m.", "2 d 3m.",
                                                "3 e .2/m.", "3 f .2/m.", "6 g .2.", "6 h .2.",
                                                "6 i .m.",   "12 j 1"};
    QTest::newRow("P-31m (162)") << 162
                                 << QStringList{"1 a -3.m", "1 b -3.m",  "2 c 3.2",   "2 d 3.2",
                                                "2 e 3.m",  "3 f ..2/m", "3 g ..2/m", "4 h 3..",
                                                "6 i ..2",  "6 j ..2",   "6 k ..m",   "12 l 1"};
    QTest::newRow("R-3m (166)") << 166 << QStringList{"3 a -3m",  "3 b -3m",  "6 c 3m",
                                                      "9 d .2/m", "9 e .2/m", "18 f .2",
                                                      "18 g .2",  "18 h .m",  "36 i 1"};
    QTest::newRow("P-6m2 (187)") << 187
                                 << QStringList{"1 a -6m2", "1 b -6m2", "1 c -6m2", "1 d -6m2",
                                                "1 e -6m2", "1 f -6m2", "2 g 3m.",  "2 h 3m.",
                                                "2 i 3m.",  "3 j mm2",  "3 k mm2",  "6 l m..",
                                                "6 m m..",  "6 n .m.",  "12 o 1"};
    QTest::newRow("P6\u2083/mmc (194)")
        << 194
        << QStringList{"2 a -3m.",  "2 b -6m2", "2 c -6m2", "2 d -6m2", "4 e 3m.",  "4 f 3m.",
                       "6 g .2/m.", "6 h mm2",  "12 i .2.", "12 j m..", "12 k .m.", "24 l 1"};
    QTest::newRow("P6/mmm (191)") << 191
                                  << QStringList{"1 a 6/mmm", "1 b 6/mmm", "2 c -6m2", "2 d -6m2",
                                                 "2 e 6mm",   "3 f mmm",   "3 g mmm",  "4 h 3m.",
                                                 "6 i 2mm",   "6 j m2m",   "6 k m2m",  "6 l mm2",
                                                 "6 m mm2",   "12 n ..m",  "12 o .m.", "12 p m..",
                                                 "12 q m..",  "24 r 1"};
}

// The space-group window's table of positions writes the Tables' site
// symmetries, oriented along the hexagonal axes.
void TestHexagonalTables::siteSymmetries() {
    QFETCH(int, number);
    QFETCH(QStringList, positions);
    openRow(rowsOf(number).value(0));
    if (QTest::currentTestFailed()) return;
    QStringList shownPositions;
    static const QRegularExpression row(R"(^. +(\d+) +([a-zA-Z]) +(\S+) )");
    for (const QString& line : section(groupWindowLines(), QStringLiteral("Wyckoff positions"))) {
        const auto match = row.match(line);
        if (match.hasMatch())
            shownPositions.prepend(
                QStringList{match.captured(1), match.captured(2),
                            match.captured(3).replace(QStringLiteral("1\u0304"), "-1")}
                    .join(' '));
    }
    QCOMPARE(shownPositions, positions);
}

void TestHexagonalTables::search_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("rows");
    QTest::newRow("screw subscript typed") << "P65" << QList<int>{170, 179} << 2;
    QTest::newRow("screw subscript pasted") << "P6\u2085" << QList<int>{170, 179} << 2;
    QTest::newRow("full symbol") << "P 63/m 2/m 2/c" << QList<int>{194} << 1;
    QTest::newRow("R types, both axes") << "R-3" << QList<int>{148, 166, 167} << 6;
    QTest::newRow("number begun") << "17" << QList<int>{17,  170, 171, 172, 173, 174,
                                                        175, 176, 177, 178, 179}
                                  << -1;
}

// The new rows are found as the others are, by symbols with or without
// subscripts; an R type shows both its rows.
void TestHexagonalTables::search() {
    QFETCH(QString, typed);
    QFETCH(QList<int>, shown);
    QFETCH(int, rows);
    menuItem(QStringLiteral("SymmetryTables"))->trigger();
    searchField()->clear();
    searchField()->insert(typed);
    QList<int> numbers;
    int shownRows = 0;
    QTreeWidget* list = typeList();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->isHidden()) continue;
        ++shownRows;
        if (!numbers.contains(item->text(0).toInt())) numbers << item->text(0).toInt();
    }
    QCOMPARE(numbers, shown);
    if (rows >= 0) QCOMPARE(shownRows, rows);
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestHexagonalTables test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hexagonaltables.moc"
