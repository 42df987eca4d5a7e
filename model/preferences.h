#pragma once

#include "model/table.h"

#include <QString>
#include <QStringList>

// The Preferences window's settings.
namespace Module1 {

struct Preferences {
    Integer linethickness = 2; // line width of the diagrams, in pixels at scale 1
    Integer ifont = 2;         // added to the letters' size, in pixels at scale 1
    Integer ipf = 4;           // the scale of saved pictures
    bool istamp = true;        // saved and printed pictures carry the date
    bool istep = true;         // the corner shows the operations and the centering
    QString psettings;         // the printer's page setup, as the printer dialog keeps it

    bool operator==(const Preferences&) const = default;
};

// The language the program speaks is the one preference kept between runs:
// it is read once, before the first window is made. Its code is a language's
// ISO 639 code ("de"), or empty to follow the desktop.
QString storedLanguage();
void storeLanguage(const QString& code);

// The codes of the languages the program speaks, English first.
QStringList spokenLanguages();
// A language the program speaks by its own name, as Preferences offer it:
// "Deutsch" for "de".
QString ownName(const QString& code);
// The language to speak: the stored one, or else the first of the desktop's
// languages (uiLanguages, most wanted first) that the program speaks;
// English when it speaks none of them.
QString languageToSpeak(const QString& stored, const QStringList& uiLanguages);

} // namespace Module1
