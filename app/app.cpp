#include "app/app.h"

#include "app/quitsignals.h"

#include "model/diagram.h"
#include "model/diagramfile.h"
#include "model/displayoptions.h"
#include "model/preferences.h"
#include "windows/about.h"
#include "windows/choice.h"
#include "windows/document.h"
#include "windows/menu.h"
#include "windows/recoverycopy.h"
#include "windows/window1.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QSessionManager>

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

void App::keepRecoveryCopy() {
    Window1& window = Window1::instance();
    auto* copy = new RecoveryCopy([&window] { return window.unsavedWork(); }, this);
    connect(&window.document(), &Document::changed, copy, &RecoveryCopy::changed);
    connect(&window, &Window1::fileChanged, copy, &RecoveryCopy::changed);
    // A desktop session that ends asks for the work now, and may end the
    // program without a word after it.
    connect(this, &QGuiApplication::commitDataRequest, copy, [this, copy, &window] {
        sessionEnding = window.unsavedWork().has_value();
        copy->writeNow();
    });
    connect(this, &QCoreApplication::aboutToQuit, copy, [this, copy, &window] {
        if (window.keepsWork() || (sessionEnding && window.unsavedWork()))
            copy->writeNow();
        else
            copy->discard();
    });
}

bool App::offerRecovery() {
    const auto left = RecoveryCopy::left();
    if (!left) return false;
    const auto file = readDiagramFile(*left);
    // A copy that cannot be read holds no work to restore.
    if (file && choice(tr("Quarzel ended before the diagram it showed was saved."),
                       tr("Restore brings that diagram back as it was; Discard lets it go."),
                       tr("Restore"), tr("Discard"), {}) == 1) {
        Window1::instance().restoreDiagram(*file);
        return true;
    }
    QFile::remove(RecoveryCopy::path());
    return false;
}
