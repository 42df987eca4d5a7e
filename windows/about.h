#pragma once

#include <QString>

class QWidget;

namespace Module1 {

// Sets the version and the update location, and shows the introduction.
void about(QWidget* main);

// The texts of the introduction window.
QString introductionText();
QString creditText(bool darkMode);

// Whether the desktop shows light text on a dark background.
bool isDarkMode();

} // namespace Module1
