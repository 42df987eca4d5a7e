// The element dialogs of trigonal and hexagonal diagrams: the horizontal
// directions of hexagonal axes, axes of order 3 and 6 along c at the Tables'
// places, -3 and -6, heights in twelfths and the R lattice, entered as a
// student enters them; whole groups built so; and what the dialogs leave out.
#include "app/app.h"
#include "dialogchoices.h"
#include "mainwindow.h"
#include "model/spacegrouptype.h"
#include "questions.h"
#include "session/document.h"
#include "session/words.h"
#include "windows/window1.h"

#include <QComboBox>
#include <QLabel>

using namespace Module1;

namespace {

const QString trigonal = QStringLiteral("SymmetryTrigonal");
const QString hexagonal = QStringLiteral("SymmetryHexagonal");

} // namespace

class TestHexagonalDialogs : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void entries_data();
    void entries();
    void choices_data();
    void choices();
    void spaceGroups_data();
    void spaceGroups();
    void refused_data();
    void refused();
    void startOnASite();
};

void TestHexagonalDialogs::init() {
    startElementCase();
}

void TestHexagonalDialogs::cleanup() {
    endElementCase();
}

// WindowLine: Radiobutton1 to 3 for a, b, c, RadioButton4 to 7 for [110],
// [1-10], [120], [210]. WindowPoint: an axis along c at 0,0 is RadioButton1,
// at 1/3,2/3 14, 2/3,1/3 15, 1/2,0 16, 0,1/2 17, 1/2,1/2 18; heights 0, 1/4,
// 1/2 are 7 to 9, 1/12 19, 1/6 20, 1/3 21, 5/12 22; a centre's quarters 1 to
// 9. WindowOrder's buttons go by the order offered. Each dialog is checked
// for tidiness as it comes up; a dialog with nothing to choose is not shown.
void TestHexagonalDialogs::entries_data() {
    entryColumns();
    const auto row = [](const char* name, const QString& system, const char* item,
                        QStringList steps, const char* entry) {
        QTest::newRow(name) << system << item << steps << entry;
    };
    const QString alongC = QStringLiteral("WindowLine Radiobutton3");
    row("3, trigonal, at 1/3,2/3", trigonal, "SymmetryRotation",
        {alongC, "WindowPoint RadioButton14"}, "3+ 1/3,2/3,z");
    row("3_1, trigonal", trigonal, "SymmetryScrew",
        {alongC, "WindowOrder RadioButton1", "WindowPoint RadioButton1"}, "3+(0,0,1/3) 0,0,z");
    row("3_2, trigonal, at 2/3,1/3", trigonal, "SymmetryScrew",
        {alongC, "WindowOrder RadioButton2", "WindowPoint RadioButton15"}, "3+(0,0,2/3) 2/3,1/3,z");
    row("3, hexagonal, at 2/3,1/3", hexagonal, "SymmetryRotation",
        {alongC, "WindowOrder RadioButton2", "WindowPoint RadioButton15"}, "3+ 2/3,1/3,z");
    row("6 at the origin, asked no place", hexagonal, "SymmetryRotation",
        {alongC, "WindowOrder RadioButton3"}, "6+ 0,0,z");
    row("6_1", hexagonal, "SymmetryScrew", {alongC, "WindowOrder RadioButton4"},
        "6+(0,0,1/6) 0,0,z");
    row("6_3", hexagonal, "SymmetryScrew", {alongC, "WindowOrder RadioButton6"},
        "6+(0,0,1/2) 0,0,z");
    row("6_5", hexagonal, "SymmetryScrew", {alongC, "WindowOrder RadioButton8"},
        "6+(0,0,5/6) 0,0,z");
    row("2 along c at an edge's midpoint stays a short entry", hexagonal, "SymmetryRotation",
        {alongC, "WindowOrder RadioButton1", "WindowPoint RadioButton16"}, "r3200");
    row("2_1 along c stays a short entry", hexagonal, "SymmetryScrew",
        {alongC, "WindowOrder RadioButton1", "WindowPoint RadioButton18"}, "s3220");
    row("-3, trigonal, asked no order", trigonal, "SymmetryRotoinversion",
        {"WindowPoint RadioButton1 RadioButton9"}, "-3+ 0,0,z; 0,0,1/2");
    row("-3, hexagonal, at 1/3,2/3", hexagonal, "SymmetryRotoinversion",
        {"WindowOrder RadioButton1", "WindowPoint RadioButton14 RadioButton8"},
        "-3+ 1/3,2/3,z; 1/3,2/3,1/4");
    row("-6, its point at 1/4", hexagonal, "SymmetryRotoinversion",
        {"WindowOrder RadioButton2", "WindowPoint RadioButton8"}, "-6+ 0,0,z; 0,0,1/4");
    row("2 along a", trigonal, "SymmetryRotation",
        {"WindowLine Radiobutton1", "WindowPoint RadioButton7"}, "2 x,0,0");
    row("2 along b at 1/6", trigonal, "SymmetryRotation",
        {"WindowLine Radiobutton2", "WindowPoint RadioButton20"}, "2 0,y,1/6");
    row("2 along [110] at 1/3", trigonal, "SymmetryRotation",
        {"WindowLine RadioButton4", "WindowPoint RadioButton21"}, "2 x,x,1/3");
    row("2 along [1-10] at 1/12", hexagonal, "SymmetryRotation",
        {"WindowLine RadioButton5", "WindowPoint RadioButton19"}, "2 x,-x,1/12");
    row("2 along [120] at 1/4", hexagonal, "SymmetryRotation",
        {"WindowLine RadioButton6", "WindowPoint RadioButton8"}, "2 x,2x,1/4");
    row("2 along [210] at 5/12", hexagonal, "SymmetryRotation",
        {"WindowLine RadioButton7", "WindowPoint RadioButton22"}, "2 2x,x,5/12");
    row("2_1 along a at 1/2", hexagonal, "SymmetryScrew",
        {"WindowLine Radiobutton1", "WindowPoint RadioButton9"}, "2(1/2,0,0) x,0,1/2");
    row("2_1 along [120]", hexagonal, "SymmetryScrew",
        {"WindowLine RadioButton6", "WindowPoint RadioButton7"}, "2(1/2,1,0) x,2x,0");
    row("mirror normal to c stays a short entry", hexagonal, "SymmetryMirror",
        {alongC, "WindowPlane RadioButton2"}, "m31");
    row("mirror normal to [100]", hexagonal, "SymmetryMirror", {"WindowLine Radiobutton1"},
        "m x,2x,z");
    row("mirror normal to [010]", trigonal, "SymmetryMirror", {"WindowLine Radiobutton2"},
        "m 2x,x,z");
    row("mirror normal to [110]", trigonal, "SymmetryMirror", {"WindowLine RadioButton4"},
        "m x,-x,z");
    row("mirror normal to [1-10]", hexagonal, "SymmetryMirror", {"WindowLine RadioButton5"},
        "m x,x,z");
    row("mirror normal to [120]", trigonal, "SymmetryMirror", {"WindowLine RadioButton6"},
        "m x,0,z");
    row("mirror normal to [210]", hexagonal, "SymmetryMirror", {"WindowLine RadioButton7"},
        "m 0,y,z");
    row("c glide normal to [1-10]", hexagonal, "SymmetryGlide", {"WindowLine RadioButton5"},
        "c x,x,z");
    row("c glide normal to [110]", trigonal, "SymmetryGlide", {"WindowLine RadioButton4"},
        "c x,-x,z");
    row("c glide normal to [210]", trigonal, "SymmetryGlide", {"WindowLine RadioButton7"},
        "c 0,y,z");
    row("centre", hexagonal, "SymmetryInversion",
        {"WindowPoint RadioButton1 RadioButton4 RadioButton8"}, "i0001");
    row("R", trigonal, "SymmetryLatticecentering", {"WindowCenter RadioButton7"}, "L6");
}

void TestHexagonalDialogs::entries() {
    verifyFetchedEntry();
}

// What each dialog offers: only what the system holds.
void TestHexagonalDialogs::choices_data() {
    choiceColumns();
    const QString bar = QStringLiteral("\u0304");
    const QString horizontal = "[110] [11" + bar + "0] [120] [210]";
    const auto row = [](const char* name, const QString& system, const char* item,
                        QStringList steps, const char* dialog, QStringList groups) {
        QTest::newRow(name) << system << item << steps << dialog << groups;
    };
    const QString alongC = QStringLiteral("WindowLine Radiobutton3");
    row("hexagonal axes", hexagonal, "SymmetryRotation", {}, "WindowLine",
        {"Rotation [a] b c " + horizontal});
    row("trigonal axes", trigonal, "SymmetryScrew", {}, "WindowLine",
        {"Screw [a] b c " + horizontal});
    // A mirror normal to c makes a 3-fold axis -6.
    row("hexagonal mirrors", hexagonal, "SymmetryMirror", {}, "WindowLine",
        {"Mirror [a] b c " + horizontal});
    row("trigonal mirrors", trigonal, "SymmetryMirror", {}, "WindowLine",
        {"Mirror [a] b " + horizontal});
    row("hexagonal glides", hexagonal, "SymmetryGlide", {}, "WindowLine",
        {"Glide [a] b " + horizontal});
    row("trigonal glides", trigonal, "SymmetryGlide", {}, "WindowLine",
        {"Glide [a] b " + horizontal});
    row("hexagonal rotation orders", hexagonal, "SymmetryRotation", {alongC}, "WindowOrder",
        {"Rotation [2] 3 6"});
    row("hexagonal screw orders", hexagonal, "SymmetryScrew", {alongC}, "WindowOrder",
        {"Screw [2\u2081] 3\u2081 3\u2082 6\u2081 6\u2082 6\u2083 6\u2084 6\u2085"});
    row("trigonal screw orders", trigonal, "SymmetryScrew", {alongC}, "WindowOrder",
        {"Screw [3\u2081] 3\u2082"});
    row("hexagonal rotoinversions", hexagonal, "SymmetryRotoinversion", {}, "WindowOrder",
        {"Rotoinversion [3" + bar + "] 6" + bar});
    row("3-fold axis", trigonal, "SymmetryRotation", {alongC}, "WindowPoint",
        {"x, y = [0, 0] 1/3, 2/3 2/3, 1/3"});
    row("2-fold axis along c", hexagonal, "SymmetryRotation", {alongC, "WindowOrder RadioButton1"},
        "WindowPoint", {"x, y = [0, 0] 1/2, 0 0, 1/2 1/2, 1/2"});
    row("-3", trigonal, "SymmetryRotoinversion", {}, "WindowPoint",
        {"x, y = [0, 0] 1/3, 2/3 2/3, 1/3", "z = [0] 1/4 1/2"});
    row("-6", hexagonal, "SymmetryRotoinversion", {"WindowOrder RadioButton2"}, "WindowPoint",
        {"x, y = [0, 0]", "z = [0] 1/4 1/2"});
    row("horizontal axis", hexagonal, "SymmetryScrew", {"WindowLine RadioButton6"}, "WindowPoint",
        {"z = [0] 1/12 1/6 1/4 1/3 5/12 1/2"});
    row("centre", trigonal, "SymmetryInversion", {}, "WindowPoint",
        {"x = [0] 1/4 1/2", "y = [0] 1/4 1/2", "z = [0] 1/4 1/2"});
    row("plane normal to c", hexagonal, "SymmetryMirror", {alongC}, "WindowPlane",
        {"Mirror [0] 1/4 1/2"});
    row("trigonal lattices", trigonal, "SymmetryLatticecentering", {}, "WindowCenter",
        {"Centering [P] R"});
    row("hexagonal lattices", hexagonal, "SymmetryLatticecentering", {}, "WindowCenter",
        {"Centering [P]"});
    row("tetragonal lattices, no R", "SymmetryTetragonal", "SymmetryLatticecentering", {},
        "WindowCenter", {"Centering [P] I"});
}

void TestHexagonalDialogs::choices() {
    verifyFetchedChoices();
}

// Groups built from elements the Tables list for them, named as the Tables name them.
void TestHexagonalDialogs::spaceGroups_data() {
    groupColumns();
    const QString alongC = QStringLiteral("WindowLine Radiobutton3");
    QTest::newRow("P6_3/mmc")
        << hexagonal
        << QList<QStringList>{{"SymmetryScrew", alongC, "WindowOrder RadioButton6"},
                              {"SymmetryMirror", alongC, "WindowPlane RadioButton2"},
                              {"SymmetryMirror", "WindowLine RadioButton4"}}
        << QStringList{"6+(0,0,1/2) 0,0,z", "m31", "m x,-x,z"} << 194;
    QTest::newRow("P6_3/mmc from a centre, 6_3 and a c glide")
        << hexagonal
        << QList<QStringList>{{"SymmetryInversion", "WindowPoint"},
                              {"SymmetryScrew", alongC, "WindowOrder RadioButton6"},
                              {"SymmetryGlide", "WindowLine RadioButton5"}}
        << QStringList{"i0000", "6+(0,0,1/2) 0,0,z", "c x,x,z"} << 194;
    QTest::newRow("R-3m") << trigonal
                          << QList<QStringList>{{"SymmetryLatticecentering",
                                                 "WindowCenter RadioButton7"},
                                                {"SymmetryRotoinversion", "WindowPoint"},
                                                {"SymmetryMirror", "WindowLine RadioButton4"}}
                          << QStringList{"L6", "-3+ 0,0,z; 0,0,0", "m x,-x,z"} << 166;
    QTest::newRow("R-3m from 3, 2 and a centre")
        << trigonal
        << QList<QStringList>{{"SymmetryRotation", alongC, "WindowPoint"},
                              {"SymmetryRotation", "WindowLine RadioButton4", "WindowPoint"},
                              {"SymmetryInversion", "WindowPoint"},
                              {"SymmetryLatticecentering", "WindowCenter RadioButton7"}}
        << QStringList{"3+ 0,0,z", "2 x,x,0", "i0000", "L6"} << 166;
    QTest::newRow("P3_121")
        << trigonal
        << QList<QStringList>{{"SymmetryScrew", alongC, "WindowOrder RadioButton1", "WindowPoint"},
                              {"SymmetryRotation", "WindowLine RadioButton4", "WindowPoint"}}
        << QStringList{"3+(0,0,1/3) 0,0,z", "2 x,x,0"} << 152;
    QTest::newRow("P6_122")
        << hexagonal
        << QList<QStringList>{{"SymmetryScrew", alongC, "WindowOrder RadioButton4"},
                              {"SymmetryRotation", "WindowLine Radiobutton1", "WindowPoint"}}
        << QStringList{"6+(0,0,1/6) 0,0,z", "2 x,0,0"} << 178;
    QTest::newRow("P-6m2") << hexagonal
                           << QList<QStringList>{{"SymmetryRotoinversion",
                                                  "WindowOrder RadioButton2", "WindowPoint"},
                                                 {"SymmetryMirror", "WindowLine RadioButton4"}}
                           << QStringList{"-6+ 0,0,z; 0,0,0", "m x,-x,z"} << 187;
}

void TestHexagonalDialogs::spaceGroups() {
    verifyFetchedGroup();
}

// A trigonal diagram's axes stay 3-fold: what would make them 6-fold or -6
// is refused with the program's word, and the diagram stays as it was.
void TestHexagonalDialogs::refused_data() {
    QTest::addColumn<QList<QStringList>>("before"); // each: the item, then the steps
    QTest::addColumn<QStringList>("element");       // the item, then the steps
    const QString alongC = QStringLiteral("WindowLine Radiobutton3");
    QTest::newRow("2-fold axes along a and [1-10]")
        << QList<QStringList>{{"SymmetryRotation", alongC, "WindowPoint"},
                              {"SymmetryRotation", "WindowLine Radiobutton1", "WindowPoint"}}
        << QStringList{"SymmetryRotation", "WindowLine RadioButton5", "WindowPoint"};
    QTest::newRow("mirrors normal to [100] and [1-10]")
        << QList<QStringList>{{"SymmetryMirror", "WindowLine Radiobutton1"}}
        << QStringList{"SymmetryMirror", "WindowLine RadioButton5"};
    QTest::newRow("2-fold axes along [110] and [120] with 3_1")
        << QList<QStringList>{{"SymmetryScrew", alongC, "WindowOrder RadioButton1", "WindowPoint"},
                              {"SymmetryRotation", "WindowLine RadioButton4", "WindowPoint"}}
        << QStringList{"SymmetryRotation", "WindowLine RadioButton6", "WindowPoint RadioButton8"};
}

void TestHexagonalDialogs::refused() {
    QFETCH(QList<QStringList>, before);
    QFETCH(QStringList, element);
    triggerItem(trigonal);
    for (const QStringList& steps : before)
        enterElement(steps);
    const QStringList entries = logEntries();
    QCOMPARE(entries.size(), before.size());
    const Integer operations = shown().nsym;
    {
        const Answer ok(QStringLiteral("OK"));
        enterElement(element);
        QVERIFY(ok.question().asked);
        QCOMPARE(ok.question().text,
                 QStringLiteral("A trigonal crystal has no 6-fold or 6\u0304 axes."));
        QCOMPARE(ok.question().explanation,
                 QStringLiteral("With this element its 3-fold axes would become 6-fold or "
                                "6\u0304 ones, which belong in a hexagonal diagram. The "
                                "diagram is unchanged."));
    }
    QVERIFY(!ElementDialog::current());
    QCOMPARE(logEntries(), entries);
    QCOMPARE(shown().nsym, operations);
}

// The starting position's window names the hexagonal group's positions and
// puts the start on one of them.
void TestHexagonalDialogs::startOnASite() {
    triggerItem(hexagonal);
    enterBySteps("SymmetryScrew", {"WindowLine Radiobutton3", "WindowOrder RadioButton6"});
    enterBySteps("SymmetryMirror", {"WindowLine Radiobutton3", "WindowPlane RadioButton2"});
    enterBySteps("SymmetryMirror", {"WindowLine RadioButton4"});
    triggerItem("Windowloc");
    auto* window = mainWindow().findChild<QWidget*>("WindowLocation");
    QVERIFY(window);
    QCOMPARE(window->findChild<QLabel*>("WyckoffText")->text(),
             QStringLiteral("The point is in the general position, 24l."));
    auto* sites = window->findChild<QComboBox*>("WyckoffChoice");
    const int c = sites->findText(QStringLiteral("2c"), Qt::MatchStartsWith);
    QVERIFY2(c >= 0, qPrintable(sites->itemText(0)));
    sites->setCurrentIndex(c);
    window->findChild<QPushButton*>("PushButton3")->click();
    const auto start = shown().start();
    QCOMPARE(start[0], Single(1.0 / 3.0));
    QCOMPARE(start[1], Single(2.0 / 3.0));
    QCOMPARE(start[2], 0.25f);
    QCOMPARE(window->findChild<QLabel*>("WyckoffText")->text(),
             QStringLiteral("The point lies on 2c (site symmetry -6m2)"));
    window->close();
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestHexagonalDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hexagonaldialogs.moc"
