// Space groups from the Tables: the list and its search, and choosing a type,
// which enters its generators as ordinary entries.
#include "app/app.h"
#include "elemententry.h"
#include "generalposition.h"
#include "mainwindow.h"
#include "questions.h"
#include "tablesdiagram.h"

#include "model/diagramgroup.h"
#include "model/spacegrouptype.h"
#include "session/document.h"
#include "session/words.h"
#include "windows/elementdialog.h"
#include "windows/menu.h"
#include "windows/window1.h"
#include "windows/windowtables.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace Module1;

namespace {

// The diagram the main window shows.
const Diagram& shown() {
    return mainWindow().document().diagram();
}

QWidget* tablesWindow() {
    return mainWindow().findChild<QWidget*>(QStringLiteral("WindowTables"));
}

QLineEdit* searchField() {
    QWidget* window = tablesWindow();
    return window ? window->findChild<QLineEdit*>(QStringLiteral("TablesSearch")) : nullptr;
}

QTreeWidget* typeList() {
    QWidget* window = tablesWindow();
    return window ? window->findChild<QTreeWidget*>(QStringLiteral("TablesList")) : nullptr;
}

// Opens the window from the menu and types into its search field.
void typeSearch(const QString& typed) {
    triggerItem("SymmetryTables");
    QLineEdit* search = searchField();
    QVERIFY(search);
    search->clear();
    // The test library types Latin-1 only; a subscript is pasted.
    const bool latin =
        std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() < 128; });
    if (latin)
        QTest::keyClicks(search, typed);
    else
        search->insert(typed);
}

// The types of the rows shown, each once: a type's settings follow its row.
QList<int> shownNumbers() {
    QList<int> numbers;
    QTreeWidget* list = typeList();
    for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
        const int number = list->topLevelItem(i)->text(0).toInt();
        if (!list->topLevelItem(i)->isHidden() && !numbers.contains(number)) numbers << number;
    }
    return numbers;
}

QStringList logEntries() {
    const Diagram& d = shown();
    QStringList entries;
    for (Integer i = 1; i <= d.nc; ++i)
        entries << d.comm(i);
    return entries;
}

// A start in general position in every group listed: off the diagonals of
// the tetragonal ones, whose planes and axes (0.1, 0.1, 0.1) lies on.
constexpr std::array<Single, 3> generalStart{0.13f, 0.07f, 0.21f};

int determinant(const GroupOperation& op) {
    const auto& W = op.W;
    return W[0][0] * (W[1][1] * W[2][2] - W[1][2] * W[2][1]) -
           W[0][1] * (W[1][0] * W[2][2] - W[1][2] * W[2][0]) +
           W[0][2] * (W[1][0] * W[2][1] - W[1][1] * W[2][0]);
}

// The general position of the start under the operations of the library's
// setting, centering translations included.
std::multiset<Site> tablesPositions(const std::vector<GroupOperation>& operations,
                                    const std::array<Single, 3>& start = usualStart) {
    Points points;
    for (const GroupOperation& op : operations) {
        Point p{0, 0, 0, float(determinant(op))};
        for (int k = 0; k < 3; ++k) {
            double v = double(op.w[k]) / translationUnit;
            for (int l = 0; l < 3; ++l)
                v += op.W[k][l] * double(start[std::size_t(l)]);
            p[k] = float(v);
        }
        points << p;
    }
    return sites(points);
}

std::multiset<Site> tablesPositions(int number) {
    return tablesPositions(tablesOperations(number));
}

// The types the Tables describe from two origins; the first is the standard.
bool twoOrigins(int number) {
    static const QList<int> numbers{48,  50,  59,  68,  70,  85,  86,  88,  125,
                                    126, 129, 130, 133, 134, 137, 138, 141, 142};
    return numbers.contains(number);
}

// Opens the row the search for `typed` makes current, from the start given.
void openRow(const QString& typed, const std::array<Single, 3>& start) {
    QCOMPARE(mainWindow().document().moveStart(start), Fit::ok);
    typeSearch(typed);
    Answer erase("Erase");
    QTest::keyClick(searchField(), Qt::Key_Return);
    QVERIFY(!tablesWindow()->isVisible());
}

std::multiset<Site> diagramSites() {
    const Diagram& d = shown();
    Points points;
    for (Integer j = 1; j <= d.np; ++j)
        points << Point{d.pos(1, j), d.pos(2, j), d.pos(3, j), d.pos(4, j)};
    return sites(points);
}

// The diagram shown holds the general position of the start under exactly
// the operations given, as many points per cell as the group has operations.
// (A start off the grid of ten-thousandths is drawn with its rounded copy.)
void holdsGeneralPosition(const std::vector<GroupOperation>& operations) {
    const auto group = closure(operations);
    QVERIFY(group);
    const std::multiset<Site> general = tablesPositions(*group, shown().start());
    const std::set<Site> expected(general.begin(), general.end());
    QCOMPARE(expected.size(), group->size());
    const std::multiset<Site> held = diagramSites();
    QCOMPARE(std::set<Site>(held.begin(), held.end()), expected);
}

} // namespace

class TestTables : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void everyBuildableType_data();
    void everyBuildableType();
    void tablesGenerators_data();
    void tablesGenerators();
    void search_data();
    void search();
    void unbuildableTypes_data();
    void unbuildableTypes();
    void enterOpensWhatWasTyped_data();
    void enterOpensWhatWasTyped();
    void enterWithNothingShown();
    void everySetting_data();
    void everySetting();
    void tetragonalAndTriclinicTypes_data();
    void tetragonalAndTriclinicTypes();
    void secondOrigins_data();
    void secondOrigins();
    void asksBeforeErasing();
    void escapeCloses();
};

void TestTables::init() {
    if (ElementDialog* open = ElementDialog::current()) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openMainWindow();
}

void TestTables::cleanup() {
    QVERIFY(!QApplication::activeModalWidget());
    if (QWidget* window = tablesWindow()) window->close();
}

void TestTables::everyBuildableType_data() {
    QTest::addColumn<int>("number");
    for (int n = firstTablesType; n <= 74; ++n)
        if (n != 43 && n != 70) QTest::newRow(qPrintable(QStringLiteral("No. %1").arg(n))) << n;
}

// Chosen from the window by its number and Enter: the log holds the Tables'
// generators, the group is the chosen type in its standard setting, the
// positions are the Tables' general position, and undo takes the entries
// away one at a time.
void TestTables::everyBuildableType() {
    QFETCH(int, number);
    typeSearch(QString::number(number));
    QCOMPARE(shownNumbers().value(0), number);
    QTest::keyClick(searchField(), Qt::Key_Return);
    QVERIFY(!tablesWindow()->isVisible());

    QCOMPARE(logEntries(), entryTexts(tablesEntries(number)));
    const bool monoclinic = systemOfType(number) == CrystalSystem::monoclinic;
    QCOMPARE(shown().shear() != 0, monoclinic);
    QCOMPARE(menuItem(QStringLiteral("SymmetryMonoclinic"))->isChecked(), monoclinic);
    QCOMPARE(menuItem(QStringLiteral("SymmetryTriclinic"))->isChecked(), number <= 2);
    const auto group = closure(diagramOperations(shown()));
    QVERIFY(group);
    const SpaceGroupType type = spaceGroupType(*group, shown().system);
    QCOMPARE(type.number, number);
    QVERIFY(type.standardCell());
    QVERIFY(type.standardOrigin());
    QVERIFY(diagramSites() == tablesPositions(number));

    for (Integer left = shown().nc; left > 0; --left) {
        triggerItem("FileUndo");
        QCOMPARE(shown().nc, left - 1);
    }
    QCOMPARE(shown().nsym, Integer(1));
    QCOMPARE(shown().np, Integer(1));
}

void TestTables::tablesGenerators_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("entries");
    // The Tables' generators of each, written out as a student would enter
    // them through the dialogs.
    QTest::newRow("P2\u2081/c") << 14 << QStringList{"s2001", "i0000"};
    QTest::newRow("C2/c") << 15 << QStringList{"L3", "r2001", "i0000"};
    QTest::newRow("Pmn2\u2081") << 31 << QStringList{"s3100", "g203"};
    QTest::newRow("Pnma") << 62 << QStringList{"s3100", "s2000", "i0000"};
    QTest::newRow("Cmcm") << 63 << QStringList{"L3", "s3000", "r2001", "i0000"};
    QTest::newRow("Fmmm") << 69 << QStringList{"L5", "r3000", "r2000", "i0000"};
}

void TestTables::tablesGenerators() {
    QFETCH(int, number);
    QFETCH(QStringList, entries);
    QCOMPARE(entryTexts(tablesEntries(number)), entries);
}

void TestTables::search_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("number") << "14"
                            << QList<int>{14, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149};
    QTest::newRow("number begun") << "7" << QList<int>{7, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79};
    // The full symbols of Pcca and Pccn begin as P2₁/c does; P2₁/c comes first,
    // and Enter takes it.
    // The full symbols of other settings begin so too: P 21/c 2/m 21/n is Pnma's.
    const QList<int> p21c{14, 53, 54, 55, 56, 57, 60, 61, 62};
    QTest::newRow("symbol without subscript") << "P21/c" << p21c;
    QTest::newRow("symbol with subscript") << "P2\u2081/c" << p21c;
    QTest::newRow("full symbol, spaces, small letters") << "p 1 21/c 1" << QList<int>{14};
    QTest::newRow("full symbol of an orthorhombic type") << "P 21/n 21/m 21/a" << QList<int>{62};
    // A tetragonal screw axis's subscript, typed or pasted.
    const QList<int> p42n{86, 133, 134, 137, 138};
    QTest::newRow("tetragonal symbol without subscript") << "P42/n" << p42n;
    QTest::newRow("tetragonal symbol with subscript") << "P4\u2082/n" << p42n;
    QTest::newRow("tetragonal full symbol") << "P 43 21 2" << QList<int>{96};
    QTest::newRow("rotoinversion") << "I-42" << QList<int>{121, 122};
    QTest::newRow("older symbol") << "Cmca" << QList<int>{64};
    QTest::newRow("older symbol of Aem2") << "abm2" << QList<int>{39};
    QTest::newRow("beginning of a symbol") << "Fdd" << QList<int>{43, 70};
    QTest::newRow("not the middle of one") << "mma" << QList<int>{};
    QTest::newRow("nothing matches") << "xyz" << QList<int>{};
    QTest::newRow("everything") << "" << [] {
        QList<int> all;
        for (int n = firstTablesType; n <= lastListedType; ++n)
            all << n;
        return all;
    }();
}

void TestTables::search() {
    QFETCH(QString, typed);
    QFETCH(QList<int>, shown);
    typeSearch(typed);
    QCOMPARE(shownNumbers(), shown);
    QCOMPARE(tablesWindow()->focusWidget(), searchField());
}

void TestTables::unbuildableTypes_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("Fdd2") << "Fdd2";
    QTest::newRow("Fddd") << "Fddd";
}

// Fdd2 and Fddd stay in the list, greyed, with the reason shown when chosen;
// nothing is entered.
void TestTables::unbuildableTypes() {
    QFETCH(QString, typed);
    enterElement("m10");
    typeSearch(typed);
    QCOMPARE(shownNumbers().size(), 1);
    const QTreeWidgetItem* row = typeList()->currentItem();
    QVERIFY(row);
    QCOMPARE(row->foreground(1).color(),
             typeList()->palette().brush(QPalette::Disabled, QPalette::Text).color());
    const auto* reason = tablesWindow()->findChild<QLabel*>(QStringLiteral("TablesReason"));
    QVERIFY(reason->text().contains(QStringLiteral("eighths")));
    QTest::keyClick(searchField(), Qt::Key_Return);
    QVERIFY(tablesWindow()->isVisible());
    QCOMPARE(logEntries(), QStringList{"m10"});
}

// Enter opens the row that stands for the text as typed now, whatever was
// current before: an exact number, an exact symbol of a type or a setting,
// otherwise the first row shown.
void TestTables::enterOpensWhatWasTyped_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("setting"); // the setting's full symbol, empty for the standard one
    QTest::newRow("35, then 3") << QStringList{"35", "3"} << 3 << "";
    QTest::newRow("P21/n, then P2") << QStringList{"P21/n", "P2"} << 3 << "";
    QTest::newRow("an exact number before longer ones") << QStringList{"7"} << 7 << "";
    QTest::newRow("a setting's symbol") << QStringList{"P21/n"} << 14 << "P 1 2\u2081/n 1";
    QTest::newRow("an orthorhombic setting") << QStringList{"Pnam"} << 62 << "P 21/n 21/a 21/m";
    QTest::newRow("a setting's full symbol")
        << QStringList{"P 2/n 2/c 2/b"} << 50 << "P 2/n 2/c 2/b";
    QTest::newRow("the first row shown") << QStringList{"Pmc"} << 26 << "";
    // Both origins of P4/n share its symbol: the first, the standard, opens.
    QTest::newRow("a type with two origins") << QStringList{"P4/n"} << 85 << "";
}

void TestTables::enterOpensWhatWasTyped() {
    QFETCH(QStringList, typed);
    QFETCH(int, number);
    QFETCH(QString, setting);
    for (const QString& text : typed) {
        Answer erase("Erase");
        typeSearch(text);
        QTest::keyClick(searchField(), Qt::Key_Return);
        QVERIFY(!tablesWindow()->isVisible());
    }
    std::vector<std::string> expected = tablesEntries(number);
    if (!setting.isEmpty()) {
        const std::vector<TablesSetting> settings = tablesSettings();
        const auto found =
            std::find_if(settings.begin(), settings.end(), [&](const TablesSetting& s) {
                return QString::fromStdString(s.fullSymbol).replace(QChar(0x2081), '1') ==
                       QString(setting).replace(QChar(0x2081), '1');
            });
        QVERIFY(found != settings.end());
        QCOMPARE(found->number, number);
        expected = settingEntries(found->hall);
    }
    QCOMPARE(logEntries(), entryTexts(expected));
}

// Text that matches nothing: Enter opens nothing and erases nothing.
void TestTables::enterWithNothingShown() {
    enterElement("m10");
    Answer erase("Erase");
    typeSearch("xyz");
    QTest::keyClick(searchField(), Qt::Key_Return);
    QVERIFY(!erase.question().asked);
    QVERIFY(tablesWindow()->isVisible());
    QCOMPARE(logEntries(), QStringList{"m10"});
}

// Every other setting the library lists: one the dialogs can enter opens as
// exactly that setting's group, named as its type; one they cannot shows why
// and opens its type's standard setting in its place.
void TestTables::everySetting_data() {
    QTest::addColumn<int>("index");
    const std::vector<TablesSetting> settings = tablesSettings();
    for (std::size_t i = 0; i < settings.size(); ++i)
        QTest::newRow(settings[i].fullSymbol.c_str()) << int(i);
}

void TestTables::everySetting() {
    QFETCH(int, index);
    const TablesSetting setting = tablesSettings().at(std::size_t(index));
    QCOMPARE(mainWindow().document().moveStart(generalStart), Fit::ok);
    typeSearch(QString::fromStdString(setting.fullSymbol));
    // The second origin shares the standard's symbols; its row follows.
    if (!setting.originChoice.empty()) QTest::keyClick(searchField(), Qt::Key_Down);
    const QTreeWidgetItem* row = typeList()->currentItem();
    QVERIFY(row);
    QCOMPARE(row->text(2), QString::fromStdString(setting.fullSymbol));
    const QString reason =
        tablesWindow()->findChild<QLabel*>(QStringLiteral("TablesReason"))->text();
    Answer erase("Erase");
    QTest::keyClick(searchField(), Qt::Key_Return);
    const auto group = closure(diagramOperations(shown()));
    QVERIFY(group);
    if (setting.unbuildable.empty()) {
        QCOMPARE(*group, *closure(settingOperations(setting.hall)));
        const SpaceGroupType type = spaceGroupType(*group, shown().system);
        QCOMPARE(type.number, setting.number);
        QCOMPARE(type.originChoice, setting.originChoice.empty() && twoOrigins(setting.number)
                                        ? std::string("1")
                                        : setting.originChoice);
        holdsGeneralPosition(settingOperations(setting.hall));
        return;
    }
    QVERIFY(reason.contains(Words::sentence(setting.unbuildable)));
    if (setting.unbuildable.kind == Unbuildable::Kind::eighths) return;
    QVERIFY(reason.contains(QStringLiteral("Enter opens the standard setting")));
    QCOMPARE(*group, *closure(tablesOperations(setting.number)));
}

void TestTables::tetragonalAndTriclinicTypes_data() {
    QTest::addColumn<int>("number");
    for (int n : {1, 2})
        QTest::newRow(qPrintable(QStringLiteral("No. %1").arg(n))) << n;
    for (int n = 75; n <= lastTablesType; ++n)
        QTest::newRow(qPrintable(QStringLiteral("No. %1").arg(n))) << n;
}

// Chosen by its number from a start in general position: the log holds the
// type's generators, in a diagram of its system; the group is exactly the
// library's standard setting, named as the type at the Tables' origin (the
// first where they give two); the positions are its general position.
void TestTables::tetragonalAndTriclinicTypes() {
    QFETCH(int, number);
    openRow(QString::number(number), generalStart);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(logEntries(), entryTexts(tablesEntries(number)));
    QCOMPARE(shown().system, systemOfType(number));
    QCOMPARE(menuItem(QStringLiteral("SymmetryTetragonal"))->isChecked(), number >= 75);
    const auto group = closure(diagramOperations(shown()));
    QVERIFY(group);
    QCOMPARE(*group, *closure(tablesOperations(number)));
    const SpaceGroupType type = spaceGroupType(*group, shown().system);
    QCOMPARE(type.number, number);
    QVERIFY(type.standardCell());
    QVERIFY(type.standardOrigin());
    QCOMPARE(type.originChoice, std::string(twoOrigins(number) ? "1" : ""));
    QVERIFY(type.settingSymbol.empty());
    holdsGeneralPosition(tablesOperations(number));
}

void TestTables::secondOrigins_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("hall");
    for (const TablesSetting& s : tablesSettings())
        if (!s.originChoice.empty())
            QTest::newRow(qPrintable(QStringLiteral("No. %1").arg(s.number))) << s.number << s.hall;
}

// Each tetragonal type with two origins has a row for the second, which
// says so and opens as exactly that description, named at its origin.
void TestTables::secondOrigins() {
    QFETCH(int, number);
    QFETCH(int, hall);
    QVERIFY(twoOrigins(number));
    typeSearch(QString::number(number));
    QTreeWidget* list = typeList();
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (!list->topLevelItem(i)->isHidden()) rows << list->topLevelItem(i);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1]->text(1), rows[0]->text(1));
    QCOMPARE(rows[1]->text(2), rows[0]->text(2));
    QCOMPARE(rows[0]->text(3), QString());
    QCOMPARE(rows[1]->text(3), rows[0]->text(1) + QStringLiteral(", origin choice 2"));

    QCOMPARE(mainWindow().document().moveStart(generalStart), Fit::ok);
    list->setCurrentItem(rows[1]);
    {
        Answer erase("Erase");
        QTest::keyClick(list, Qt::Key_Return);
    }
    QVERIFY(!tablesWindow()->isVisible());
    QCOMPARE(logEntries(), entryTexts(settingEntries(hall)));
    QCOMPARE(shown().system, CrystalSystem::tetragonal);
    const auto group = closure(diagramOperations(shown()));
    QVERIFY(group);
    QCOMPARE(*group, *closure(settingOperations(hall)));
    QVERIFY(*group != *closure(tablesOperations(number)));
    const SpaceGroupType type = spaceGroupType(*group, shown().system);
    QCOMPARE(type.number, number);
    QCOMPARE(type.hall, hall);
    QCOMPARE(type.originChoice, std::string("2"));
    QVERIFY(type.standardCell());
    QVERIFY(type.standardOrigin());
    holdsGeneralPosition(settingOperations(hall));
}

// A diagram that holds elements is not erased without asking.
void TestTables::asksBeforeErasing() {
    enterElement("m10");
    {
        Answer cancel("Cancel");
        typeSearch("62");
        QTest::keyClick(searchField(), Qt::Key_Return);
        QVERIFY(cancel.question().asked);
        QCOMPARE(cancel.question().text, QStringLiteral("Start a new diagram?"));
    }
    QCOMPARE(logEntries(), QStringList{"m10"});
    {
        Answer erase("Erase");
        QTest::keyClick(searchField(), Qt::Key_Return);
        QVERIFY(erase.question().asked);
    }
    QCOMPARE(logEntries(), (QStringList{"s3100", "s2000", "i0000"}));
}

void TestTables::escapeCloses() {
    typeSearch("14");
    QVERIFY(tablesWindow()->isVisible());
    QTest::keyClick(searchField(), Qt::Key_Escape);
    QVERIFY(!tablesWindow()->isVisible());
    QCOMPARE(shown().nc, Integer(0));
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestTables test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tables.moc"
