// Diagram files: what is saved comes back exactly, and a file that is not a
// diagram the dialogs could have built is refused with its reason.
#include "model/crystalsystem.h"
#include "model/diagramfile.h"
#include "model/spacegrouptype.h"
#include "render/display.h"
#include "render/frame.h"
#include "render/graphics.h"
#include "session/words.h"
#include "tablesdiagram.h"

#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QTest>

#include <random>

using namespace Module1;

namespace {

// The three projections as the canvases draw them.
std::array<QImage, 3> pictures(const DiagramFile& file) {
    const Drawing drawing{file.diagram, file.display, {}};
    std::array<QImage, 3> shown;
    for (Integer projection = 1; projection <= 3; ++projection) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Graphics g(painter);
        g.setDrawing(drawing);
        clearwin(g);
        display(g, projection);
        shown[std::size_t(projection - 1)] = image;
    }
    return shown;
}

// A valid file: Pnma from (0.2, 0.3, 0.05), positions shown.
QByteArray validFile() {
    DiagramFile file;
    file.diagram =
        *Diagram::make(CrystalSystem::orthorhombic, {0.2f, 0.3f, 0.05f}, {"g112", "m21", "g313"});
    file.display.eqpos = 1;
    return diagramFileText(file);
}

QByteArray withEntries(const QString& system, const QStringList& entries,
                       const QString& start = QStringLiteral("[0.1, 0.1, 0.1]")) {
    return QStringLiteral(R"({
    "format": "quarzel-diagram",
    "version": 1,
    "system": "%1",
    "start": %2,
    "entries": [
        "%3"
    ]
}
)")
        .arg(system, start, entries.join(QStringLiteral("\",\n        \"")))
        .toUtf8();
}

} // namespace

class TestDiagramFile : public QObject {
    Q_OBJECT

  private slots:
    void roundTrip_data();
    void roundTrip();
    void readsAsWritten();
    void readsTheHexagonalSystems();
    void placementTaskAsWritten();
    void refuses_data();
    void refuses();
    void roundTripWithTheStartMoved_data();
    void roundTripWithTheStartMoved();
    void readAsJsonReadsIt();
    void refusalQuotesAShortPiece_data();
    void refusalQuotesAShortPiece();
    void mutatedFilesLoadOrAreRefused();
};

void TestDiagramFile::roundTrip_data() {
    QTest::addColumn<int>("number");
    // The types the element dialogs can build: all but those with d-glides.
    for (const TablesType& type : tablesTypes())
        if (!tablesEntries(type.number).empty())
            QTest::newRow(QStringLiteral("%1 %2")
                              .arg(type.number)
                              .arg(QString::fromStdString(type.symbol))
                              .toUtf8())
                << type.number;
}

// Every group of the Tables, in its crystal system, from a start off the
// default, with switches and an exercise (a type to build or a position to
// place the start on) that differ from group to group.
void TestDiagramFile::roundTrip() {
    QFETCH(int, number);
    DiagramFile saved;
    const auto made = tablesDiagram(number, {0.23f, 0.41f, 0.07f});
    QVERIFY(made);
    saved.diagram = *made;
    saved.display = {number % 2, (number / 2) % 2, (number / 4) % 2};
    // Only the types a file's exercise may name carry one.
    const bool named = number <= lastFileType;
    saved.exercise = named && number % 3 == 0 ? number : 0;
    if (named && number % 3 == 1) saved.placement = PlacementTask{number, 'a', number % 2 == 0};

    DiagramFileRefusal why;
    const auto read = readDiagramFile(diagramFileText(saved), &why);
    QVERIFY2(read, qPrintable(Words::reason(why)));
    QVERIFY(read->diagram == saved.diagram);
    QCOMPARE(read->diagram.entries(), saved.diagram.entries());
    QCOMPARE(read->diagram.start(), saved.diagram.start());
    QCOMPARE(spaceGroupType(read->diagram).number, number);
    QVERIFY(read->display == saved.display);
    QCOMPARE(read->exercise, saved.exercise);
    QVERIFY(read->placement == saved.placement);
    QVERIFY(pictures(*read) == pictures(saved));
}

// The text is the one the format describes, starts written as typed.
void TestDiagramFile::readsAsWritten() {
    const QByteArray text = validFile();
    QVERIFY(text.contains("\"format\": \"quarzel-diagram\""));
    QVERIFY(text.contains("\"system\": \"orthorhombic\""));
    QVERIFY(text.contains("0.05"));
    QVERIFY(!text.contains("0.0500000"));
    QVERIFY(text.contains("\"equivalentPositions\": true"));
    QVERIFY(!text.contains("exercise"));
    QVERIFY(!text.contains("placement"));
    QCOMPARE(diagramFileText(*readDiagramFile(text)), text);
}

// Diagrams on hexagonal axes open in their own system, their lines read on
// those axes.
void TestDiagramFile::readsTheHexagonalSystems() {
    const auto read = [](const char* system, const QStringList& entries) {
        return readDiagramFile(withEntries(QLatin1String(system), entries));
    };
    const auto trigonal = read("trigonal", {"L6", "3+ 0,0,z", "2 x,0,0"});
    QVERIFY(trigonal);
    QCOMPARE(trigonal->diagram.system, CrystalSystem::trigonal);
    QCOMPARE(trigonal->diagram.entries(), (std::vector<std::string>{"L6", "3+ 0,0,z", "2 x,0,0"}));
    const auto hexagonal = read("hexagonal", {"6+(0,0,1/2) 0,0,z", "m31"});
    QVERIFY(hexagonal);
    QCOMPARE(hexagonal->diagram.system, CrystalSystem::hexagonal);
    QCOMPARE(spaceGroupType(hexagonal->diagram).number, 176);
}

// A placement task is kept under a key of its own, as the format describes
// it; a file without one, as every earlier file is, has none.
void TestDiagramFile::placementTaskAsWritten() {
    DiagramFile file = *readDiagramFile(validFile());
    QVERIFY(!file.placement);
    file.placement = PlacementTask{62, 'c', true};
    const QByteArray text = diagramFileText(file);
    QVERIFY2(text.contains(R"("placement": {
        "byName": true,
        "position": "c",
        "type": 62
    })"),
             text.constData());
    const auto read = readDiagramFile(text);
    QVERIFY(read && read->placement == file.placement);
    QCOMPARE(read->exercise, 0);
}

void TestDiagramFile::refuses_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("line");
    const QByteArray valid = validFile();
    QTest::newRow("not a diagram")
        << QByteArray(R"({"title": "my notes"})") << "it is not a Quarzel diagram" << 0;
    QTest::newRow("plain text") << QByteArray("m21\nL3\n") << "\"m\" stands where a value should"
                                << 1;
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << "it ends before the diagram does"
                               << -1;
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << "it is not a text file" << 0;
    QTest::newRow("not UTF-8") << QByteArray(R"({"format": "quarzel-diagram", "x": ")") +
                                      "\xff\xfe" + "\"}"
                               << "it is not UTF-8 text" << 0;
    QTest::newRow("over 1 MB") << valid + QByteArray(largestDiagramFile, ' ')
                               << "it is larger than 1 MB" << 0;
    QByteArray newer = valid;
    newer.replace("\"version\": 1", "\"version\": 2");
    QTest::newRow("newer format") << newer << "it was written by a newer Quarzel (format version 2)"
                                  << 0;
    QByteArray unknown = valid;
    unknown.replace("\"version\": 1", "\"version\": 0");
    QTest::newRow("unknown format") << unknown << "its format version 0 is unknown" << 0;
    QTest::newRow("entry out of grammar") << withEntries("orthorhombic", {"m21", "m41"})
                                          << "entry 2, \"m41\", is not an element" << 8;
    QTest::newRow("entry the system does not allow")
        << withEntries("monoclinic", {"s2001", "m10"})
        << "entry 2, \"m10\", does not belong in a monoclinic diagram" << 8;
    QStringList many{"L5"};
    for (int i = 0; i < 18; ++i)
        many << "i0000";
    QTest::newRow("one entry too many for the operations")
        << withEntries("orthorhombic", many)
        << "entry 19, \"i0000\", would take the diagram past 20 symmetry operations" << 25;
    QTest::newRow("start out of bounds")
        << withEntries("orthorhombic", {"m21"}, "[0.1, 1000.5, 0.1]")
        << "its starting point lies farther than 1000 cells from the origin" << 0;
    QTest::newRow("start not three numbers") << withEntries("orthorhombic", {"m21"}, "[0.1, 0.1]")
                                             << "\"start\" should be a list of three numbers" << 5;
    QTest::newRow("mirror in a triclinic diagram")
        << withEntries("triclinic", {"i0000", "m21"})
        << "entry 2, \"m21\", does not belong in a triclinic diagram" << 8;
    QTest::newRow("unknown system")
        << withEntries("cubic", {"m21"})
        << "\"system\" should be \"orthorhombic\", \"monoclinic\", \"triclinic\", "
           "\"tetragonal\", \"trigonal\" or \"hexagonal\""
        << 4;
    QTest::newRow("4-fold axis in an orthorhombic diagram")
        << withEntries("orthorhombic", {"4+ 0,0,z"})
        << "entry 1, \"4+ 0,0,z\", does not belong in an orthorhombic diagram" << 7;
    QByteArray switches = valid;
    switches.replace("\"allElements\": false", "\"allElements\": 1");
    QTest::newRow("switch not true or false")
        << switches << "\"display.allElements\" should be true or false" << 3;
    const QString taskReason = QStringLiteral("its placement task does not name");
    const auto withTask = [&valid](const char* task) {
        QByteArray bytes = valid;
        return bytes.replace("\"format\"", "\"placement\": " + QByteArray(task) + ", \"format\"");
    };
    QTest::newRow("placement task not an object") << withTask("\"4c\"") << taskReason << 12;
    QTest::newRow("placement task of no type")
        << withTask(R"({"type": 143, "position": "c", "byName": true})") << taskReason << 12;
    QTest::newRow("placement task without a letter")
        << withTask(R"({"type": 62, "position": "cc", "byName": true})") << taskReason << 12;
    QTest::newRow("placement task without its wording")
        << withTask(R"({"type": 62, "position": "c"})") << taskReason << 12;
    // Strict as JSON is strict, and beyond it each key is known and typed.
    const QByteArray two = withEntries("orthorhombic", {"m21", "g313"});
    const auto with = [](QByteArray bytes, const char* from, const QByteArray& to) {
        return bytes.replace(from, to);
    };
    QTest::newRow("a quote missing") << with(two, "\"m21\",", "\"m21,")
                                     << "a text is not closed by a quote before its line ends" << 7;
    for (const char* version : {"\"1\"", "1.5", "true"})
        QTest::newRow(qPrintable(QStringLiteral("version %1").arg(QLatin1String(version))))
            << with(two, "\"version\": 1", "\"version\": " + QByteArray(version))
            << "\"version\" should be a whole number" << 3;
    QTest::newRow("an escape JSON lacks") << with(two, "\"m21\"", R"("i000\0")")
                                          << "a text holds a backslash that starts no escape" << 7;
    QTest::newRow("a control character in a key")
        << with(two, "\"system\"", "\"sys\ttem\"") << "a text holds a control character" << 4;
    QTest::newRow("a number begun with a point")
        << withEntries("orthorhombic", {"m21"}, "[.5, 0.1, 0.1]")
        << "a number is not written as JSON writes numbers" << 5;
    QTest::newRow("a number ended with a point")
        << withEntries("orthorhombic", {"m21"}, "[1., 0.1, 0.1]")
        << "a number is not written as JSON writes numbers" << 5;
    QTest::newRow("a key mistyped") << with(two, "\"entries\"", "\"entires\"")
                                    << "it has a key \"entires\", which no diagram file has" << 6;
    QTest::newRow("a switch mistyped")
        << with(valid, "\"allElements\"", "\"allElement\"")
        << "it has a key \"display.allElement\", which no diagram file has" << 3;
    QTest::newRow("an exercise that cannot be built (Fdd2)")
        << with(two, "\"version\": 1,", "\"version\": 1, \"exercise\": 43,")
        << "\"exercise\" should be the number of a triclinic, monoclinic, orthorhombic or tetragonal "
           "type that a diagram can be built as"
        << 3;
    QTest::newRow("the start placed after more entries than there are")
        << with(two, "\"version\": 1,", "\"version\": 1, \"startPlacedAfter\": 3,")
        << "\"startPlacedAfter\" should be a whole number from 0 to the number of entries" << 3;
    QTest::newRow("two exercises")
        << withTask(R"({"type": 62, "position": "c", "byName": true}, "exercise": 62)")
        << "it asks for two exercises at once" << 0;
}

void TestDiagramFile::refuses() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(int, line);
    DiagramFileRefusal why;
    QVERIFY(!readDiagramFile(bytes, &why));
    QVERIFY2(Words::reason(why).startsWith(reason), qPrintable(Words::reason(why)));
    if (line >= 0) QCOMPARE(why.line, line);
}

// Files damaged in every way a disk, a download or an editor damages them:
// each is read as a diagram the dialogs could have built, or refused with a
// reason; none is half read.
void TestDiagramFile::roundTripWithTheStartMoved_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("movedAfter");
    for (const int number : {4, 9, 12, 14, 15, 19, 29, 33, 62, 63, 64, 69, 74}) {
        const auto entries = tablesEntries(number);
        for (std::size_t k = 0; k <= entries.size(); ++k)
            QTest::newRow(qPrintable(QStringLiteral("No. %1, moved after %2").arg(number).arg(k)))
                << number << int(k);
    }
    // The student's own: x = 0 after L3, s3000 and g202 gives 8 positions.
    QTest::newRow("Cmce as entered") << 0 << 3;
}

// The start moved at every point among the entries: the file gives the
// diagram back exactly, its positions and pictures included.
void TestDiagramFile::roundTripWithTheStartMoved() {
    QFETCH(int, number);
    QFETCH(int, movedAfter);
    const std::vector<std::string> entries =
        number ? tablesEntries(number) : std::vector<std::string>{"L3", "s3000", "g202"};
    const CrystalSystem system = number ? systemOfType(number) : CrystalSystem::orthorhombic;
    const std::vector<std::string> before(entries.begin(), entries.begin() + movedAfter);
    DiagramFile saved;
    saved.diagram = *Diagram::make(system, {0.1f, 0.1f, 0.1f}, before);
    QCOMPARE(saved.diagram.moveStart({0.0f, 0.1f, 0.1f}), Fit::ok);
    for (std::size_t i = std::size_t(movedAfter); i < entries.size(); ++i)
        QCOMPARE(saved.diagram.add(*Element::parse(entries[i])), Fit::ok);
    if (number == 0) QCOMPARE(saved.diagram.np, Integer(8));

    DiagramFileRefusal why;
    const auto read = readDiagramFile(diagramFileText(saved), &why);
    QVERIFY2(read, qPrintable(Words::reason(why)));
    QVERIFY(read->diagram == saved.diagram);
    QCOMPARE(read->diagram.startPlacedAfter(), saved.diagram.startPlacedAfter());
    QVERIFY(pictures(*read) == pictures(saved));
    QCOMPARE(diagramFileText(*read), diagramFileText(saved));
}

// What JSON accepts is read as JSON reads it: a number too small to hold is 0.
void TestDiagramFile::readAsJsonReadsIt() {
    DiagramFileRefusal why;
    const auto read =
        readDiagramFile(withEntries("orthorhombic", {"m21"}, "[1e-400, 0.1, 0.1]"), &why);
    QVERIFY2(read, qPrintable(Words::reason(why)));
    QCOMPARE(read->diagram.start(), (std::array<Single, 3>{0.0f, 0.1f, 0.1f}));
}

// A refused entry is quoted by a short piece of it, with what cannot be seen
// named, however long the entry.
void TestDiagramFile::refusalQuotesAShortPiece_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("a million zeros") << QStringLiteral("s") + QString(1000000, QLatin1Char('0'))
                                     << "entry 1, \"s00000000000000000000000\u2026\","
                                        " is not an element";
    QTest::newRow("a byte order mark")
        << QStringLiteral("i0000\ufeff") << "entry 1, \"i0000[U+FEFF]\", is not an element";
}

void TestDiagramFile::refusalQuotesAShortPiece() {
    QFETCH(QString, entry);
    QFETCH(QString, quoted);
    DiagramFileRefusal why;
    QVERIFY(!readDiagramFile(withEntries("orthorhombic", {entry}), &why));
    QCOMPARE(Words::reason(why), quoted);
    QCOMPARE(why.line, 7);
}

void TestDiagramFile::mutatedFilesLoadOrAreRefused() {
    const QByteArray valid = validFile();
    std::mt19937 rng(2026);
    const auto pick = [&rng](qsizetype n) {
        return qsizetype(std::uniform_int_distribution<qsizetype>(0, n - 1)(rng));
    };
    int loaded = 0, refused = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes = valid;
        bool onlyCut = true;
        for (int change = 0, changes = 1 + int(pick(3)); change < changes; ++change) {
            const qsizetype kind = pick(4);
            onlyCut = onlyCut && kind == 1;
            switch (kind) {
            case 0: // a byte flipped
                bytes[pick(bytes.size())] ^= char(1 << pick(8));
                break;
            case 1: // cut short
                bytes.truncate(pick(bytes.size()));
                break;
            case 2: { // a piece repeated
                const qsizetype from = pick(bytes.size());
                bytes.insert(from, bytes.mid(from, pick(40) + 1));
                break;
            }
            default: { // two lines swapped
                QList<QByteArray> lines = bytes.split('\n');
                std::swap(lines[pick(lines.size())], lines[pick(lines.size())]);
                bytes = lines.join('\n');
                break;
            }
            }
            if (bytes.isEmpty()) bytes = "{";
        }
        DiagramFileRefusal why;
        const auto read = readDiagramFile(bytes, &why);
        if (!read) {
            QVERIFY2(!Words::reason(why).isEmpty(), bytes.constData());
            // A file cut short is said to be so, not mistaken for another fault.
            if (onlyCut)
                QVERIFY2(Words::reason(why) == QLatin1String("it ends before the diagram does"),
                         qPrintable(Words::reason(why)));
            ++refused;
            continue;
        }
        ++loaded;
        // Whatever opens is JSON: Qt's own reader, laxer than ours, reads it
        // the same.
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
        QVERIFY2(error.error == QJsonParseError::NoError, bytes.constData());
        // What was read is a whole diagram: written again, it reads back the same.
        const auto again = readDiagramFile(diagramFileText(*read));
        QVERIFY(again && again->diagram == read->diagram);
        QVERIFY(read->diagram.np >= 1 && read->diagram.np <= maxPositions);
    }
    QVERIFY(loaded > 0);
    QVERIFY(refused > 0);
}

QTEST_MAIN(TestDiagramFile)
#include "tst_diagramfile.moc"
