#include "app/app.h"

#include "app/quitsignals.h"

#include "model/diagram.h"
#include "model/diagramfile.h"
#include "model/displayoptions.h"
#include "model/preferences.h"
#include "session/document.h"
#include "session/recoverycopy.h"
#include "windows/about.h"
#include "windows/choice.h"
#include "windows/language.h"
#include "windows/menu.h"
#include "windows/window1.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QSessionManager>

using namespace Module1;

App::App(int& argc, char** argv)
    : QApplication(argc, argv), spoken(speakStoredLanguage()),
      mainWindow(std::make_unique<Window1>()) {}

App::~App() = default;

Window1& App::replaceWindow() {
    mainWindow.reset();
    mainWindow = std::make_unique<Window1>();
    return *mainWindow;
}

void App::opening() {
    setWindowIcon(QIcon(QStringLiteral(":/quarzel.png")));
    Window1& window = *mainWindow;
    window.show();
    window.refresh();
    quitOnSignals();
    about(&window);
}

// Logout, shutdown and Ctrl+C in a terminal ask the program to quit, as the
// File menu's Quit does.
void App::quitOnSignals() {
    QuitSignals* quitting = QuitSignals::install();
    if (!quitting) return;
    connect(quitting, &QuitSignals::quitRequested, mainWindow.get(), &Window1::requestQuit,
            Qt::UniqueConnection);
}

void App::keepRecoveryCopy() {
    Window1& window = *mainWindow;
    Session& session = window.session();
    auto* copy = new RecoveryCopy([&session] { return session.unsavedWork(); }, this);
    connect(&session, &Session::changed, copy, &RecoveryCopy::changed);
    // A desktop session that ends asks for the work now, and may end the
    // program without a word after it.
    connect(this, &QGuiApplication::commitDataRequest, copy, [this, copy, &session] {
        sessionEnding = session.unsavedWork().has_value();
        copy->writeNow();
    });
    connect(this, &QCoreApplication::aboutToQuit, copy, [this, copy, &window, &session] {
        if (window.keepsWork() || (sessionEnding && session.unsavedWork()))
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
        mainWindow->session().restore(*file);
        return true;
    }
    QFile::remove(RecoveryCopy::path());
    return false;
}
