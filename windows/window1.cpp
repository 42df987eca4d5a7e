#include "windows/window1.h"

#include "model/crystalsystem.h"
#include "render/display.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/key.h"
#include "windows/canvas.h"
#include "windows/choice.h"
#include "windows/dialogquestions.h"
#include "windows/menu.h"
#include "windows/savepage.h"
#include "windows/windowgroup.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QResizeEvent>
#include <cmath>
#include <utility>

using namespace Module1;

namespace {

// The white area below the menu bar; its size is the window size that the
// canvas layout works with.
class ContentArea : public QWidget {
  public:
    explicit ContentArea(std::function<void()> resized) : onResize(std::move(resized)) {
        setObjectName(QStringLiteral("content"));
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        setMinimumSize(64, 64);
        setMaximumSize(32000, 32000);
    }

  protected:
    void resizeEvent(QResizeEvent*) override { onResize(); }

  private:
    std::function<void()> onResize;
};

} // namespace

Window1::Window1() {
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(tr("Quarzel"));
    menus = new Menu(this);
    setMenuBar(menus);
    working = new Session(this);
    asking = std::make_unique<DialogQuestions>(this);
    working->setQuestions(asking.get());
    askQuestionsOver(this);
    connect(working, &Session::changed, this, &Window1::followSession);
    connect(working, &Session::exerciseShown, this, [this] { WindowGroup::open(this, *working); });
    contentArea = new ContentArea([this] { applyResizeRule(); });
    setCentralWidget(contentArea);
    canvases[1] = new Canvas(contentArea, QStringLiteral("Canvas1"), {0, 0});
    canvases[2] = new Canvas(contentArea, QStringLiteral("Canvas2"), {400, 0});
    canvases[3] = new Canvas(contentArea, QStringLiteral("Canvas3"), {400, 300});
    canvases[4] = new Canvas(contentArea, QStringLiteral("Canvas4"), {0, 300});
    // A projection clears its whole canvas before drawing, so nothing needs to
    // be painted beneath it first.
    for (Integer projection = 1; projection <= 3; ++projection) {
        canvases[projection]->setAttribute(Qt::WA_OpaquePaintEvent);
        canvases[projection]->setPaintHandler(
            [this, projection](QPainter& painter) { paintProjection(painter, projection); });
    }
    // The key canvas paints its own white around the key.
    canvases[4]->setAttribute(Qt::WA_OpaquePaintEvent);
    canvases[4]->setPaintHandler([this](QPainter& painter) { paintKey(painter); });
    nameCanvases();
    bindMenuHandlers();
    setAcceptDrops(true);
    setContentSize(800, 600);
    // An empty orthorhombic diagram from (0.1, 0.1, 0.1), its symmetry
    // elements shown, and the preferences as they start.
    document().replace(Diagram{}, DisplayOptions{}, ExerciseState{});
    working->forgetFile();
    setCanvasSize(Integer(double(contentArea->width()) / 2.0),
                  Integer(double(contentArea->height()) / 2.0));
}

Window1::~Window1() {
    // The session outlives the questions' answerer by a moment.
    working->setQuestions(nullptr);
}

const Preferences& Window1::preferences() const {
    return settings;
}

void Window1::setPreferences(const Preferences& preferences) {
    // Only saves and prints read the time stamp and the page setup.
    Preferences unseen = preferences;
    unseen.istamp = settings.istamp;
    unseen.psettings = settings.psettings;
    const bool seen = !(unseen == settings);
    settings = preferences;
    if (seen) refresh();
}

Drawing Window1::drawing() const {
    return {document().diagram(), document().display(), preferences()};
}

Geometry Window1::canvasGeometry() const {
    Geometry geo = canvasShape;
    geo.thickness = settings.linethickness;
    return geo;
}

// The canvases draw at scale 1, their margins a tenth of each side.
void Window1::setCanvasSize(Integer width, Integer height) {
    canvasShape.width = width;
    canvasShape.height = height;
    canvasShape.xbord = margin(width);
    canvasShape.ybord = margin(height);
    canvasShape.pf = 1;
}

Canvas* Window1::canvas(int number) const {
    return canvases.at(std::size_t(number));
}

void Window1::setContentSize(int width, int height) {
    int bar = menuBar()->heightForWidth(width);
    if (bar < 0) bar = menuBar()->sizeHint().height();
    resize(width, height + bar);
}

void Window1::refresh() {
    contentArea->update();
    for (int i = 1; i <= 4; ++i)
        if (canvases[i]->isVisible()) canvases[i]->update();
}

void Window1::followSession() {
    const QString file = working->fileName();
    setWindowTitle(file.isEmpty() ? tr("Quarzel")
                                  : tr("%1 \u2014 Quarzel").arg(QFileInfo(file).fileName()));
    setWindowFilePath(file);
    setWindowModified(working->unsavedChanges());
    followSystem();
    showMarks();
    refresh();
    for (int i = 1; i <= 3; ++i)
        canvases[i]->descriptionChanged();
}

void Window1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        menus->translate();
        nameCanvases();
        shownKey = QImage(); // its words are drawn
        followSession();
    }
    QMainWindow::changeEvent(event);
}

// A diagram drawn along c only has one projection to show, save and print.
void Window1::showOutputs() {
    const bool square = squareDiagram();
    menus->item(QStringLiteral("Windowbc"))->setEnabled(!square);
    menus->item(QStringLiteral("Windowca"))->setEnabled(!square);
    menus->item(QStringLiteral("FilePrint"))
        ->setText(square ? tr("Print (1 page)") : tr("Print (3 pages)"));
    menus->item(QStringLiteral("FileSavePlot"))
        ->setText(square ? tr("Save Plot (1 file)") : tr("Save Plots (3 files)"));
}

void Window1::setChecked(const char* item, bool on) {
    menus->item(QLatin1String(item))->setChecked(on);
}

// Every check mark says what the session and the view are: a menu item
// that was just triggered and flipped its own mark is set right again.
void Window1::showMarks() {
    const CrystalSystem system = document().diagram().system;
    setChecked("SymmetryTriclinic", system == CrystalSystem::triclinic);
    setChecked("SymmetryMonoclinic", system == CrystalSystem::monoclinic);
    setChecked("SymmetryOrthorhombic", system == CrystalSystem::orthorhombic);
    setChecked("SymmetryTetragonal", system == CrystalSystem::tetragonal);
    setChecked("SymmetryTrigonal", system == CrystalSystem::trigonal);
    setChecked("SymmetryHexagonal", system == CrystalSystem::hexagonal);
    const DisplayOptions& display = document().display();
    setChecked("Windowsym", display.sym == 1);
    setChecked("Windowequ", display.eqpos == 1);
    setChecked("Windowall", display.allsym == 1);
    const View drawn = drawnView();
    setChecked("Windowab", drawn == View::ab);
    setChecked("Windowbc", drawn == View::bc);
    setChecked("Windowca", drawn == View::ca);
    setChecked("window3", drawn == View::all);
    showOutputs();
}

// Every paint draws the projection anew from the diagram state.
void Window1::paintProjection(QPainter& painter, Integer projection) {
    Graphics g(painter, canvases[projection]->memo());
    g.setGeometry(canvasGeometry());
    g.setDiagram(document().diagram());
    g.setDisplay(document().display());
    g.setPreferences(preferences());
    clearwin(g);
    display(g, projection);
}

void Window1::beep() {
    QApplication::beep();
    emit beeped();
}

// Closing the main window ends the program, once what would be lost has
// been saved or let go.
void Window1::closeEvent(QCloseEvent* event) {
    const bool bySignal = std::exchange(quitBySignal, false);
    signalQuestionOpen = bySignal;
    using Changes = Session::Changes;
    const Changes changes = bySignal ? working->askAboutChanges() : working->askBeforeQuitting();
    signalQuestionOpen = false;
    if (changes == Changes::kept) {
        event->ignore();
        return;
    }
    // A signal's quit asks nothing about a diagram never saved: its work
    // stays in the recovery copy.
    workKept = bySignal && changes == Changes::none && working->unsavedWork().has_value();
    event->accept();
    QCoreApplication::quit();
}

void Window1::bindMenuHandlers() {
    using Handler = void (Window1::*)();
    const std::pair<const char*, Handler> handlers[] = {
        {"FileUndo", &Window1::FileUndo_Action},
        {"FileNew", &Window1::FileNew_Action},
        {"FilePrint", &Window1::FilePrint_Action},
        {"FileSavePlot", &Window1::FileSavePlot_Action},
        {"FileOpenDiagram", &Window1::FileOpenDiagram_Action},
        {"FileSaveDiagram", &Window1::FileSaveDiagram_Action},
        {"FileSaveDiagramAs", &Window1::FileSaveDiagramAs_Action},
        {"FileSaveExercise", &Window1::FileSaveExercise_Action},
        {"FileSavePage", &Window1::FileSavePage_Action},
        {"FilePrintPage", &Window1::FilePrintPage_Action},
        {"FileCheck", &Window1::FileCheck_Action},
        {"FileAbout", &Window1::FileAbout_Action},
        {"FileQuit", &Window1::FileQuit_Action},
        {"SymmetryMirror", &Window1::SymmetryMirror_Action},
        {"SymmetryGlide", &Window1::SymmetryGlide_Action},
        {"SymmetryRotation", &Window1::SymmetryRotation_Action},
        {"SymmetryScrew", &Window1::SymmetryScrew_Action},
        {"SymmetryInversion", &Window1::SymmetryInversion_Action},
        {"SymmetryRotoinversion", &Window1::SymmetryRotoinversion_Action},
        {"SymmetryLatticecentering", &Window1::SymmetryLatticecentering_Action},
        {"SymmetryTables", &Window1::SymmetryTables_Action},
        {"SymmetryExercise", &Window1::SymmetryExercise_Action},
        {"SymmetryTriclinic", &Window1::SymmetryTriclinic_Action},
        {"SymmetryMonoclinic", &Window1::SymmetryMonoclinic_Action},
        {"SymmetryOrthorhombic", &Window1::SymmetryOrthorhombic_Action},
        {"SymmetryTetragonal", &Window1::SymmetryTetragonal_Action},
        {"SymmetryTrigonal", &Window1::SymmetryTrigonal_Action},
        {"SymmetryHexagonal", &Window1::SymmetryHexagonal_Action},
        {"Windowab", &Window1::Windowab_Action},
        {"Windowbc", &Window1::Windowbc_Action},
        {"Windowca", &Window1::Windowca_Action},
        {"window3", &Window1::window3_Action},
        {"Windowsym", &Window1::Windowsym_Action},
        {"Windowequ", &Window1::Windowequ_Action},
        {"Windowall", &Window1::Windowall_Action},
        {"Windowloc", &Window1::Windowloc_Action},
        {"Windowgroup", &Window1::Windowgroup_Action},
        {"Windowpref", &Window1::Windowpref_Action},
    };
    for (const auto& [name, handler] : handlers) {
        QAction* item = menus->item(QLatin1String(name));
        Q_ASSERT(item);
        connect(item, &QAction::triggered, this, handler);
    }
}

void Window1::FileSavePage_Action() {
    savePage(this, document(), preferences());
    refresh();
}

void Window1::FilePrintPage_Action() {
    printPage(this, document(), preferences());
    refresh();
}
