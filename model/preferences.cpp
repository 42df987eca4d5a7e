#include "model/preferences.h"

#include <QLocale>
#include <QSettings>

#include <utility>

namespace Module1 {

namespace {

// In the desktop's folder for settings: ~/.config/quarzel/quarzel.ini.
QSettings storage() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quarzel"),
                     QStringLiteral("quarzel"));
}

const QString languageKey = QStringLiteral("language");

} // namespace

QString storedLanguage() {
    const QString code = storage().value(languageKey).toString();
    return spokenLanguages().contains(code) ? code : QString();
}

void storeLanguage(const QString& code) {
    QSettings settings = storage();
    if (code.isEmpty())
        settings.remove(languageKey);
    else
        settings.setValue(languageKey, code);
    settings.sync();
}

// Each language the program speaks, by its code and its own name.
const std::pair<const char*, const char*> languages[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Fran\u00e7ais"}, {"es", "Espa\u00f1ol"}};

QStringList spokenLanguages() {
    QStringList codes;
    for (const auto& [code, name] : languages)
        codes << QString::fromLatin1(code);
    return codes;
}

QString ownName(const QString& code) {
    for (const auto& [known, name] : languages)
        if (code == QLatin1String(known)) return QString::fromUtf8(name);
    return code;
}

QString languageToSpeak(const QString& stored, const QStringList& uiLanguages) {
    const QStringList spoken = spokenLanguages();
    if (spoken.contains(stored)) return stored;
    for (const QString& wanted : uiLanguages) {
        // "de-AT" and "de_CH" are German, and "C" or "POSIX" English.
        const QString code = QLocale::languageToCode(QLocale(wanted).language());
        if (spoken.contains(code)) return code;
    }
    return spoken.first();
}

} // namespace Module1
