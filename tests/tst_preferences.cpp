#include "app/app.h"
#include "elemententry.h"
#include "mainwindow.h"
#include "model/preferences.h"
#include "screen.h"
#include "windows/canvas.h"
#include "windows/window1.h"
#include "windows/windowpreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace Module1;

namespace {

QWidget* preferences() {
    QWidget* window = mainWindow().findChild<QWidget*>("WindowPreferences");
    return window && window->isVisible() ? window : nullptr;
}

QRadioButton* radio(const char* name, int index) {
    for (auto* button : preferences()->findChildren<QRadioButton*>(QLatin1String(name)))
        if (button->property("index").toInt() == index) return button;
    return nullptr;
}

template <typename T> T* control(const char* name) {
    return preferences()->findChild<T*>(QLatin1String(name));
}

void resizeContent(int width, int height) {
    mainWindow().setContentSize(width, height);
    QTRY_COMPARE(mainWindow().content()->size(), QSize(width, height));
}

// The preferences in force.
const Preferences& settings() {
    return mainWindow().preferences();
}

QImage ab() {
    return mainWindow().canvas(1)->grab().toImage();
}
bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// Counts the paints of a canvas.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* canvas) { canvas->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The screen of a small laptop.
const QRect testScreen(0, 0, 1366, 768);

// Where the window stands across and down, against the main window or the
// screen.
enum Across { beside, atRightEdge, atLeftEdge };
enum Down { bottomAligned, atBottomEdge, atTopEdge };

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void openingShowsTheSettings();
    void lineThickness();
    void fontSize_data();
    void fontSize();
    void savingSize_data();
    void savingSize();
    void timeStampDoesNotRepaint();
    void stepIndex();
    void windowSizeRows_data();
    void windowSizeRows();
    void windowSizeChoice();
    void placement_data();
    void placement();
    void reachableAfterLargeWindowSize();
};

void TestPreferences::init() {
    resizeContent(800, 600);
    openMainWindow();
    triggerItem("Windowpref");
    QVERIFY(preferences());
}

void TestPreferences::cleanup() {
    if (QWidget* window = preferences()) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPreferences::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("line thickness") << "GroupBox1"
                                    << "Line thickness" << QPoint(9, 5);
    QTest::newRow("font size") << "GroupBox2"
                               << "Font size" << QPoint(9, 74);
    QTest::newRow("saving size") << "GroupBox4"
                                 << "Saving size times window size" << QPoint(9, 173);
    QTest::newRow("window size") << "Label2"
                                 << "Window size" << QPoint(20, 146);
    QTest::newRow("default thickness") << "StaticText3"
                                       << "default" << QPoint(64, 49);
    QTest::newRow("default font") << "StaticText4"
                                  << "default" << QPoint(108, 118);
    QTest::newRow("default factor") << "Label8"
                                    << "default" << QPoint(176, 217);
    QTest::newRow("live edit") << "StaticText8"
                               << "Live Edit" << QPoint(168, 244);
    QTest::newRow("stamp") << "CheckBoxTimestamp"
                           << "Time stamp printing" << QPoint(9, 241);
    QTest::newRow("step") << "CheckBoxStep"
                          << "Show step index" << QPoint(10, 264);
    QTest::newRow("close") << "PushButton1"
                           << "Close" << QPoint(206, 252);
    QTest::newRow("language") << "LabelLanguage"
                              << "Language" << QPoint(20, 291);
}

void TestPreferences::controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QPoint, at);
    QWidget* window = preferences();
    QCOMPARE(window->windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(window->size(), QSize(275, 316));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QWidget* widget = window->findChild<QWidget*>(name);
    QVERIFY(widget);
    QString text;
    if (auto* l = qobject_cast<QLabel*>(widget)) text = l->text();
    if (auto* g = qobject_cast<QGroupBox*>(widget)) text = g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) text = b->text();
    QCOMPARE(text, caption);
    QCOMPARE(widget->pos(), at);
}

void TestPreferences::openingShowsTheSettings() {
    preferences()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Preferences chosen;
    chosen.linethickness = 4;
    chosen.ifont = -2;
    chosen.ipf = 0;
    chosen.istamp = false;
    chosen.istep = false;
    mainWindow().setPreferences(chosen);
    triggerItem("Windowpref");
    QVERIFY(radio("RadioButton1", 3)->isChecked());
    QVERIFY(radio("RadioButton2", 0)->isChecked());
    QVERIFY(radio("RadioButton4", 0)->isChecked());
    QVERIFY(!control<QCheckBox>("CheckBoxTimestamp")->isChecked());
    QVERIFY(!control<QCheckBox>("CheckBoxStep")->isChecked());
    QCOMPARE(control<QComboBox>("PopupMenu1")->currentText(), QStringLiteral("800x600 (16:12)"));
    const QStringList captions{"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(radio("RadioButton1", i)->text(), captions[i]);
}

// The mirror across the middle of the ab frame is drawn 2 pixels thick by
// default and 1 pixel thick at line thickness 1.
void TestPreferences::lineThickness() {
    enterElement("m10");
    QVERIFY(isDark(ab().pixel(200, 149)) && isDark(ab().pixel(200, 150)));
    radio("RadioButton1", 0)->click();
    QCOMPARE(settings().linethickness, 1);
    QVERIFY(!isDark(ab().pixel(200, 149)) && isDark(ab().pixel(200, 150)));
    radio("RadioButton1", 4)->click();
    QCOMPARE(settings().linethickness, 5);
    QVERIFY(isDark(ab().pixel(200, 148)) && isDark(ab().pixel(200, 152)));
}

void TestPreferences::fontSize_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<Integer>("step");
    QTest::newRow("-2") << 0 << Integer(-2);
    QTest::newRow("-1") << 1 << Integer(0);
    QTest::newRow("+0, the default") << 2 << Integer(2);
    QTest::newRow("+1") << 3 << Integer(4);
    QTest::newRow("+2") << 4 << Integer(6);
}

void TestPreferences::fontSize() {
    QFETCH(int, index);
    QFETCH(Integer, step);
    radio("RadioButton2", index == 2 ? 0 : 2)->click();
    const auto cornerInk = [] {
        int count = 0;
        const QImage image = ab();
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                count += isDark(image.pixel(x, y));
        return count;
    };
    const int before = cornerInk();
    radio("RadioButton2", index)->click();
    QCOMPARE(settings().ifont, step);
    if (index != 2) QVERIFY(index < 2 ? cornerInk() < before : cornerInk() > before);
}

void TestPreferences::savingSize_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    const QStringList captions{"1/2", "1", "2", "3", "4", "5"};
    for (int i = 0; i < 6; ++i)
        QTest::newRow(qPrintable(captions[i])) << i << captions[i];
}

void TestPreferences::savingSize() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QCOMPARE(radio("RadioButton4", index)->text(), caption);
    if (index == 4) radio("RadioButton4", 0)->click();
    radio("RadioButton4", index)->click();
    QCOMPARE(settings().ipf, Integer(index));
}

void TestPreferences::timeStampDoesNotRepaint() {
    QCoreApplication::processEvents();
    PaintCounter counter(mainWindow().canvas(1));
    control<QCheckBox>("CheckBoxTimestamp")->click();
    QCoreApplication::processEvents();
    QVERIFY(!settings().istamp);
    QCOMPARE(counter.paints, 0);
    control<QCheckBox>("CheckBoxTimestamp")->click();
    QVERIFY(settings().istamp);
}

// Clearing "Show step index" takes the corner label off every canvas at once.
void TestPreferences::stepIndex() {
    const auto cornerInk = [](int canvas) {
        const QImage image = mainWindow().canvas(canvas)->grab().toImage();
        int count = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x)
                count += isDark(image.pixel(x, y));
        return count;
    };
    QVERIFY(cornerInk(1) > 0 && cornerInk(3) > 0);
    control<QCheckBox>("CheckBoxStep")->click();
    QVERIFY(!settings().istep);
    for (int canvas = 1; canvas <= 3; ++canvas)
        QCOMPARE(cornerInk(canvas), 0);
}

void TestPreferences::windowSizeRows_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("row");
    QTest::newRow("1000 x 700") << QSize(1000, 700) << "1024x768 (16:12)";
    QTest::newRow("1200 x 600") << QSize(1200, 600) << "1200x600 (16:8)";
    QTest::newRow("1200 x 750") << QSize(1200, 750) << "1200x800 (16:10)";
    QTest::newRow("640 x 480") << QSize(640, 480) << "640x480 (16:12)";
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << "1920x1080 (16:9)";
}

// Opening shows the row of the window's width without resizing the window.
void TestPreferences::windowSizeRows() {
    QFETCH(QSize, window);
    QFETCH(QString, row);
    preferences()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resizeContent(window.width(), window.height());
    triggerItem("Windowpref");
    QCOMPARE(control<QComboBox>("PopupMenu1")->currentText(), row);
    QCoreApplication::processEvents();
    QCOMPARE(mainWindow().content()->size(), window);
}

void TestPreferences::windowSizeChoice() {
    auto* sizes = control<QComboBox>("PopupMenu1");
    QCOMPARE(sizes->count(), 8);
    sizes->setCurrentIndex(7);
    QTRY_COMPARE(mainWindow().content()->size(), QSize(1200, 600));
    QCOMPARE(mainWindow().canvasGeometry().width, 600);
    QCOMPARE(mainWindow().canvasGeometry().height, 300);
    sizes->setCurrentIndex(0);
    QTRY_COMPARE(mainWindow().content()->size(), QSize(640, 480));
}

void TestPreferences::placement_data() {
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<int>("across"); // Across
    QTest::addColumn<int>("down");   // Down

    QTest::newRow("room on the right")
        << QPoint(0, 0) << QSize(200, 300) << int(beside) << int(bottomAligned);
    QTest::newRow("near the right edge")
        << QPoint(300, 0) << QSize(800, 600) << int(atRightEdge) << int(bottomAligned);
    QTest::newRow("main window larger than the screen")
        << QPoint(0, 0) << QSize(1920, 1080) << int(atRightEdge) << int(atBottomEdge);
    QTest::newRow("main window above and left of the screen")
        << QPoint(-500, -400) << QSize(200, 300) << int(atLeftEdge) << int(atTopEdge);
}

// Beside the main window and bottom-aligned with it, but never beyond an edge
// of the screen.
void TestPreferences::placement() {
    QFETCH(QPoint, mainAt);
    QFETCH(QSize, content);
    QFETCH(int, across);
    QFETCH(int, down);
    preferences()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Window1& main = mainWindow();
    resizeContent(content.width(), content.height());
    main.move(mainAt);
    QTRY_COMPARE(main.frameGeometry().topLeft(), mainAt);
    triggerItem("Windowpref");
    const QRect frame = main.frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen, testScreen);
    const QRect own = preferences()->frameGeometry();
    QVERIFY(screen.contains(own));
    switch (Across(across)) {
    case beside:
        QCOMPARE(own.left(), frame.right() + 1 + 15);
        break;
    case atRightEdge:
        QCOMPARE(own.right(), screen.right());
        break;
    case atLeftEdge:
        QCOMPARE(own.left(), screen.left());
        break;
    }
    switch (Down(down)) {
    case bottomAligned:
        QCOMPARE(own.bottom(), frame.bottom());
        break;
    case atBottomEdge:
        QCOMPARE(own.bottom(), screen.bottom());
        break;
    case atTopEdge:
        QCOMPARE(own.top(), screen.top());
        break;
    }
}

// After a window size larger than the screen, Preferences opens again where
// the student can reach it.
void TestPreferences::reachableAfterLargeWindowSize() {
    mainWindow().move(testScreen.topLeft());
    QTRY_COMPARE(mainWindow().frameGeometry().topLeft(), testScreen.topLeft());
    auto* sizes = control<QComboBox>("PopupMenu1");
    sizes->setCurrentIndex(6); // 1920 x 1080
    QTRY_COMPARE(mainWindow().content()->size(), QSize(1920, 1080));
    preferences()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    triggerItem("Windowpref"); // Ctrl+Y
    QVERIFY(preferences());
    QVERIFY(testScreen.contains(preferences()->frameGeometry()));
}

int main(int argc, char** argv) {
    useScreen(testScreen);
    App app(argc, argv);
    app.opening();
    TestPreferences test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferences.moc"
