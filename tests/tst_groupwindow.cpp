/*
 * Drives the space-group window as a student would, through menu items, dialogs and keys, and
 * compares its text with lines of the International Tables. The tests share one main window and
 * its document: init() opens it and sets the starting point to 0.1, 0.1, 0.1, enterAll() chooses
 * the crystal system and then enters the elements, and shown() opens the window if need be and
 * returns its text. The system has to come before the elements, since changing it erases them.
 * operationLines() and the patterns in the tests pick single sections out of that text, while
 * groupText() gives the text expected for a whole diagram. main() sets up the application before
 * any test runs, because the helpers reach everything through mainWindow().
 */
#include "app/app.h"
#include "elemententry.h"
#include "generalposition.h"
#include "mainwindow.h"
#include "model/spacegrouptype.h"
#include "questions.h"
#include "session/document.h"
#include "tablesdiagram.h"
#include "windows/grouptext.h"
#include "windows/window1.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>

using namespace Module1;

namespace {

using Lines = QStringList; // "triplet|element"

// The diagram the main window shows.
const Diagram& shownDiagram() {
    // The reference leads into the live document, so the tests call this again after a change
    // instead of holding on to an earlier result.
    return mainWindow().document().diagram();
}

// A window that exists but is hidden counts as closed, which lets shown() open it again through
// the menu.
QWidget* groupWindow() {
    auto* window = mainWindow().findChild<QWidget*>("WindowGroup");
    return window && window->isVisible() ? window : nullptr;
}

QTextEdit* groupTextArea() {
    QWidget* window = groupWindow();
    return window ? window->findChild<QTextEdit*>("GroupText") : nullptr;
}

// What the open window shows; opened through the Display menu when it is not.
QString shown() {
    // Nothing is triggered while the window is open, so repeated calls read the same window. If it
    // fails to open, the marker text below makes the comparison fail with a readable message
    // instead of following a null pointer.
    if (!groupWindow()) triggerItem("Windowgroup");
    QTextEdit* text = groupTextArea();
    return text ? text->toPlainText() : QStringLiteral("<no space-group window>");
}

// Empty lines are kept, since the tests address the heading lines by their index: 0 is the name, 1
// the class, 2 and 3 the transformation or origin shift.
QStringList shownLines() {
    return shown().split('\n');
}

// The operation lines as "triplet|element".
Lines operationLines(const QString& text) {
    // A triplet holds single spaces, so only a gap of three or more ends it: "(2) -x, y, -z    2
    // 0,y,0" gives "-x, y, -z|2 0,y,0". Centering headings such as "(0,0,0)+" do not match,
    // because the first parenthesis must hold digits alone.
    static const QRegularExpression line(R"(^\(\d+\) +(\S.*?\S) {3,}(\S.*)$)");
    Lines lines;
    for (const QString& l : text.split('\n')) {
        const auto match = line.match(l);
        if (match.hasMatch()) lines << match.captured(1) + "|" + match.captured(2);
    }
    return lines;
}

// A shear above zero is what tells the monoclinic system from the orthorhombic one here. When the
// system is already right nothing is triggered, so elements entered before stay in the diagram.
void useSystem(bool monoclinic) {
    if ((shownDiagram().shear() > 0) == monoclinic) return;
    // The answer has to be in place before the menu item is triggered, because the question comes
    // up during that call.
    Answer erase("Erase");
    triggerItem(monoclinic ? "SymmetryMonoclinic" : "SymmetryOrthorhombic");
    QCOMPARE(shownDiagram().shear() > 0, monoclinic);
}

// The system is set first, as a change of system afterwards would erase the elements just entered.
void enterAll(bool monoclinic, const QStringList& entries) {
    useSystem(monoclinic);
    for (const QString& entry : entries)
        enterElement(entry);
    // A failed check in a helper returns from the helper only; the test that called it runs on
    // with the failure recorded.
    QCOMPARE(shownDiagram().nc, Integer(entries.size()));
}

// The shift is taken off the three coordinates only; the fourth value, whose sign tells the
// handedness, is passed on unchanged. Nothing is brought back into the cell here, so callers that
// count or compare points must do that themselves.
Points diagramPositions(const Point& shift = {0, 0, 0}) {
    const Diagram& d = shownDiagram();
    Points points;
    for (Integer j = 1; j <= d.np; ++j)
        points.append(
            {d.pos(1, j) - shift[0], d.pos(2, j) - shift[1], d.pos(3, j) - shift[2], d.pos(4, j)});
    return points;
}

// Sets the starting point by way of the position dialog, so the text goes through the dialog's own
// reading of numbers; ".1" and "-0.05" are both used. Elements already entered stay, and the
// positions follow the new start.
void typeStart(const QString& x, const QString& y, const QString& z) {
    triggerItem("Windowloc");
    auto* dialog = mainWindow().findChild<QWidget*>("WindowLocation");
    QVERIFY(dialog && dialog->isVisible());
    const QString texts[] = {x, y, z};
    for (int i = 0; i < 3; ++i)
        dialog->findChild<QLineEdit*>(QStringLiteral("textfield%1").arg(i + 1))->setText(texts[i]);
    dialog->findChild<QPushButton*>("PushButton1")->click();
    // Deferred deletions wait for the event loop, which a test does not return to. Sending them
    // now keeps a later findChild() from meeting a dialog that is only waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The translations of each centering, with the zero vector first so that the points without a
// shift are included. Their number multiplies the positions: one for P, two for C and I, four for
// F.
const QList<Point> P{{0, 0, 0}};
const QList<Point> C{{0, 0, 0}, {0.5f, 0.5f, 0}};
const QList<Point> I{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
const QList<Point> F{{0, 0, 0}, {0, 0.5f, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0.5f, 0}};

} // namespace

// Qt runs init() before and cleanup() after each data row, not just once for each test, and runs
// the slots in the order they are declared.
class TestGroupWindow : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void wyckoffPositionsAndClass_data();
    void wyckoffPositionsAndClass();
    void positionWindowPlacesTheStart_data();
    void positionWindowPlacesTheStart();

    void standardSettings_data();
    void standardSettings();
    void shiftedOrigins_data();
    void shiftedOrigins();
    void singleMirror_data();
    void singleMirror();
    void identityAlone_data();
    void identityAlone();
    void positionsAsTheDiagramHoldsThem();
    void followsTheDiagram();
    void listsTheElements();
    void textCanBeCopied();
    void removesAnyEnteredElement();
};

void TestGroupWindow::init() {
    // An element dialog left open by an earlier test would still be waiting for its element, so it
    // is closed and its deletion carried out before the main window is opened.
    if (ElementDialog* open = ElementDialog::current()) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openMainWindow();
    // shiftedOrigins() computes its expected positions from this very start, so the two must
    // change together.
    typeStart(".1", ".1", ".1");
}

void TestGroupWindow::cleanup() {
    // A question still open here means a test brought up one it did not answer; the row is marked
    // as failed.
    QVERIFY(!QApplication::activeModalWidget());
    if (QWidget* window = groupWindow()) window->close();
}

// A row without centering must list every operation, because its length is taken as the group's
// order. A centred row may list a selection: Fmmm names 11 of its 32.
void TestGroupWindow::standardSettings_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("centering"); // the heading; none for P
    QTest::addColumn<int>("translations");
    QTest::addColumn<Lines>("expected"); // as the International Tables list them

    QTest::newRow("P 1 21/c 1") << true << QStringList{"s2001", "i0000"}
                                << "P 1 2\u2081/c 1 (No. 14)"
                                << "" << 1
                                << Lines{"x, y, z|1", "-x, y+1/2, -z+1/2|2(0,1/2,0) 0,y,1/4",
                                         "-x, -y, -z|1\u0304 0,0,0", "x, -y+1/2, z+1/2|c x,1/4,z"};
    // The second half shows what the C centering does: the axis -x, y, -z+1/2 with (1/2,1/2,0)
    // added becomes -x+1/2, y+1/2, -z+1/2, a screw axis at 1/4,y,1/4.
    QTest::newRow("C 1 2/c 1") << true << QStringList{"r2001", "i0000", "L3"}
                               << "C 1 2/c 1 (No. 15)"
                               << "(0,0,0)+ (1/2,1/2,0)+" << 2
                               << Lines{"x, y, z|1",
                                        "-x, y, -z+1/2|2 0,y,1/4",
                                        "-x, -y, -z|1\u0304 0,0,0",
                                        "x, -y, z+1/2|c x,0,z",
                                        "x+1/2, y+1/2, z|t(1/2,1/2,0)",
                                        "-x+1/2, y+1/2, -z+1/2|2(0,1/2,0) 1/4,y,1/4",
                                        "-x+1/2, -y+1/2, -z|1\u0304 1/4,1/4,0",
                                        "x+1/2, -y+1/2, z+1/2|n(1/2,0,1/2) x,1/4,z"};
    // The three planes together already produce the centre at the origin, so i0000 is one more
    // entry but no new operation, and the order stays 8.
    QTest::newRow("P n m a") << false << QStringList{"g113", "m21", "g311", "i0000"}
                             << "P n m a (No. 62)"
                             << "" << 1
                             << Lines{"x, y, z|1",
                                      "-x+1/2, -y, z+1/2|2(0,0,1/2) 1/4,0,z",
                                      "-x, y+1/2, -z|2(0,1/2,0) 0,y,0",
                                      "x+1/2, -y+1/2, -z+1/2|2(1/2,0,0) x,1/4,1/4",
                                      "-x, -y, -z|1\u0304 0,0,0",
                                      "x+1/2, y, -z+1/2|a x,y,1/4",
                                      "x, -y+1/2, z|m x,1/4,z",
                                      "-x+1/2, y+1/2, z+1/2|n(0,1/2,1/2) 1/4,y,z"};
    // The two mirrors meet in a 2-fold axis at 0,0,z. Combined with the glide x+1/2, y+1/2, -z it
    // puts the centre at 1/4,1/4,0 and not at the origin, which is origin choice 1.
    QTest::newRow("P m m n, two origins in the Tables")
        << false << QStringList{"m10", "m20", "g303"} << "P m m n (No. 59), origin choice 1"
        << "" << 1
        << Lines{"x, y, z|1",
                 "-x, -y, z|2 0,0,z",
                 "-x+1/2, y+1/2, -z|2(0,1/2,0) 1/4,y,0",
                 "x+1/2, -y+1/2, -z|2(1/2,0,0) x,1/4,0",
                 "-x+1/2, -y+1/2, -z|1\u0304 1/4,1/4,0",
                 "x+1/2, y+1/2, -z|n(1/2,1/2,0) x,y,0",
                 "x, -y, z|m x,0,z",
                 "-x, y, z|m 0,y,z"};
    QTest::newRow("C m c m") << false << QStringList{"m10", "g202", "m31", "L3"}
                             << "C m c m (No. 63)"
                             << "(0,0,0)+ (1/2,1/2,0)+" << 2
                             << Lines{"x, y, z|1",
                                      "-x, -y, z+1/2|2(0,0,1/2) 0,0,z",
                                      "-x, y, -z+1/2|2 0,y,1/4",
                                      "x, -y, -z|2 x,0,0",
                                      "-x, -y, -z|1\u0304 0,0,0",
                                      "x, y, -z+1/2|m x,y,1/4",
                                      "x, -y, z+1/2|c x,0,z",
                                      "-x, y, z|m 0,y,z",
                                      "x+1/2, y+1/2, -z+1/2|n(1/2,1/2,0) x,y,1/4",
                                      "-x+1/2, y+1/2, z|b 1/4,y,z"};
    // The centering itself is listed as an operation too, as the line with t(1/2,1/2,1/2), and
    // counts towards the 16.
    QTest::newRow("I b a m") << false << QStringList{"g102", "g202", "m30", "L4"}
                             << "I b a m (No. 72)"
                             << "(0,0,0)+ (1/2,1/2,1/2)+" << 2
                             << Lines{"x, y, z|1",
                                      "-x, -y, z|2 0,0,z",
                                      "-x+1/2, y+1/2, -z|2(0,1/2,0) 1/4,y,0",
                                      "x+1/2, -y+1/2, -z|2(1/2,0,0) x,1/4,0",
                                      "-x, -y, -z|1\u0304 0,0,0",
                                      "x, y, -z|m x,y,0",
                                      "x+1/2, -y+1/2, z|a x,1/4,z",
                                      "-x+1/2, y+1/2, z|b 1/4,y,z",
                                      "x+1/2, y+1/2, z+1/2|t(1/2,1/2,1/2)"};
    QTest::newRow("F m m m") << false << QStringList{"m10", "m20", "m30", "L5"}
                             << "F m m m (No. 69)"
                             << "(0,0,0)+ (0,1/2,1/2)+ (1/2,0,1/2)+ (1/2,1/2,0)+" << 4
                             << Lines{"x, y, z|1",
                                      "-x, -y, z|2 0,0,z",
                                      "-x, y, -z|2 0,y,0",
                                      "x, -y, -z|2 x,0,0",
                                      "-x, -y, -z|1\u0304 0,0,0",
                                      "x, y, -z|m x,y,0",
                                      "x, -y, z|m x,0,z",
                                      "-x, y, z|m 0,y,z",
                                      "x, y+1/2, -z+1/2|b x,y,1/4",
                                      "x+1/2, -y, z+1/2|n(1/2,0,1/2) x,0,z",
                                      "-x+1/2, -y+1/2, -z|1\u0304 1/4,1/4,0"};
}

// The operations shown are those of the Tables: each listed line is there, and
// the number of operations is the group's order, so the sets are equal.
void TestGroupWindow::standardSettings() {
    QFETCH(bool, monoclinic);
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(QString, centering);
    QFETCH(int, translations);
    QFETCH(Lines, expected);
    enterAll(monoclinic, entries);
    const QString text = shown();
    QCOMPARE(text.section('\n', 0, 0), name);
    // These settings are already the standard ones, so neither a transformation nor an origin
    // shift may be printed.
    QVERIFY2(!text.contains("standard setting"), qPrintable(text));
    const Lines lines = operationLines(text);
    for (const QString& line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line + "\n" + text));
    // For a centred row the number is worked out: the full class has 8 operations in the
    // orthorhombic system and 4 in the monoclinic. Thus C2/c needs 4 x 2 = 8 lines and Fmmm 8 x 4
    // = 32.
    const int pointOperations = centering.isEmpty() ? expected.size() : 8 / (monoclinic ? 2 : 1);
    QCOMPARE(lines.size(), pointOperations * translations);
    // Without this a repeated line could make up the number in place of a missing operation.
    QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), lines.size());
    if (centering.isEmpty())
        QVERIFY(!text.contains(")+"));
    else
        QVERIFY2(text.split('\n').contains(centering), qPrintable(text));
}

// The digits that give a place go up by one, a quarter of the cell, while glide codes and
// centerings stay as they are: g113 becomes g123, i0000 becomes i0111, and L3 is unchanged because
// a translation has no place.
void TestGroupWindow::shiftedOrigins_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QStringList>("entries"); // every element a quarter along each axis
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("standard"); // the Tables' triplets of the standard setting
    QTest::addColumn<QList<Point>>("centering");
    // The eight sign changes with no translation part, which serve as the standard triplets of
    // Fmmm.
    const QStringList mmm{"x,y,z",    "-x,-y,z", "-x,y,-z", "x,-y,-z",
                          "-x,-y,-z", "x,y,-z",  "x,-y,z",  "-x,y,z"};
    QTest::newRow("P 1 21/c 1, centre at 1/4,1/4,1/4")
        << true << QStringList{"s2102", "i0111"} << "P 1 2\u2081/c 1 (No. 14)"
        << QStringList{"x,y,z", "-x,y+1/2,-z+1/2", "-x,-y,-z", "x,-y+1/2,z+1/2"} << P;
    QTest::newRow("C 1 2/c 1") << true << QStringList{"r2102", "i0111", "L3"}
                               << "C 1 2/c 1 (No. 15)"
                               << QStringList{"x,y,z", "-x,y,-z+1/2", "-x,-y,-z", "x,-y,z+1/2"}
                               << C;
    QTest::newRow("P n m a") << false << QStringList{"g123", "m22", "g321", "i0111"}
                             << "P n m a (No. 62)"
                             << QStringList{"x,y,z",       "-x+1/2,-y,z+1/2",
                                            "-x,y+1/2,-z", "x+1/2,-y+1/2,-z+1/2",
                                            "-x,-y,-z",    "x+1/2,y,-z+1/2",
                                            "x,-y+1/2,z",  "-x+1/2,y+1/2,z+1/2"}
                             << P;
    QTest::newRow("C m c m") << false << QStringList{"m11", "g212", "m32", "L3"}
                             << "C m c m (No. 63)"
                             << QStringList{"x,y,z",    "-x,-y,z+1/2", "-x,y,-z+1/2", "x,-y,-z",
                                            "-x,-y,-z", "x,y,-z+1/2",  "x,-y,z+1/2",  "-x,y,z"}
                             << C;
    QTest::newRow("I b a m") << false << QStringList{"g112", "g212", "m31", "L4"}
                             << "I b a m (No. 72)"
                             << QStringList{"x,y,z",    "-x,-y,z", "-x,y,-z+1/2", "x,-y,-z+1/2",
                                            "-x,-y,-z", "x,y,-z",  "x,-y,z+1/2",  "-x,y,z+1/2"}
                             << I;
    QTest::newRow("F m m m") << false << QStringList{"m11", "m21", "m31", "L5"}
                             << "F m m m (No. 69)" << mmm << F;
}

// The type is named, the cell is kept, and the origin shift is right: the
// diagram's positions, seen from the shifted origin, are the Tables' general
// position of the starting point seen from there.
void TestGroupWindow::shiftedOrigins() {
    QFETCH(bool, monoclinic);
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(QStringList, standard);
    QFETCH(QList<Point>, centering);
    enterAll(monoclinic, entries);
    const QStringList lines = shownLines();
    QCOMPARE(lines.value(0), name);
    QCOMPARE(lines.value(2), QStringLiteral("Origin shift to the standard setting: 1/4, 1/4, 1/4"));
    // The elements were only moved, not turned, so the axes must stay and just the origin may
    // change.
    QVERIFY(!shown().contains("Transformation"));
    const Point p{0.25f, 0.25f, 0.25f};
    // Seen from the new origin the start is 0.1 - 0.25 = -0.15 on each axis. The centre at 1/4
    // takes 0.1 to 0.4, which is 0.15 from there, just what -x,-y,-z makes of -0.15.
    const Point start{0.1f - p[0], 0.1f - p[1], 0.1f - p[2]};
    QVERIFY(sites(diagramPositions(p)) == generalPosition(standard, centering, start));
}

// The second column is a pattern, not plain text: "-?" accepts the new b along the old axis or
// against it, since either direction is normal to the mirror.
void TestGroupWindow::singleMirror_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("transformation"); // none when b is already the normal
    QTest::addColumn<QString>("heading");
    // A mirror through the origin normal to a is the Tables' setting P m 1 1.
    QTest::newRow("normal to a") << "m10"
                                 << "b' = -?a"
                                 << "P m 1 1 = P 1 m 1 (No. 6)";
    QTest::newRow("normal to b") << "m20"
                                 << ""
                                 << "P 1 m 1 (No. 6)";
    QTest::newRow("normal to c, off the origin") << "m31"
                                                 << "b' = -?c"
                                                 << "P 1 m 1 (No. 6)";
}

// One mirror in the orthorhombic system is Pm with b unique: the
// transformation takes the mirror's normal for b.
void TestGroupWindow::singleMirror() {
    QFETCH(QString, entry);
    QFETCH(QString, transformation);
    QFETCH(QString, heading);
    enterAll(false, {entry});
    const QStringList lines = shownLines();
    QCOMPARE(lines.value(0), heading);
    // With b already normal to the mirror there is nothing to transform, and the remaining checks
    // do not apply to that row.
    if (transformation.isEmpty()) {
        QVERIFY(!lines.value(2).startsWith("Transformation"));
        return;
    }
    QVERIFY2(lines.value(2).startsWith("Transformation to the standard setting: a' = "),
             qPrintable(lines.value(2)));
    // The comma closes the expression for b', so a longer one such as a+c would not pass for a.
    QVERIFY2(QRegularExpression(transformation + ",").match(lines.value(2)).hasMatch(),
             qPrintable(lines.value(2)));
    // The mirror at a quarter keeps its place: the standard origin is on it.
    const QString origin = lines.value(3);
    // Only m31, a quarter up the c axis, ends in 1 and needs an origin shift; for m10 the line
    // must be absent.
    QCOMPARE(origin.startsWith("Origin shift"), entry.endsWith('1'));
}

void TestGroupWindow::identityAlone_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::newRow("orthorhombic") << false;
    QTest::newRow("monoclinic") << true;
}

// With no element entered the one operation left is the identity. The whole list is compared, so
// any extra line fails, in either system.
void TestGroupWindow::identityAlone() {
    QFETCH(bool, monoclinic);
    useSystem(monoclinic);
    const QString text = shown();
    QCOMPARE(text.section('\n', 0, 0), QStringLiteral("P 1 (No. 1)"));
    QVERIFY(!text.contains("standard setting"));
    QCOMPARE(operationLines(text), Lines{"x, y, z|1"});
}

// Every position of the diagram in its order, to four decimals, with the
// comma exactly on those of opposite handedness.
void TestGroupWindow::positionsAsTheDiagramHoldsThem() {
    enterAll(true, {"s2001", "i0000"});
    // The start is changed after the elements are in, and y is negative on purpose: the window
    // must print -0.0500 as held and not 0.9500.
    typeStart("0.2", "-0.05", "0.3");
    // After the number comes one space, then a single character that is either the comma or blank,
    // then three columns. Operation lines start with a parenthesis and so do not match.
    static const QRegularExpression line(R"(^ *(\d+) (.) +(\S+) +(\S+) +(\S+)$)");
    QStringList positions;
    for (const QString& l : shownLines())
        if (line.match(l).hasMatch()) positions << l;
    const Diagram& d = shownDiagram();
    QCOMPARE(positions.size(), int(d.np));
    QCOMPARE(d.np, 4);
    QVERIFY(positions[0].contains(" -0.0500 "));
    for (Integer j = 1; j <= d.np; ++j) {
        const auto match = line.match(positions[j - 1]);
        QCOMPARE(match.captured(1).toInt(), int(j));
        // The sign of the fourth value decides: negative means the opposite hand and takes the
        // comma.
        QCOMPARE(match.captured(2), d.pos(4, j) < 0 ? QStringLiteral(",") : QStringLiteral(" "));
        // The first two captures hold the number and the mark, so coordinate k is in capture k +
        // 2.
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(match.captured(k + 2), QString::number(double(d.pos(k, j)), 'f', 4));
    }
}

// The window, opened once, keeps up with elements, undo, New, the crystal
// system and the starting position.
void TestGroupWindow::followsTheDiagram() {
    shown();
    // The guarded pointer turns null if the window is destroyed, so the last check shows that one
    // and the same window was updated throughout and not replaced.
    const QPointer<QWidget> window = groupWindow();
    QVERIFY(window);
    // Reads the window as it stands. Going through shown() would reopen a closed window and so
    // hide that it had not kept up; here a closed window gives an empty string and the comparison
    // fails.
    const auto first = [] {
        QTextEdit* text = groupTextArea();
        return text ? text->toPlainText().section('\n', 0, 0) : QString();
    };
    useSystem(true);
    QCOMPARE(first(), QStringLiteral("P 1 (No. 1)"));
    enterElement("s2001");
    QCOMPARE(first(), QStringLiteral("P 1 2\u2081 1 (No. 4)"));
    enterElement("i0000");
    QCOMPARE(first(), QStringLiteral("P 1 2\u2081/c 1 (No. 14)"));
    // Undo takes back only the last element, the centre, and the screw axis remains.
    triggerItem("FileUndo");
    QCOMPARE(first(), QStringLiteral("P 1 2\u2081 1 (No. 4)"));
    {
        // The block ends the life of the prepared answer here, before the next steps.
        Answer erase("Erase");
        triggerItem("FileNew");
    }
    QCOMPARE(first(), QStringLiteral("P 1 (No. 1)"));
    enterElement("m21");
    QCOMPARE(first(), QStringLiteral("P 1 m 1 (No. 6)"));
    QVERIFY(
        groupTextArea()->toPlainText().contains("Origin shift to the standard setting: 0, 1/4, 0"));
    // This has to be a real change of system for the mirror to go, so the step also relies on New
    // having kept the monoclinic system.
    useSystem(false);
    QCOMPARE(first(), QStringLiteral("P 1 (No. 1)"));
    typeStart("0.3", "0.2", "0.1");
    // P 1 has a single position, and the list of positions closes the text, so its one line must
    // come last.
    QVERIFY(groupTextArea()->toPlainText().endsWith("  1    0.3000  0.2000  0.1000"));
    QCOMPARE(groupWindow(), window.data());
}

// A student can copy the whole text with the keyboard.
void TestGroupWindow::textCanBeCopied() {
    enterAll(false, {"m10", "g202", "m31", "L3"});
    shown();
    QTextEdit* text = groupTextArea();
    QVERIFY(text);
    // Emptied first, so that text left from before cannot pass for a successful copy.
    QApplication::clipboard()->clear();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    // The comparison is with the text made directly from the diagram, so the selection must take
    // in all of it and the copy must keep its line breaks and special characters.
    QCOMPARE(QApplication::clipboard()->text(), groupText(shownDiagram()));
    QVERIFY(groupText(shownDiagram()).startsWith("C m c m (No. 63)"));
}

// The elements of C2/c built from its 2-fold axis, its centre and C
// centering: the two entered, and those the centering brings.
void TestGroupWindow::listsTheElements() {
    enterAll(true, {"r2001", "i0000", "L3"});
    const QStringList lines = shownLines();
    const qsizetype heading = lines.indexOf(QStringLiteral("Symmetry elements"));
    QVERIFY2(heading > 0, qPrintable(shown()));
    // Planes come first, then axes, then centres, each marked as entered or implied. The c-glide
    // at y = 0 is the product of the entered axis and centre: -x, y, -z+1/2 followed by inversion
    // is x, -y, z-1/2. The centering L3 gets no line of its own.
    const QStringList elements = lines.mid(heading + 1, 6);
    const QStringList expected{"implied  c-glide \u27c2 b at y = 0",
                               "implied  n-glide \u27c2 b at y = \u00bc",
                               "entered  2-fold rotation axis \u2225 b at 0, y, \u00bc",
                               "implied  2\u2081 screw axis \u2225 b at \u00bc, y, \u00bc",
                               "entered  inversion centre 1\u0304 at 0, 0, 0",
                               "implied  inversion centre 1\u0304 at \u00bc, \u00bc, 0"};
    QCOMPARE(elements, expected);
    // The empty line after the sixth element shows that the list ends there and holds nothing
    // further.
    QCOMPARE(lines.value(heading + 7), QString());
}

// The page heads the group with its crystal class and lists its Wyckoff
// positions as the Tables do, the general one first, marking the one the
// starting point lies on; a centred group's translations head the table.
void TestGroupWindow::wyckoffPositionsAndClass_data() {
    QTest::addColumn<bool>("monoclinic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("classLine");
    QTest::addColumn<QStringList>("rows");
    const auto tables = [](int number) { return entryTexts(Module1::tablesEntries(number)); };
    // The mirror takes y to -y+1/2, so y = 0.25 stays in place. Two of the eight operations then
    // give each point, which leaves multiplicity 4, and the arrow stands at 4c.
    QTest::newRow("Pnma, start on the mirror")
        << false << tables(62) << QStringList{"0.1", "0.25", "0.2"}
        << "Point group mmm of order 8, Laue class mmm, orthorhombic"
        << QStringList{
               "Wyckoff positions",
               "  Mult.  Letter  Site symmetry  Coordinates",
               "     8   d       1              x,y,z   -x+1/2,-y,z+1/2   -x,y+1/2,-z   "
               "x+1/2,-y+1/2,-z+1/2   -x,-y,-z   x+1/2,y,-z+1/2   x,-y+1/2,z   "
               "-x+1/2,y+1/2,z+1/2",
               "\u2192    4   c       .m.            x,1/4,z   -x+1/2,3/4,z+1/2   -x,3/4,-z   "
               "x+1/2,1/4,-z+1/2",
               "     4   b       1\u0304              0,0,1/2   1/2,0,0   0,1/2,1/2   1/2,1/2,0",
               "     4   a       1\u0304              0,0,0   1/2,0,1/2   0,1/2,0   1/2,1/2,1/2"};
    // The multiplicity counts the centering, the coordinates do not: four triplets times two
    // translations make the 8 of position f. Only the head of the table is listed here.
    QTest::newRow("C2/c, start off every element")
        << true << tables(15) << QStringList{"0.1", "0.1", "0.1"}
        << "Point group 2/m of order 4, Laue class 2/m, monoclinic"
        << QStringList{
               "Wyckoff positions", "(0,0,0)+ (1/2,1/2,0)+",
               "  Mult.  Letter  Site symmetry  Coordinates",
               "\u2192    8   f       1              x,y,z   -x,y,-z+1/2   -x,-y,-z   x,-y,z+1/2",
               "     4   e       2              0,y,1/4   0,-y,3/4"};
}

void TestGroupWindow::wyckoffPositionsAndClass() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, start);
    QFETCH(QString, classLine);
    QFETCH(QStringList, rows);
    QFETCH(bool, monoclinic);
    enterAll(monoclinic, entries);
    // The start is typed after the elements, so this also checks that the arrow follows a new
    // starting point.
    typeStart(start[0], start[1], start[2]);
    const QStringList lines = shownLines();
    QCOMPARE(lines.value(1), classLine);
    const qsizetype heading = lines.indexOf(QStringLiteral("Wyckoff positions"));
    QVERIFY2(heading > 0, qPrintable(shown()));
    // Just as many lines are compared as the row gives, which allows a row to hold only the top of
    // a longer table.
    QCOMPARE(lines.mid(heading, rows.size()), rows);
}

// The position window says where the starting point lies and puts it on a
// position chosen from the group's: the free coordinates keep their values,
// and the diagram then holds as many points per cell as the position has.
void TestGroupWindow::positionWindowPlacesTheStart_data() {
    // Each row begins at 0.3, 0.2, 0.1. For x,1/4,z only y is replaced, giving 0.3, 0.25, 0.1; for
    // 0,y,1/4 only y survives, giving 0, 0.2, 0.25; for 0,0,0 nothing of the start is left.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<Point>("placed");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("points");
    QTest::newRow("Pnma 4c") << 62 << "4c  .m.  x,1/4,z" << Point{0.3f, 0.25f, 0.1f, 1}
                             << "The point lies on 4c (site symmetry .m.)" << 4;
    QTest::newRow("Pnma 4a") << 62 << "4a  -1  0,0,0" << Point{0, 0, 0, 1}
                             << "The point lies on 4a (site symmetry -1)" << 4;
    QTest::newRow("C2/c 4e") << 15 << "4e  2  0,y,1/4" << Point{0, 0.2f, 0.25f, 1}
                             << "The point lies on 4e (site symmetry 2)" << 4;
}

void TestGroupWindow::positionWindowPlacesTheStart() {
    QFETCH(int, number);
    QFETCH(QString, choice);
    QFETCH(Point, placed);
    QFETCH(QString, said);
    QFETCH(int, points);
    enterAll(number < 16, entryTexts(Module1::tablesEntries(number)));
    typeStart("0.3", "0.2", "0.1");
    // Opened again and kept open this time, because the list of positions and the text about the
    // point are both part of this dialog.
    triggerItem("Windowloc");
    auto* dialog = mainWindow().findChild<QWidget*>("WindowLocation");
    QVERIFY(dialog && dialog->isVisible());
    dialog->findChild<QPushButton*>("WyckoffShow")->click();
    QCOMPARE(dialog->height(), 220);
    auto* site = dialog->findChild<QLabel*>("WyckoffText");
    QVERIFY(site && site->isVisible());
    // Checked before anything is chosen, so that the later text is known to come from the placing
    // and not from the start.
    QVERIFY2(site->text().startsWith("The point is in the general position"),
             qPrintable(site->text()));
    auto* choices = dialog->findChild<QComboBox*>("WyckoffChoice");
    QVERIFY(choices);
    const int at = choices->findText(choice);
    // findText() returns -1 when the choice is not offered; the test stops here rather than
    // clearing the selection with that index.
    QVERIFY2(at >= 0, qPrintable(choice));
    choices->setCurrentIndex(at);
    dialog->findChild<QPushButton*>("PushButton3")->click();
    const auto start = shownDiagram().start();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(start[std::size_t(i)], placed[i]);
    // The dialog stays open while the point is placed, so its text must follow the diagram without
    // being reopened.
    QCOMPARE(site->text(), said);
    // Taking off the floor brings every point into one cell, -0.25 becoming 0.75, and the set then
    // merges copies a whole cell apart. For 4e of C2/c, two coordinates times two translations
    // leave 4.
    QSet<QString> cells;
    for (const Point& p : diagramPositions())
        cells << QStringLiteral("%1 %2 %3")
                     .arg(p[0] - std::floor(p[0]), 0, 'f', 4)
                     .arg(p[1] - std::floor(p[1]), 0, 'f', 4)
                     .arg(p[2] - std::floor(p[2]), 0, 'f', 4);
    QCOMPARE(int(cells.size()), points);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Any element entered can be selected in the window's list and removed with
// the Delete key or the button: the diagram is made of the others and the
// page follows; Undo puts it back where it was. While an element is being
// entered nothing is removed.
void TestGroupWindow::removesAnyEnteredElement() {
    // The three entries are distinct and the middle one is removed, so a mistake in the row or in
    // the order on return would show.
    enterAll(false, {"m10", "g212", "m31"});
    const QString before = shown();
    auto* list = groupWindow()->findChild<QListWidget*>("EnteredElements");
    auto* remove = groupWindow()->findChild<QPushButton*>("RemoveElement");
    QVERIFY(list && remove);
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    QCOMPARE(items, (QStringList{"1  mirror \u27c2 a at x = 0", "2  c-glide \u27c2 b at y = \u00bc",
                                 "3  mirror \u27c2 c at z = \u00bc"}));
    // With no row selected there is nothing to remove, and the button must say so.
    QVERIFY(!remove->isEnabled());

    list->setCurrentRow(1);
    QVERIFY(remove->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete);
    const std::vector<std::string> rest{"m10", "m31"};
    QCOMPARE(shownDiagram().entries(), rest);
    // A diagram made afresh from the two remaining entries must be equal, so nothing derived from
    // the removed glide may linger, neither positions nor operations.
    QVERIFY(shownDiagram() ==
            *Diagram::make(CrystalSystem::orthorhombic, shownDiagram().start(), rest));
    QCOMPARE(shown(), groupText(shownDiagram()));
    QVERIFY(shown() != before);
    QCOMPARE(list->count(), 2);

    triggerItem("FileUndo");
    // The glide has to return to second place; added at the end it would give the same group but
    // not the same entries.
    QCOMPARE(shownDiagram().entries(), (std::vector<std::string>{"m10", "g212", "m31"}));
    QCOMPARE(shown(), before);

    // This opens the dialog for a new mirror and leaves it unanswered, which is the state in which
    // removal must do nothing.
    triggerItem("SymmetryMirror");
    QVERIFY(ElementDialog::current());
    list->setCurrentRow(0);
    remove->click();
    QCOMPARE(shownDiagram().entries(), (std::vector<std::string>{"m10", "g212", "m31"}));
    // The attempt must not close the dialog either: the element being entered is still pending.
    QVERIFY(ElementDialog::current());
}

// App takes the place of the application object that QTEST_MAIN would make, and it must outlive
// the tests, which work on its main window. The value returned is zero only when no test failed.
int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestGroupWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_groupwindow.moc"
