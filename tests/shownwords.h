#pragma once

// Every text a window shows, read as a student sees it: the title, each
// control's caption, items and tip, and the menus of the main window. The
// tests of the translations read the windows with it.

#include "mainwindow.h"
#include "modalscript.h"

#include "model/element.h"
#include "model/placementtask.h"
#include "model/spacegrouptype.h"
#include "model/texts.h"
#include "session/document.h"
#include "session/session.h"
#include "update/updatesettings.h"
#include "windows/refusal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Runs of three or more Latin letters: "Pnma" is one, "P2₁/c" and "4c" none.
inline QStringList wordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])[A-Za-z]{3,}(?![A-Za-z])"));
    QStringList words;
    for (auto m = word.globalMatch(text); m.hasNext();)
        words << m.next().captured();
    return words;
}

// The letter runs of every symbol in the Tables: a type or a setting named in
// a window is data, whichever language it is shown in.
inline const QSet<QString>& symbolWords() {
    static const QSet<QString> symbols = [] {
        QSet<QString> found;
        const auto add = [&found](const std::string& symbol) {
            for (const QString& w : wordsOf(QString::fromStdString(symbol)))
                found.insert(w);
        };
        for (const Module1::TablesType& type : Module1::tablesTypes()) {
            add(type.symbol);
            add(type.fullSymbol);
            for (const std::string& other : type.otherSymbols)
                add(other);
        }
        for (const Module1::TablesSetting& setting : Module1::tablesSettings()) {
            add(setting.symbol);
            add(setting.fullSymbol);
        }
        return found;
    }();
    return symbols;
}

// One text a window shows, and where: the window's and the control's names.
struct Shown {
    QString where;
    QString text;
};

inline QString nameOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

inline void add(QList<Shown>& shown, const QString& where, const QString& text) {
    if (!text.isEmpty()) shown.push_back({where, text});
}

inline void readTree(QList<Shown>& shown, const QString& at, const QTreeWidget* tree) {
    const QTreeWidgetItem* header = tree->headerItem();
    for (int c = 0; c < header->columnCount(); ++c)
        add(shown, at + QStringLiteral(" header"), header->text(c));
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        for (int c = 0; c < tree->columnCount(); ++c)
            add(shown, at + QStringLiteral(" row %1").arg(i + 1), tree->topLevelItem(i)->text(c));
}

// What one control shows: its caption, its items, its tip.
inline void readControl(QList<Shown>& shown, const QString& at, const QWidget* w) {
    add(shown, at + QStringLiteral(" tip"), w->toolTip());
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        add(shown, at, label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        add(shown, at, button->text());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        add(shown, at, box->title());
    } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
        add(shown, at + QStringLiteral(" placeholder"), field->placeholderText());
        add(shown, at, field->text());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            add(shown, at + QStringLiteral(" item %1").arg(i + 1), combo->itemText(i));
    } else if (const auto* tree = qobject_cast<const QTreeWidget*>(w)) {
        readTree(shown, at, tree);
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            add(shown, at + QStringLiteral(" item %1").arg(i + 1), list->item(i)->text());
    } else if (const auto* edit = qobject_cast<const QTextEdit*>(w)) {
        add(shown, at, edit->toPlainText());
    }
}

inline void readChildren(QList<Shown>& shown, const QString& window, const QWidget* parent) {
    for (const QObject* child : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        // A window of its own (a popup list, a tool window) is read on its own.
        if (!w || w->isWindow()) continue;
        readControl(shown, window + QLatin1Char('/') + nameOf(w), w);
        readChildren(shown, window, w);
    }
}

inline void keepScreenshot(QWidget* window) {
    const QString folder = qEnvironmentVariable("QUARZEL_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    static int taken = 0;
    window->grab().save(QDir(folder).filePath(
        QStringLiteral("%1-%2.png").arg(++taken, 2, 10, QLatin1Char('0')).arg(nameOf(window))));
}

// Every text a window shows, hidden controls' too.
inline QList<Shown> shownBy(QWidget* window) {
    keepScreenshot(window);
    QList<Shown> shown;
    const QString name = nameOf(window);
    add(shown, name + QStringLiteral(" title"), window->windowTitle());
    readControl(shown, name, window);
    readChildren(shown, name, window);
    return shown;
}

// The main window's title, every menu's title and every item.
inline QList<Shown> shownByMainWindow() {
    Window1& window = mainWindow();
    keepScreenshot(&window);
    QList<Shown> shown;
    add(shown, QStringLiteral("Window1 title"), window.windowTitle());
    for (const QAction* top : window.menu().actions()) {
        const QMenu* menu = top->menu();
        if (!menu) continue;
        add(shown, nameOf(menu) + QStringLiteral(" title"), menu->title());
        for (const QAction* item : menu->actions())
            add(shown, nameOf(menu) + QLatin1Char('/') + nameOf(item), item->text());
    }
    return shown;
}

// A window the main window owns, by its name, once it is shown.
inline QWidget* shownWindow(const char* name) {
    QWidget* found = mainWindow().findChild<QWidget*>(QLatin1String(name));
    return found && found->isVisible() ? found : nullptr;
}

inline Session& session() {
    return mainWindow().session();
}

inline void addEntry(const char* entry) {
    QCOMPARE(session().document().add(Module1::Element::parse(entry).value()), Module1::Fit::ok);
}

// Reads a question or a dialog as it stands and closes it unanswered.
inline ModalScript::Step readAndClose(QList<Shown>& shown) {
    return [&shown](QDialog* dialog) {
        shown << shownBy(dialog);
        dialog->reject();
    };
}

// Every text of the window the main window's `item` opens, `name`.
inline void readOpened(QList<Shown>& shown, const QString& item, const char* name) {
    menuItem(item)->trigger();
    QWidget* window = shownWindow(name);
    QVERIFY2(window, name);
    shown << shownBy(window);
}

// The Tables' window: its headers and search field, and every row with the
// reason shown under the list when it is chosen.
inline void readTables(QList<Shown>& shown) {
    readOpened(shown, QStringLiteral("SymmetryTables"), "WindowTables");
    if (QTest::currentTestFailed()) return;
    QWidget* tables = shownWindow("WindowTables");
    auto* list = tables->findChild<QTreeWidget*>(QStringLiteral("TablesList"));
    auto* reason = tables->findChild<QLabel*>(QStringLiteral("TablesReason"));
    QVERIFY(list && reason);
    int reasons = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        list->setCurrentItem(list->topLevelItem(i));
        if (reason->text().isEmpty()) continue;
        ++reasons;
        add(shown, QStringLiteral("WindowTables/TablesReason at row %1").arg(i + 1),
            reason->text());
    }
    QVERIFY(reasons > 0);
}

// How an exercise's panel is come to.
enum class ExercisePanel { wrongElement, placement, endedByTheTables };

// The panel of Pnma's exercise and its hint, under way or over: with a
// mirror it lacks, with position 4c asked for, or ended by the Tables.
inline void readExercisePanel(QList<Shown>& shown, ExercisePanel kind) {
    if (kind == ExercisePanel::placement)
        QVERIFY(session().startPlacement(Module1::PlacementTask{62, 'c', true}));
    else
        QVERIFY(session().startExercise(62));
    if (kind == ExercisePanel::wrongElement) addEntry("m10");
    if (kind == ExercisePanel::endedByTheTables) QVERIFY(session().openFromTables(62));
    QWidget* group = shownWindow("WindowGroup");
    QVERIFY(group);
    auto* hint = group->findChild<QPushButton*>(QStringLiteral("ExerciseHint"));
    QVERIFY(hint);
    if (hint->isEnabled()) hint->click();
    shown << shownBy(group);
    const auto shows = [&shown](const char* name) {
        return std::any_of(shown.begin(), shown.end(), [name](const Shown& s) {
            return s.where.endsWith(QLatin1Char('/') + QLatin1String(name));
        });
    };
    QVERIFY(shows("ExerciseText"));
    QCOMPARE(shows("ExerciseHintText"), kind != ExercisePanel::endedByTheTables);
}

// A window as a student comes to it from the main window: it fills in every
// text the window shows and the data they quote (the version, an address).
struct WindowWalk {
    const char* name;
    std::function<void(QList<Shown>& shown, QStringList& data)> read;
};

inline std::vector<WindowWalk> windowWalks() {
    const auto opened = [](const char* item, const char* name) {
        return [item, name](QList<Shown>& shown, QStringList&) {
            readOpened(shown, QString::fromLatin1(item), name);
        };
    };
    const auto panel = [](ExercisePanel kind) {
        return [kind](QList<Shown>& shown, QStringList&) { readExercisePanel(shown, kind); };
    };
    return {
        {"main window and menus",
         [](QList<Shown>& shown, QStringList&) {
             shown << shownByMainWindow();
             QVERIFY(shown.size() > 30);
         }},
        {"introduction",
         [](QList<Shown>& shown, QStringList& data) {
             readOpened(shown, QStringLiteral("FileAbout"), "WindowIntro");
             data << Module1::version;
         }},
        {"preferences", opened("Windowpref", "WindowPreferences")},
        {"space group window",
         [](QList<Shown>& shown, QStringList&) {
             QVERIFY(session().openFromTables(62));
             readOpened(shown, QStringLiteral("Windowgroup"), "WindowGroup");
         }},
        {"Tables window", [](QList<Shown>& shown, QStringList&) { readTables(shown); }},
        {"exercise dialog", opened("SymmetryExercise", "WindowExercise")},
        {"exercise with a wrong element", panel(ExercisePanel::wrongElement)},
        {"placement exercise", panel(ExercisePanel::placement)},
        {"exercise ended by the Tables", panel(ExercisePanel::endedByTheTables)},
        // Opened with no network, as it opens offline.
        {"update window",
         [](QList<Shown>& shown, QStringList& data) {
             const Update::Settings before = Update::settings();
             Update::settings().networkAvailable = [] { return false; };
             menuItem(QStringLiteral("FileCheck"))->trigger();
             Update::settings() = before;
             QWidget* update = shownWindow("WindowDownload");
             QVERIFY(update);
             shown << shownBy(update);
             // The version and the update folder's address are data.
             data << Module1::version << Update::settings().websource;
         }},
        {"page options",
         [](QList<Shown>& shown, QStringList&) {
             ModalScript script({readAndClose(shown)});
             menuItem(QStringLiteral("FileSavePage"))->trigger();
             QCOMPARE(script.answered(), QStringList{QStringLiteral("PageOptions")});
         }},
    };
}

inline void windowWalkRows() {
    QTest::addColumn<int>("walk");
    int n = 0;
    for (const WindowWalk& walk : windowWalks())
        QTest::newRow(walk.name) << n++;
}

// The fetched row's window, walked to and read.
inline void readWalkedWindow(QList<Shown>& shown, QStringList& data) {
    QFETCH(int, walk);
    windowWalks().at(std::size_t(walk)).read(shown, data);
}

// A message the program shows, the way the student comes to it.
struct MessageWalk {
    const char* name;
    std::function<void(const QTemporaryDir& folder)> show;
    // What the message quotes: the file's name.
    std::function<QStringList(const QTemporaryDir& folder)> data = {};
};

inline QString badFile(const QTemporaryDir& folder) {
    return QDir::toNativeSeparators(folder.filePath(QStringLiteral("notes.quarzel")));
}

inline QString savedFile(const QTemporaryDir& folder) {
    return folder.filePath(QStringLiteral("saved.quarzel"));
}

inline std::vector<MessageWalk> messageWalks() {
    const auto refusal = [](Module1::Fit fit) {
        return [fit](const QTemporaryDir&) { explainRefusal(fit); };
    };
    return {
        {"an element refused",
         [](const QTemporaryDir&) {
             menuItem(QStringLiteral("SymmetryMonoclinic"))->trigger();
             (void)mainWindow().enterElement(Module1::Element::parse("m10").value());
         }},
        {"too many operations", refusal(Module1::Fit::tooManyOperations)},
        {"too many positions", refusal(Module1::Fit::tooManyPositions)},
        {"too many entries", refusal(Module1::Fit::tooManyEntries)},
        {"not an entry", refusal(Module1::Fit::notAnEntry)},
        {"not in the system", refusal(Module1::Fit::notInSystem)},
        {"start out of reach", refusal(Module1::Fit::startOutOfReach)},
        {"start refused", [](const QTemporaryDir&) { explainStartingPositionRefused(); }},
        {"no rotoinversion, orthorhombic",
         [](const QTemporaryDir&) {
             explainNoRotoinversion(Module1::CrystalSystem::orthorhombic);
         }},
        {"no rotoinversion, triclinic",
         [](const QTemporaryDir&) { explainNoRotoinversion(Module1::CrystalSystem::triclinic); }},
        {"New with elements",
         [](const QTemporaryDir&) {
             addEntry("m10");
             menuItem(QStringLiteral("FileNew"))->trigger();
         }},
        {"another crystal system with elements",
         [](const QTemporaryDir&) {
             addEntry("m10");
             menuItem(QStringLiteral("SymmetryMonoclinic"))->trigger();
         }},
        {"a file refused",
         [](const QTemporaryDir& folder) {
             QFile file(badFile(folder));
             QVERIFY(file.open(QIODevice::WriteOnly));
             file.write("shopping list\n");
             file.close();
             session().openFile(file.fileName());
         },
         [](const QTemporaryDir& folder) { return QStringList{badFile(folder)}; }},
        {"a file not saved",
         [](const QTemporaryDir& folder) {
             session().save(folder.filePath(QStringLiteral("missing/saved.quarzel")));
         },
         [](const QTemporaryDir& folder) {
             return QStringList{QDir::toNativeSeparators(
                 folder.filePath(QStringLiteral("missing/saved.quarzel")))};
         }},
        {"changes to a file",
         [](const QTemporaryDir& folder) {
             QVERIFY(session().save(savedFile(folder)));
             addEntry("m10");
             menuItem(QStringLiteral("FileNew"))->trigger();
         },
         [](const QTemporaryDir&) { return QStringList{QStringLiteral("saved.quarzel")}; }},
        {"the type of an exercise to save",
         [](const QTemporaryDir&) { menuItem(QStringLiteral("FileSaveExercise"))->trigger(); }},
        {"quitting with unsaved entries",
         [](const QTemporaryDir&) {
             addEntry("m10");
             menuItem(QStringLiteral("FileQuit"))->trigger();
         }},
    };
}

inline void messageWalkRows() {
    QTest::addColumn<int>("message");
    int n = 0;
    for (const MessageWalk& walk : messageWalks())
        QTest::newRow(walk.name) << n++;
}

// The fetched row's question or message box, read as it comes up and closed
// unanswered; the data it quotes.
inline void readWalkedMessage(QList<Shown>& shown, QStringList& data) {
    QFETCH(int, message);
    const MessageWalk walk = messageWalks().at(std::size_t(message));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        ModalScript script({readAndClose(shown)});
        walk.show(folder);
        QCOMPARE(script.answered().size(), 1);
    }
    QVERIFY(mainWindow().isVisible());
    if (walk.data) data = walk.data(folder);
}

} // namespace
