#include "windows/about.h"

#include "model/texts.h"
#include "windows/windowintro.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

namespace Module1 {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(About)
};

// The program's texts end their lines with CR LF.
QString withLineEnds(QString text) {
    return text.replace(QLatin1Char('\n'), CR);
}

} // namespace

QString introductionText() {
    return withLineEnds(Text::tr(
        "You may display the symmetry elements, the equivalent positions, or both. Symmetry "
        "elements are represented using the International Tables symbols. Equivalent "
        "positions are shown by a circle (a comma marks the opposite handedness).\n\n"
        "For all views, the origin is at the top left corner.\n"
        "For monoclinic, b is the unique axis (\u03b2 \u2260 90\u00b0).\n"
        "Saving or printing produces ab, bc, and ac views.\n\n"
        "There are multiple levels of File/Undo or CTRL-Z."));
}

// Each literal ends after a \u escape that a digit follows: lupdate would
// read the digit as part of the escape.
QString creditText(bool darkMode) {
    return withLineEnds((darkMode ? Text::tr("\u00a9 2021\u2013"
                                             "2026 the Quarzel teaching project\n"
                                             "Version %1  (64 bit) HiDPI.\n\n dark mode.")
                                  : Text::tr("\u00a9 2021\u2013"
                                             "2026 the Quarzel teaching project\n"
                                             "Version %1  (64 bit) HiDPI.\n\n."))
                            .arg(version));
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
