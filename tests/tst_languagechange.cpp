// A language chosen in Preferences is spoken at once by every window open:
// the program starts in English, Deutsch is chosen and then English again,
// and the main window's menus, the space-group window, the Tables' window and
// Preferences follow each time, every menu item keeping its name.
#include "mainwindow.h"

#include "model/preferences.h"
#include "windows/elementdialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Module1;

namespace {

QWidget* shownWindow(const char* name) {
    QWidget* found = mainWindow().findChild<QWidget*>(QLatin1String(name));
    return found && found->isVisible() ? found : nullptr;
}

// Every menu and item of the main window by its name, with its words.
QMap<QString, QString> menuWords() {
    QMap<QString, QString> words;
    for (const QAction* action : mainWindow().menu().findChildren<QAction*>())
        if (!action->objectName().isEmpty()) words.insert(action->objectName(), action->text());
    for (const QMenu* menu : mainWindow().menu().findChildren<QMenu*>())
        words.insert(menu->objectName(), menu->title());
    return words;
}

QString groupText() {
    return shownWindow("WindowGroup")
        ->findChild<QTextEdit*>(QStringLiteral("GroupText"))
        ->toPlainText();
}

QComboBox* languagePopup() {
    return shownWindow("WindowPreferences")->findChild<QComboBox*>(QStringLiteral("PopupLanguage"));
}

// Chooses a language in Preferences as a student does.
void choose(const QString& code) {
    QComboBox* popup = languagePopup();
    popup->setCurrentIndex(popup->findData(code));
}

} // namespace

class TestLanguageChange : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void spokenAtOnce();
    void elementDialogCloses();
};

void TestLanguageChange::initTestCase() {
    QVERIFY(mainWindow().menu().findChild<QAction*>(QStringLiteral("FileQuit")));
    menuItem(QStringLiteral("Windowgroup"))->trigger();
    menuItem(QStringLiteral("SymmetryTables"))->trigger();
    menuItem(QStringLiteral("Windowpref"))->trigger();
    QVERIFY(shownWindow("WindowGroup"));
    QVERIFY(shownWindow("WindowTables"));
    QVERIFY(shownWindow("WindowPreferences"));
}

void TestLanguageChange::spokenAtOnce() {
    const QMap<QString, QString> english = menuWords();
    const QString englishGroup = groupText();
    QCOMPARE(english.value(QStringLiteral("FileQuit")), QStringLiteral("Quit"));

    choose(QStringLiteral("de"));
    QTRY_COMPARE(menuItem(QStringLiteral("FileQuit"))->text(), QStringLiteral("Beenden"));
    const QMap<QString, QString> german = menuWords();
    QCOMPARE(german.keys(), english.keys());
    QCOMPARE(german.value(QStringLiteral("FileMenu")), QStringLiteral("Datei"));
    QCOMPARE(german.value(QStringLiteral("Windowpref")), QStringLiteral("Einstellungen"));
    QWidget* group = shownWindow("WindowGroup");
    QCOMPARE(group->windowTitle(), QStringLiteral("Raumgruppe"));
    QCOMPARE(group->findChild<QPushButton*>(QStringLiteral("RemoveElement"))->text(),
             QStringLiteral("Entfernen"));
    QVERIFY(groupText() != englishGroup);
    QCOMPARE(shownWindow("WindowTables")->windowTitle(),
             QStringLiteral("Raumgruppen aus den International Tables"));
    QWidget* preferences = shownWindow("WindowPreferences");
    QCOMPARE(preferences->windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(preferences->findChild<QLabel*>(QStringLiteral("LabelLanguage"))->text(),
             QStringLiteral("Sprache"));
    QCOMPARE(languagePopup()->currentText(), QStringLiteral("Deutsch"));
    // The stamps write their dates as German does.
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(storedLanguage(), QStringLiteral("de"));

    choose(QStringLiteral("en"));
    QTRY_COMPARE(menuItem(QStringLiteral("FileQuit"))->text(), QStringLiteral("Quit"));
    QCOMPARE(menuWords(), english);
    QCOMPARE(groupText(), englishGroup);
    QCOMPARE(shownWindow("WindowGroup")->windowTitle(), QStringLiteral("Space Group"));
    QCOMPARE(shownWindow("WindowTables")->windowTitle(),
             QStringLiteral("Space Groups from the Tables"));
    QCOMPARE(shownWindow("WindowPreferences")->windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(QLocale().language(), QLocale::English);
}

// An element half entered is let go, as its close box does: the menu starts
// it again in the new words.
void TestLanguageChange::elementDialogCloses() {
    menuItem(QStringLiteral("SymmetryMirror"))->trigger();
    QTRY_VERIFY(ElementDialog::current());
    choose(QStringLiteral("de"));
    QTRY_VERIFY(!ElementDialog::current());
    choose(QStringLiteral("en"));
    QTRY_COMPARE(menuItem(QStringLiteral("FileQuit"))->text(), QStringLiteral("Quit"));
}

int main(int argc, char** argv) {
    // A choice of the test's own, never the user's: the program starts with
    // the desktop's language, English.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    storeLanguage({});
    App app(argc, argv);
    app.opening();
    TestLanguageChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagechange.moc"
