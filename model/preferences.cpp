#include "model/preferences.h"

#include <QLocale>
#include <QSettings>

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

QStringList spokenLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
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
