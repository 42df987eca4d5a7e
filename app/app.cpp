#include "app/app.h"

#include "app/quitsignals.h"

#include "model/diagram.h"
#include "model/displayoptions.h"
#include "model/preferences.h"
#include "windows/about.h"
#include "windows/document.h"
#include "windows/menu.h"
#include "windows/window1.h"

#include <QAction>
#include <QIcon>

using namespace Module1;

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

void App::opening() {
    setWindowIcon(QIcon(QStringLiteral(":/quarzel.png")));
    Window1& window = Window1::instance();
    Menu& menu = Menu::instance();

    // An empty orthorhombic diagram from (0.1, 0.1, 0.1), its symmetry
    // elements shown, and the preferences as they start.
    window.showViewMarks(Window1::View::all);
    window.document().setDiagram(Diagram{});
    window.showSystemMarks();
    const DisplayOptions display;
    window.document().setDisplay(display);
    menu.item(QStringLiteral("Windowsym"))->setChecked(display.sym == 1);
    menu.item(QStringLiteral("Windowequ"))->setChecked(display.eqpos == 1);
    menu.item(QStringLiteral("Windowall"))->setChecked(display.allsym == 1);
    window.setPreferences(Preferences{});
    window.setCanvasSize(Integer(double(window.content()->width()) / 2.0),
                         Integer(double(window.content()->height()) / 2.0));
    window.show();
    window.refresh();
    quitOnSignals();
    about();
}

// Logout, shutdown and Ctrl+C in a terminal ask the program to quit, as the
// File menu's Quit does.
void App::quitOnSignals() {
    QuitSignals* quitting = QuitSignals::install();
    if (!quitting) return;
    connect(quitting, &QuitSignals::quitRequested, &Window1::instance(), &Window1::requestQuit,
            Qt::UniqueConnection);
}
