#pragma once

#include <QImage>
#include <QMainWindow>
#include <array>
#include <optional>

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/preferences.h"
#include "model/table.h"
#include "render/geometry.h"
#include "render/graphics.h"

class Canvas;
class QDragEnterEvent;
class QDropEvent;
class Document;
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

    static Window1& instance();

    // The diagram shown, which the canvases and the other windows follow.
    Document& document() const { return *shown; }
    // Adds an element the dialogs have put together; says why when it is
    // refused, leaving the diagram as it was.
    Module1::Fit enterElement(const Module1::Element& element);

    // Opens a diagram file in place of the diagram shown, or says why it
    // cannot, leaving the diagram as it was. With `askFirst`, a file that can
    // be opened asks, as New does, before it replaces the diagram. Returns
    // whether it opened.
    bool openDiagramFile(const QString& fileName, bool askFirst = false);
    // Shows a diagram kept by a recovery copy, as a diagram never saved.
    void restoreDiagram(const Module1::DiagramFile& file);
    // Saves the diagram shown in a file, all or nothing, or says why it
    // cannot. Returns whether it saved.
    bool saveDiagramFile(const QString& fileName);
    // The diagram file shown, if any; a new diagram has none.
    QString diagramFileName() const { return fileName; }
    void forgetDiagramFile();
    // Whether the diagram shown may be replaced: no element is being
    // entered, its file's changes are saved or let go, and the student agrees
    // when the diagram holds elements.
    bool mayReplaceDiagram();

    // What became of the changes made since the diagram's file was opened or
    // saved: there were none (or no file), they were saved or let go, or
    // the student kept them by cancelling.
    enum class Changes { none, settled, kept };
    // A quit asked for from outside the windows, as by a signal: a save being
    // drawn stops as Cancel stops it, open dialogs are cancelled, and the
    // window then closes as File → Quit would close it, except that a
    // diagram never saved is not asked about: a logout must not wait on it.
    void requestQuit();
    Changes askAboutChanges();
    bool unsavedChanges() const;
    // Before the program ends: the file's changes as askAboutChanges asks,
    // or, for a diagram with entries never saved, whether to save it.
    Changes askBeforeQuitting();
    // The diagram file's text while there is work that a crash would lose:
    // changes to its file not yet saved, or entries never saved.
    std::optional<QByteArray> unsavedWork() const;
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

    // Check marks that follow the diagram state.
    void showSystemMarks();
    void showViewMarks(View view);

  signals:
    void beeped();
    // After every refresh: the diagram may have changed.
    void refreshed();
    // The diagram's file was opened, saved or forgotten: what counts as
    // unsaved may have changed.
    void fileChanged();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    Window1();
    void bindMenuHandlers();
    bool checked(const char* item) const;
    void setChecked(const char* item, bool on);
    void beep();
    void paintProjection(QPainter& painter, Module1::Integer projection);
    void paintKey(QPainter& painter);

    // File menu
    void FileUndo_Action();
    void FileNew_Action();
    void FilePrint_Action();
    void FileSavePlot_Action();
    void FileOpenDiagram_Action();
    void FileSaveDiagram_Action();
    void FileSaveDiagramAs_Action();
    // Asks for a file name and saves the diagram there; false when the
    // dialog was cancelled or the file could not be written.
    bool saveDiagramAs();
    void FileSaveExercise_Action();
    void FileSavePage_Action();
    void FilePrintPage_Action();
    void showFileName();
    void showDiagramFile(const Module1::DiagramFile& file);
    void FileCheck_Action();
    void FileAbout_Action();
    void FileQuit_Action();

    // Symmetry menu
    void SymmetryMirror_Action();
    void SymmetryGlide_Action();
    void SymmetryRotation_Action();
    void SymmetryScrew_Action();
    void SymmetryInversion_Action();
    void SymmetryLatticecentering_Action();
    void SymmetryTables_Action();
    void SymmetryExercise_Action();
    void SymmetryMonoclinic_Action();
    void SymmetryOrthorhombic_Action();
    void switchSystem(Module1::CrystalSystem system);
    bool roomForElement(bool centering);
    bool startElement(bool centering);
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

    Document* shown = nullptr;
    Module1::Preferences settings;
    QString fileName;  // the diagram file shown, if any
    QByteArray inFile; // what that file holds, as last opened or saved
    bool quitBySignal = false;
    bool signalQuestionOpen = false; // a question a signal's quit asked is open
    bool workKept = false;           // the close under way was asked for by a signal
    Module1::Geometry canvasShape;   // of each projection canvas
    QWidget* contentArea = nullptr;
    std::array<Canvas*, 5> canvases{}; // used from index 1
    QImage shownKey;                   // the key as it was last drawn
};
