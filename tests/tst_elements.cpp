#include "app/app.h"
#include "elemententry.h"
#include "generalposition.h"
#include "mainwindow.h"
#include "questions.h"
#include "session/document.h"
#include "model/wyckoff.h"
#include "windows/window1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <cmath>
#include <set>

using namespace Module1;

namespace {

using Op = QList<float>; // matrix diagonal, translation, handedness factor

// The diagram the main window shows.
const Diagram& shown() {
    return mainWindow().document().diagram();
}

QStringList logEntries() {
    const Diagram& d = shown();
    QStringList entries;
    for (Integer i = 1; i <= d.nc; ++i)
        entries << d.comm(i);
    return entries;
}

QList<Op> operations() {
    const Diagram& d = shown();
    QList<Op> ops;
    for (Integer i = 2; i <= d.nsym; ++i) {
        for (Integer l = 1; l <= 3; ++l)
            for (Integer k = 1; k <= 3; ++k)
                if (l != k && d.fs(l, k, i) != 0) return {{-99}}; // never off the diagonal
        ops.append({d.fs(1, 1, i), d.fs(2, 2, i), d.fs(3, 3, i), d.ts(1, i), d.ts(2, i), d.ts(3, i),
                    d.ts(4, i)});
    }
    return ops;
}

Points positions() {
    const Diagram& d = shown();
    Points result;
    for (Integer j = 1; j <= d.np; ++j)
        result.append({d.pos(1, j), d.pos(2, j), d.pos(3, j), d.pos(4, j)});
    return result;
}

// Moves the starting point of the diagram shown and regenerates its positions.
void setStart(float x, float y, float z) {
    QCOMPARE(mainWindow().document().moveStart({x, y, z}), Fit::ok);
}

void useSystem(bool monoclinic) {
    triggerItem(monoclinic ? "SymmetryMonoclinic" : "SymmetryOrthorhombic");
    QCOMPARE(shown().shear() > 0, monoclinic);
}

template <typename T> T* child(QWidget* dialog, const char* name) {
    return dialog ? dialog->findChild<T*>(QLatin1String(name)) : nullptr;
}

// The text a control shows: a label's, a group box's title, any button's caption.
QString textOf(QWidget* dialog, const char* name) {
    if (auto* l = child<QLabel>(dialog, name)) return l->text();
    if (auto* g = child<QGroupBox>(dialog, name)) return g->title();
    if (auto* b = child<QAbstractButton>(dialog, name)) return b->text();
    return QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// The captions of the radio buttons a student can see, and the selected one.
QStringList visibleChoices(QWidget* dialog) {
    QStringList captions;
    QList<QRadioButton*> radios = dialog->findChildren<QRadioButton*>();
    std::sort(radios.begin(), radios.end(), [](QRadioButton* a, QRadioButton* b) {
        const int na = a->objectName().mid(11).toInt(), nb = b->objectName().mid(11).toInt();
        return na < nb;
    });
    for (QRadioButton* radio : radios)
        if (radio->isVisibleTo(dialog))
            captions << (radio->isChecked() ? "[" + radio->text() + "]" : radio->text());
    return captions;
}

} // namespace

class TestElements : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void elements_data();
    void elements();
    void lineDialog_data();
    void lineDialog();
    void planeDialog_data();
    void planeDialog();
    void glideDialog_data();
    void glideDialog();
    void pointDialog_data();
    void pointDialog();
    void centerDialog_data();
    void centerDialog();
    void triclinicRefusesDirectedElements_data();
    void triclinicRefusesDirectedElements();
    void triclinicCentres();
    void spaceGroups_data();
    void spaceGroups();

    void centeringReplacesEarlierOne();
    void newAndSwitchAfterElements();
    void closeBoxEndsElement_data();
    void closeBoxEndsElement();
    void oneElementAtATime_data();
    void oneElementAtATime();
    void fullLogRefusesElement();
    void operationsLimit();
    void faceCenteringPastOperationsLimit_data();
    void faceCenteringPastOperationsLimit();
    void positionsLimit();

    void startingPositionWindow();
    void startingPositionTexts_data();
    void startingPositionTexts();
    void startingPositionDefault();
    void startingPositionCloseBox();
    void startingPositionRefused();
    void startingPositionOutOfReach_data();
    void startingPositionOutOfReach();
    void emptyDiagramOutsideTheCell_data();
    void emptyDiagramOutsideTheCell();
};

void TestElements::init() {
    if (ElementDialog* open = ElementDialog::current()) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openMainWindow();
    setStart(0.1f, 0.1f, 0.1f);
}

void TestElements::cleanup() {
    QVERIFY(!QApplication::activeModalWidget());
    if (ElementDialog* open = ElementDialog::current()) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestElements::elements_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<Op>>("ops");
    QTest::addColumn<Points>("images"); // the positions after the starting one

    const auto row = [](const char* name, bool mono, const char* entry, QList<Op> ops,
                        Points images) { QTest::newRow(name) << mono << entry << ops << images; };
    row("mirror normal to a at 0", false, "m10", {{-1, 1, 1, 0, 0, 0, -1}},
        {{0.9f, 0.1f, 0.1f, -1}});
    row("mirror normal to c at 1/2", false, "m32", {{1, 1, -1, 0, 0, 1, -1}},
        {{0.1f, 0.1f, 0.9f, -1}});
    row("mirror normal to b at 1/4", false, "m21", {{1, -1, 1, 0, 0.5f, 0, -1}},
        {{0.1f, 0.4f, 0.1f, -1}});
    row("c-glide normal to b at 1/4", false, "g212", {{1, -1, 1, 0, 0.5f, 0.5f, -1}},
        {{0.1f, 0.4f, 0.6f, -1}});
    row("n-glide normal to c at 1/2", false, "g323", {{1, 1, -1, 0.5f, 0.5f, 1, -1}},
        {{0.6f, 0.6f, 0.9f, -1}});
    row("a-glide normal to c at 0", false, "g301", {{1, 1, -1, 0.5f, 0, 0, -1}},
        {{0.6f, 0.1f, 0.9f, -1}});
    row("n-glide normal to a at 0", false, "g103", {{-1, 1, 1, 0, 0.5f, 0.5f, -1}},
        {{0.9f, 0.6f, 0.6f, -1}});
    row("2-fold along c through the origin", false, "r3000", {{-1, -1, 1, 0, 0, 0, 1}},
        {{0.9f, 0.9f, 0.1f, 1}});
    row("2_1 along a through y = 1/4", false, "s1010", {{1, -1, -1, 0.5f, 0.5f, 0, 1}},
        {{0.6f, 0.4f, 0.9f, 1}});
    row("2-fold along b through x = 1/4, z = 1/2", false, "r2102", {{-1, 1, -1, 0.5f, 0, 1, 1}},
        {{0.4f, 0.1f, 0.9f, 1}});
    row("2_1 along c through (1/4, 1/4)", false, "s3110", {{-1, -1, 1, 0.5f, 0.5f, 0.5f, 1}},
        {{0.4f, 0.4f, 0.6f, 1}});
    row("inversion at the origin", false, "i0000", {{-1, -1, -1, 0, 0, 0, -1}},
        {{0.9f, 0.9f, 0.9f, -1}});
    row("inversion at (1/4, 1/4, 1/4)", false, "i0111", {{-1, -1, -1, 0.5f, 0.5f, 0.5f, -1}},
        {{0.4f, 0.4f, 0.4f, -1}});
    row("P", false, "L0", {{1, 1, 1, 0, 0, 0, 1}}, {});
    row("A", false, "L1", {{1, 1, 1, 0, 0.5f, 0.5f, 1}}, {{0.1f, 0.6f, 0.6f, 1}});
    row("B", false, "L2", {{1, 1, 1, 0.5f, 0, 0.5f, 1}}, {{0.6f, 0.1f, 0.6f, 1}});
    row("C", false, "L3", {{1, 1, 1, 0.5f, 0.5f, 0, 1}}, {{0.6f, 0.6f, 0.1f, 1}});
    row("I", false, "L4", {{1, 1, 1, 0.5f, 0.5f, 0.5f, 1}}, {{0.6f, 0.6f, 0.6f, 1}});
    row("F adds two operations", false, "L5",
        {{1, 1, 1, 0.5f, 0.5f, 0, 1}, {1, 1, 1, 0.5f, 0, 0.5f, 1}},
        {{0.6f, 0.6f, 0.1f, 1}, {0.6f, 0.1f, 0.6f, 1}, {0.1f, 0.6f, 0.6f, 1}});
    row("monoclinic mirror at y = 1/4", true, "m21", {{1, -1, 1, 0, 0.5f, 0, -1}},
        {{0.1f, 0.4f, 0.1f, -1}});
    row("monoclinic c-glide", true, "g212", {{1, -1, 1, 0, 0.5f, 0.5f, -1}},
        {{0.1f, 0.4f, 0.6f, -1}});
    row("monoclinic 2-fold through x = 1/4", true, "r2100", {{-1, 1, -1, 0.5f, 0, 0, 1}},
        {{0.4f, 0.1f, 0.9f, 1}});
    row("monoclinic 2_1 through z = 1/4", true, "s2001", {{-1, 1, -1, 0, 0.5f, 0.5f, 1}},
        {{0.9f, 0.6f, 0.4f, 1}});
    row("monoclinic inversion", true, "i0121", {{-1, -1, -1, 0.5f, 1, 0.5f, -1}},
        {{0.4f, 0.9f, 0.4f, -1}});
    row("monoclinic C", true, "L3", {{1, 1, 1, 0.5f, 0.5f, 0, 1}}, {{0.6f, 0.6f, 0.1f, 1}});
}

// Each element entered through its dialogs writes its entry, its operation
// and the new positions; undo takes exactly that back.
void TestElements::elements() {
    QFETCH(bool, monoclinic);
    QFETCH(QString, entry);
    QFETCH(QList<Op>, ops);
    QFETCH(Points, images);
    useSystem(monoclinic);
    enterElement(entry);
    QVERIFY(!ElementDialog::current());
    QCOMPARE(logEntries(), QStringList{entry});
    QCOMPARE(operations(), ops);
    QCOMPARE(positions(), (Points{Point{0.1f, 0.1f, 0.1f, 1}} + images));
    if (entry.startsWith('L'))
        QCOMPARE(shown().prev, QString("PABCIF").at(entry.at(1).digitValue()));

    QSignalSpy beeps(&mainWindow(), &Window1::beeped);
    triggerItem("FileUndo");
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(shown().nc, 0);
    QCOMPARE(shown().nsym, 1);
    QCOMPARE(shown().np, 1);
    QCOMPARE(shown().prev, QStringLiteral("P"));
    QCOMPARE(shown().cent, 0);
}

void TestElements::lineDialog_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("caption");
    QTest::newRow("mirror") << "SymmetryMirror"
                            << "Which axis is normal to the mirror plane?"
                            << "Mirror";
    QTest::newRow("glide") << "SymmetryGlide"
                           << "Which axis is normal to the mirror plane?"
                           << "Glide";
    QTest::newRow("rotation") << "SymmetryRotation"
                              << "What axis is parallel to the rotation axis?"
                              << "Rotation";
    QTest::newRow("screw") << "SymmetryScrew"
                           << "What axis is parallel to the rotation axis?"
                           << "Screw";
}

void TestElements::lineDialog() {
    QFETCH(QString, item);
    QFETCH(QString, question);
    QFETCH(QString, caption);
    triggerItem(item);
    QWidget* dialog = openDialog("WindowLine");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Axis"));
    QCOMPARE(dialog->size(), QSize(350, 130));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize()); // not resizable
    QVERIFY(!dialog->isModal());
    QCOMPARE(textOf(dialog, "Label1"), question);
    QCOMPARE(textOf(dialog, "GroupBox1"), caption);
    QCOMPARE(visibleChoices(dialog), (QStringList{"[a]", "b", "c"}));
    QCOMPARE(textOf(dialog, "PushButton1"), QStringLiteral("OK"));
    QVERIFY(child<QPushButton>(dialog, "PushButton1")->isDefault());
}

void TestElements::planeDialog_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("axisButton"); // empty: no axis question
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("caption");
    QTest::newRow("mirror normal to a") << false << "SymmetryMirror"
                                        << "Radiobutton1"
                                        << "What is the fractional coordinate along axis a"
                                        << "Mirror";
    QTest::newRow("glide normal to c") << false << "SymmetryGlide"
                                       << "Radiobutton3"
                                       << "What is the fractional coordinate along axis c"
                                       << "Glide";
    QTest::newRow("monoclinic mirror: b, no axis question")
        << true << "SymmetryMirror"
        << ""
        << "What is the fractional coordinate along axis b"
        << "Mirror";
}

void TestElements::planeDialog() {
    QFETCH(bool, monoclinic);
    QFETCH(QString, item);
    QFETCH(QString, axisButton);
    QFETCH(QString, question);
    QFETCH(QString, caption);
    useSystem(monoclinic);
    triggerItem(item);
    if (!axisButton.isEmpty()) answerDialog("WindowLine", {axisButton});
    QWidget* dialog = openDialog("WindowPlane");
    QVERIFY(dialog);
    // The axis is in the element either way: b where the system fixes it.
    const int axis = axisButton.isEmpty() ? 2 : axisButton.right(1).toInt();
    QCOMPARE(ElementDialog::current()->elementSoFar().axis, axis);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Plane"));
    QCOMPARE(dialog->size(), QSize(325, 130));
    QCOMPARE(textOf(dialog, "Label1"), question);
    QCOMPARE(textOf(dialog, "Label2"), QStringLiteral("for the intersection of the plane?"));
    QCOMPARE(textOf(dialog, "GroupBox1"), caption);
    QCOMPARE(visibleChoices(dialog), (QStringList{"[0]", "1/4", "1/2"}));
}

void TestElements::glideDialog_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QString>("axisButton");
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("normal to a") << false << "Radiobutton1" << QStringList{"[b]", "c", "n"};
    QTest::newRow("normal to b") << false << "Radiobutton2" << QStringList{"[a]", "c", "n"};
    QTest::newRow("normal to c") << false << "Radiobutton3" << QStringList{"[a]", "b", "n"};
    QTest::newRow("monoclinic") << true << "" << QStringList{"[a]", "c", "n"};
}

void TestElements::glideDialog() {
    QFETCH(bool, monoclinic);
    QFETCH(QString, axisButton);
    QFETCH(QStringList, choices);
    useSystem(monoclinic);
    triggerItem("SymmetryGlide");
    // A glide before its direction is known.
    QCOMPARE(ElementDialog::current()->elementSoFar().kind, Element::Kind::glide);
    if (!axisButton.isEmpty()) answerDialog("WindowLine", {axisButton});
    answerDialog("WindowPlane", {"RadioButton2"});
    QWidget* dialog = openDialog("WindowGlide");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Glide"));
    QCOMPARE(dialog->size(), QSize(325, 130));
    QCOMPARE(textOf(dialog, "Label1"), QStringLiteral("What is the direction of the translation?"));
    QCOMPARE(textOf(dialog, "GroupBox1"), QStringLiteral("Glide"));
    QCOMPARE(visibleChoices(dialog), choices);
    QCOMPARE(shown().nsym, 1); // no operation until the last answer
}

void TestElements::pointDialog_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("axisButton");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("rotation along a")
        << false << "SymmetryRotation"
        << "Radiobutton1"
        << "What are the fractional coordinates in bc plane"
        << "for the intersection of the axis?" << QStringList{"y =", "z ="};
    QTest::newRow("screw along b")
        << false << "SymmetryScrew"
        << "Radiobutton2"
        << "What are the fractional coordinates in ac plane"
        << "for the intersection of the axis?" << QStringList{"x =", "z ="};
    QTest::newRow("rotation along c")
        << false << "SymmetryRotation"
        << "Radiobutton3"
        << "What are the fractional coordinates in ab plane"
        << "for the intersection of the axis?" << QStringList{"x =", "y ="};
    QTest::newRow("inversion") << false << "SymmetryInversion"
                               << ""
                               << "What are the fractional coordinates of the point?"
                               << "" << QStringList{"x =", "y =", "z ="};
    QTest::newRow("monoclinic rotation: no axis question")
        << true << "SymmetryRotation"
        << ""
        << "What are the fractional coordinates in ac plane"
        << "for the intersection of the axis?" << QStringList{"x =", "z ="};
}

void TestElements::pointDialog() {
    QFETCH(bool, monoclinic);
    QFETCH(QString, item);
    QFETCH(QString, axisButton);
    QFETCH(QString, question);
    QFETCH(QString, second);
    QFETCH(QStringList, groups);
    useSystem(monoclinic);
    triggerItem(item);
    if (!axisButton.isEmpty()) answerDialog("WindowLine", {axisButton});
    QWidget* dialog = openDialog("WindowPoint");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Point"));
    QCOMPARE(dialog->size(), QSize(350, 200));
    QCOMPARE(textOf(dialog, "Label1"), question);
    QCOMPARE(textOf(dialog, "Label2"), second);
    QStringList visibleGroups;
    for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3"})
        if (child<QGroupBox>(dialog, name)->isVisibleTo(dialog))
            visibleGroups << textOf(dialog, name);
    QCOMPARE(visibleGroups, groups);
    for (int b = 1; b <= 9; b += 3) // "0" is chosen in every group
        QVERIFY(child<QRadioButton>(dialog, qPrintable(QStringLiteral("RadioButton%1").arg(b)))
                    ->isChecked());
    // Whatever is picked in a hidden group, the entry holds 0 there.
    for (int b : {3, 6, 9})
        child<QRadioButton>(dialog, qPrintable(QStringLiteral("RadioButton%1").arg(b)))->click();
    child<QPushButton>(dialog, "PushButton1")->click();
    const QString entry = shown().comm(1);
    QCOMPARE(entry.size(), 5);
    const int hidden = entry.at(1).digitValue();
    for (int group = 1; group <= 3; ++group)
        QCOMPARE(entry.at(1 + group), QChar(group == hidden ? '0' : '2'));
}

void TestElements::centerDialog_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QString>("before"); // a centering entered earlier, or none
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("orthorhombic, first")
        << false << "" << QStringList{"[P]", "A", "B", "C", "I", "F"};
    QTest::newRow("after C") << false << "L3" << QStringList{"P", "A", "B", "[C]", "I", "F"};
    QTest::newRow("monoclinic: P and C only") << true << "" << QStringList{"[P]", "C"};
    QTest::newRow("monoclinic after C") << true << "L3" << QStringList{"P", "[C]"};
}

void TestElements::centerDialog() {
    QFETCH(bool, monoclinic);
    QFETCH(QString, before);
    QFETCH(QStringList, choices);
    useSystem(monoclinic);
    if (!before.isEmpty()) enterElement(before);
    triggerItem("SymmetryLatticecentering");
    QWidget* dialog = openDialog("WindowCenter");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Centering"));
    QCOMPARE(dialog->size(), QSize(350, 130));
    QCOMPARE(textOf(dialog, "Label1"), QStringLiteral("Which type of lattice centering?"));
    QCOMPARE(textOf(dialog, "GroupBox1"), QStringLiteral("Centering"));
    QCOMPARE(visibleChoices(dialog), choices);
}

void TestElements::triclinicRefusesDirectedElements_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    QTest::newRow("mirror") << "SymmetryMirror" << "A triclinic crystal has no mirror planes.";
    QTest::newRow("glide") << "SymmetryGlide" << "A triclinic crystal has no glide planes.";
    QTest::newRow("rotation") << "SymmetryRotation" << "A triclinic crystal has no rotation axes.";
    QTest::newRow("screw") << "SymmetryScrew" << "A triclinic crystal has no screw axes.";
}

// A triclinic diagram says why before any dialog opens, and stays as it was.
void TestElements::triclinicRefusesDirectedElements() {
    QFETCH(QString, item);
    QFETCH(QString, message);
    triggerItem("SymmetryTriclinic");
    QCOMPARE(shown().system, CrystalSystem::triclinic);
    QVERIFY(menuItem(QStringLiteral("SymmetryTriclinic"))->isChecked());
    QVERIFY(!menuItem(QStringLiteral("SymmetryOrthorhombic"))->isChecked());
    enterElement("i0111");
    const Diagram before = shown();
    {
        const Answer ok(QStringLiteral("OK"));
        triggerItem(item);
        QVERIFY(ok.question().asked);
        QCOMPARE(ok.question().text, message);
        QVERIFY(ok.question().explanation.contains("inversion centres"));
    }
    QVERIFY(!ElementDialog::current());
    QVERIFY(shown() == before);
}

// Inversion centres make P-1; the lattice dialog offers P alone.
void TestElements::triclinicCentres() {
    triggerItem("SymmetryTriclinic");
    triggerItem("SymmetryLatticecentering");
    QWidget* dialog = openDialog("WindowCenter");
    QVERIFY(dialog);
    QCOMPARE(visibleChoices(dialog), QStringList{"[P]"});
    dialog->close();
    QCOMPARE(diagramSites(shown()).type.number, 1);
    enterElement("i0000");
    enterElement("i0222");
    QCOMPARE(logEntries(), (QStringList{"i0000", "i0222"}));
    QCOMPARE(shown().np, Integer(2)); // x,y,z and -x,-y,-z
    QCOMPARE(diagramSites(shown()).type.number, 2);
}

void TestElements::spaceGroups_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("triplets");
    QTest::addColumn<QList<Point>>("centering");
    const QList<Point> P{{0, 0, 0}};
    const QList<Point> C{{0, 0, 0}, {0.5f, 0.5f, 0}};
    const QList<Point> I{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    const QList<Point> F{{0, 0, 0}, {0, 0.5f, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0.5f, 0}};
    const QStringList mmm{"x,y,z",    "-x,-y,z", "-x,y,-z", "x,-y,-z",
                          "-x,-y,-z", "x,y,-z",  "x,-y,z",  "-x,y,z"};
    QTest::newRow("P 1 21/c 1 (14)")
        << true << QStringList{"s2001", "i0000"}
        << QStringList{"x,y,z", "-x,y+1/2,-z+1/2", "-x,-y,-z", "x,-y+1/2,z+1/2"} << P;
    QTest::newRow("C 1 2/c 1 (15)")
        << true << QStringList{"r2001", "i0000", "L3"}
        << QStringList{"x,y,z", "-x,y,-z+1/2", "-x,-y,-z", "x,-y,z+1/2"} << C;
    QTest::newRow("Pnma (62)") << false << QStringList{"g113", "m21", "g311", "i0000"}
                               << QStringList{"x,y,z",       "-x+1/2,-y,z+1/2",
                                              "-x,y+1/2,-z", "x+1/2,-y+1/2,-z+1/2",
                                              "-x,-y,-z",    "x+1/2,y,-z+1/2",
                                              "x,-y+1/2,z",  "-x+1/2,y+1/2,z+1/2"}
                               << P;
    QTest::newRow("Cmcm (63)") << false << QStringList{"m10", "g202", "m31", "L3"}
                               << QStringList{"x,y,z",    "-x,-y,z+1/2", "-x,y,-z+1/2", "x,-y,-z",
                                              "-x,-y,-z", "x,y,-z+1/2",  "x,-y,z+1/2",  "-x,y,z"}
                               << C;
    QTest::newRow("Ibam (72)") << false << QStringList{"g102", "g202", "m30", "L4"}
                               << QStringList{"x,y,z",    "-x,-y,z", "-x,y,-z+1/2", "x,-y,-z+1/2",
                                              "-x,-y,-z", "x,y,-z",  "x,-y,z+1/2",  "-x,y,z+1/2"}
                               << I;
    QTest::newRow("Fmmm (69)") << false << QStringList{"m10", "m20", "m30", "L5"} << mmm << F;
}

// Entering the generators of a space group gives its general position: the
// same number of positions at the same places modulo the cell, with the comma
// exactly on the positions of improper operations.
void TestElements::spaceGroups() {
    QFETCH(bool, monoclinic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, triplets);
    QFETCH(QList<Point>, centering);
    useSystem(monoclinic);
    for (const QString& entry : entries)
        enterElement(entry);
    QCOMPARE(logEntries(), entries);
    const auto expected = generalPosition(triplets, centering);
    QCOMPARE(shown().np, Integer(expected.size()));
    QVERIFY(sites(positions()) == expected);
}

// C, then a mirror, then I: the log keeps the mirror and the new centering,
// and the operations follow the log again. Undo brings the C back where it
// stood, with its operation.
void TestElements::centeringReplacesEarlierOne() {
    enterElement("L3");
    enterElement("m21");
    enterElement("L4");
    QCOMPARE(logEntries(), (QStringList{"m21", "L4"}));
    QCOMPARE(operations(), (QList<Op>{{1, -1, 1, 0, 0.5f, 0, -1}, {1, 1, 1, 0.5f, 0.5f, 0.5f, 1}}));
    QCOMPARE(shown().prev, QStringLiteral("I"));
    QCOMPARE(shown().np, 4);
    triggerItem("FileUndo");
    QCOMPARE(logEntries(), (QStringList{"L3", "m21"}));
    QCOMPARE(operations(), (QList<Op>{{1, 1, 1, 0.5f, 0.5f, 0, 1}, {1, -1, 1, 0, 0.5f, 0, -1}}));
    QCOMPARE(shown().prev, QStringLiteral("C"));
    QCOMPARE(shown().np, 4);
    triggerItem("FileUndo");
    QCOMPARE(logEntries(), QStringList{"L3"});
    QCOMPARE(shown().np, 2);
    // F replacing F: still two operations for the one entry, and undoing
    // the second gives the first back.
    enterElement("L5");
    enterElement("L5");
    QCOMPARE(logEntries(), QStringList{"L5"});
    QCOMPARE(shown().nsym, 3);
    triggerItem("FileUndo");
    QCOMPARE(logEntries(), QStringList{"L5"});
    QCOMPARE(shown().nsym, 3);
    triggerItem("FileUndo");
    QCOMPARE(logEntries(), QStringList{"L3"});
    QCOMPARE(shown().nsym, 2);
    triggerItem("FileUndo");
    QCOMPARE(shown().nsym, 1);
}

void TestElements::newAndSwitchAfterElements() {
    enterElement("m21");
    enterElement("r3000");
    {
        const Answer erase(QStringLiteral("Erase"));
        triggerItem("FileNew");
        QVERIFY(erase.question().asked);
    }
    QCOMPARE(shown().nc, 0);
    QCOMPARE(shown().nsym, 1);
    enterElement("i0000");
    {
        const Answer erase(QStringLiteral("Erase"));
        triggerItem("SymmetryMonoclinic");
        QCOMPARE(erase.question().text,
                 QStringLiteral("Changing lattice types requires starting over."));
    }
    QCOMPARE(shown().shear(), 0.05f);
    QCOMPARE(shown().nc, 0);
    enterElement("m21"); // monoclinic from now on: no axis question
    QCOMPARE(logEntries(), QStringList{"m21"});
}

void TestElements::closeBoxEndsElement_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answered"); // dialogs answered before the close box
    QTest::addColumn<bool>("escape");
    QTest::newRow("mirror, axis dialog") << "SymmetryMirror" << QStringList{} << false;
    QTest::newRow("mirror, plane dialog") << "SymmetryMirror" << QStringList{"WindowLine"} << false;
    QTest::newRow("glide, glide dialog")
        << "SymmetryGlide" << QStringList{"WindowLine", "WindowPlane"} << false;
    QTest::newRow("screw, point dialog") << "SymmetryScrew" << QStringList{"WindowLine"} << true;
    QTest::newRow("inversion") << "SymmetryInversion" << QStringList{} << false;
    QTest::newRow("centering") << "SymmetryLatticecentering" << QStringList{} << true;
}

// Closing a dialog ends its element: the unfinished entry leaves the log,
// nothing else changes, and a later undo takes the element before it.
void TestElements::closeBoxEndsElement() {
    QFETCH(QString, item);
    QFETCH(QStringList, answered);
    QFETCH(bool, escape);
    enterElement("L3");
    enterElement("m21");
    const Points before = positions();
    triggerItem(item);
    for (const QString& dialog : answered)
        answerDialog(dialog, {});
    ElementDialog* open = ElementDialog::current();
    QVERIFY(open);
    if (escape)
        QTest::keyClick(open, Qt::Key_Escape);
    else
        open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ElementDialog::current());
    QCOMPARE(logEntries(), (QStringList{"L3", "m21"}));
    QCOMPARE(shown().nsym, 3);
    QCOMPARE(positions(), before);
    QCOMPARE(shown().prev, QStringLiteral("C"));
    triggerItem("FileUndo");
    QCOMPARE(logEntries(), QStringList{"L3"});
    QCOMPARE(shown().nsym, 2);
}

void TestElements::oneElementAtATime_data() {
    QTest::addColumn<QString>("item");
    for (const char* item : {"SymmetryMirror", "SymmetryGlide", "SymmetryRotation", "SymmetryScrew",
                             "SymmetryInversion", "SymmetryLatticecentering", "FileUndo", "FileNew",
                             "SymmetryMonoclinic"})
        QTest::newRow(item) << item;
}

// While an element's dialogs are open, starting anything that changes the
// log only brings the open dialog to the front.
void TestElements::oneElementAtATime() {
    QFETCH(QString, item);
    enterElement("m21");
    triggerItem("SymmetryRotation");
    answerDialog("WindowLine", {"Radiobutton3"});
    QWidget* open = openDialog("WindowPoint");
    QVERIFY(open);
    {
        const Answer unexpected(QStringLiteral("Erase"));
        triggerItem(item);
        QVERIFY(!unexpected.question().asked);
    }
    QCOMPARE(ElementDialog::current(), open);
    QVERIFY(open->isVisible());
    // The rotation along c waits in its dialogs, not in the log.
    QCOMPARE(logEntries(), QStringList{"m21"});
    QCOMPARE(ElementDialog::current()->elementSoFar().kind, Element::Kind::rotation);
    QCOMPARE(ElementDialog::current()->elementSoFar().axis, 3);
    QCOMPARE(shown().nsym, 2);
    QCOMPARE(shown().shear(), 0.0f);
    answerDialog("WindowPoint", {"RadioButton2", "RadioButton5"});
    QCOMPARE(logEntries(), (QStringList{"m21", "r3110"}));
    QCOMPARE(shown().nsym, 3);
}

void TestElements::fullLogRefusesElement() {
    // More entries than operations can only come from a hand-made state.
    Diagram full = shown();
    for (Integer i = 1; i <= maxCommands; ++i)
        full.comm(i) = QStringLiteral("m10");
    full.nc = maxCommands;
    mainWindow().document().setDiagram(full);
    const Answer ok(QStringLiteral("OK"));
    triggerItem("SymmetryGlide");
    QVERIFY(ok.question().asked);
    QVERIFY(ok.question().text.contains("25"));
    QVERIFY(!ElementDialog::current());
    QCOMPARE(shown().nc, maxCommands);
}

void TestElements::operationsLimit() {
    for (int i = 0; i < 19; ++i)
        enterElement(i % 2 ? "m10" : "i0000");
    QCOMPARE(shown().nsym, maxOperations);
    const Points before = positions();
    const QStringList log = logEntries();
    for (const char* item : {"SymmetryMirror", "SymmetryInversion", "SymmetryLatticecentering"}) {
        const Answer ok(QStringLiteral("OK"));
        triggerItem(item);
        QVERIFY2(ok.question().asked, item);
        QVERIFY(ok.question().text.contains("20"));
        QVERIFY(!ElementDialog::current());
        QCOMPARE(logEntries(), log);
        QCOMPARE(shown().nsym, maxOperations);
        QCOMPARE(positions(), before);
    }
}

void TestElements::faceCenteringPastOperationsLimit_data() {
    QTest::addColumn<QString>("earlier");
    QTest::newRow("no centering yet") << "";
    QTest::newRow("replacing C") << "L3";
}

// F needs two operations, which only its own dialog can tell: the element is
// refused there, and an earlier centering stays as it was.
void TestElements::faceCenteringPastOperationsLimit() {
    QFETCH(QString, earlier);
    if (!earlier.isEmpty()) enterElement(earlier);
    while (shown().nsym < (earlier.isEmpty() ? 19 : 20))
        enterElement("m10");
    const Integer operationsBefore = shown().nsym;
    const Points before = positions();
    const QStringList log = logEntries();
    const QString letter = shown().prev;
    {
        const Answer ok(QStringLiteral("OK"));
        enterElement("L5");
        QVERIFY(ok.question().asked);
        QVERIFY(ok.question().text.contains("20"));
    }
    QVERIFY(!ElementDialog::current());
    QCOMPARE(logEntries(), log);
    QCOMPARE(shown().nsym, operationsBefore);
    QCOMPARE(shown().prev, letter);
    QCOMPARE(positions(), before);
    // The diagram is still sound: undo takes the last mirror.
    triggerItem("FileUndo");
    QCOMPARE(shown().nsym, operationsBefore - 1);
    QCOMPARE(shown().prev, letter);
}

// Far outside the cell nearly every image is new, so positions run out
// before operations do; the element that would not fit is refused whole.
void TestElements::positionsLimit() {
    setStart(5.3f, 6.7f, 7.9f);
    const QStringList elements{"m10", "m11", "m20", "m21", "m30", "m31", "m12", "m22", "m32"};
    bool refused = false;
    for (const QString& entry : elements) {
        const QStringList log = logEntries();
        const Points before = positions();
        const Integer operationsBefore = shown().nsym;
        const Answer ok(QStringLiteral("OK"));
        enterElement(entry);
        if (!ok.question().asked) continue;
        refused = true;
        QVERIFY(ok.question().text.contains("129"));
        QCOMPARE(logEntries(), log);
        QCOMPARE(shown().nsym, operationsBefore);
        QCOMPARE(positions(), before);
        break;
    }
    QVERIFY(refused);
    QVERIFY(shown().np <= maxPositions);
}

void TestElements::startingPositionWindow() {
    triggerItem("Windowloc");
    auto* window = mainWindow().findChild<QWidget*>("WindowLocation");
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Select Point"));
    QCOMPARE(window->size(), QSize(325, 150));
    QCOMPARE(textOf(window, "Label1"),
             QStringLiteral("What are the fractional coordinates of the point?"));
    QCOMPARE(textOf(window, "Label2"), QStringLiteral("x ="));
    QCOMPARE(textOf(window, "Label4"), QStringLiteral("y ="));
    QCOMPARE(textOf(window, "Label5"), QStringLiteral("z ="));
    QCOMPARE(textOf(window, "Label3"), QStringLiteral(".1,.1,.1"));
    QCOMPARE(child<QPushButton>(window, "PushButton2")->text(), QStringLiteral("Default"));
    for (const char* name : {"textfield1", "textfield2", "textfield3"})
        QCOMPARE(child<QLineEdit>(window, name)->text(), QStringLiteral("0.1"));
    window->close();
}

void TestElements::startingPositionTexts_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Point>("start");
    QTest::addColumn<int>("count");
    QTest::newRow("plain numbers")
        << QStringList{"0.2", "0.3", "0.05"} << Point{0.2f, 0.3f, 0.05f, 1} << 2;
    QTest::newRow("empty field reads 0")
        << QStringList{"", "0.3", " "} << Point{0, 0.3f, 0, 1} << 2;
    QTest::newRow("not a number reads 0")
        << QStringList{"abc", "x=.2", "--1"} << Point{0, 0, 0, 1} << 2;
    QTest::newRow("leading number of the text")
        << QStringList{" .25 cm", "1e-1", "-0.05x"} << Point{0.25f, 0.1f, -0.05f, 1} << 2;
    // No near-twin of the start from the identity.
    QTest::newRow("rounded to four decimals")
        << QStringList{"0.12345", "0.33333", "0.99999"} << Point{0.1235f, 0.3333f, 1.0f, 1} << 2;
    // Far outside the cell the identity adds the copy one cell nearer.
    QTest::newRow("outside the cell, as typed")
        << QStringList{"1.5", "-0.3", "7"} << Point{1.5f, -0.3f, 7, 1} << 4;
    // As far from the origin as a start may lie.
    QTest::newRow("at the bound") << QStringList{"1000", "-1000", "1000.00004"}
                                  << Point{1000, -1000, 1000, 1} << 4;
    // Fractions as the Tables and the hints write them are read exactly.
    QTest::newRow("fractions") << QStringList{"1/8", "1/4", "3/8"}
                               << Point{0.125f, 0.25f, 0.375f, 1} << 2;
    QTest::newRow("fraction signs")
        << QStringList{"\u215b", "\u00bd", "\u00be"} << Point{0.125f, 0.5f, 0.75f, 1} << 2;
    // A number too large for Val reads 0, as any unreadable text does.
    QTest::newRow("too large to read reads 0")
        << QStringList{"1e999", "0.2", "-1e999"} << Point{0, 0.2f, 0, 1} << 2;
}

// With a mirror normal to a at 0 entered, OK regenerates the positions from
// the new start: the start and its mirror image, which carries the comma.
void TestElements::startingPositionTexts() {
    QFETCH(QStringList, texts);
    QFETCH(Point, start);
    QFETCH(int, count);
    enterElement("m10");
    triggerItem("Windowloc");
    auto* window = mainWindow().findChild<QWidget*>("WindowLocation");
    QVERIFY(window);
    for (int i = 0; i < 3; ++i)
        child<QLineEdit>(window, qPrintable(QStringLiteral("textfield%1").arg(i + 1)))
            ->setText(texts[i]);
    child<QPushButton>(window, "PushButton1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!mainWindow().findChild<QWidget*>("WindowLocation"));
    QCOMPARE(positions().first(), start);
    QCOMPARE(shown().np, count);
    QCOMPARE(shown().pos(4, shown().np), -1.0f);
    QCOMPARE(logEntries(), QStringList{"m10"});
}

void TestElements::startingPositionDefault() {
    setStart(0.2f, 0.3f, 0.4f);
    triggerItem("Windowloc");
    auto* window = mainWindow().findChild<QWidget*>("WindowLocation");
    QCOMPARE(child<QLineEdit>(window, "textfield2")->text(), QStringLiteral("0.3"));
    child<QPushButton>(window, "PushButton2")->click();
    for (const char* name : {"textfield1", "textfield2", "textfield3"})
        QCOMPARE(child<QLineEdit>(window, name)->text(), QStringLiteral(".1"));
    QCOMPARE(shown().pos(1, 1), 0.2f); // nothing changes before OK
    child<QPushButton>(window, "PushButton1")->click();
    QCOMPARE(positions(), (Points{{0.1f, 0.1f, 0.1f, 1}}));
}

void TestElements::startingPositionCloseBox() {
    enterElement("m21");
    const Points before = positions();
    triggerItem("Windowloc");
    auto* window = mainWindow().findChild<QWidget*>("WindowLocation");
    child<QPushButton>(window, "PushButton2")->click();
    child<QLineEdit>(window, "textfield1")->setText("0.4");
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(positions(), before);
}

// A start far outside the cell can make more positions than the diagram
// holds: the new start is refused and the old one stays.
void TestElements::startingPositionRefused() {
    for (const char* entry : {"m10", "m11", "m20", "m21", "m30", "m31", "r3000"})
        enterElement(entry);
    const Points before = positions();
    triggerItem("Windowloc");
    auto* window = mainWindow().findChild<QWidget*>("WindowLocation");
    const QString far[] = {"5.3", "6.7", "7.9"};
    for (int i = 0; i < 3; ++i)
        child<QLineEdit>(window, qPrintable(QStringLiteral("textfield%1").arg(i + 1)))
            ->setText(far[i]);
    {
        const Answer ok(QStringLiteral("OK"));
        child<QPushButton>(window, "PushButton1")->click();
        QVERIFY(ok.question().asked);
        QVERIFY(ok.question().text.contains("129"));
    }
    QCOMPARE(positions(), before);
    QVERIFY(window->isVisible()); // the student can correct the numbers
    window->close();
}

void TestElements::startingPositionOutOfReach_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("just past the bound") << QStringList{"0.1", "1000.0001", "0.1"};
    QTest::newRow("below the bound") << QStringList{"-1000.0001", "0.1", "0.1"};
    QTest::newRow("a fraction over zero") << QStringList{"0.1", "1/0", "0.1"};
    QTest::newRow("ten million cells") << QStringList{"1e7", "0.1", "0.1"};
    QTest::newRow("more than a Single holds") << QStringList{"1e39", "-1e300", "3e38"};
    QTest::newRow("largest double") << QStringList{"0.1", "0.1", "1.7976931348623157e308"};
}

// A start the diagram cannot place is refused with a message: the window
// stays open with the texts as typed, and the diagram is as it was.
void TestElements::startingPositionOutOfReach() {
    QFETCH(QStringList, texts);
    enterElement("m10");
    const Points before = positions();
    triggerItem("Windowloc");
    auto* window = mainWindow().findChild<QWidget*>("WindowLocation");
    QVERIFY(window);
    for (int i = 0; i < 3; ++i)
        child<QLineEdit>(window, qPrintable(QStringLiteral("textfield%1").arg(i + 1)))
            ->setText(texts[i]);
    {
        const Answer ok(QStringLiteral("OK"));
        child<QPushButton>(window, "PushButton1")->click();
        QVERIFY(ok.question().asked);
        QCOMPARE(ok.question().text,
                 QStringLiteral("The diagram can place a starting position only within 1000 "
                                "cells of the origin: each coordinate must lie between -1000 "
                                "and 1000."));
        QCOMPARE(ok.question().explanation, QStringLiteral("The starting position is unchanged."));
    }
    QCOMPARE(positions(), before);
    QCOMPARE(logEntries(), QStringList{"m10"});
    QVERIFY(window->isVisible());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(
            child<QLineEdit>(window, qPrintable(QStringLiteral("textfield%1").arg(i + 1)))->text(),
            texts[i]);
    window->close();
}

void TestElements::emptyDiagramOutsideTheCell_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("answer"); // empty: nothing is asked
    QTest::newRow("undo") << "FileUndo"
                          << "";
    QTest::newRow("new") << "FileNew"
                         << "Erase";
    QTest::newRow("other crystal system") << "SymmetryMonoclinic"
                                          << "Erase";
}

// From a start outside the cell the identity adds the copy one cell nearer;
// every way back to the empty diagram keeps it, so that an element entered
// after New is undone to the same diagram.
void TestElements::emptyDiagramOutsideTheCell() {
    QFETCH(QString, item);
    QFETCH(QString, answer);
    setStart(1.5f, -0.3f, 7);
    const Points empty{{1.5f, -0.3f, 7, 1}, {0.5f, 0.7f, 6, 1}};
    QCOMPARE(positions(), empty);
    enterElement("m10");
    {
        const Answer erase(answer);
        triggerItem(item);
        QCOMPARE(erase.question().asked, !answer.isEmpty());
    }
    QCOMPARE(shown().nc, 0);
    QCOMPARE(shown().nsym, 1);
    QCOMPARE(positions(), empty);
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestElements test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_elements.moc"
