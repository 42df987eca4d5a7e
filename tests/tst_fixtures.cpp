// What a student sees, pinned: the pictures of every type the Tables' window
// builds, the key and saved pictures as hashes of their pixels, and the
// space-group window's pages, the exercise panel and every refusal in full.
// Any change to them shows here, case by case.
//
// Run with QUARZEL_WRITE_FIXTURES=1 to write the files in tests/fixtures
// afresh from the program as it now is.
#include "app/app.h"
#include "questions.h"

#include "mainwindow.h"
#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/diagramfile.h"
#include "model/displayoptions.h"
#include "model/placementtask.h"
#include "model/spacegrouptype.h"
#include "output/outputsize.h"
#include "output/pictures.h"
#include "output/plotdrawing.h"
#include "render/display.h"
#include "render/frame.h"
#include "render/graphics.h"
#include "render/key.h"
#include "session/document.h"
#include "session/exercisepanel.h"
#include "session/session.h"
#include "windows/grouptext.h"
#include "windows/refusal.h"
#include "windows/window1.h"
#include "windows/windowlocation.h"
#include "windows/windowtables.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace Module1;

// ---------------------------------------------------------------------------
// The program as these cases reach it. Everything the cases call goes
// through here, so that moving a function needs a change here only.
namespace program {

struct Type {
    int number;
    QString symbol;
};

// Every type the Tables' window can build, in order.
std::vector<Type> buildableTypes() {
    std::vector<Type> types;
    for (const TablesType& type : tablesTypes())
        if (type.unbuildable.empty())
            types.push_back({type.number, QString::fromStdString(type.symbol)});
    return types;
}

// The type's diagram as the Tables' window opens it, from the program's
// starting point.
Diagram typeDiagram(int number) {
    return Diagram::make(systemOfType(number), Diagram{}.start(), tablesEntries(number)).value();
}

struct Setting {
    int number;
    int hall;
    QString symbol;
};

// The other settings the Tables' window lists and opens.
std::vector<Setting> buildableSettings() {
    std::vector<Setting> settings;
    for (const TablesSetting& setting : tablesSettings())
        if (setting.unbuildable.empty())
            settings.push_back(
                {setting.number, setting.hall, QString::fromStdString(setting.symbol)});
    return settings;
}

// Nothing when its entries do not make a diagram from the program's start.
std::optional<Diagram> settingDiagram(int number, int hall) {
    return Diagram::make(systemOfType(number), Diagram{}.start(), settingEntries(hall));
}

// Only the elements entered, or every element of the group with the
// equivalent positions.
DisplayOptions display(bool allElements) {
    return {.sym = 1, .eqpos = allElements ? 1 : 0, .allsym = allElements ? 1 : 0};
}

// One projection as a canvas of this size paints it in the main window.
QImage canvasPicture(const Diagram& diagram, const DisplayOptions& shown, QSize canvas,
                     Integer projection) {
    Geometry geo;
    geo.width = canvas.width();
    geo.height = canvas.height();
    geo.xbord = margin(geo.width);
    geo.ybord = margin(geo.height);
    geo.pf = 1;
    const Preferences preferences;
    geo.thickness = preferences.linethickness;
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Graphics g(painter);
    g.setGeometry(geo);
    g.setDiagram(diagram);
    g.setDisplay(shown);
    g.setPreferences(preferences);
    clearwin(g);
    display(g, projection);
    return image;
}

// The key as the main window shows it beside the projections in a window of
// this size.
QImage keyPicture(QSize window) {
    return Module1::keyPicture(keyRect(window.width(), window.height()).size().toSize(), 1);
}

// A saved picture of one projection, for a window of this size and the
// saving factor, stamped with this moment.
QImage savedPicture(const Diagram& diagram, const DisplayOptions& shown, QSize window,
                    Integer factor, Integer projection, const QDateTime& moment) {
    QString problem;
    const Drawing drawing{diagram, shown, Preferences{}};
    return drawPicture(drawing, pictureSize(window.width(), window.height(), factor), projection,
                       stampText(moment), problem);
}

QString groupPageText(const Diagram& diagram) {
    return groupText(diagram);
}

Session& session() {
    return mainWindow().session();
}

Document& document() {
    return session().document();
}

Diagram made(CrystalSystem system, const QStringList& entries) {
    std::vector<std::string> plain;
    for (const QString& entry : entries)
        plain.push_back(entry.toStdString());
    return Diagram::make(system, Diagram{}.start(), plain).value();
}

// The exercises start on an empty diagram, so that no question is asked.
bool startExercise(int number) {
    document().startOver();
    return session().startExercise(number);
}
bool startPlacement(const PlacementTask& task) {
    document().startOver();
    return session().startPlacement(task);
}
// The diagram shown becomes these entries, in the exercise's system.
void showEntries(const QStringList& entries) {
    document().setDiagram(made(document().diagram().system, entries));
}
Fit addEntry(const QString& entry) {
    return document().add(Element::parse(entry.toStdString()).value());
}
Fit moveStart(std::array<Single, 3> start) {
    return document().moveStart(start);
}
// Opens a type from the Tables over the diagram, erasing it.
bool openFromTables(int number) {
    Answer erase(QStringLiteral("Erase"));
    return session().openFromTables(number);
}
void endExercise() {
    session().endExercise();
}
QString panelText() {
    return exercisePanelText(session());
}
QString hintText() {
    return exerciseHintText(session());
}

// What a question box said, with its buttons.
QString asked(const Question& q) {
    if (!q.asked) return QStringLiteral("(nothing asked)");
    return q.text + QLatin1Char('\n') + q.explanation + QStringLiteral("\n[") +
           q.buttons.join(QStringLiteral("] [")) + QLatin1Char(']');
}

QString elementRefusal(Fit fit) {
    Answer ok(QStringLiteral("OK"));
    explainRefusal(fit);
    return asked(ok.question());
}
QString fullLogRefusal() {
    Answer ok(QStringLiteral("OK"));
    explainFullLog();
    return asked(ok.question());
}
QString startRefusal() {
    Answer ok(QStringLiteral("OK"));
    explainStartingPositionRefused();
    return asked(ok.question());
}
QString startOutOfReach() {
    Answer ok(QStringLiteral("OK"));
    explainStartingPositionOutOfReach();
    return asked(ok.question());
}

// Opens a diagram file as File → Open Diagram does: what was said, or that
// it opened.
QString openDiagramFile(const QString& fileName) {
    document().startOver();
    Answer ok(QStringLiteral("OK"));
    const bool opened = session().openFile(fileName);
    return opened ? QStringLiteral("(opened)") : asked(ok.question());
}

// Types the coordinates in the Select Point window and presses OK: what was
// said, or where the starting point now lies.
QString typeStart(const QStringList& typed) {
    document().startOver();
    (void)document().moveStart(Diagram{}.start());
    WindowLocation::open(&mainWindow(), session());
    auto* window = mainWindow().findChild<QWidget*>(QStringLiteral("WindowLocation"));
    for (int i = 0; i < 3; ++i)
        window->findChild<QLineEdit*>(QStringLiteral("textfield%1").arg(i + 1))->setText(typed[i]);
    Answer ok(QStringLiteral("OK"));
    window->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
    if (ok.question().asked) {
        window->close();
        return asked(ok.question());
    }
    const auto start = document().diagram().start();
    return QStringLiteral("(moved to %1, %2, %3)")
        .arg(double(start[0]), 0, 'g', 9)
        .arg(double(start[1]), 0, 'g', 9)
        .arg(double(start[2]), 0, 'g', 9);
}

// Every row of the Tables' window, as its columns and the reason shown below
// the list when it is chosen.
std::vector<std::pair<QString, QString>> tablesRows() {
    WindowTables::open(&mainWindow(), session());
    auto* window = mainWindow().findChild<QWidget*>(QStringLiteral("WindowTables"));
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("TablesList"));
    auto* reason = window->findChild<QLabel*>(QStringLiteral("TablesReason"));
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        // The pinned rows are those of the types exercises and files take;
        // the trigonal and hexagonal ones follow them.
        if (row->text(0).toInt() > lastTablesType) break;
        list->setCurrentItem(row);
        QStringList columns;
        for (int c = 0; c < list->columnCount(); ++c)
            columns << QLatin1Char('"') + row->text(c) + QLatin1Char('"');
        QString text = columns.join(QLatin1Char(' '));
        if (!reason->text().isEmpty()) text += QLatin1Char('\n') + reason->text();
        rows.emplace_back(QStringLiteral("row %1").arg(i + 1, 3, 10, QLatin1Char('0')), text);
    }
    window->close();
    return rows;
}

} // namespace program
// ---------------------------------------------------------------------------

namespace {

using Cases = std::vector<std::pair<QString, QString>>;

bool writing() {
    return qEnvironmentVariableIntValue("QUARZEL_WRITE_FIXTURES") == 1;
}

QString fixturePath(const QString& name) {
    return QStringLiteral(QUARZEL_FIXTURES_DIR) + QLatin1Char('/') + name;
}

QString sha256(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < pixels.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                                    qsizetype(pixels.width()) * 4));
    return QString::fromLatin1(hash.result().toHex());
}

// A text fixture: each case a line "### name" over its text, line by line.
constexpr QLatin1StringView header("### ");

QByteArray textFile(const Cases& cases) {
    QString all;
    for (const auto& [name, text] : cases)
        all += header + name + QLatin1Char('\n') + text + QLatin1Char('\n');
    return all.toUtf8();
}

Cases readTextFile(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    Cases cases;
    QStringList body;
    const auto close = [&] {
        if (!cases.empty()) cases.back().second = body.join(QLatin1Char('\n'));
        body.clear();
    };
    for (const QString& line : lines) {
        if (line.startsWith(header)) {
            close();
            cases.emplace_back(line.mid(header.size()), QString());
        } else {
            body << line;
        }
    }
    close();
    return cases;
}

// A hash fixture: a line "name hash" for each case.
QByteArray hashFile(const Cases& cases) {
    QString all;
    for (const auto& [name, hash] : cases)
        all += name + QLatin1Char(' ') + hash + QLatin1Char('\n');
    return all.toUtf8();
}

Cases readHashFile(const QByteArray& bytes) {
    Cases cases;
    for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const qsizetype space = line.lastIndexOf(QLatin1Char(' '));
        if (space > 0) cases.emplace_back(line.left(space), line.mid(space + 1));
    }
    return cases;
}

// Where two texts first part, with the lines before it.
QString firstDifference(const QString& was, const QString& now) {
    const QStringList a = was.split(QLatin1Char('\n'));
    const QStringList b = now.split(QLatin1Char('\n'));
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    QString diff = QStringLiteral("  at line %1:\n").arg(i + 1);
    for (qsizetype k = std::max<qsizetype>(0, i - 2); k < i; ++k)
        diff += QStringLiteral("    ") + a[k] + QLatin1Char('\n');
    diff += QStringLiteral("  - ") + (i < a.size() ? a[i] : QStringLiteral("(no line)")) +
            QLatin1Char('\n');
    diff += QStringLiteral("  + ") + (i < b.size() ? b[i] : QStringLiteral("(no line)"));
    return diff;
}

// Writes the fixture, or compares the cases with it: every case made must be
// pinned as it was, and every pinned case made. The first few that differ are
// named.
void pin(const QString& name, const Cases& cases, bool hashes) {
    const QString path = fixturePath(name);
    if (writing()) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        file.write(hashes ? hashFile(cases) : textFile(cases));
        qInfo("wrote %lld cases to %s", qlonglong(cases.size()), qPrintable(path));
        return;
    }
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + " is missing"));
    const QByteArray bytes = file.readAll();
    const Cases pinned = hashes ? readHashFile(bytes) : readTextFile(bytes);
    std::map<QString, QString> before(pinned.begin(), pinned.end());
    QStringList faults;
    std::set<QString> made;
    for (const auto& [caseName, now] : cases) {
        made.insert(caseName);
        const auto was = before.find(caseName);
        if (was == before.end())
            faults << QStringLiteral("%1: not pinned").arg(caseName);
        else if (was->second != now)
            faults << (hashes ? QStringLiteral("%1: was %2, now %3").arg(caseName, was->second, now)
                              : QStringLiteral("%1:\n%2").arg(caseName,
                                                              firstDifference(was->second, now)));
    }
    for (const auto& [caseName, was] : pinned)
        if (!made.count(caseName)) faults << QStringLiteral("%1: no longer made").arg(caseName);
    if (faults.isEmpty()) return;
    QFAIL(qPrintable(QStringLiteral("%1 of %2 cases of %3 differ; the first:\n%4")
                         .arg(faults.size())
                         .arg(cases.size())
                         .arg(name, faults.mid(0, 5).join(QLatin1Char('\n')))));
}

const char* const projectionNames[] = {"", "ab", "bc", "ca"};

// The canvases of an 800 × 600 window and a full-screen one.
const QSize canvasSizes[] = {{400, 300}, {960, 540}};
const QSize windowSizes[] = {{800, 600}, {1920, 1080}};

QString sizeName(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString typeName(int number, const QString& symbol) {
    return QStringLiteral("%1 %2").arg(number, 3, 10, QLatin1Char('0')).arg(symbol);
}

// The moment a saved picture is stamped with, so that its picture stays.
const QDateTime stampMoment(QDate(2024, 3, 5), QTime(14, 7));

} // namespace

class TestFixtures : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void canvasPictures();
    void keyPictures();
    void savedPictures();
    void groupPages();
    void exercisePanel();
    void refusals();
    void diagramFileRefusals();
    void coordinateRefusals();
    void tablesWindow();
};

void TestFixtures::init() {
    openMainWindow();
}

void TestFixtures::canvasPictures() {
    Cases cases;
    for (const program::Type& type : program::buildableTypes()) {
        const Diagram diagram = program::typeDiagram(type.number);
        for (const bool all : {false, true})
            for (Integer projection = 1; projection <= 3; ++projection)
                for (const QSize size : canvasSizes)
                    cases.emplace_back(
                        QStringLiteral("%1 %2 %3 %4")
                            .arg(typeName(type.number, type.symbol),
                                 QLatin1String(projectionNames[projection]),
                                 all ? QStringLiteral("all+positions") : QStringLiteral("entered"),
                                 sizeName(size)),
                        sha256(program::canvasPicture(diagram, program::display(all), size,
                                                      projection)));
    }
    pin(QStringLiteral("canvas.sha256"), cases, true);
}

void TestFixtures::keyPictures() {
    Cases cases;
    for (const QSize window : windowSizes)
        cases.emplace_back(QStringLiteral("key window_") + sizeName(window),
                           sha256(program::keyPicture(window)));
    pin(QStringLiteral("key.sha256"), cases, true);
}

// A few types saved from an 800 × 600 window at the default factor and at
// half size: a monoclinic one, a primitive and a centred orthorhombic one.
void TestFixtures::savedPictures() {
    Cases cases;
    for (const int number : {14, 62, 63})
        for (const Integer factor : {Integer(Preferences{}.ipf), Integer(0)})
            for (Integer projection = 1; projection <= 3; ++projection)
                cases.emplace_back(QStringLiteral("%1 %2 factor_%3 all+positions")
                                       .arg(number)
                                       .arg(QLatin1String(projectionNames[projection]))
                                       .arg(factor),
                                   sha256(program::savedPicture(program::typeDiagram(number),
                                                                program::display(true), {800, 600},
                                                                factor, projection, stampMoment)));
    pin(QStringLiteral("saved.sha256"), cases, true);
}

// Every type as the Tables give it, and every other setting they list.
void TestFixtures::groupPages() {
    Cases cases;
    for (const program::Type& type : program::buildableTypes())
        cases.emplace_back(typeName(type.number, type.symbol),
                           program::groupPageText(program::typeDiagram(type.number)));
    for (const program::Setting& setting : program::buildableSettings()) {
        const auto diagram = program::settingDiagram(setting.number, setting.hall);
        cases.emplace_back(typeName(setting.number, setting.symbol) +
                               QStringLiteral(" (setting %1)").arg(setting.hall),
                           diagram ? program::groupPageText(*diagram)
                                   : QStringLiteral("(its entries make no diagram)"));
    }
    pin(QStringLiteral("grouppages.txt"), cases, false);
}

void TestFixtures::exercisePanel() {
    Cases cases;
    const auto note = [&cases](const QString& name) {
        cases.emplace_back(name, program::panelText() + QStringLiteral("\n--- hint\n") +
                                     program::hintText());
    };
    struct Build {
        const char* name;
        int target;
        QStringList entries;
    };
    const Build builds[] = {
        {"P21/c just started", 14, {}},
        {"P21/c one right", 14, {"s2001"}},
        {"P21/c wrong axis and mirror", 14, {"r2000", "m20"}},
        {"P21/c another origin", 14, {"s2102", "i0111"}},
        {"P21/c another setting", 14, {"s2001", "i0111"}},
        {"P21/c done half a cell away", 14, {"i0020", "s2201"}},
        {"P21 excess", 4, {"s2000", "i0000"}},
        {"Pnma excess", 62, {"g113", "m21", "g312", "s2000"}},
        {"Pnma done", 62, {"g113", "m21", "s2000"}},
        {"Pnma a subgroup at another origin", 62, {"m20"}},
        {"Pmm2 another setting", 25, {"m10", "m30"}},
        {"Cmcm done", 63, {"L3", "m10", "g202", "m31"}},
        {"Fmm2 part of the centering", 42, {"L3", "m10"}},
        {"Amm2 wrong centering", 38, {"L5"}},
        {"Cmce double glide", 64, {"g301", "m30"}},
    };
    for (const Build& build : builds) {
        QVERIFY(program::startExercise(build.target));
        program::showEntries(build.entries);
        note(QLatin1String(build.name));
    }

    QVERIFY(program::startExercise(14));
    program::showEntries({"s2001"});
    program::endExercise();
    note(QStringLiteral("ended"));
    QVERIFY(program::startExercise(14));
    program::showEntries({"s2001"});
    QVERIFY(program::openFromTables(62));
    note(QStringLiteral("ended by the Tables"));

    const PlacementTask pnma4c{62, 'c', true};
    QVERIFY(program::startPlacement(pnma4c));
    note(QStringLiteral("placement 4c of Pnma, general position"));
    QCOMPARE(program::moveStart({0, 0, 0}), Fit::ok);
    note(QStringLiteral("placement 4c of Pnma, on 4a"));
    QCOMPARE(program::moveStart({0.3f, 0.75f, 0.1f}), Fit::ok);
    note(QStringLiteral("placement 4c of Pnma, done"));
    QCOMPARE(program::addEntry(QStringLiteral("L3")), Fit::ok);
    note(QStringLiteral("placement 4c of Pnma, no longer Pnma"));
    QVERIFY(program::startPlacement({62, 'c', false}));
    note(QStringLiteral("placement 4c of Pnma described"));
    QVERIFY(program::startPlacement({14, 'e', false}));
    note(QStringLiteral("placement 4e of P21/c described"));
    QVERIFY(program::startPlacement({63, 'c', true}));
    QCOMPARE(program::moveStart({0, 0.1f, 0.25f}), Fit::ok);
    note(QStringLiteral("placement 4c of Cmcm, done"));
    pin(QStringLiteral("exercise.txt"), cases, false);
}

void TestFixtures::refusals() {
    Cases cases;
    const std::pair<const char*, Fit> fits[] = {
        {"too many operations", Fit::tooManyOperations},
        {"too many positions", Fit::tooManyPositions},
        {"too many entries", Fit::tooManyEntries},
        {"not an entry", Fit::notAnEntry},
        {"not in the system", Fit::notInSystem},
        {"start out of reach", Fit::startOutOfReach},
    };
    for (const auto& [name, fit] : fits)
        cases.emplace_back(QStringLiteral("element: ") + QLatin1String(name),
                           program::elementRefusal(fit));
    cases.emplace_back(QStringLiteral("full log"), program::fullLogRefusal());
    cases.emplace_back(QStringLiteral("starting position refused"), program::startRefusal());
    cases.emplace_back(QStringLiteral("starting position out of reach"),
                       program::startOutOfReach());
    pin(QStringLiteral("refusals.txt"), cases, false);
}

namespace {

// A diagram file that opens, with one key's text put in place of its own, or
// the key left out when the text is empty.
QByteArray diagramFile(const QString& key = {}, const QByteArray& value = {}) {
    std::vector<std::pair<QString, QByteArray>> keys{
        {"display",
         R"({"allElements": false, "equivalentPositions": false, "symmetryElements": true})"},
        {"entries", R"(["s2001", "i0000"])"},
        {"exercise", "14"},
        {"format", R"("quarzel-diagram")"},
        {"start", "[0.1, 0.1, 0.1]"},
        {"system", R"("monoclinic")"},
        {"version", "1"}};
    bool replaced = false;
    QByteArray text = "{\n";
    for (auto& [name, v] : keys) {
        QByteArray own = v;
        if (name == key) {
            replaced = true;
            if (value.isEmpty()) continue;
            own = value;
        }
        text += "    \"" + name.toUtf8() + "\": " + own + ",\n";
    }
    if (!replaced && !key.isEmpty()) text += "    \"" + key.toUtf8() + "\": " + value + ",\n";
    text.chop(2);
    return text + "\n}\n";
}

} // namespace

void TestFixtures::diagramFileRefusals() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto open = [&folder](const QByteArray& bytes) {
        const QString name = folder.filePath(QStringLiteral("diagram.quarzel"));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QStringLiteral("?");
        file.write(bytes);
        file.close();
        return program::openDiagramFile(name).replace(QDir::toNativeSeparators(folder.path()),
                                                      QStringLiteral("<folder>"));
    };
    const std::pair<const char*, QByteArray> files[] = {
        {"a diagram that opens", diagramFile()},
        {"empty", ""},
        {"not JSON", "hello"},
        {"cut short", R"({"format": "quarzel-diagram")"},
        {"a NUL byte", QByteArray("{\0}", 3)},
        {"not UTF-8", "{\"format\": \"\xff\"}"},
        {"not an object", "[1, 2]"},
        {"not a diagram", diagramFile("format", R"("quarzel-page")")},
        {"no version", diagramFile("version")},
        {"version not whole", diagramFile("version", "1.5")},
        {"newer version", diagramFile("version", "2")},
        {"unknown version", diagramFile("version", "0")},
        {"no system", diagramFile("system")},
        {"unknown system", diagramFile("system", R"("cubic")")},
        {"start of two numbers", diagramFile("start", "[0.1, 0.1]")},
        {"start out of reach", diagramFile("start", "[2000, 0.1, 0.1]")},
        {"entries not texts", diagramFile("entries", "[1, 2]")},
        {"not an element", diagramFile("entries", R"(["s2001", "x99"])")},
        {"not in the system", diagramFile("entries", R"(["m10"])")},
        {"past the operations",
         diagramFile("entries", "[" + QByteArrayList(26, "\"i0000\"").join(", ") + "]")},
        {"start placed after too many", diagramFile("startPlacedAfter", "3")},
        {"display not switches", diagramFile("display", "true")},
        {"display switch not true or false",
         diagramFile(
             "display",
             R"({"allElements": 1, "equivalentPositions": false, "symmetryElements": true})")},
        {"unknown key", diagramFile("colour", R"("red")")},
        {"exercise not a type", diagramFile("exercise", "143")},
        {"exercise not buildable", diagramFile("exercise", "43")},
        {"two exercises",
         diagramFile("placement", R"({"byName": true, "position": "c", "type": 62})")},
    };
    Cases cases;
    for (const auto& [name, bytes] : files)
        cases.emplace_back(QLatin1String(name), open(bytes));
    // A placement task in place of the exercise, asking for a position the
    // type lacks or naming no type.
    QByteArray placement = diagramFile("exercise");
    placement.replace("\"format\"",
                      R"("placement": {"byName": true, "position": "z", "type": 62}, "format")");
    cases.emplace_back(QStringLiteral("placement of a position the type lacks"), open(placement));
    placement.replace(R"("position": "z", "type": 62)", R"("position": "c", "type": 200)");
    cases.emplace_back(QStringLiteral("placement of no such type"), open(placement));
    cases.emplace_back(QStringLiteral("larger than 1 MB"),
                       open(diagramFile() + QByteArray(largestDiagramFile, ' ')));
    cases.emplace_back(
        QStringLiteral("missing file"),
        program::openDiagramFile(folder.filePath(QStringLiteral("none.quarzel")))
            .replace(QDir::toNativeSeparators(folder.path()), QStringLiteral("<folder>")));
    cases.emplace_back(
        QStringLiteral("a folder"),
        program::openDiagramFile(folder.path())
            .replace(QDir::toNativeSeparators(folder.path()), QStringLiteral("<folder>")));
    pin(QStringLiteral("diagramfiles.txt"), cases, false);
}

// The Select Point window's coordinates as typed: fractions read exactly,
// and what lies out of reach refused.
void TestFixtures::coordinateRefusals() {
    const QStringList typed[] = {
        {".1", ".1", ".1"},      {"1/2", "-1/4", "3/8"},    {"½", "−¾", "1¼"},
        {"0.25", "abc", "1e-3"}, {"1000", "-1000", "0"},    {"1000.0001", "0", "0"},
        {"0", "-1001", "0"},     {"0", "0", "1e9"},         {"1/0", "0", "0"},
        {"inf", "0", "0"},       {"nan", "0", "0"},         {"", "", ""},
        {"1/3", "2/3", "5/6"},   {"1 / 2", "+1/2", "1//2"},
    };
    Cases cases;
    for (const QStringList& t : typed)
        cases.emplace_back(QLatin1Char('"') + t.join(QLatin1String("\" \"")) + QLatin1Char('"'),
                           program::typeStart(t));
    pin(QStringLiteral("coordinates.txt"), cases, false);
}

// Every row of the Tables' window and why those it cannot build cannot.
void TestFixtures::tablesWindow() {
    Cases cases;
    for (auto& row : program::tablesRows())
        cases.push_back(row);
    pin(QStringLiteral("tableswindow.txt"), cases, false);
}

int main(int argc, char** argv) {
    // Dates and numbers as one locale writes them, whatever the machine's.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    App app(argc, argv);
    app.opening();
    TestFixtures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fixtures.moc"
