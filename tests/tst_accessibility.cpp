// The program as assistive technology meets it: every window a student
// reaches is walked along its tab order from the control that has the focus
// as it opens, and every control the Tab key reaches has a name a screen
// reader can say; the controls whose captions are bare symbols are described
// too, and each window's tab order ends with the buttons that answer it.
// Escape closes every dialog. The main window's menu items are named, and
// each projection's canvas says what it shows as the diagram changes.
#include "elementdialogrows.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "questions.h"

#include "model/element.h"
#include "session/document.h"
#include "session/session.h"
#include "update/updatesettings.h"
#include "windows/about.h"
#include "windows/canvas.h"
#include "windows/elementdialog.h"
#include "windows/refusal.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <vector>

using namespace Module1;

namespace {

Document& document() {
    return session().document();
}

QString accessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QString();
}

// A control by its name, or by its caption where it has none (a message
// box's buttons).
QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    return QString::fromLatin1(w->metaObject()->className());
}

bool takesTab(const QWidget* w, const QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           w->isVisibleTo(window) && w->isEnabled() && !w->focusProxy();
}

// The controls Tab reaches, in the order it reaches them, from the control
// that has the focus as the window opens, or, where none has it yet, the
// one Tab reaches first, round to the last before it.
QList<QWidget*> tabOrder(QWidget* window) {
    QWidget* first = window->focusWidget();
    for (QWidget* w = window->nextInFocusChain(); !first && w != window; w = w->nextInFocusChain())
        if (takesTab(w, window)) first = w;
    QList<QWidget*> order;
    if (!first) return order;
    QWidget* w = first;
    do {
        if (takesTab(w, window)) order << w;
        w = w->nextInFocusChain();
    } while (w && w != first && order.size() < 1000);
    return order;
}

// What a window's tab order must be: the controls it ends with, and those
// that must be described.
struct Expected {
    QStringList last;
    QStringList described;
};

// Every fault of the window's tab order and names, one a line.
QStringList faultsOf(QWidget* window, const Expected& expected) {
    QStringList faults;
    const QList<QWidget*> order = tabOrder(window);
    if (order.isEmpty()) return {QStringLiteral("%1: no control takes Tab").arg(nameOf(window))};
    if (QWidget* focus = window->focusWidget(); focus && !takesTab(focus, window))
        faults
            << QStringLiteral("the focus starts at %1, which Tab never reaches").arg(nameOf(focus));
    for (QWidget* control : window->findChildren<QWidget*>())
        if (takesTab(control, window) && !order.contains(control))
            faults << QStringLiteral("%1 is never reached by Tab").arg(nameOf(control));
    QStringList names;
    for (QWidget* control : order) {
        names << nameOf(control);
        if (accessibleText(control, QAccessible::Name).trimmed().isEmpty())
            faults << QStringLiteral("%1 has no accessible name").arg(nameOf(control));
    }
    if (names.mid(names.size() - expected.last.size()) != expected.last)
        faults << QStringLiteral("the tab order %1 does not end with %2")
                      .arg(names.join(u' '), expected.last.join(u' '));
    for (const QString& name : expected.described) {
        QList<QWidget*> controls = window->findChildren<QWidget*>(name);
        if (window->objectName() == name) controls << window;
        if (controls.isEmpty()) faults << QStringLiteral("%1 is missing").arg(name);
        for (QWidget* control : controls)
            if (accessibleText(control, QAccessible::Description).isEmpty())
                faults << QStringLiteral("%1 has no accessible description").arg(name);
    }
    return faults;
}

void verifyWindow(QWidget* window, const Expected& expected) {
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QStringList faults = faultsOf(window, expected);
    QVERIFY2(faults.isEmpty(), qPrintable(nameOf(window) + u'\n' + faults.join(u'\n')));
}

template <typename T = QWidget> T* child(const QObject* parent, const char* name) {
    return parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
}

// A window a student opens and leaves open, the way the student comes to it.
struct Window {
    const char* name;
    std::function<void()> open;
    Expected expected;
    bool dialog = true; // answered and closed, as the space-group window is not
};

std::vector<Window> windowCases() {
    const auto item = [](const char* name) {
        return [name] { menuItem(QLatin1String(name))->trigger(); };
    };
    return {
        {"WindowLocation",
         [] {
             QVERIFY(session().openFromTables(62));
             menuItem(QStringLiteral("Windowloc"))->trigger();
             child<QPushButton>(shownWindow("WindowLocation"), "WyckoffShow")->click();
         },
         {{"WyckoffChoice", "PushButton3", "PushButton1"},
          {"WindowLocation", "PushButton2", "WyckoffShow", "WyckoffChoice", "PushButton3",
           "textfield1"}}},
        {"WindowPreferences",
         item("Windowpref"),
         {{"CheckBoxTimestamp", "CheckBoxStep", "PopupLanguage", "PushButton1"},
          {"RadioButton1", "RadioButton2", "RadioButton4", "PopupLanguage", "CheckBoxTimestamp",
           "CheckBoxStep"}}},
        {"WindowTables",
         item("SymmetryTables"),
         {{"TablesSearch", "TablesList"}, {"WindowTables", "TablesList"}}},
        {"WindowExercise",
         item("SymmetryExercise"),
         {{"ExerciseTarget", "PushButton1"}, {"WindowExercise", "ExerciseTarget"}}},
        {"WindowGroup",
         [] {
             QVERIFY(session().startExercise(62));
             addEntry("m10");
             child<QListWidget>(shownWindow("WindowGroup"), "EnteredElements")->setCurrentRow(0);
         },
         {{"ExerciseHint", "EnteredElements", "RemoveElement", "GroupText"},
          {"ExerciseHint", "EnteredElements", "RemoveElement", "GroupText"}},
         false},
        {"WindowDownload",
         [] {
             const Update::Settings before = Update::settings();
             Update::settings().networkAvailable = [] { return false; };
             menuItem(QStringLiteral("FileCheck"))->trigger();
             Update::settings() = before;
         },
         {{"PushButton1", "EditField1"}, {"WindowDownload", "EditField1"}}},
        {"WindowIntro", [] { about(&mainWindow()); }, {{"PushButton1", "PushButton2"}, {}}},
    };
}

// A question or a message, with the buttons that answer it.
struct Asked {
    const char* name;
    std::function<void()> show;
    Expected expected;
};

std::vector<Asked> questionCases() {
    return {
        {"New with elements",
         [] {
             addEntry("m10");
             menuItem(QStringLiteral("FileNew"))->trigger();
         },
         {{"Erase", "Cancel"}, {}}},
        {"quitting with unsaved entries",
         [] {
             addEntry("m10");
             menuItem(QStringLiteral("FileQuit"))->trigger();
         },
         {{"Save", "Discard", "Cancel"}, {}}},
        {"an element refused", [] { explainRefusal(Fit::tooManyOperations); }, {{"OK"}, {}}},
        {"page options",
         [] { menuItem(QStringLiteral("FileSavePage"))->trigger(); },
         {{"Save\u2026", "Cancel"}, {"PageOptions"}}},
    };
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void aControlWithoutANameIsFound();
    void windows_data();
    void windows();
    void questions_data();
    void questions();
    void elementDialogs_data();
    void elementDialogs();
    void escapeCloses_data();
    void escapeCloses();
    void enterClosesPreferences();
    void menuItemsAreNamed();
    void canvasesAreNamed();
    void projectionFollowsDiagram();
};

void TestAccessibility::init() {
    openMainWindow();
}

void TestAccessibility::cleanup() {
    if (ElementDialog* open = ElementDialog::current()) open->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &mainWindow() && w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The check itself: a field nothing names, one reached after the buttons,
// and a symbol left undescribed are each found.
void TestAccessibility::aControlWithoutANameIsFound() {
    QWidget box;
    box.setObjectName(QStringLiteral("Box"));
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setObjectName(QStringLiteral("OK"));
    auto* field = new QLineEdit(&box);
    field->setObjectName(QStringLiteral("Field"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QStringList faults = faultsOf(&box, {{QStringLiteral("OK")}, {QStringLiteral("OK")}});
    QCOMPARE(faults, (QStringList{QStringLiteral("Field has no accessible name"),
                                  QStringLiteral("the tab order OK Field does not end with OK"),
                                  QStringLiteral("OK has no accessible description")}));
    field->setAccessibleName(QStringLiteral("Field"));
    field->setFocus();
    ok->setAccessibleDescription(QStringLiteral("Takes the field"));
    QCOMPARE(faultsOf(&box, {{QStringLiteral("OK")}, {QStringLiteral("OK")}}).join(u'\n'),
             QString());
}

void TestAccessibility::windows_data() {
    QTest::addColumn<int>("index");
    int n = 0;
    for (const Window& w : windowCases())
        QTest::newRow(w.name) << n++;
}

void TestAccessibility::windows() {
    QFETCH(int, index);
    const Window w = windowCases().at(std::size_t(index));
    w.open();
    verifyWindow(shownWindow(w.name), w.expected);
}

void TestAccessibility::questions_data() {
    QTest::addColumn<int>("index");
    int n = 0;
    for (const Asked& q : questionCases())
        QTest::newRow(q.name) << n++;
}

// Read as the question comes up, then closed unanswered.
void TestAccessibility::questions() {
    QFETCH(int, index);
    const Asked q = questionCases().at(std::size_t(index));
    QStringList faults;
    {
        ModalScript script({[&](QDialog* dialog) {
            faults = faultsOf(dialog, q.expected);
            dialog->reject();
        }});
        q.show();
        QCOMPARE(script.answered().size(), 1);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestAccessibility::elementDialogs_data() {
    elementDialogRows();
}

// Each dialog of the sequence as it comes up: its choices, described by
// its question, then OK.
void TestAccessibility::elementDialogs() {
    QFETCH(QString, system);
    QFETCH(QString, item);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, picks);
    menuItem(system)->trigger();
    menuItem(item)->trigger();
    QStringList seen;
    while (ElementDialog* dialog = ElementDialog::current()) {
        QVERIFY2(seen.size() < dialogs.size(), qPrintable(seen.join(u' ')));
        if (seen.size() < picks.size())
            child<QRadioButton>(dialog, qPrintable(picks[seen.size()]))->click();
        seen << dialog->objectName();
        QStringList described{dialog->objectName()};
        for (const QRadioButton* choice : dialog->findChildren<QRadioButton*>())
            described << choice->objectName();
        verifyWindow(dialog, {{QStringLiteral("PushButton1")}, described});
        child<QPushButton>(dialog, "PushButton1")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(seen, dialogs);
}

void TestAccessibility::escapeCloses_data() {
    QTest::addColumn<int>("index");
    int n = 0;
    for (const Window& w : windowCases()) {
        if (w.dialog) QTest::newRow(w.name) << n;
        ++n;
    }
    QTest::newRow("an element dialog") << -1;
}

// Escape, pressed where the focus is, closes the window and nothing else.
void TestAccessibility::escapeCloses() {
    QFETCH(int, index);
    QWidget* window = nullptr;
    if (index < 0) {
        menuItem(QStringLiteral("SymmetryMirror"))->trigger();
        window = ElementDialog::current();
    } else {
        const Window w = windowCases().at(std::size_t(index));
        w.open();
        window = shownWindow(w.name);
    }
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const auto entries = document().diagram().entries();
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (index < 0)
        QVERIFY(!ElementDialog::current());
    else
        QVERIFY(!shownWindow(windowCases().at(std::size_t(index)).name));
    QCOMPARE(document().diagram().entries(), entries);
    QVERIFY(mainWindow().isVisible());
}

// Preferences change as they are chosen: Enter, wherever the focus is,
// closes them as Close does.
void TestAccessibility::enterClosesPreferences() {
    menuItem(QStringLiteral("Windowpref"))->trigger();
    QWidget* preferences = shownWindow("WindowPreferences");
    QVERIFY(preferences);
    preferences->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preferences));
    QTest::keyClick(preferences, Qt::Key_Tab);
    QVERIFY(qobject_cast<QRadioButton*>(preferences->focusWidget()));
    QTest::keyClick(preferences->focusWidget(), Qt::Key_Return);
    QVERIFY(!shownWindow("WindowPreferences"));
}

// Each menu and each of its items is named by the words it shows.
void TestAccessibility::menuItemsAreNamed() {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&mainWindow().menu());
    QVERIFY(bar);
    QCOMPARE(bar->childCount(), 3);
    QStringList named{mainWindow().windowTitle()};
    for (int m = 0; m < bar->childCount(); ++m) {
        QAccessibleInterface* title = bar->child(m);
        named << title->text(QAccessible::Name);
        QAccessibleInterface* menu = title->child(0);
        QVERIFY(menu);
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* entry = menu->child(i);
            if (entry->role() != QAccessible::Separator) named << entry->text(QAccessible::Name);
        }
    }
    QStringList shown;
    for (const Shown& s : shownByMainWindow())
        shown << s.text;
    QVERIFY(shown.size() > 30);
    QCOMPARE(named, shown);
}

// The projections by their axes, and the key.
void TestAccessibility::canvasesAreNamed() {
    const QString names[] = {QStringLiteral("ab projection"), QStringLiteral("bc projection"),
                             QStringLiteral("ca projection"), QStringLiteral("Key")};
    for (int i = 1; i <= 4; ++i) {
        Canvas* canvas = mainWindow().canvas(i);
        QCOMPARE(accessibleText(canvas, QAccessible::Name), names[i - 1]);
        QVERIFY(!accessibleText(canvas, QAccessible::Description).isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(canvas)->role(), QAccessible::Graphic);
    }
}

// Each projection's description names it, the group as the space-group
// window names it, and the positions shown; it follows every change.
void TestAccessibility::projectionFollowsDiagram() {
    const auto description = [](int projection) {
        return accessibleText(mainWindow().canvas(projection), QAccessible::Description);
    };
    const auto groupName = [] {
        menuItem(QStringLiteral("Windowgroup"))->trigger();
        auto* text = child<QTextEdit>(shownWindow("WindowGroup"), "GroupText");
        return text ? text->toPlainText().section(u'\n', 0, 0) : QString();
    };
    const auto verifyDescribes = [&](int projection) {
        const QString said = description(projection);
        const QString axes[] = {QStringLiteral("ab"), QStringLiteral("bc"), QStringLiteral("ca")};
        QVERIFY2(said.contains(QStringLiteral("The %1 projection").arg(axes[projection - 1])),
                 qPrintable(said));
        QVERIFY2(said.contains(groupName()), qPrintable(said + u'|' + groupName()));
        QVERIFY2(said.contains(QStringLiteral("shown: %1.").arg(document().diagram().np)),
                 qPrintable(said));
    };
    const QString hidden = description(1);
    QVERIFY2(hidden.endsWith(QStringLiteral("Equivalent positions hidden.")), qPrintable(hidden));
    menuItem(QStringLiteral("Windowequ"))->trigger();
    verifyDescribes(1);
    const QString before = description(2);
    addEntry("m10");
    QCOMPARE(document().diagram().np, 2);
    for (int projection = 1; projection <= 3; ++projection)
        verifyDescribes(projection);
    QVERIFY(description(2) != before);
    {
        Answer erase(QStringLiteral("Erase"));
        QVERIFY(session().openFromTables(62));
    }
    verifyDescribes(3);
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
