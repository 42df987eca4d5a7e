#pragma once

#include <QImage>
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/preferences.h"
#include "model/table.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "session/session.h"

struct ElementEntry;
class Canvas;
class Menu;
class QDragEnterEvent;
class QDropEvent;
class QAction;
class QPainter;
namespace Module1 {
struct DiagramFile;
}

// The main window: the shared menu bar over a white content area holding the
// three projection canvases and the key canvas, placed by hand.
class Window1 : public QMainWindow {
    Q_OBJECT

  public:
    enum class View { ab, bc, ca, all };

    Window1();
    ~Window1() override;

    Menu& menu() const { return *menus; }

    // What the student is working on, which the canvases and the other
    // windows follow.
    Session& session() const { return *working; }
    Document& document() const { return working->document(); }
    // Adds an element the dialogs have put together; says why when it is
    // refused, leaving the diagram as it was.
    Module1::Fit enterElement(const Module1::Element& element);

    // A quit asked for from outside the windows, as by a signal: a save being
    // drawn stops as Cancel stops it, open dialogs are cancelled, and the
    // window then closes as File → Quit would close it, except that a
    // diagram never saved is not asked about: a logout must not wait on it.
    void requestQuit();
    // Whether the program ends with work the student did not save or let
    // go: a quit by signal that asked nothing, or a second signal while the
    // first one's question was open. The recovery copy then stays.
    bool keepsWork() const { return workKept; }

    // The preferences in force; setting them repaints.
    const Module1::Preferences& preferences() const;
    void setPreferences(const Module1::Preferences& preferences);

    // The diagram shown, with its switches and the preferences, as a save or
    // a print draws it.
    Module1::Drawing drawing() const;

    // What each projection canvas draws with: its size, margins and scale,
    // and the line thickness chosen in Preferences.
    Module1::Geometry canvasGeometry() const;
    void setCanvasSize(Module1::Integer width, Module1::Integer height);

    Canvas* canvas(int number) const; // 1 to 4
    QWidget* content() const { return contentArea; }

    // Sets the inner size, below the menu bar.
    void setContentSize(int width, int height);

    // Repaints every visible canvas.
    void refresh();

    // Lays the canvases out for the view whose item carries the check mark.
    void applyResizeRule();
    void layoutView(View view);

    // The view shown, whose item carries the check mark.
    View view() const { return shownView; }
    // The view drawn: the one shown, or the projection along c where the
    // diagram has no other.
    View drawnView() const;
    // Whether the diagram is drawn as one square projection along c.
    bool squareDiagram() const;

  signals:
    void beeped();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // A language chosen in Preferences: the menus, the title, the canvases'
    // names and the key take its words.
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void bindMenuHandlers();
    void setChecked(const char* item, bool on);
    void beep();
    void paintProjection(QPainter& painter, Module1::Integer projection);
    void paintKey(QPainter& painter);
    void layoutSquare(View view);
    void followSystem();
    // The canvases' names and descriptions for assistive technology.
    void nameCanvases();
    QString describeProjection(Module1::Integer projection) const;

    // File menu
    void FileUndo_Action();
    void FileNew_Action();
    void FilePrint_Action();
    void FileSavePlot_Action();
    void FileOpenDiagram_Action();
    void FileSaveDiagram_Action();
    void FileSaveDiagramAs_Action();
    void FileSaveExercise_Action();
    void FileSavePage_Action();
    void FilePrintPage_Action();
    void FileCheck_Action();
    void FileAbout_Action();
    void FileQuit_Action();

    // Symmetry menu
    void SymmetryMirror_Action();
    void SymmetryGlide_Action();
    void SymmetryRotation_Action();
    void SymmetryScrew_Action();
    void SymmetryInversion_Action();
    void SymmetryRotoinversion_Action();
    void SymmetryLatticecentering_Action();
    void SymmetryTables_Action();
    void SymmetryExercise_Action();
    void SymmetryTriclinic_Action();
    void SymmetryMonoclinic_Action();
    void SymmetryOrthorhombic_Action();
    void SymmetryTetragonal_Action();
    void SymmetryTrigonal_Action();
    void SymmetryHexagonal_Action();
    bool roomForElement(bool centering);
    bool startElement(bool centering);
    ElementEntry elementEntry();
    void startDirected(const QString& caption, Module1::Element::Kind kind,
                       std::string_view directions);
    void startPlane(const QString& caption, Module1::Element::Kind kind);
    void startAxis(const QString& caption, Module1::Element::Kind kind);

    // Display menu
    void Windowab_Action();
    void Windowbc_Action();
    void Windowca_Action();
    void window3_Action();
    void Windowsym_Action();
    void Windowequ_Action();
    void Windowall_Action();
    void Windowloc_Action();
    void Windowgroup_Action();
    void Windowpref_Action();
    void showView(View view);
    // The title, the check marks and the canvases follow the session.
    void followSession();
    void showMarks();
    void showOutputs();

    Menu* menus = nullptr;
    Session* working = nullptr;
    std::unique_ptr<Questions> asking;
    View shownView = View::all;
    Module1::Preferences settings;
    bool quitBySignal = false;
    bool signalQuestionOpen = false; // a question a signal's quit asked is open
    bool workKept = false;           // the close under way was asked for by a signal
    Module1::Geometry canvasShape;   // of each projection canvas
    QWidget* contentArea = nullptr;
    std::array<Canvas*, 5> canvases{}; // used from index 1
    QImage shownKey;                   // the key as it was last drawn
    QImage (*shownKeyDrawer)(const QSize&, double) = nullptr; // by the routine of its system's key
    bool laidOutSquare = false;        // the canvases stand for a square diagram
};
