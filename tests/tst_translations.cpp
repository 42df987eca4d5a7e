// The translations as a student meets them. Each finished language's file
// is checked by lrelease: no text unfinished, none vanished. The program is
// then started in one language (QUARZEL_TEST_LANGUAGE, German unless told),
// chosen in Preferences in an earlier run, and each window is read as a
// student opens it: a text that keeps a word of the English texts that the
// language never uses was shown untranslated. Every text the program looks
// up has a translation, the key's too, and Qt's own dialogs speak the
// language with it.
//
// With QUARZEL_SCREENSHOTS=<folder>, every window read is also saved there as
// a picture, to be looked at as a student would.
#include "elementdialogrows.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "shownwords.h"

#include "model/element.h"
#include "model/placementtask.h"
#include "model/preferences.h"
#include "model/texts.h"
#include "output/plotdrawing.h"
#include "render/key.h"
#include "render/squarekey.h"
#include "session/document.h"
#include "session/session.h"
#include "update/updatesettings.h"
#include "windows/about.h"
#include "windows/elementdialog.h"
#include "windows/language.h"
#include "windows/refusal.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Module1;

namespace {

// One message of a .ts file.
struct Message {
    QString context;
    QString source;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    QStringList translations;
};

QList<Message> messagesOf(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Message> messages;
    QString context;
    Message m;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") messages << m;
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            m = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            // A control character stands in an element of its own.
            m.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // The plural forms of a text run together: only their words count.
            m.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return messages;
}

// The numbered arguments a text takes, "%1" and "%L2": a translation takes
// the same ones. ("%n" may be left out of a singular form.)
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression argument(QStringLiteral("%L?\\d+"));
    QSet<QString> found;
    for (auto m = argument.globalMatch(text); m.hasNext();)
        found.insert(m.next().captured());
    return found;
}

QString tsFile(const QString& language) {
    return QStringLiteral(QUARZEL_TRANSLATIONS_DIR "/quarzel_%1.ts").arg(language);
}

// What a text quotes from a diagram file ("orthorhombic", true) is data.
QString withoutQuotes(QString text) {
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    return text.remove(quoted);
}

// The language the program is started in.
QString spoken() {
    return qEnvironmentVariable("QUARZEL_TEST_LANGUAGE", QStringLiteral("de"));
}

// What a student sees first in the language: its own name in Preferences,
// Quit, Qt's Cancel, a stamp of 4 January 2027 at 9:05, a wrong mirror's
// mark and a hint.
struct Expected {
    QString name, quit, cancel, stamp, wrongMirror, hint;
};

// Another language to choose: French, or Spanish where French is spoken.
QString other() {
    return spoken() == QLatin1String("fr") ? QStringLiteral("es") : QStringLiteral("fr");
}

Expected expected() {
    if (spoken() == QLatin1String("fr"))
        return {QStringLiteral("Fran\u00e7ais"),     QStringLiteral("Quitter"),
                QStringLiteral("Annuler"),           QStringLiteral("04/01/2027 09:05"),
                QStringLiteral("faux  plan miroir"), QStringLiteral("Indice\u00a0: ")};
    if (spoken() == QLatin1String("es"))
        return {QStringLiteral("Espa\u00f1ol"),
                QStringLiteral("Salir"),
                QStringLiteral("Cancelar"),
                QStringLiteral("4/1/27 9:05"),
                QStringLiteral("mal   plano de simetr\u00eda"),
                QStringLiteral("Pista: ")};
    return {QStringLiteral("Deutsch"),
            QStringLiteral("Beenden"),
            QStringLiteral("Abbrechen"),
            QStringLiteral("04.01.27 09:05"),
            QStringLiteral("falsch  Spiegelebene"),
            QStringLiteral("Tipp: ")};
}

// The words each language writes as English does: names, abbreviations and
// words both languages have. Any other word a translated text takes from its
// English one is English left in it.
const QSet<QString> germanKeptWords{
    "quarzel",   "wyckoff", "laue",     "tables",      "json",           "utf",        "png",
    "svg",       "pdf",     "hidpi",    "bit",         "cmca",           "version",    "symbol",
    "name",      "start",   "link",     "browser",     "socket",         "pipe",       "backslash",
    "escape",    "text",    "parallel", "translation", "transformation", "tetragonal", "trigonal",
    "hexagonal", "live",    "system"};
const QSet<QString> frenchKeptWords{
    "quarzel",   "wyckoff",   "laue",          "tables",      "hidpi",          "ctrl",
    "version",   "web",       "mult",          "page",        "pages",          "point",
    "rotation",  "inversion", "rotoinversion", "translation", "transformation", "intersection",
    "direction", "unique",    "standard",      "site",        "double",         "centres",
    "trigonal",  "hexagonal"};
const QSet<QString> spanishKeptWords{"quarzel", "wyckoff",    "laue",     "hidpi",
                                     "ctrl",    "web",        "mult",     "use",
                                     "general", "tetragonal", "trigonal", "hexagonal"};

const QSet<QString>& keptWords() {
    if (spoken() == QLatin1String("fr")) return frenchKeptWords;
    if (spoken() == QLatin1String("es")) return spanishKeptWords;
    return germanKeptWords;
}

// The translated texts the program knows, and the English words they never
// use: the words of the English texts, less the words the language uses of
// its own accord, the words it keeps and the Tables' symbols.
struct Known {
    QSet<QString> contexts;
    QSet<QString> english;
};

const Known& known() {
    static const Known texts = [] {
        Known g;
        QSet<QString> shared = keptWords();
        const QList<Message> messages = messagesOf(tsFile(spoken()));
        for (const Message& m : messages) {
            g.contexts.insert(m.context);
            QSet<QString> own;
            for (const QString& w : wordsOf(m.source))
                own.insert(w.toLower());
            for (const QString& t : m.translations)
                for (const QString& w : wordsOf(withoutQuotes(t)))
                    if (!own.contains(w.toLower())) shared.insert(w.toLower());
        }
        for (const Message& m : messages)
            for (const QString& w : wordsOf(m.source))
                if (!shared.contains(w.toLower()) && !symbolWords().contains(w))
                    g.english.insert(w.toLower());
        return g;
    }();
    return texts;
}

// Asked first for every text, it answers none, and remembers each text of
// the program's own that the language lacks.
class Lookups : public QTranslator {
  public:
    Lookups() { loaded = translation.load(QStringLiteral(":/i18n/quarzel_%1.qm").arg(spoken())); }

    bool ready() const { return loaded; }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override {
        const QString c = QString::fromUtf8(context);
        if (sourceText && *sourceText && ::known().contexts.contains(c) &&
            translation.translate(context, sourceText, disambiguation, n).isEmpty())
            missed.insert(c + QStringLiteral(": ") + QString::fromUtf8(sourceText));
        return {};
    }

    // The texts looked up without a translation since the last call.
    QStringList takeMissed() {
        QStringList texts(missed.begin(), missed.end());
        missed.clear();
        texts.sort();
        return texts;
    }

  private:
    QTranslator translation;
    bool loaded = false;
    mutable QSet<QString> missed;
};

Lookups& lookups() {
    static Lookups recording;
    return recording;
}

// The words of the English texts that a shown text keeps, once the data it
// quotes (a file name, the version) is taken out.
QStringList englishShown(const QList<Shown>& shown, const QStringList& data = {}) {
    QStringList faults;
    for (const Shown& s : shown) {
        QString plain = s.text;
        for (const QString& d : data)
            plain.remove(d);
        plain = withoutQuotes(plain);
        QStringList left;
        for (const QString& w : wordsOf(plain))
            if (known().english.contains(w.toLower()) && !symbolWords().contains(w)) left << w;
        if (!left.isEmpty())
            faults << QStringLiteral("%1: \"%2\" keeps %3").arg(s.where, s.text, left.join(u' '));
    }
    return faults;
}

// Fails with every text that keeps English, and with every text looked up
// that the language lacks.
void verifyShown(const QList<Shown>& shown, const QStringList& data = {}) {
    QVERIFY2(!shown.isEmpty(), "nothing was read");
    const QStringList faults = englishShown(shown, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const QStringList missed = lookups().takeMissed();
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u'\n')));
}

// The language a run chose in Preferences, kept in a settings folder of the
// test's own before the program starts.
QTemporaryDir& settingsFolder() {
    static QTemporaryDir folder;
    return folder;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void finished_data();
    void finished();
    void languageToSpeak_data();
    void languageToSpeak();
    void startsInTheLanguageKept();
    void qtDialogsSpeakIt();
    void stampsAreWrittenInTheLanguage();
    void windows_data();
    void windows();
    void elementDialogs_data();
    void elementDialogs();
    void exerciseWithAWrongElement();
    void messages_data();
    void messages();
    void keys();
    void choosingALanguageKeepsIt();
};

void TestTranslations::init() {
    openMainWindow();
    lookups().takeMissed();
}

void TestTranslations::cleanup() {
    if (ElementDialog* open = ElementDialog::current()) open->close();
}

void TestTranslations::finished_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringLiteral(QUARZEL_FINISHED_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

// lrelease takes every text of the file: none unfinished, and none left
// over from a text the program no longer has; each keeps its arguments.
void TestTranslations::finished() {
    QFETCH(QString, language);
    const QString ts = tsFile(language);
    const QList<Message> messages = messagesOf(ts);
    QVERIFY2(!messages.isEmpty(), qPrintable(ts));
    QStringList open;
    for (const Message& m : messages)
        if (!m.type.isEmpty())
            open << QStringLiteral("%1 (%2): %3").arg(m.context, m.type, m.source);
    QVERIFY2(open.isEmpty(), qPrintable(open.join(u'\n')));
    QStringList changed;
    for (const Message& m : messages)
        for (const QString& t : m.translations)
            if (placeholders(t) != placeholders(m.source))
                changed << QStringLiteral("%1: %2 -> %3").arg(m.context, m.source, t);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));

    QTemporaryDir out;
    QProcess lrelease;
    lrelease.start(QStringLiteral(QUARZEL_LRELEASE),
                   {ts, QStringLiteral("-qm"), out.filePath("t.qm")});
    QVERIFY(lrelease.waitForFinished());
    QCOMPARE(lrelease.exitCode(), 0);
    const QString report = QString::fromUtf8(lrelease.readAllStandardOutput());
    static const QRegularExpression generated(QStringLiteral(
        "Generated (\\d+) translation\\(s\\) \\((\\d+) finished and (\\d+) unfinished\\)"));
    const auto counts = generated.match(report);
    QVERIFY2(counts.hasMatch(), qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("Ignored")), qPrintable(report));
    QCOMPARE(counts.captured(3).toInt(), 0);
    // A vanished text is left out of the count.
    QCOMPARE(counts.captured(1).toInt(), messages.size());
}

void TestTranslations::languageToSpeak_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("the desktop's") << "" << QStringList{"de-AT", "en-US"} << "de";
    QTest::newRow("English wanted first") << "" << QStringList{"en-GB", "de"} << "en";
    QTest::newRow("the first it speaks") << "" << QStringList{"it-IT", "fr-CA", "es"} << "fr";
    QTest::newRow("none it speaks") << "" << QStringList{"it", "pt-BR"} << "en";
    QTest::newRow("the C locale") << "" << QStringList{"C"} << "en";
    QTest::newRow("the one chosen") << "es" << QStringList{"de-DE"} << "es";
    QTest::newRow("English chosen") << "en" << QStringList{"fr-FR"} << "en";
    QTest::newRow("one it does not speak") << "it" << QStringList{"fr-FR"} << "fr";
}

void TestTranslations::languageToSpeak() {
    QFETCH(QString, stored);
    QFETCH(QStringList, desktop);
    QFETCH(QString, spoken);
    QCOMPARE(Module1::languageToSpeak(stored, desktop), spoken);
}

// The test's settings held the language before the program started; the
// desktop speaks English.
void TestTranslations::startsInTheLanguageKept() {
    QVERIFY(lookups().ready());
    QCOMPARE(static_cast<App*>(qApp)->language(), spoken());
    QCOMPARE(mainWindow().menu().item(QStringLiteral("FileQuit"))->text(), expected().quit);
}

void TestTranslations::qtDialogsSpeakIt() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_%1.qm").arg(spoken())))
        QSKIP("Qt's own translation is not installed");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), expected().cancel);
}

// A language chosen in Preferences writes the dates of saved and printed
// pictures as it does, on a desktop that speaks another.
void TestTranslations::stampsAreWrittenInTheLanguage() {
    QCOMPARE(stampText(QDateTime(QDate(2027, 1, 4), QTime(9, 5))), expected().stamp);
}

void TestTranslations::windows_data() {
    windowWalkRows();
}

// Each window as a student comes to it, read whole.
void TestTranslations::windows() {
    QList<Shown> shown;
    QStringList data;
    readWalkedWindow(shown, data);
    if (QTest::currentTestFailed()) return;
    verifyShown(shown, data);
}

// Pnma with a mirror it lacks: the mark, its reason and the hint.
void TestTranslations::exerciseWithAWrongElement() {
    QList<Shown> shown;
    readExercisePanel(shown, ExercisePanel::wrongElement);
    if (QTest::currentTestFailed()) return;
    const auto text = [&shown](const char* name) {
        for (const Shown& s : shown)
            if (s.where.endsWith(QLatin1Char('/') + QLatin1String(name))) return s.text;
        return QString();
    };
    QVERIFY2(text("ExerciseText").contains(expected().wrongMirror),
             qPrintable(text("ExerciseText")));
    QVERIFY2(text("ExerciseHintText").startsWith(expected().hint),
             qPrintable(text("ExerciseHintText")));
    verifyShown(shown);
}

void TestTranslations::elementDialogs_data() {
    elementDialogRows();
}

void TestTranslations::elementDialogs() {
    QList<Shown> shown;
    readFetchedElementDialogs(shown);
    if (QTest::currentTestFailed()) return;
    verifyShown(shown);
}

void TestTranslations::messages_data() {
    messageWalkRows();
}

// Each question or message box, as a student comes to it.
void TestTranslations::messages() {
    QList<Shown> shown;
    QStringList data;
    readWalkedMessage(shown, data);
    if (QTest::currentTestFailed()) return;
    verifyShown(shown, data);
}

// The key's words are drawn, not shown in a control: each one it looks up
// has its translation.
void TestTranslations::keys() {
    const QImage key = keyPicture(QSize(745, 535), 1);
    const QImage squareKey = squareKeyPicture(QSize(400, 624), 1);
    const QStringList missed = lookups().takeMissed();
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u'\n')));
    const QString folder = qEnvironmentVariable("QUARZEL_SCREENSHOTS");
    if (folder.isEmpty()) return;
    key.save(QDir(folder).filePath(QStringLiteral("key.png")));
    squareKey.save(QDir(folder).filePath(QStringLiteral("squarekey.png")));
}

// Chosen in Preferences, a language is spoken at once, with no message to
// answer, and kept for the next start; Preferences open again with it.
void TestTranslations::choosingALanguageKeepsIt() {
    menuItem(QStringLiteral("Windowpref"))->trigger();
    QWidget* preferences = shownWindow("WindowPreferences");
    QVERIFY(preferences);
    auto* language = preferences->findChild<QComboBox*>(QStringLiteral("PopupLanguage"));
    QVERIFY(language);
    QCOMPARE(language->currentText(), expected().name);
    {
        ModalScript script({ModalScript::accept()});
        language->setCurrentIndex(language->findData(other()));
        QTest::qWait(50);
        QCOMPARE(script.answered(), QStringList());
    }
    QCOMPARE(storedLanguage(), other());
    QTRY_COMPARE(menuItem(QStringLiteral("FileQuit"))->text(), other() == QLatin1String("fr")
                                                                   ? QStringLiteral("Quitter")
                                                                   : QStringLiteral("Salir"));
    preferences->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menuItem(QStringLiteral("Windowpref"))->trigger();
    preferences = shownWindow("WindowPreferences");
    QVERIFY(preferences);
    language = preferences->findChild<QComboBox*>(QStringLiteral("PopupLanguage"));
    QCOMPARE(language->currentText(), other() == QLatin1String("fr")
                                          ? QStringLiteral("Fran\u00e7ais")
                                          : QStringLiteral("Espa\u00f1ol"));
    language->setCurrentIndex(0);
    QCOMPARE(storedLanguage(), QString());
    // The tests' desktop speaks English. The windows hear of the change
    // from Qt's event queue.
    QTRY_COMPARE(menuItem(QStringLiteral("FileQuit"))->text(), QStringLiteral("Quit"));
    storeLanguage(spoken());
    speakStoredLanguage();
    QTRY_COMPARE(menuItem(QStringLiteral("FileQuit"))->text(), expected().quit);
}

int main(int argc, char** argv) {
    // The language, as an earlier run chose it, in settings of the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder().path()));
    storeLanguage(spoken());
    App app(argc, argv);
    // Known before the lookups are watched, which ask for it.
    (void)known();
    QCoreApplication::installTranslator(&lookups());
    app.opening();
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
