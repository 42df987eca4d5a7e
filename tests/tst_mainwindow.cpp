#include "app/app.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "model/diagram.h"
#include "model/diagramfile.h"
#include "model/displayoptions.h"
#include "model/element.h"
#include "model/preferences.h"
#include "model/texts.h"
#include "questions.h"
#include "render/key.h"
#include "session/document.h"
#include "update/updatesettings.h"
#include "windows/canvas.h"
#include "windows/choice.h"
#include "windows/elementdialog.h"
#include "windows/menu.h"
#include "windows/window1.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Module1;

// One of the Display menu's switches.
using Switch = Integer DisplayOptions::*;
Q_DECLARE_METATYPE(Switch)

namespace {

Window1& window() {
    return mainWindow();
}
QAction* item(const char* name) {
    return menuItem(QLatin1String(name));
}
void trigger(const char* name) {
    item(name)->trigger();
}

QRect geometryOf(int canvas) {
    return window().canvas(canvas)->geometry();
}

void resizeContent(int width, int height) {
    window().setContentSize(width, height);
    QTRY_COMPARE(window().content()->size(), QSize(width, height));
}

// The diagram the window shows.
const Diagram& shown() {
    return window().document().diagram();
}

// Adds an element to the diagram the window shows, as its dialog does: one
// complete entry and its operations.
void enter(const char* entry) {
    QVERIFY(shown().nc < maxCommands);
    const auto element = Element::parse(entry);
    QVERIFY(element);
    QVERIFY(window().document().add(*element) == Fit::ok);
}

// A mirror normal to b at 1/4.
void enterMirror() {
    enter("m21");
}

// F centering: two operations, the translations (1/2, 1/2, 0) and
// (1/2, 0, 1/2).
void enterFaceCentering() {
    enter("L5");
    QCOMPARE(shown().cent, 5);
    QCOMPARE(shown().prev, QStringLiteral("F"));
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void startUpState();
    void menus_data();
    void menus();
    void menuSeparators();
    void fourPaneStart();
    void resizeInFourPanes_data();
    void resizeInFourPanes();
    void singleViews_data();
    void singleViews();
    void canvasesPaintTheirProjections();
    void lastColumnAndRowStayWhite();
    void keyPlacement_data();
    void keyPlacement();
    void keyIsReadableInTheOpeningWindow();
    void keyIsDrawnForThePixelsItLandsOn();
    void toggles_data();
    void toggles();
    void choiceReportsButton_data();
    void choiceReportsButton();
    void undo();
    void undoFaceCentering();
    void undoEmptyLogIsSilent();
    void undoPutsBackTheOnlyEntryRemoved();
    void newDiagram_data();
    void newDiagram();
    void switchSystem_data();
    void switchSystem();
    void quitAsksAboutEntriesNeverSaved_data();
    void quitAsksAboutEntriesNeverSaved();
    void closingQuits();
};

void TestMainWindow::init() {
    trigger("window3");
    resizeContent(800, 600);
    openMainWindow();
}

void TestMainWindow::startUpState() {
    QCOMPARE(window().windowTitle(), QStringLiteral("Quarzel"));
    QVERIFY(window().isVisible());
    QCOMPARE(window().menuBar(), &mainWindow().menu());
    QCOMPARE(window().content()->size(), QSize(800, 600));
    QCOMPARE(window().content()->palette().color(QPalette::Window), QColor(Qt::white));
    const Diagram& d = shown();
    const DisplayOptions& display = window().document().display();
    const Preferences& preferences = window().preferences();
    const Geometry geometry = window().canvasGeometry();
    QCOMPARE(d.nsym, 1);
    for (Integer l = 1; l <= 3; ++l)
        for (Integer k = 1; k <= 3; ++k)
            QCOMPARE(d.fs(l, k, 1), l == k ? 1.0f : 0.0f);
    for (Integer k = 1; k <= 4; ++k)
        QCOMPARE(d.ts(k, 1), k == 4 ? 1.0f : 0.0f);
    QCOMPARE(d.np, 1);
    QCOMPARE(d.nc, 0);
    QVERIFY(!ElementDialog::current()); // no element being entered
    QCOMPARE(d.pos(1, 1), 0.1f);
    QCOMPARE(d.pos(2, 1), 0.1f);
    QCOMPARE(d.pos(3, 1), 0.1f);
    QCOMPARE(d.pos(4, 1), 1.0f);
    QCOMPARE(display.sym, 1);
    QCOMPARE(display.eqpos, 0);
    QCOMPARE(d.shear(), 0.0f);
    QCOMPARE(d.prev, QStringLiteral("P"));
    QCOMPARE(geometry.width, 400);
    QCOMPARE(geometry.height, 300);
    QCOMPARE(geometry.xbord, 40);
    QCOMPARE(geometry.ybord, 30);
    QCOMPARE(geometry.pf, 1);
    QCOMPARE(preferences.ipf, 4);
    QCOMPARE(preferences.linethickness, 2);
    QCOMPARE(preferences.ifont, 2);
    QVERIFY(preferences.istamp);
    QVERIFY(preferences.istep);
    QVERIFY(preferences.psettings.isEmpty()); // no page set up yet
    QCOMPARE(appname, QStringLiteral("quarzel"));
    QCOMPARE(CR, QStringLiteral("\r\n"));
    QCOMPARE(version, QStringLiteral("3.30 December 31, 2021"));
    QVERIFY(Update::settings().websource.startsWith(QStringLiteral("https://")));
    QVERIFY(Update::settings().websource.endsWith(QStringLiteral("/classes/programs/")));

    const QStringList checkedItems{"window3", "SymmetryOrthorhombic", "Windowsym"};
    for (const char* name : {"Windowab", "Windowbc", "Windowca", "window3", "SymmetryMonoclinic",
                             "SymmetryOrthorhombic", "Windowsym", "Windowequ", "Windowall"})
        QCOMPARE(item(name)->isChecked(), checkedItems.contains(QLatin1String(name)));
}

void TestMainWindow::menus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("checkable");

    const auto row = [](const char* menu, const char* name, const char* caption,
                        const char* shortcut, bool checkable = false) {
        QTest::newRow(name) << menu << name << caption << shortcut << checkable;
    };
    row("FileMenu", "FileUndo", "Undo", "Ctrl+Z");
    row("FileMenu", "FileNew", "New", "Ctrl+N");
    row("FileMenu", "FilePrint", "Print (3 pages)", "Ctrl+P");
    row("FileMenu", "FileSavePlot", "Save Plots (3 files)", "Ctrl+S");
    row("FileMenu", "FileOpenDiagram", "Open Diagram\u2026", "Ctrl+Shift+O");
    row("FileMenu", "FileSaveDiagram", "Save Diagram", "Ctrl+Shift+S");
    row("FileMenu", "FileSaveDiagramAs", "Save Diagram As\u2026", "Ctrl+Shift+A");
    row("FileMenu", "FileSaveExercise", "Save as Exercise\u2026", "");
    row("FileMenu", "FileSavePage", "Save Page\u2026", "Ctrl+Shift+P");
    row("FileMenu", "FilePrintPage", "Print Page\u2026", "");
    row("FileMenu", "FileCheck", "Check for updates", "Ctrl+U");
    row("FileMenu", "FileAbout", "About this program", "");
    row("FileMenu", "FileQuit", "Quit", "Ctrl+Q");
    row("SymmetryMenu", "SymmetryMirror", "Mirror", "Ctrl+M");
    row("SymmetryMenu", "SymmetryGlide", "Glide", "Ctrl+G");
    row("SymmetryMenu", "SymmetryRotation", "Rotation", "Ctrl+R");
    row("SymmetryMenu", "SymmetryScrew", "Screw", "Ctrl+T");
    row("SymmetryMenu", "SymmetryInversion", "Inversion", "Ctrl+I");
    row("SymmetryMenu", "SymmetryRotoinversion", "Rotoinversion", "");
    row("SymmetryMenu", "SymmetryLatticecentering", "Lattice centering", "Ctrl+L");
    row("SymmetryMenu", "SymmetryTables", "Space group from the Tables\u2026", "Ctrl+O");
    row("SymmetryMenu", "SymmetryExercise", "Exercise\u2026", "Ctrl+J");
    row("SymmetryMenu", "SymmetryMonoclinic", "Monoclinic", "", true);
    row("SymmetryMenu", "SymmetryOrthorhombic", "Orthorhombic", "", true);
    row("SymmetryMenu", "SymmetryTetragonal", "Tetragonal", "", true);
    row("SymmetryMenu", "SymmetryTrigonal", "Trigonal", "", true);
    row("SymmetryMenu", "SymmetryHexagonal", "Hexagonal", "", true);
    row("WindowMenu", "Windowab", "ab plane", "Ctrl+1", true);
    row("WindowMenu", "Windowbc", "bc plane", "Ctrl+2", true);
    row("WindowMenu", "Windowca", "ca plane", "Ctrl+3", true);
    row("WindowMenu", "window3", "all three with key", "Ctrl+4", true);
    row("WindowMenu", "Windowsym", "symmetry elements", "Ctrl+D", true);
    row("WindowMenu", "Windowequ", "equivalent positions", "Ctrl+E", true);
    row("WindowMenu", "Windowall", "all elements of the group", "Ctrl+F", true);
    row("WindowMenu", "Windowloc", "position coordinates", "");
    row("WindowMenu", "Windowgroup", "space group", "Ctrl+K");
    row("WindowMenu", "Windowpref", "Preferences", "Ctrl+Y");
}

void TestMainWindow::menus() {
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, checkable);
    QAction* action = menuItem(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->isCheckable(), checkable);
    QVERIFY(action->isEnabled());
    auto* owner = mainWindow().menu().findChild<QMenu*>(menu);
    QVERIFY(owner);
    QVERIFY(owner->actions().contains(action));
}

void TestMainWindow::menuSeparators() {
    const auto layout = [](const char* menu) {
        QStringList names;
        for (QAction* action : mainWindow().menu().findChild<QMenu*>(menu)->actions())
            names << (action->isSeparator() ? "-" + action->objectName() : action->objectName());
        return names;
    };
    QStringList titles;
    for (QAction* action : mainWindow().menu().actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList{"File", "Symmetry", "Display"}));
    QCOMPARE(
        layout("FileMenu"),
        (QStringList{"FileUndo", "FileNew", "FilePrint", "FileSavePlot", "FileOpenDiagram",
                     "FileSaveDiagram", "FileSaveDiagramAs", "FileSaveExercise", "FileSavePage",
                     "FilePrintPage", "-UntitledItem", "FileCheck", "FileAbout", "FileQuit"}));
    // No two items share a shortcut.
    QStringList shortcuts;
    for (QAction* action : mainWindow().menu().findChildren<QAction*>())
        if (!action->shortcut().isEmpty()) shortcuts << action->shortcut().toString();
    QCOMPARE(QSet<QString>(shortcuts.begin(), shortcuts.end()).size(), shortcuts.size());
    QCOMPARE(layout("SymmetryMenu"),
             (QStringList{"SymmetryMirror", "SymmetryGlide", "SymmetryRotation", "SymmetryScrew",
                          "SymmetryInversion", "SymmetryRotoinversion", "SymmetryLatticecentering",
                          "SymmetryTables", "SymmetryExercise", "-UntitledMenu1",
                          "SymmetryTriclinic", "SymmetryMonoclinic", "SymmetryOrthorhombic",
                          "SymmetryTetragonal", "SymmetryTrigonal", "SymmetryHexagonal"}));
    QCOMPARE(layout("WindowMenu"),
             (QStringList{"Windowab", "Windowbc", "Windowca", "window3", "-UntitledItem",
                          "Windowsym", "Windowequ", "Windowall", "Windowloc", "Windowgroup",
                          "-UntitledSeparator", "Windowpref"}));
}

void TestMainWindow::fourPaneStart() {
    QCOMPARE(geometryOf(1), QRect(0, 0, 400, 300));
    QCOMPARE(geometryOf(2), QRect(400, 0, 400, 300));
    QCOMPARE(geometryOf(3), QRect(400, 300, 400, 300));
    QCOMPARE(geometryOf(4), QRect(0, 300, 400, 300));
    for (int i = 1; i <= 4; ++i) {
        Canvas* canvas = window().canvas(i);
        QCOMPARE(canvas->objectName(), QStringLiteral("Canvas%1").arg(i));
        QVERIFY(canvas->isVisible());
        QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
        QVERIFY(canvas->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    QVERIFY(!window().content()->layout()); // placed by hand, nothing moves them
}

void TestMainWindow::resizeInFourPanes_data() {
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<int>("xmargin");
    QTest::addColumn<int>("ymargin");
    QTest::newRow("801 x 601") << QSize(801, 601) << QSize(400, 300) << 40 << 30;
    QTest::newRow("399 x 299") << QSize(399, 299) << QSize(199, 149) << 19 << 14;
    QTest::newRow("64 x 64, the smallest") << QSize(64, 64) << QSize(32, 32) << 3 << 3;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(960, 540) << 96 << 54;
}

void TestMainWindow::resizeInFourPanes() {
    QFETCH(QSize, content);
    QFETCH(QSize, canvas);
    QFETCH(int, xmargin);
    QFETCH(int, ymargin);
    resizeContent(content.width(), content.height());
    const Geometry geometry = window().canvasGeometry();
    QCOMPARE(geometry.width, canvas.width());
    QCOMPARE(geometry.height, canvas.height());
    QCOMPARE(geometry.xbord, xmargin);
    QCOMPARE(geometry.ybord, ymargin);
    const int w = canvas.width(), h = canvas.height();
    QCOMPARE(geometryOf(1), QRect(0, 0, w, h));
    QCOMPARE(geometryOf(2), QRect(w, 0, w, h));
    QCOMPARE(geometryOf(3), QRect(w, h, w, h));
    QCOMPARE(geometryOf(4), QRect(0, h, w, h));
}

void TestMainWindow::singleViews_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("shown");
    QTest::newRow("ab plane") << "Windowab" << 1;
    QTest::newRow("bc plane") << "Windowbc" << 2;
    QTest::newRow("ca plane") << "Windowca" << 3;
}

// Each single view fills the window with its canvas, follows a resize, and
// goes back to four panes; the ab canvas never moves.
void TestMainWindow::singleViews() {
    QFETCH(QString, item);
    QFETCH(int, shown);
    menuItem(item)->trigger();
    for (const char* name : {"Windowab", "Windowbc", "Windowca", "window3"})
        QCOMPARE(menuItem(QLatin1String(name))->isChecked(), item == name);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(window().canvas(i)->isVisible(), i == shown);
    QCOMPARE(geometryOf(shown), QRect(0, 0, 800, 600));
    QCOMPARE(window().canvasGeometry().width, 800);
    QCOMPARE(window().canvasGeometry().height, 600);
    QCOMPARE(window().canvasGeometry().xbord, 80);
    QCOMPARE(window().canvasGeometry().ybord, 60);

    // The same item again changes nothing.
    menuItem(item)->trigger();
    QVERIFY(menuItem(item)->isChecked());
    QCOMPARE(geometryOf(shown), QRect(0, 0, 800, 600));

    resizeContent(1000, 700);
    QCOMPARE(geometryOf(shown), QRect(0, 0, 1000, 700));
    for (int i = 1; i <= 4; ++i) // the hidden canvases follow in size
        QCOMPARE(window().canvas(i)->size(), QSize(1000, 700));
    QCOMPARE(window().canvasGeometry().xbord, 100);
    QCOMPARE(window().canvasGeometry().ybord, 70);
    QCOMPARE(geometryOf(1).topLeft(), QPoint(0, 0));

    trigger("window3");
    for (int i = 1; i <= 4; ++i)
        QVERIFY(window().canvas(i)->isVisible());
    QCOMPARE(geometryOf(1), QRect(0, 0, 500, 350));
    QCOMPARE(geometryOf(2), QRect(500, 0, 500, 350));
    QCOMPARE(geometryOf(3), QRect(500, 350, 500, 350));
    QCOMPARE(geometryOf(4), QRect(0, 350, 500, 350));
    QCOMPARE(window().canvasGeometry().xbord, 50);
    QCOMPARE(window().canvasGeometry().ybord, 35);
}

bool isBlue(QRgb pixel) {
    return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) > 200;
}
bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

void TestMainWindow::canvasesPaintTheirProjections() {
    const char* corner[] = {"", "b", "c", "a"};
    for (int i = 1; i <= 3; ++i) {
        const QImage image = window().canvas(i)->grab().toImage();
        QCOMPARE(image.size(), QSize(400, 300));
        QVERIFY2(isBlue(image.pixel(40, 150)), corner[i]); // left frame edge
        QVERIFY(isBlue(image.pixel(200, 270)));            // bottom frame edge
        QCOMPARE(image.pixel(200, 150), qRgb(255, 255, 255));
    }
    // Switching the positions on shows the starting position at (0.1, 0.1)
    // of the ab frame: a ring of radius 12 around (72, 54).
    QVERIFY(!isDark(window().canvas(1)->grab().toImage().pixel(84, 54)));
    trigger("Windowequ");
    const QImage ab = window().canvas(1)->grab().toImage();
    QVERIFY(isDark(ab.pixel(84, 54)) || isDark(ab.pixel(83, 54)));
    QCOMPARE(ab.pixel(72, 54), qRgb(255, 255, 255));
}

void TestMainWindow::lastColumnAndRowStayWhite() {
    resizeContent(801, 601);
    const QImage content = window().content()->grab().toImage();
    QCOMPARE(content.size(), QSize(801, 601));
    for (int y = 0; y < 601; ++y)
        QCOMPARE(content.pixel(800, y), qRgb(255, 255, 255));
    for (int x = 0; x < 801; ++x)
        QCOMPARE(content.pixel(x, 600), qRgb(255, 255, 255));
}

void TestMainWindow::keyPlacement_data() {
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QRectF>("place");
    QTest::newRow("800 x 600") << QSize(800, 600) << QRectF(0, 6.5, 400, 287);
    QTest::newRow("1200 x 600, too tall for the width")
        << QSize(1200, 600) << QRectF(91.5, 0, 417, 300);
}

// The key keeps its proportions, is centred in its canvas, and the canvas is
// not cleared around it.
void TestMainWindow::keyPlacement() {
    QFETCH(QSize, content);
    QFETCH(QRectF, place);
    QCOMPARE(QImage(QStringLiteral(":/quarzel_key.png")).size(), QSize(1490, 1070));
    QCOMPARE(keyRect(content.width(), content.height()), place);
    resizeContent(content.width(), content.height());
    const QImage key = window().canvas(4)->grab().toImage();
    const QRect inside = place.toAlignedRect();
    int darkInside = 0, darkOutside = 0;
    for (int y = 0; y < key.height(); ++y)
        for (int x = 0; x < key.width(); ++x)
            (inside.contains(x, y) ? darkInside : darkOutside) += isDark(key.pixel(x, y));
    QVERIFY(darkInside > 1000);
    QCOMPARE(darkOutside, 0);
}

// The key is drawn for the size it is shown at, so in the opening window its
// texts are still large enough to read: the first heading ("Planes normal to
// the drawing") and the caption "glide along the line" each reach from their
// ascenders to their descenders over at least 9 pixels.
void TestMainWindow::keyIsReadableInTheOpeningWindow() {
    resizeContent(800, 600);
    const QImage key = window().canvas(4)->grab().toImage();
    const QRectF place = keyRect(800, 600);
    const double scale = place.width() / 1490;
    const auto inkHeight = [&](double left, double top, double right, double bottom) {
        int first = -1, last = -1;
        for (int y = int(place.top() + top * scale); y < int(place.top() + bottom * scale); ++y)
            for (int x = int(left * scale); x < int(right * scale); ++x)
                if (isDark(key.pixel(x, y))) {
                    if (first < 0) first = y;
                    last = y;
                }
        return first < 0 ? 0 : last - first + 1;
    };
    // In the key's own units: the heading above the symbols at 106, the
    // caption's first line from 156 to its second line's ascenders at 218.
    QVERIFY(inkHeight(0, 0, 1490, 75) >= 9);
    QVERIFY(inkHeight(2 * 298 + 16, 156, 3 * 298 - 16, 212) >= 9);
}

// A window rendered into a picture of twice the screen's pixels, as a
// high-density screen shows it, gets the key drawn for those pixels rather
// than the screen's key enlarged.
void TestMainWindow::keyIsDrawnForThePixelsItLandsOn() {
    resizeContent(800, 600);
    const auto whitePicture = [] {
        QImage picture(QSize(400, 300) * 2, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(2);
        picture.fill(Qt::white);
        return picture;
    };
    QImage rendered = whitePicture();
    {
        QPainter painter(&rendered);
        window().canvas(4)->render(&painter);
    }
    QImage expected = whitePicture();
    {
        const QRectF place = keyRect(800, 600);
        QPainter painter(&expected);
        painter.drawImage(place.topLeft(), keyPicture(place.size().toSize(), 2));
    }
    QCOMPARE(rendered, expected);
}

void TestMainWindow::toggles_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<Switch>("switched");
    QTest::newRow("Ctrl+D, symmetry elements") << "Windowsym" << &DisplayOptions::sym;
    QTest::newRow("Ctrl+E, equivalent positions") << "Windowequ" << &DisplayOptions::eqpos;
    QTest::newRow("Ctrl+F, all elements of the group") << "Windowall" << &DisplayOptions::allsym;
}

void TestMainWindow::toggles() {
    QFETCH(QString, item);
    QFETCH(Switch, switched);
    const auto value = [switched] { return window().document().display().*switched; };
    QAction* action = menuItem(item);
    const Integer start = value();
    QCOMPARE(action->isChecked(), start == 1);
    action->trigger();
    QCOMPARE(value(), 1 - start);
    QCOMPARE(action->isChecked(), value() == 1);
    action->trigger();
    QCOMPARE(value(), start);
    QCOMPARE(action->isChecked(), value() == 1);
}

void TestMainWindow::choiceReportsButton_data() {
    QTest::addColumn<QString>("alternate");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("press");
    QTest::addColumn<Integer>("result");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("single button") << ""
                                   << ""
                                   << "Erase" << Integer(1) << QStringList{"Erase"};
    QTest::newRow("action") << "Keep"
                            << "Cancel"
                            << "Erase" << Integer(1) << QStringList{"Erase", "Keep", "Cancel"};
    QTest::newRow("alternate") << "Keep"
                               << "Cancel"
                               << "Keep" << Integer(2) << QStringList{"Erase", "Keep", "Cancel"};
    QTest::newRow("cancel") << ""
                            << "Cancel"
                            << "Cancel" << Integer(3) << QStringList{"Erase", "Cancel"};
    // Closed without a button: no answer, whatever the buttons are.
    QTest::newRow("close box") << ""
                               << "Cancel"
                               << "" << Integer(0) << QStringList{"Erase", "Cancel"};
    QTest::newRow("one button, close box") << ""
                                           << ""
                                           << "" << Integer(0) << QStringList{"Erase"};
    QTest::newRow("Escape") << "Keep"
                            << "Cancel" << Answer::escapeKey << Integer(0)
                            << QStringList{"Erase", "Keep", "Cancel"};
    QTest::newRow("one button, Escape")
        << ""
        << "" << Answer::escapeKey << Integer(0) << QStringList{"Erase"};
}

void TestMainWindow::choiceReportsButton() {
    QFETCH(QString, alternate);
    QFETCH(QString, cancel);
    QFETCH(QString, press);
    QFETCH(Integer, result);
    QFETCH(QStringList, buttons);
    Answer answer(press);
    QCOMPARE(choice("Start a new diagram?", "Why", "Erase", alternate, cancel), result);
    Question seen = answer.question();
    QVERIFY(seen.asked);
    QCOMPARE(seen.text, QStringLiteral("Start a new diagram?"));
    QCOMPARE(seen.explanation, QStringLiteral("Why"));
    QCOMPARE(seen.defaultButton, QStringLiteral("Erase"));
    std::sort(seen.buttons.begin(), seen.buttons.end());
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(seen.buttons, buttons);
}

void TestMainWindow::undo() {
    enterMirror();
    enterMirror();
    QCOMPARE(shown().nsym, 3);
    QSignalSpy beeps(&window(), &Window1::beeped);
    trigger("FileUndo");
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(shown().nc, 1);
    QCOMPARE(shown().nsym, 2);
    QCOMPARE(shown().np, 2);
}

void TestMainWindow::undoFaceCentering() {
    enterMirror();
    enterFaceCentering();
    QCOMPARE(shown().nsym, 4);
    QCOMPARE(shown().np, 8);
    trigger("FileUndo");
    QCOMPARE(shown().nsym, 2);
    QCOMPARE(shown().nc, 1);
    QCOMPARE(shown().prev, QStringLiteral("P"));
    QCOMPARE(shown().cent, 0);
    QCOMPARE(shown().np, 2);
}

void TestMainWindow::undoEmptyLogIsSilent() {
    QSignalSpy beeps(&window(), &Window1::beeped);
    trigger("FileUndo");
    QCOMPARE(beeps.count(), 0);
    QCOMPARE(shown().nsym, 1);
    QCOMPARE(shown().np, 1);
}

// A removal that empties the log is still taken back.
void TestMainWindow::undoPutsBackTheOnlyEntryRemoved() {
    enterMirror();
    QCOMPARE(window().document().remove(1), Fit::ok);
    QCOMPARE(shown().nc, 0);
    QSignalSpy beeps(&window(), &Window1::beeped);
    trigger("FileUndo");
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(shown().entries(), std::vector<std::string>{"m21"});
    QCOMPARE(shown().nsym, 2);
}

void TestMainWindow::newDiagram_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("erased");
    QTest::newRow("Erase") << "Erase" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("close box") << "" << false;
}

void TestMainWindow::newDiagram() {
    QFETCH(QString, answer);
    QFETCH(bool, erased);
    QVERIFY(window().document().moveStart({0.2f, 0.3f, 0.05f}) == Fit::ok);
    enterMirror();
    enterFaceCentering();
    const Answer reply(answer);
    trigger("FileNew");
    const Question& seen = reply.question();
    QCOMPARE(seen.text, QStringLiteral("Start a new diagram?"));
    QCOMPARE(seen.buttons, (QStringList{"Erase", "Cancel"}));
    const Diagram& d = shown();
    QCOMPARE(d.nc, erased ? 0 : 2);
    QCOMPARE(d.nsym, erased ? 1 : 4);
    QCOMPARE(d.np, erased ? 1 : 8);
    QCOMPARE(d.prev, erased ? QStringLiteral("P") : QStringLiteral("F"));
    QCOMPARE(d.pos(1, 1), 0.2f);
    QCOMPARE(d.pos(2, 1), 0.3f);
    QCOMPARE(d.pos(3, 1), 0.05f);
    QCOMPARE(d.shear(), 0.0f);
}

void TestMainWindow::switchSystem_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("withElement");
    QTest::addColumn<QString>("answer"); // empty: no question may be asked
    QTest::addColumn<float>("shear");
    QTest::addColumn<bool>("erased");
    QTest::newRow("monoclinic, empty diagram")
        << "SymmetryMonoclinic" << false << "" << 0.05f << true;
    QTest::newRow("monoclinic, Erase") << "SymmetryMonoclinic" << true << "Erase" << 0.05f << true;
    QTest::newRow("monoclinic, Cancel")
        << "SymmetryMonoclinic" << true << "Cancel" << 0.0f << false;
    QTest::newRow("monoclinic, Escape")
        << "SymmetryMonoclinic" << true << Answer::escapeKey << 0.0f << false;
    QTest::newRow("orthorhombic while orthorhombic")
        << "SymmetryOrthorhombic" << true << "" << 0.0f << false;
    QTest::newRow("tetragonal, Erase") << "SymmetryTetragonal" << true << "Erase" << 0.0f << true;
    QTest::newRow("trigonal, Erase") << "SymmetryTrigonal" << true << "Erase" << 0.0f << true;
    QTest::newRow("hexagonal, empty diagram") << "SymmetryHexagonal" << false << "" << 0.0f << true;
    QTest::newRow("hexagonal, Cancel") << "SymmetryHexagonal" << true << "Cancel" << 0.0f << false;
}

void TestMainWindow::switchSystem() {
    QFETCH(QString, item);
    QFETCH(bool, withElement);
    QFETCH(QString, answer);
    QFETCH(float, shear);
    QFETCH(bool, erased);
    // An entry whose dialogs never finished is erased without a question.
    Diagram unfinished = shown();
    unfinished.nc = 1;
    unfinished.comm(1) = QStringLiteral("m");
    window().document().setDiagram(unfinished);
    if (withElement) enterMirror();
    const Integer entries = shown().nc;

    const Answer reply(answer.isEmpty() ? QStringLiteral("Cancel") : answer);
    menuItem(item)->trigger();
    const Question& seen = reply.question();
    QCOMPARE(seen.asked, !answer.isEmpty());
    if (!answer.isEmpty()) {
        QVERIFY(seen.asked);
        QCOMPARE(seen.text, QStringLiteral("Changing lattice types requires starting over."));
        QCOMPARE(seen.buttons, (QStringList{"Erase", "Cancel"}));
    }
    QCOMPARE(shown().shear(), shear);
    QCOMPARE(shown().nc, erased ? 0 : entries);
    QCOMPARE(shown().nsym, erased || !withElement ? 1 : 2);
    // One system is marked: the new one after an erase, the orthorhombic one otherwise.
    const QString marked = erased ? item : QStringLiteral("SymmetryOrthorhombic");
    for (const char* system : {"SymmetryTriclinic", "SymmetryMonoclinic", "SymmetryOrthorhombic",
                               "SymmetryTetragonal", "SymmetryTrigonal", "SymmetryHexagonal"})
        QVERIFY2(::item(system)->isChecked() == (marked == QLatin1String(system)), system);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::quitAsksAboutEntriesNeverSaved_data() {
    QTest::addColumn<QString>("how"); // a menu item, "close", or "signal" for requestQuit
    QTest::addColumn<bool>("withEntries");
    QTest::addColumn<QString>("answer");  // empty: no question may be asked
    QTest::addColumn<bool>("fileChosen"); // in the Save Diagram dialog Save opens
    QTest::addColumn<bool>("quits");
    QTest::newRow("Quit, no entries") << "FileQuit" << false << "" << false << true;
    QTest::newRow("close, no entries") << "close" << false << "" << false << true;
    QTest::newRow("Quit, Cancel") << "FileQuit" << true << "Cancel" << false << false;
    QTest::newRow("close, Cancel") << "close" << true << "Cancel" << false << false;
    QTest::newRow("Quit, Discard") << "FileQuit" << true << "Discard" << false << true;
    QTest::newRow("close, Discard") << "close" << true << "Discard" << false << true;
    QTest::newRow("Quit, Save") << "FileQuit" << true << "Save" << true << true;
    QTest::newRow("close, Save") << "close" << true << "Save" << true << true;
    QTest::newRow("close, Save, the file dialog cancelled")
        << "close" << true << "Save" << false << false;
    // A quit asked for by a signal still ends the program.
    QTest::newRow("signal") << "signal" << true << "" << false << true;
}

// Quit and closing the window ask before a diagram with entries that were
// never saved is lost: Save opens the Save Diagram dialog, and cancelling
// it keeps the program open. A diagram without entries asks nothing.
void TestMainWindow::quitAsksAboutEntriesNeverSaved() {
    QFETCH(QString, how);
    QFETCH(bool, withEntries);
    QFETCH(QString, answer);
    QFETCH(bool, fileChosen);
    QFETCH(bool, quits);
    window().session().forgetFile();
    if (withEntries) {
        enterMirror();
        enterFaceCentering();
    }
    const std::vector<std::string> entries = shown().entries();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("kept.quarzel"));
    QStringList asked;
    QList<ModalScript::Step> steps{[&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box) return dialog->reject();
        asked << box->text() << box->informativeText();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == answer) return button->click();
    }};
    steps << (fileChosen ? ModalScript::saveAs(name) : ModalScript::cancel());
    {
        const ModalScript script(steps);
        if (how == QLatin1String("close"))
            window().close();
        else if (how == QLatin1String("signal"))
            window().requestQuit();
        else
            trigger(qPrintable(how));
    }
    const QStringList question{QStringLiteral("Save the diagram before quitting?"),
                               QStringLiteral("Its elements have never been saved.")};
    QCOMPARE(asked, answer.isEmpty() ? QStringList{} : question);
    QCOMPARE(!window().isVisible(), quits);
    QCOMPARE(QFile::exists(name), fileChosen);
    if (fileChosen) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto saved = readDiagramFile(file.readAll());
        QVERIFY(saved && saved->diagram.entries() == entries);
    }
    QVERIFY(!QApplication::activeModalWidget());
    window().session().forgetFile();
    if (!window().isVisible()) {
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
}

// Runs last: closing the main window ends the event loop without a question.
void TestMainWindow::closingQuits() {
    QTimer::singleShot(0, [] { window().close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
