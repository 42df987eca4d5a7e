// The element dialogs of a tetragonal diagram: the diagonals, the order of an
// axis along c, the -4 axis and the places in eighths, entered as a student
// enters them; and the other systems' dialogs, which offer none of it.
#include "app/app.h"
#include "dialogchoices.h"
#include "mainwindow.h"
#include "model/spacegrouptype.h"
#include "questions.h"
#include "session/document.h"
#include "windows/window1.h"

using namespace Module1;

class TestTetragonalDialogs : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void entries_data();
    void entries();
    void choices_data();
    void choices();
    void rotoinversionRefused_data();
    void rotoinversionRefused();
    void spaceGroups_data();
    void spaceGroups();
};

void TestTetragonalDialogs::init() {
    startElementCase();
    triggerItem("SymmetryTetragonal");
    QCOMPARE(shown().system, CrystalSystem::tetragonal);
}

void TestTetragonalDialogs::cleanup() {
    endElementCase();
}

// WindowPoint's buttons: x 0, 1/4, 1/2 are 1 to 3 and -1/4 is 10; y 4 to 6
// and 11; z 7 to 9, 1/8 is 12 and 3/8 13. Each dialog is checked for tidiness
// as it comes up.
void TestTetragonalDialogs::entries_data() {
    entryColumns();
    const auto row = [](const char* name, const char* item, QStringList steps, const char* entry) {
        QTest::newRow(name) << QStringLiteral("SymmetryTetragonal") << item << steps << entry;
    };
    const QString alongC = QStringLiteral("WindowLine Radiobutton3");
    row("4 through the origin", "SymmetryRotation",
        {alongC, "WindowOrder RadioButton2", "WindowPoint RadioButton1 RadioButton4"}, "4+ 0,0,z");
    row("4_1 at -1/4,1/4", "SymmetryScrew",
        {alongC, "WindowOrder RadioButton2", "WindowPoint RadioButton10 RadioButton5"},
        "4+(0,0,1/4) -1/4,1/4,z");
    row("4_2 at 0,1/2", "SymmetryScrew",
        {alongC, "WindowOrder RadioButton3", "WindowPoint RadioButton1 RadioButton6"},
        "4+(0,0,1/2) 0,1/2,z");
    row("4_3 at 1/4,1/4", "SymmetryScrew",
        {alongC, "WindowOrder RadioButton4", "WindowPoint RadioButton2 RadioButton5"},
        "4+(0,0,3/4) 1/4,1/4,z");
    row("2 along c stays a short entry", "SymmetryRotation",
        {alongC, "WindowOrder RadioButton1", "WindowPoint RadioButton2 RadioButton5"}, "r3110");
    row("2_1 along c stays a short entry", "SymmetryScrew",
        {alongC, "WindowOrder RadioButton1", "WindowPoint RadioButton3 RadioButton4"}, "s3200");
    row("-4, its point at 1/4", "SymmetryRotoinversion",
        {"WindowPoint RadioButton1 RadioButton4 RadioButton8"}, "-4+ 0,0,z; 0,0,1/4");
    row("-4, its point at 1/8", "SymmetryRotoinversion",
        {"WindowPoint RadioButton1 RadioButton5 RadioButton12"}, "-4+ 0,1/4,z; 0,1/4,1/8");
    row("-4 at -1/4,1/4", "SymmetryRotoinversion",
        {"WindowPoint RadioButton10 RadioButton5 RadioButton7"}, "-4+ -1/4,1/4,z; -1/4,1/4,0");
    row("centre at an eighth", "SymmetryInversion",
        {"WindowPoint RadioButton1 RadioButton5 RadioButton12"}, "-1 0,1/4,1/8");
    row("centre at quarters stays a short entry", "SymmetryInversion",
        {"WindowPoint RadioButton2 RadioButton5 RadioButton8"}, "i0111");
    row("2 along b at 1/8", "SymmetryRotation",
        {"WindowLine Radiobutton2", "WindowPoint RadioButton1 RadioButton12"}, "2 0,y,1/8");
    row("2_1 along b at 3/8", "SymmetryScrew",
        {"WindowLine Radiobutton2", "WindowPoint RadioButton2 RadioButton13"},
        "2(0,1/2,0) 1/4,y,3/8");
    row("2_1 along a at 1/8", "SymmetryScrew",
        {"WindowLine Radiobutton1", "WindowPoint RadioButton5 RadioButton12"},
        "2(1/2,0,0) x,1/4,1/8");
    row("2 along [1-10] through the origin", "SymmetryRotation",
        {"WindowLine RadioButton5", "WindowPoint RadioButton4 RadioButton7"}, "2 x,-x,0");
    row("2 along [1-10] off the origin", "SymmetryRotation",
        {"WindowLine RadioButton5", "WindowPoint RadioButton6 RadioButton8"}, "2 x,-x+1/2,1/4");
    row("2 along [1-10] at 1/8", "SymmetryRotation",
        {"WindowLine RadioButton5", "WindowPoint RadioButton4 RadioButton12"}, "2 x,-x,1/8");
    row("2 along [110] at 3/8", "SymmetryRotation",
        {"WindowLine RadioButton4", "WindowPoint RadioButton4 RadioButton13"}, "2 x,x,3/8");
    row("2_1 along [110]", "SymmetryScrew",
        {"WindowLine RadioButton4", "WindowPoint RadioButton6 RadioButton7"},
        "2(1/2,1/2,0) x,x+1/2,0");
    row("mirror normal to [110]", "SymmetryMirror",
        {"WindowLine RadioButton4", "WindowPlane RadioButton1"}, "m x,-x,z");
    row("mirror normal to [110] through a at 1/2", "SymmetryMirror",
        {"WindowLine RadioButton4", "WindowPlane RadioButton3"}, "m x+1/2,-x,z");
    row("mirror normal to [1-10]", "SymmetryMirror",
        {"WindowLine RadioButton5", "WindowPlane RadioButton1"}, "m x,x,z");
    row("c normal to [110]", "SymmetryGlide",
        {"WindowLine RadioButton4", "WindowPlane RadioButton3", "WindowGlide RadioButton1"},
        "c x+1/2,-x,z");
    row("d up a quarter", "SymmetryGlide",
        {"WindowLine RadioButton4", "WindowPlane RadioButton2", "WindowGlide RadioButton4"},
        "d(-1/4,1/4,1/4) x+1/4,-x,z");
    row("d up three quarters", "SymmetryGlide",
        {"WindowLine RadioButton4", "WindowPlane RadioButton2", "WindowGlide RadioButton5"},
        "d(-1/4,1/4,3/4) x+1/4,-x,z");
    row("n normal to [1-10]", "SymmetryGlide",
        {"WindowLine RadioButton5", "WindowPlane RadioButton1", "WindowGlide RadioButton3"},
        "n(1/2,1/2,1/2) x,x,z");
    row("glide along [110]", "SymmetryGlide",
        {"WindowLine RadioButton5", "WindowPlane RadioButton1", "WindowGlide RadioButton2"},
        "g(1/2,1/2,0) x,x,z");
    row("b glide normal to c at 1/8", "SymmetryGlide",
        {alongC, "WindowPlane RadioButton4", "WindowGlide RadioButton2"}, "b x,y,1/8");
    row("a glide normal to c at 3/8", "SymmetryGlide",
        {alongC, "WindowPlane RadioButton5", "WindowGlide RadioButton1"}, "a x,y,3/8");
    row("mirror normal to c stays a short entry", "SymmetryMirror",
        {alongC, "WindowPlane RadioButton3"}, "m32");
    row("n normal to c stays a short entry", "SymmetryGlide",
        {alongC, "WindowPlane RadioButton2", "WindowGlide RadioButton3"}, "g313");
    row("I", "SymmetryLatticecentering", {"WindowCenter RadioButton5"}, "L4");
}

void TestTetragonalDialogs::entries() {
    verifyFetchedEntry();
}

// What each dialog offers, by system; the orthorhombic and monoclinic ones as always.
void TestTetragonalDialogs::choices_data() {
    choiceColumns();
    const QString tetragonal = QStringLiteral("SymmetryTetragonal");
    const QString orthorhombic = QStringLiteral("SymmetryOrthorhombic");
    const QString monoclinic = QStringLiteral("SymmetryMonoclinic");
    const QString bar = QStringLiteral("\u0304");
    const auto row = [](const char* name, const QString& system, const char* item,
                        QStringList steps, const char* dialog, QStringList groups) {
        QTest::newRow(name) << system << item << steps << dialog << groups;
    };
    row("tetragonal axes", tetragonal, "SymmetryRotation", {}, "WindowLine",
        {"Rotation [a] b c [110] [11" + bar + "0]"});
    row("tetragonal plane normals", tetragonal, "SymmetryMirror", {}, "WindowLine",
        {"Mirror [a] b c [110] [11" + bar + "0]"});
    row("orthorhombic axes", orthorhombic, "SymmetryRotation", {}, "WindowLine",
        {"Rotation [a] b c"});
    row("rotation orders", tetragonal, "SymmetryRotation", {"WindowLine Radiobutton3"},
        "WindowOrder", {"Rotation [2] 4"});
    row("screw orders", tetragonal, "SymmetryScrew", {"WindowLine Radiobutton3"}, "WindowOrder",
        {"Screw [2\u2081] 4\u2081 4\u2082 4\u2083"});
    row("orthorhombic axis along c asks no order", orthorhombic, "SymmetryRotation",
        {"WindowLine Radiobutton3"}, "WindowPoint", {"x = [0] 1/4 1/2", "y = [0] 1/4 1/2"});
    row("4-fold axis", tetragonal, "SymmetryRotation",
        {"WindowLine Radiobutton3", "WindowOrder RadioButton2"}, "WindowPoint",
        {"x = -1/4 [0] 1/4 1/2", "y = -1/4 [0] 1/4 1/2"});
    row("2-fold axis along c", tetragonal, "SymmetryRotation",
        {"WindowLine Radiobutton3", "WindowOrder RadioButton1"}, "WindowPoint",
        {"x = [0] 1/4 1/2", "y = [0] 1/4 1/2"});
    row("axis along a", tetragonal, "SymmetryScrew", {"WindowLine Radiobutton1"}, "WindowPoint",
        {"y = [0] 1/4 1/2", "z = [0] 1/8 1/4 3/8 1/2"});
    row("diagonal axis", tetragonal, "SymmetryRotation", {"WindowLine RadioButton4"}, "WindowPoint",
        {"y = [0] 1/4 1/2", "z = [0] 1/8 1/4 3/8 1/2"});
    row("-4 axis", tetragonal, "SymmetryRotoinversion", {}, "WindowPoint",
        {"x = -1/4 [0] 1/4 1/2", "y = -1/4 [0] 1/4 1/2", "z = [0] 1/8 1/4 3/8 1/2"});
    row("tetragonal centre", tetragonal, "SymmetryInversion", {}, "WindowPoint",
        {"x = [0] 1/4 1/2", "y = [0] 1/4 1/2", "z = [0] 1/8 1/4 3/8 1/2"});
    row("orthorhombic centre", orthorhombic, "SymmetryInversion", {}, "WindowPoint",
        {"x = [0] 1/4 1/2", "y = [0] 1/4 1/2", "z = [0] 1/4 1/2"});
    row("monoclinic screw", monoclinic, "SymmetryScrew", {}, "WindowPoint",
        {"x = [0] 1/4 1/2", "z = [0] 1/4 1/2"});
    row("tetragonal plane normal to c", tetragonal, "SymmetryMirror", {"WindowLine Radiobutton3"},
        "WindowPlane", {"Mirror [0] 1/8 1/4 3/8 1/2"});
    row("tetragonal plane normal to a", tetragonal, "SymmetryMirror", {"WindowLine Radiobutton1"},
        "WindowPlane", {"Mirror [0] 1/4 1/2"});
    row("orthorhombic plane normal to c", orthorhombic, "SymmetryMirror",
        {"WindowLine Radiobutton3"}, "WindowPlane", {"Mirror [0] 1/4 1/2"});
    row("diagonal plane", tetragonal, "SymmetryGlide", {"WindowLine RadioButton4"}, "WindowPlane",
        {"Glide [0] 1/4 1/2"});
    row("glides normal to [110]", tetragonal, "SymmetryGlide",
        {"WindowLine RadioButton4", "WindowPlane RadioButton1"}, "WindowGlide",
        {"Glide [c] [1" + bar + "10] n d [1" + bar + "11] d [1" + bar + "13]"});
    row("glides normal to [1-10]", tetragonal, "SymmetryGlide",
        {"WindowLine RadioButton5", "WindowPlane RadioButton1"}, "WindowGlide",
        {"Glide [c] [110] n d [111] d [113]"});
    row("tetragonal glides normal to c", tetragonal, "SymmetryGlide",
        {"WindowLine Radiobutton3", "WindowPlane RadioButton1"}, "WindowGlide", {"Glide [a] b n"});
}

void TestTetragonalDialogs::choices() {
    verifyFetchedChoices();
}

void TestTetragonalDialogs::rotoinversionRefused_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("triclinic") << "SymmetryTriclinic"
                               << "A triclinic crystal has no rotoinversion axes."
                               << "Its only symmetry elements are inversion centres: P1 has none, "
                                  "P1\u0304 has them. The diagram is unchanged.";
    QTest::newRow("monoclinic") << "SymmetryMonoclinic"
                                << "A monoclinic crystal has no 4-fold rotoinversion axes."
                                << "A 4\u0304 axis belongs in a tetragonal diagram. The diagram "
                                   "is unchanged.";
    QTest::newRow("orthorhombic") << "SymmetryOrthorhombic"
                                  << "An orthorhombic crystal has no 4-fold rotoinversion axes."
                                  << "A 4\u0304 axis belongs in a tetragonal diagram. The diagram "
                                     "is unchanged.";
}

void TestTetragonalDialogs::rotoinversionRefused() {
    QFETCH(QString, system);
    QFETCH(QString, message);
    QFETCH(QString, explanation);
    triggerItem(system);
    const std::vector<std::string> before = shown().entries();
    {
        const Answer ok(QStringLiteral("OK"));
        triggerItem("SymmetryRotoinversion");
        QVERIFY(ok.question().asked);
        QCOMPARE(ok.question().text, message);
        QCOMPARE(ok.question().explanation, explanation);
    }
    QVERIFY(!ElementDialog::current());
    QCOMPARE(shown().entries(), before);
}

// Groups built from elements the Tables list for them, named as the Tables name them.
void TestTetragonalDialogs::spaceGroups_data() {
    groupColumns();
    const QString tetragonal = QStringLiteral("SymmetryTetragonal");
    const QString alongC = QStringLiteral("WindowLine Radiobutton3");
    QTest::newRow("P4_2/mnm")
        << tetragonal
        << QList<QStringList>{{"SymmetryInversion", "WindowPoint"},
                              {"SymmetryScrew", alongC, "WindowOrder RadioButton3",
                               "WindowPoint RadioButton1 RadioButton6"},
                              {"SymmetryMirror", alongC, "WindowPlane RadioButton1"},
                              {"SymmetryMirror", "WindowLine RadioButton4",
                               "WindowPlane RadioButton1"}}
        << QStringList{"i0000", "4+(0,0,1/2) 0,1/2,z", "m30", "m x,-x,z"} << 136;
    QTest::newRow("I4_1/amd, first origin")
        << tetragonal
        << QList<QStringList>{{"SymmetryLatticecentering", "WindowCenter RadioButton5"},
                              {"SymmetryScrew", alongC, "WindowOrder RadioButton2",
                               "WindowPoint RadioButton10 RadioButton5"},
                              {"SymmetryMirror", "WindowLine Radiobutton1",
                               "WindowPlane RadioButton1"},
                              {"SymmetryGlide", alongC, "WindowPlane RadioButton5",
                               "WindowGlide RadioButton1"},
                              {"SymmetryGlide", "WindowLine RadioButton4",
                               "WindowPlane RadioButton2", "WindowGlide RadioButton4"}}
        << QStringList{"L4", "4+(0,0,1/4) -1/4,1/4,z", "m10", "a x,y,3/8",
                       "d(-1/4,1/4,1/4) x+1/4,-x,z"}
        << 141;
    QTest::newRow("I4_1/amd from its generators")
        << tetragonal
        << QList<QStringList>{{"SymmetryLatticecentering", "WindowCenter RadioButton5"},
                              {"SymmetryInversion", "WindowPoint RadioButton1 RadioButton5 "
                                                    "RadioButton12"},
                              {"SymmetryRotation", alongC, "WindowOrder RadioButton1",
                               "WindowPoint"},
                              {"SymmetryScrew", "WindowLine Radiobutton2",
                               "WindowPoint RadioButton1 RadioButton12"},
                              {"SymmetryRotation", "WindowLine RadioButton5", "WindowPoint"}}
        << QStringList{"L4", "-1 0,1/4,1/8", "r3000", "2(0,1/2,0) 0,y,1/8", "2 x,-x,0"} << 141;
}

void TestTetragonalDialogs::spaceGroups() {
    verifyFetchedGroup();
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestTetragonalDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tetragonaldialogs.moc"
