#include "app/app.h"

#include "model/state.h"
#include "render/geometry.h"
#include "windows/about.h"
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

    window.showViewMarks(Window1::View::all);
    currentDiagram().system = CrystalSystem::orthorhombic;
    window.showSystemMarks();
    sym = 1;
    menu.item(QStringLiteral("Windowsym"))->setChecked(true);
    eqpos = 0;
    menu.item(QStringLiteral("Windowequ"))->setChecked(false);
    allsym = 0;
    menu.item(QStringLiteral("Windowall"))->setChecked(false);
    pos(1, 1) = 0.1f;
    pos(2, 1) = 0.1f;
    pos(3, 1) = 0.1f;
    pos(4, 1) = 1;
    pf = 1;
    ipf = 4;
    istamp = true;
    istep = true;
    linethickness = 2;
    ifont = 2;
    canvaswidth = Integer(double(window.content()->width()) / 2.0);
    canvasheight = Integer(double(window.content()->height()) / 2.0);
    xbord = margin(canvaswidth);
    ybord = margin(canvasheight);
    clear();
    window.show();
    window.refresh();
    about();
}
