#include "windows/about.h"

#include "model/texts.h"
#include "windows/windowintro.h"

#include <QGuiApplication>
#include <QPalette>

namespace Module1 {

QString introductionText() {
    return QStringLiteral("You may display the symmetry elements, ") +
           QStringLiteral("the equivalent positions, or both. ") +
           QStringLiteral("Symmetry elements are represented ") +
           QStringLiteral("using the International Tables symbols. ") +
           QStringLiteral("Equivalent positions are shown by a circle ") +
           QStringLiteral("(a comma marks the opposite handedness).") + CR + CR +
           QStringLiteral("For all views, the origin is at the top left corner.") + CR +
           QString::fromUtf8("For monoclinic, b is the unique axis (\u03b2 \u2260 90\u00b0).") +
           CR + QStringLiteral("Saving or printing produces ab, bc, and ac views.") + CR + CR +
           QStringLiteral("There are multiple levels of File/Undo or ") + QStringLiteral("CTRL-Z.");
}

QString creditText(bool darkMode) {
    return QString::fromUtf8("\u00a9 2021\u20132026 the Quarzel teaching project") + CR +
           QStringLiteral("Version ") + version + QStringLiteral("  (64 bit) HiDPI.") + CR + CR +
           (darkMode ? QStringLiteral(" dark mode") : QString()) + QStringLiteral(".");
}

bool isDarkMode() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

void about(QWidget* main) {
    WindowIntro& intro = WindowIntro::instance(main);
    intro.setTexts(introductionText(), creditText(isDarkMode()));
    intro.present();
}

} // namespace Module1
