#pragma once

#include <QString>

// The language the program speaks: the stored choice, or the desktop's.
// Speaking another one replaces the translators the last one installed, the
// program's and Qt's own, and the locale that writes the stamps' dates; Qt
// then tells every window to set its words again.
// Returns the language's code ("en", "de", ...).
QString speakStoredLanguage();
// The code of the language spoken now.
QString spokenLanguage();
