/*
 * Tests the introduction window inside the real application: its texts, size, picture, buttons and
 * its place relative to the main window. Start-up runs once, and its result is copied into a
 * StartUp snapshot before the first test, because the tests themselves refill, move and close the
 * window. They all share one application and one main window, so init reopens the introduction
 * through about when an earlier test has closed it. Qt Test runs the slots in the order they are
 * declared, which keeps the test that ends the program last.
 */
#include "app/app.h"
#include "mainwindow.h"
#include "model/texts.h"
#include "update/updatesettings.h"
#include "windows/about.h"
#include "windows/menu.h"
#include "windows/window1.h"
#include "windows/windowintro.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Module1;

namespace {

// Looks the window up anew at each call, so after a close the tests get null instead of a stale
// pointer. A hidden window counts as not open.
QWidget* intro() {
    auto* window = mainWindow().findChild<QWidget*>("WindowIntro");
    return window && window->isVisible() ? window : nullptr;
}

// Call it only while the introduction is open and with the name of a label inside it, since both
// pointers are followed directly.
QString label(const char* name) {
    return intro()->findChild<QLabel*>(QLatin1String(name))->text();
}

// Keeps the \r\n line ends of the composed text; comparisons with a label first turn them into \n
// in a copy.
const QString introduction = QString::fromUtf8(
    "You may display the symmetry elements, the equivalent positions, or both. Symmetry "
    "elements are represented using the International Tables symbols. Equivalent positions are "
    "shown by a circle (a comma marks the opposite handedness).\r\n\r\nFor all views, the origin "
    "is at the top left corner.\r\nFor monoclinic, b is the unique axis (\u03b2 \u2260 "
    "90\u00b0).\r\nSaving or printing produces ab, bc, and ac views.\r\n\r\nThere are multiple "
    "levels of File/Undo or CTRL-Z.");

// What the student sees once start-up has run, taken before any test opens
// or closes a window.
struct StartUp {
    bool introShown = false;
    bool introInFront = false; // a tool window of the main window, over it
    bool mainShown = false;
    QString introduction;
    QString credit;
};

// Without a visible introduction its fields keep their false and empty defaults, so the failure is
// reported in opensAtStart.
StartUp seenAtStart() {
    StartUp seen;
    QWidget* window = intro();
    seen.mainShown = mainWindow().isVisible();
    if (!window) return seen;
    // The native window can still be null here, and being exposed says more than isVisible: the
    // window system is really showing it.
    seen.introShown = window->windowHandle() && window->windowHandle()->isExposed();
    seen.introInFront = window->parentWidget() == &mainWindow() &&
                        window->windowType() == Qt::Tool &&
                        window->frameGeometry().intersects(mainWindow().frameGeometry());
    seen.introduction = label("Label2");
    seen.credit = label("Label3");
    return seen;
}

} // namespace

class TestIntro : public QObject {
    Q_OBJECT

  public:
    // The snapshot is copied because main passes a temporary.
    explicit TestIntro(const StartUp& start) : start(start) {}

  private slots:
    void init();
    void opensAtStart();
    void texts_data();
    void texts();
    void undoKeyNamed();
    void window();
    void okShowsMainWindow_data();
    void okShowsMainWindow();
    void aboutWhileOpen();
    void placementNeverLeftOfScreen();
    void hintOnlyWhileActive();
    void quitEndsProgram();

  private:
    const StartUp start;
};

// Runs before each test and each data row. The palette is reset because texts leaves a dark one
// behind.
void TestIntro::init() {
    QApplication::setPalette(QApplication::style()->standardPalette());
    if (!intro()) about(&mainWindow());
    QVERIFY(intro());
}

// Start-up itself shows the introduction over the main window, filled.
void TestIntro::opensAtStart() {
    QVERIFY(start.mainShown);
    QVERIFY(start.introShown);
    QVERIFY(start.introInFront);
    QCOMPARE(start.introduction, QString(introduction).replace("\r\n", "\n"));
    QVERIFY(start.credit.contains("Version 3.30 December 31, 2021  (64 bit) HiDPI."));
    QCOMPARE(version, QStringLiteral("3.30 December 31, 2021"));
    QVERIFY(Update::settings().websource.startsWith("https://") &&
            Update::settings().websource.endsWith("/classes/programs/"));
}

void TestIntro::texts_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("ending");
    QTest::newRow("light") << false << "\r\n\r\n.";
    QTest::newRow("dark") << true << "\r\n\r\n dark mode.";
}

// The texts as composed, with the dark-mode words only in a dark palette; the
// labels show the line ends as line breaks.
void TestIntro::texts() {
    QFETCH(bool, dark);
    QFETCH(QString, ending);
    QCOMPARE(introductionText(), introduction);
    const QString credit = creditText(dark);
    QVERIFY(credit.contains("\r\nVersion 3.30 December 31, 2021  (64 bit) HiDPI."));
    QVERIFY(credit.endsWith("HiDPI." + ending));

    QPalette palette = QApplication::style()->standardPalette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(30, 30, 30));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    }
    // The window is already open from init, so about has to refill it to match the new palette.
    QApplication::setPalette(palette);
    QCOMPARE(isDarkMode(), dark);
    about(&mainWindow());
    QCOMPARE(label("Label2"), QString(introduction).replace("\r\n", "\n"));
    QCOMPARE(label("Label3"), QString(credit).replace("\r\n", "\n"));
    QCOMPARE(label("Label1"), QStringLiteral("Monoclinic and Orthorhombic \nQuarzel Diagrams"));

    // The whole introduction fits its label.
    const QLabel* text = intro()->findChild<QLabel*>("Label2");
    // The height of 10000 leaves the wrapped text free to grow, so the result is the height it
    // needs at the label's width.
    const QRect needed = text->fontMetrics().boundingRect(
        QRect(0, 0, text->width(), 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        text->text());
    QVERIFY2(needed.height() <= text->height(), qPrintable(QString::number(needed.height())));
}

// The key the introduction names for undo is the one that undoes.
void TestIntro::undoKeyNamed() {
    // The part after "CTRL-" is "Z.", and its first character gives "Ctrl+Z" to compare with the
    // menu's shortcut.
    const QString named = introductionText().section(QStringLiteral("CTRL-"), 1).left(1);
    QCOMPARE(QKeySequence(QStringLiteral("Ctrl+") + named),
             menuItem(QStringLiteral("FileUndo"))->shortcut());
}

void TestIntro::window() {
    QWidget* window = intro();
    QCOMPARE(window->windowTitle(), QStringLiteral("Quarzel Diagrams"));
    QCOMPARE(window->size(), QSize(350, 370));
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->findChild<QPushButton*>("PushButton1")->text(), QStringLiteral("OK"));
    QCOMPARE(window->findChild<QPushButton*>("PushButton2")->text(), QStringLiteral("Quit"));
    QCOMPARE(label("Label7"), QStringLiteral("(keyboard = enter)"));
    // The program's picture fills its 64 x 64 canvas.
    QWidget* canvas = window->findChild<QWidget*>("Canvas1");
    QCOMPARE(canvas->geometry(), QRect(45, 15, 64, 64));
    const QImage picture = canvas->grab().toImage();
    // Counts strongly blue pixels. A blank grey canvas gives 0, as its red and blue are equal and
    // cannot be both below 80 and above 200.
    int blue = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            blue += qBlue(picture.pixel(x, y)) > 200 && qRed(picture.pixel(x, y)) < 80;
    QVERIFY(blue > 50);
}

void TestIntro::okShowsMainWindow_data() {
    QTest::addColumn<bool>("enter");
    QTest::newRow("OK") << false;
    QTest::newRow("Enter") << true;
}

void TestIntro::okShowsMainWindow() {
    QFETCH(bool, enter);
    QWidget* window = intro();
    // The key goes to the window, not to the button, so Enter has to work without a click on OK.
    if (enter)
        QTest::keyClick(window, Qt::Key_Return);
    else
        window->findChild<QPushButton*>("PushButton1")->click();
    // Carries out pending deleteLater calls now, so that a closed window is not found by name
    // later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!intro());
    QVERIFY(mainWindow().isVisible());
}

// About again while the window is open fills it again and brings it to the
// front, where it was.
void TestIntro::aboutWhileOpen() {
    QWidget* window = intro();
    // The new place and the stale text would reveal a window that was recentred, replaced or not
    // refilled.
    window->move(window->x() + 30, window->y() + 20);
    const QPoint where = window->pos();
    window->findChild<QLabel*>("Label2")->setText("stale");
    about(&mainWindow());
    QCOMPARE(intro(), window);
    QCOMPARE(window->pos(), where);
    QCOMPARE(label("Label2"), QString(introduction).replace("\r\n", "\n"));
}

// Frames aside, a 350 wide window centred on a main window 100 wide at x 0 would start at -125, so
// it must be held at 0. With 800 wide at x 100 the centre is 500 and the left edge 325, so plain
// centring applies.
void TestIntro::placementNeverLeftOfScreen() {
    intro()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Window1& main = mainWindow();
    main.setContentSize(100, 100);
    main.move(0, 0);
    // The window system may apply a move or resize later, so the test waits for it before about
    // reads the geometry.
    QTRY_COMPARE(main.pos(), QPoint(0, 0));
    about(&mainWindow());
    QCOMPARE(intro()->frameGeometry().left(), 0);
    intro()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.setContentSize(800, 600);
    QTRY_COMPARE(main.content()->width(), 800);
    main.move(100, 0);
    QTRY_COMPARE(main.pos(), QPoint(100, 0));
    about(&mainWindow());
    const QRect frame = intro()->frameGeometry();
    // One pixel of difference is allowed for rounding in the two centres.
    QVERIFY(qAbs(frame.center().x() - main.frameGeometry().center().x()) <= 1);
}

void TestIntro::hintOnlyWhileActive() {
    QWidget* window = intro();
    QWidget* hint = window->findChild<QLabel*>("Label7");
    QApplication::setActiveWindow(window);
    // Activation arrives through events, hence the waiting checks.
    QTRY_VERIFY(hint->isVisible());
    QApplication::setActiveWindow(&mainWindow());
    QTRY_VERIFY(!hint->isVisible());
}

// Runs last: Quit ends the program.
void TestIntro::quitEndsProgram() {
    // Fires only once exec is running, so that the click has an event loop to end.
    QTimer::singleShot(0, [] { intro()->findChild<QPushButton*>("PushButton2")->click(); });
    // If Quit does not end the loop, this does after five seconds with code 1, and the comparison
    // fails instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    QCoreApplication::processEvents(); // as the event loop does before the student sees it
    TestIntro test(seenAtStart());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_intro.moc"
