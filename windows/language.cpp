#include "windows/language.h"

#include "model/preferences.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

using namespace Module1;

namespace {

QString spoken = QStringLiteral("en");
// Only the translators installed here are taken out again: a test may
// install one of its own.
QList<QPointer<QTranslator>> installed;

void removeTranslators() {
    for (const QPointer<QTranslator>& translator : std::as_const(installed))
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator.data();
        }
    installed.clear();
}

void install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
        installed << translator;
    } else {
        delete translator;
    }
}

} // namespace

QString speakStoredLanguage() {
    const QString stored = storedLanguage();
    const QString code = languageToSpeak(stored, QLocale::system().uiLanguages());
    // A language chosen in Preferences writes dates (the stamps) as that
    // language does, unless the desktop's locale already speaks it.
    // Otherwise they are written as they were at the start.
    static const QLocale atStart;
    if (!stored.isEmpty() && QLocale::system().language() != QLocale(code).language())
        QLocale::setDefault(QLocale(code));
    else
        QLocale::setDefault(atStart);
    spoken = code;
    removeTranslators();
    // Taking a translator out or putting one in tells every window.
    if (code == spokenLanguages().first()) return code;
    // The program's words are carried inside it; Qt's, for its file and
    // print dialogs, come with Qt.
    install(QStringLiteral("quarzel_") + code, QStringLiteral(":/i18n"));
    install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return code;
}

QString spokenLanguage() {
    return spoken;
}
