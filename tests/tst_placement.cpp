// Every window the program places lies inside the available area of the
// screen, however large the main window and wherever it stands.

#include "app/app.h"
#include "mainwindow.h"
#include "screen.h"
#include "update/updatesettings.h"
#include "windows/menu.h"
#include "windows/placement.h"
#include "windows/window1.h"

#include <QAction>
#include <QScreen>
#include <QTest>

using namespace Module1;

namespace {

// Not at the origin, so that a window placed as if the screen began there
// shows.
const QRect screenArea(100, 50, 1366, 768);

QWidget* shown(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible()) return window;
    return nullptr;
}

void closeAll() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &mainWindow() && window->isVisible()) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void insideArea_data();
    void insideArea();
    void windowsStayOnScreen_data();
    void windowsStayOnScreen();
};

void TestPlacement::initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), screenArea);
    Update::settings().networkAvailable = [] { return false; }; // no request is made
}

void TestPlacement::cleanup() {
    closeAll();
}

void TestPlacement::insideArea_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("placed");

    QTest::newRow("inside") << QRect(300, 200, 275, 290) << QPoint(300, 200);
    QTest::newRow("past the right edge") << QRect(1300, 200, 275, 290) << QPoint(1191, 200);
    QTest::newRow("past the bottom edge") << QRect(300, 700, 275, 290) << QPoint(300, 528);
    QTest::newRow("past both") << QRect(2000, 1100, 275, 290) << QPoint(1191, 528);
    QTest::newRow("left of and above") << QRect(-400, -300, 275, 290) << QPoint(100, 50);
    QTest::newRow("just fits") << QRect(1191, 528, 275, 290) << QPoint(1191, 528);
    // Larger than the area: the title bar stays within reach.
    QTest::newRow("wider than the area") << QRect(500, 200, 2000, 290) << QPoint(100, 200);
    QTest::newRow("taller than the area") << QRect(300, 500, 275, 1000) << QPoint(300, 50);
}

void TestPlacement::insideArea() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, placed);
    QCOMPARE(::insideArea(frame, screenArea), placed);
}

void TestPlacement::windowsStayOnScreen_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QSize>("content");

    const struct {
        const char* item;
        const char* window;
    } windows[] = {{"Windowpref", "WindowPreferences"}, {"FileAbout", "WindowIntro"},
                   {"Windowloc", "WindowLocation"},     {"SymmetryMirror", "WindowLine"},
                   {"FileCheck", "WindowDownload"},     {"Windowgroup", "WindowGroup"},
                   {"SymmetryTables", "WindowTables"},  {"SymmetryExercise", "WindowExercise"}};
    const struct {
        const char* where;
        QPoint at;
        QSize content;
    } mains[] = {{"main window larger than the screen", {100, 50}, {1920, 1080}},
                 {"main window past the right and bottom", {1000, 600}, {800, 600}},
                 {"main window past the left and top", {-600, -500}, {800, 600}},
                 {"small main window at the right edge", {1300, 300}, {160, 120}}};
    for (const auto& w : windows)
        for (const auto& m : mains)
            QTest::addRow("%s, %s", w.window, m.where) << w.item << w.window << m.at << m.content;
}

void TestPlacement::windowsStayOnScreen() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QPoint, mainAt);
    QFETCH(QSize, content);
    Window1& main = mainWindow();
    main.setContentSize(content.width(), content.height());
    QTRY_COMPARE(main.content()->size(), content);
    main.move(mainAt);
    QTRY_COMPARE(main.frameGeometry().topLeft(), mainAt);

    menuItem(item)->trigger();
    QWidget* placed = shown(window);
    QVERIFY(placed);
    QVERIFY2(screenArea.contains(placed->frameGeometry()),
             qPrintable(QStringLiteral("%1, %2 %3 x %4")
                            .arg(placed->frameGeometry().x())
                            .arg(placed->frameGeometry().y())
                            .arg(placed->frameGeometry().width())
                            .arg(placed->frameGeometry().height())));
}

int main(int argc, char** argv) {
    useScreen(screenArea);
    App app(argc, argv);
    app.opening();
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
