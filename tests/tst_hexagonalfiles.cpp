// Trigonal and hexagonal diagram files: the system is written by its word,
// every setting comes back exactly, with its exercise or placement task, and
// a file whose system and type disagree, or that holds more than such a
// diagram can, is refused with the reason.
#include "model/diagramfile.h"
#include "model/groupelements.h"
#include "model/operationelement.h"
#include "model/spacegrouptype.h"
#include "session/words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <spglib.h>

using namespace Module1;

namespace {

// Off every special place, and near a corner of the cell, where positions
// stand twice.
constexpr std::array<Single, 3> start{0.13f, 0.27f, 0.29f};
constexpr std::array<Single, 3> nearCorner{0.02f, 0.97f, 0.05f};

// A file of the system with the key replaced (or added) by `value`.
QByteArray fileWith(const char* system, const std::vector<std::string>& entries,
                    const char* key = nullptr, const QJsonValue& value = {}) {
    DiagramFile file;
    file.diagram = *Diagram::make(system == std::string("trigonal") ? CrystalSystem::trigonal
                                                                    : CrystalSystem::hexagonal,
                                  start, entries);
    QJsonObject o = QJsonDocument::fromJson(diagramFileText(file)).object();
    if (key) o[QLatin1String(key)] = value;
    return QJsonDocument(o).toJson();
}

QString refusal(const QByteArray& bytes) {
    DiagramFileRefusal why;
    if (readDiagramFile(bytes, &why)) return QStringLiteral("opened");
    return Words::sentence(why);
}

QJsonObject placement(int type, const char* letter) {
    return {{QStringLiteral("type"), type},
            {QStringLiteral("position"), QLatin1String(letter)},
            {QStringLiteral("byName"), true}};
}

} // namespace

class TestHexagonalFiles : public QObject {
    Q_OBJECT

  private slots:
    void systemIsWrittenByItsWord();
    void everySettingComesBack_data();
    void everySettingComesBack();
    void exercisesAndTasksComeBack();
    void typeMustSuitTheSystem_data();
    void typeMustSuitTheSystem();
    void squareFilesKeepTheirTypes();
    void refusalsNameTheSystemsFigures();
};

void TestHexagonalFiles::systemIsWrittenByItsWord() {
    for (const auto& [system, word] : {std::pair{CrystalSystem::trigonal, "trigonal"},
                                       std::pair{CrystalSystem::hexagonal, "hexagonal"}}) {
        DiagramFile file;
        file.diagram = *Diagram::make(system, start, {"3+ 0,0,z"});
        const QJsonObject o = QJsonDocument::fromJson(diagramFileText(file)).object();
        QCOMPARE(o.value(QLatin1String("system")).toString(), QLatin1String(word));
        QCOMPARE(o.value(QLatin1String("entries")).toArray().first().toString(),
                 QStringLiteral("3+ 0,0,z"));
    }
}

void TestHexagonalFiles::everySettingComesBack_data() {
    QTest::addColumn<int>("hall");
    QTest::addColumn<bool>("every");
    for (int hall = 1; hall <= 530; ++hall) {
        const SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
        if (t.number < 143 || t.number > 194) continue;
        QTest::addRow("%d %s, generators", hall, t.hall_symbol) << hall << false;
        QTest::addRow("%d %s, every element", hall, t.hall_symbol) << hall << true;
    }
}

// Operations, positions (to the last bit), log, centering and the place the
// start was moved at all come back as they were saved.
void TestHexagonalFiles::everySettingComesBack() {
    QFETCH(int, hall);
    QFETCH(bool, every);
    const auto group = diagramSettingOperations(hall);
    const std::vector<std::string> entries =
        every ? everyElementEntries(group) : generatorEntries(group);
    const CrystalSystem system = systemOfType(spg_get_spacegroup_type(hall).number);
    DiagramFile file;
    file.diagram = *Diagram::make(system, start, entries);
    QVERIFY(file.diagram.moveStart(nearCorner) == Fit::ok);
    file.display.eqpos = 1;
    file.display.allsym = 1;
    const QByteArray text = diagramFileText(file);
    DiagramFileRefusal why;
    const auto read = readDiagramFile(text, &why);
    QVERIFY2(read, qPrintable(Words::sentence(why)));
    QVERIFY(read->diagram == file.diagram);
    QCOMPARE(read->diagram.startPlacedAfter(), file.diagram.startPlacedAfter());
    QCOMPARE(read->diagram.entries(), entries);
    QCOMPARE(read->display.allsym, 1);
    QCOMPARE(diagramFileText(*read), text);
}

void TestHexagonalFiles::exercisesAndTasksComeBack() {
    DiagramFile file;
    file.diagram = *Diagram::make(CrystalSystem::trigonal, start, {"L6"});
    file.exercise = 166;
    auto read = readDiagramFile(diagramFileText(file));
    QVERIFY(read);
    QCOMPARE(read->exercise, 166);
    file.diagram = *Diagram::make(CrystalSystem::hexagonal, start, tablesEntries(194));
    file.exercise = 0;
    file.placement = PlacementTask{194, 'c', true};
    read = readDiagramFile(diagramFileText(file));
    QVERIFY(read);
    QCOMPARE(read->placement, file.placement);
}

void TestHexagonalFiles::typeMustSuitTheSystem_data() {
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("reason");
    const QString trigonalType =
        QStringLiteral("\"exercise\" should be the number of a trigonal type that a diagram can "
                       "be built as.");
    const QString hexagonalType =
        QStringLiteral("\"exercise\" should be the number of a hexagonal type that a diagram can "
                       "be built as.");
    QTest::newRow("trigonal, 167")
        << QByteArray("trigonal") << "exercise" << QJsonValue(167) << QString();
    QTest::newRow("hexagonal, 168")
        << QByteArray("hexagonal") << "exercise" << QJsonValue(168) << QString();
    QTest::newRow("trigonal, a hexagonal type")
        << QByteArray("trigonal") << "exercise" << QJsonValue(191) << trigonalType;
    QTest::newRow("hexagonal, a trigonal type")
        << QByteArray("hexagonal") << "exercise" << QJsonValue(166) << hexagonalType;
    QTest::newRow("hexagonal, a monoclinic type")
        << QByteArray("hexagonal") << "exercise" << QJsonValue(14) << hexagonalType;
    QTest::newRow("hexagonal, a cubic type")
        << QByteArray("hexagonal") << "exercise" << QJsonValue(195) << hexagonalType;
    QTest::newRow("trigonal, a tetragonal task")
        << QByteArray("trigonal") << "placement" << QJsonValue(placement(129, "c"))
        << QStringLiteral("its placement task does not name a trigonal type, a position's "
                          "letter and whether the task names it.");
    QTest::newRow("hexagonal, a trigonal task")
        << QByteArray("hexagonal") << "placement" << QJsonValue(placement(166, "c"))
        << QStringLiteral("its placement task does not name a hexagonal type, a position's "
                          "letter and whether the task names it.");
}

// A type is refused where the file's diagram cannot become it; the reason
// names the types it may be.
void TestHexagonalFiles::typeMustSuitTheSystem() {
    QFETCH(QByteArray, system);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, reason);
    const QString said = refusal(fileWith(system.constData(), {}, qPrintable(key), value));
    if (reason.isEmpty())
        QCOMPARE(said, QStringLiteral("opened"));
    else
        QVERIFY2(said.endsWith(reason), qPrintable(said));
}

// A diagram on the cell's edges is set a type of those systems as before,
// and none of the trigonal or hexagonal ones.
void TestHexagonalFiles::squareFilesKeepTheirTypes() {
    for (CrystalSystem system : {CrystalSystem::triclinic, CrystalSystem::monoclinic,
                                 CrystalSystem::orthorhombic, CrystalSystem::tetragonal}) {
        for (int number : {2, 14, 62, 142})
            QVERIFY(suitsSystem(number, system));
        for (int number : {143, 167, 168, 194})
            QVERIFY(!suitsSystem(number, system));
    }
    QVERIFY(suitsSystem(146, CrystalSystem::trigonal));
    QVERIFY(!suitsSystem(146, CrystalSystem::hexagonal));
    QVERIFY(suitsSystem(194, CrystalSystem::hexagonal));
    QVERIFY(!suitsSystem(75, CrystalSystem::hexagonal));
    DiagramFile file;
    file.diagram = *Diagram::make(CrystalSystem::monoclinic, start, {"m20"});
    for (int number : {143, 194}) {
        file.exercise = number;
        QVERIFY(refusal(diagramFileText(file))
                    .endsWith(QStringLiteral("\"exercise\" should be the number of a triclinic, "
                                             "monoclinic, orthorhombic or tetragonal type that "
                                             "a diagram can be built as.")));
    }
    file.exercise = 14;
    QCOMPARE(refusal(diagramFileText(file)), QStringLiteral("opened"));
}

// R-3m with every element holds as many entries and operations as a
// trigonal diagram can: one more is refused with the trigonal figures.
void TestHexagonalFiles::refusalsNameTheSystemsFigures() {
    int hall = 0;
    for (int h = 1; h <= 530 && !hall; ++h)
        if (spg_get_spacegroup_type(h).number == 166) hall = h;
    std::vector<std::string> entries = everyElementEntries(diagramSettingOperations(hall));
    QCOMPARE(Integer(entries.size()), maxHexagonalCommands);
    QCOMPARE(refusal(fileWith("trigonal", entries)), QStringLiteral("opened"));
    QJsonArray more;
    for (const std::string& e : entries)
        more.append(QString::fromStdString(e));
    more.append(QStringLiteral("i0000"));
    QVERIFY(refusal(fileWith("trigonal", entries, "entries", more))
                .endsWith(QStringLiteral("entry 34, \"i0000\", is one more than the 33 entries a "
                                         "diagram holds.")));
    // Room for the entry, not for the five operations of a -3 axis.
    const auto single = std::find_if(entries.begin(), entries.end(), [](const std::string& e) {
        return operations_added(QString::fromStdString(e), CellAxes::hexagonal) == 1;
    });
    QVERIFY(single != entries.end());
    entries.erase(single);
    more = QJsonArray();
    for (const std::string& e : entries)
        more.append(QString::fromStdString(e));
    more.append(QStringLiteral("-3+ 0,0,z; 0,0,0"));
    const QString past = refusal(fileWith("trigonal", entries, "entries", more));
    QVERIFY2(past.endsWith(QStringLiteral("entry 33, \"-3+ 0,0,z; 0,0,0\", would take the "
                                          "diagram past 88 symmetry operations.")),
             qPrintable(past));
    QVERIFY(refusal(fileWith("hexagonal", {}, "entries", QJsonArray{QStringLiteral("L6")}))
                .endsWith(QStringLiteral("entry 1, \"L6\", does not belong in a hexagonal "
                                         "diagram.")));
}

QTEST_GUILESS_MAIN(TestHexagonalFiles)
#include "tst_hexagonalfiles.moc"
