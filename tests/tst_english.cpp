// No English left under a translation, in any window a student meets: with a
// translation that reverses every text installed before the windows are
// made, each window is opened as a student opens it and every text it shows
// is read, from the titles and menus to the messages' buttons. A text that
// keeps an English word forwards was shown without its translation.
//
// With QUARZEL_SCREENSHOTS=<folder>, every window read is also saved there as
// a picture, to be looked at as a student would.
#include "elementdialogrows.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "reversedtranslation.h"
#include "shownwords.h"

#include "model/diagram.h"
#include "model/element.h"
#include "model/placementtask.h"
#include "model/spacegrouptype.h"
#include "model/texts.h"
#include "session/document.h"
#include "session/session.h"
#include "update/updatemessages.h"
#include "update/updatesettings.h"
#include "windows/about.h"
#include "windows/elementdialog.h"
#include "windows/refusal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>
#include <vector>

using namespace Module1;

namespace {

// The reversed translation, remembering every text it is asked for: the
// words of those texts are the English that no shown text may keep.
class RecordingTranslation : public ReversedTranslation {
  public:
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override {
        if (sourceText) asked.insert(QString::fromUtf8(sourceText));
        return ReversedTranslation::translate(context, sourceText, disambiguation, n);
    }

    const QSet<QString>& sourceTexts() const { return asked; }

  private:
    mutable QSet<QString> asked;
};

RecordingTranslation& translation() {
    static RecordingTranslation recording;
    return recording;
}

bool readsTheSameReversed(const QString& word) {
    return ReversedTranslation::reversed(word) == word;
}

// The English words of every text translated so far.
QSet<QString> englishWords() {
    QSet<QString> english;
    for (const QString& text : translation().sourceTexts())
        for (const QString& w : wordsOf(text))
            if (!readsTheSameReversed(w) && !symbolWords().contains(w)) english.insert(w.toLower());
    return english;
}

// The English words a shown text keeps forwards, once the data it quotes
// (a file name, the version) is taken out and mnemonics are read as letters.
QStringList englishLeft(const QString& text, const QSet<QString>& english,
                        const QStringList& data) {
    QString plain = text;
    for (const QString& d : data)
        plain.remove(d);
    plain.remove(QLatin1Char('&'));
    QStringList left;
    for (const QString& w : wordsOf(plain))
        if (english.contains(w.toLower()) && !symbolWords().contains(w)) left << w;
    return left;
}

// Each text that keeps English, with where it is shown.
QStringList englishShown(const QList<Shown>& shown, const QStringList& data = {}) {
    const QSet<QString> english = englishWords();
    QStringList faults;
    for (const Shown& s : shown) {
        const QStringList left = englishLeft(s.text, english, data);
        if (!left.isEmpty())
            faults << QStringLiteral("%1: \"%2\" keeps %3").arg(s.where, s.text, left.join(u' '));
    }
    return faults;
}

// Fails with every text that keeps English.
void verifyNoEnglish(const QList<Shown>& shown, const QStringList& data = {}) {
    QVERIFY2(!shown.isEmpty(), "nothing was read");
    const QStringList faults = englishShown(shown, data);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

template <typename T = QWidget> T* child(const QObject* parent, const char* name) {
    return parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
}

Document& document() {
    return session().document();
}

} // namespace

class TestEnglish : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void aTextLeftUntranslatedIsFound();
    void windows_data();
    void windows();
    void creditOnADarkDesktop();
    void elementDialogs_data();
    void elementDialogs();
    void selectPoint();
    void updateMessages_data();
    void updateMessages();
    void messages_data();
    void messages();
};

void TestEnglish::init() {
    openMainWindow();
}

void TestEnglish::cleanup() {
    // Whatever was left being entered goes with the window.
    if (ElementDialog* open = ElementDialog::current()) open->close();
}

// The check itself: a control given English is found, and the same control
// given the translation passes, the symbol beside it kept.
void TestEnglish::aTextLeftUntranslatedIsFound() {
    QWidget box;
    box.setObjectName(QStringLiteral("Box"));
    auto* label = new QLabel(QStringLiteral("Mirror in Pnma"), &box);
    label->setObjectName(QStringLiteral("Label1"));
    QCOMPARE(englishShown(shownBy(&box)),
             QStringList{QStringLiteral("Box/Label1: \"Mirror in Pnma\" keeps Mirror")});
    label->setText(QCoreApplication::translate("Window1", "Mirror") + QStringLiteral(" Pnma"));
    QCOMPARE(englishShown(shownBy(&box)), QStringList());
}

void TestEnglish::windows_data() {
    windowWalkRows();
}

// Each window as a student comes to it, read whole.
void TestEnglish::windows() {
    QList<Shown> shown;
    QStringList data;
    readWalkedWindow(shown, data);
    if (QTest::currentTestFailed()) return;
    verifyNoEnglish(shown, data);
}

// The introduction's credit as a dark desktop shows it.
void TestEnglish::creditOnADarkDesktop() {
    verifyNoEnglish(QList<Shown>{{QStringLiteral("WindowIntro/Label3"), creditText(true)}},
                    {version});
}

void TestEnglish::elementDialogs_data() {
    elementDialogRows();
}

// Each dialog of the sequence, read as it comes up, then answered with OK.
void TestEnglish::elementDialogs() {
    QList<Shown> shown;
    readFetchedElementDialogs(shown);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(document().diagram().entries().size(), std::size_t(1));
    verifyNoEnglish(shown);
}

// On a group with special positions, before and after the point is placed
// on one of them.
void TestEnglish::selectPoint() {
    QVERIFY(session().openFromTables(62));
    menuItem(QStringLiteral("Windowloc"))->trigger();
    QWidget* point = shownWindow("WindowLocation");
    QVERIFY(point);
    auto* more = child<QPushButton>(point, "WyckoffShow");
    QVERIFY(more);
    more->click();
    QList<Shown> shown = shownBy(point);
    child<QPushButton>(point, "PushButton3")->click();
    shown << shownBy(point);
    verifyNoEnglish(shown);
}

void TestEnglish::updateMessages_data() {
    using V = Update::VersionCheck::Verdict;
    using F = Update::ArchiveDownload::Failure;
    const QString published = QStringLiteral("3.31 January 5, 2022");
    const auto check = [published](V verdict) {
        return Update::checkMessage({verdict, published}, version, false);
    };
    QTest::addColumn<QString>("message");
    QTest::newRow("no connection") << check(V::noConnection);
    QTest::newRow("link problem") << check(V::linkProblem);
    QTest::newRow("newer") << check(V::newer);
    QTest::newRow("older") << check(V::older);
    QTest::newRow("same") << check(V::same);
    QTest::newRow("same, dark") << Update::checkMessage({V::same, published}, version, true);
    QTest::newRow("download failed") << Update::downloadFailedMessage(F::network);
    QTest::newRow("archive not saved") << Update::downloadFailedMessage(F::saving);
    QTest::newRow("archive not opened")
        << Update::savedNotOpenedMessage(QDir::temp().filePath(QStringLiteral("quarzel.zip")));
}

// Every message of the update window, with the versions and the archive's
// name it quotes.
void TestEnglish::updateMessages() {
    QFETCH(QString, message);
    verifyNoEnglish(
        QList<Shown>{{QStringLiteral("WindowDownload/StaticText1"), message}},
        {version, QStringLiteral("3.31 January 5, 2022"), QStringLiteral("quarzel.zip")});
}

void TestEnglish::messages_data() {
    messageWalkRows();
}

// The question or message box, read as it comes up and closed unanswered.
void TestEnglish::messages() {
    QList<Shown> shown;
    QStringList data;
    readWalkedMessage(shown, data);
    if (QTest::currentTestFailed()) return;
    verifyNoEnglish(shown, data);
}

int main(int argc, char** argv) {
    App app(argc, argv);
    // Before any window the tests look at is made.
    QCoreApplication::installTranslator(&translation());
    app.opening();
    TestEnglish test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_english.moc"
