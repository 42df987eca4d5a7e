#pragma once

#include "model/placementexercise.h"
#include "session/document.h"
#include "session/groupanalysis.h"
#include "session/questions.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>
#include <random>

namespace Module1 {
struct DiagramFile;
enum class CrystalSystem;
} // namespace Module1

// What the student is working on: the diagram and its switches, the file it
// came from and whether it has changed since, the exercise it answers, and
// the analysis of its group. Every window is a view of it and follows its
// one change signal.
class Session : public QObject {
    Q_OBJECT

  public:
    explicit Session(QObject* parent = nullptr);

    Document& document() { return shown; }
    const Document& document() const { return shown; }
    const Module1::Diagram& diagram() const { return shown.diagram(); }

    // Who answers the session's questions; until one is set every question
    // is answered Cancel and nothing is told.
    void setQuestions(Questions* answering);

    // The analysis of the diagram's group, worked out again only when its
    // operations change.
    const GroupAnalysis& analysis() const;
    // Its Wyckoff positions, with the starting point placed among them.
    Module1::DiagramSites sites() const;

    // Files.
    QString fileName() const { return file; } // empty for a diagram never saved
    // Whether the diagram changed since its file was opened or saved.
    bool unsavedChanges() const { return !file.isEmpty() && modified; }
    // The file the diagram makes: its exercise only while it goes on.
    QByteArray fileText() const;
    // The file's text while there is work that a crash would lose: changes
    // to its file not yet saved, or entries never saved.
    std::optional<QByteArray> unsavedWork() const;
    // Opens a diagram file in place of the diagram, or tells why it cannot,
    // leaving the diagram as it was. With `askFirst`, a file that can be read
    // asks, as New does, before it replaces the diagram.
    bool openFile(const QString& fileName, bool askFirst = false);
    // A diagram kept by a recovery copy, as a diagram never saved.
    void restore(const Module1::DiagramFile& kept);
    // Saves the diagram in a file, all or nothing, or tells why it cannot.
    bool save(const QString& fileName);
    // Asks for a name and saves there; false when cancelled or not saved.
    bool saveAs();
    void forgetFile();

    // What became of the changes made since the file was opened or saved:
    // there were none (or no file), they were saved or let go, or the
    // student kept them by cancelling.
    enum class Changes { none, settled, kept };
    Changes askAboutChanges();
    // Before the program ends: the file's changes, or, for a diagram with
    // entries never saved, whether to save it.
    Changes askBeforeQuitting();
    // Whether the diagram may be replaced: no element is being entered, its
    // file's changes are saved or let go, and the student agrees when the
    // diagram holds elements.
    bool mayReplaceDiagram();

    // File → New: a new diagram once the student agrees.
    void startNew();
    // A change of crystal system starts over; once an element has added an
    // operation the student is asked first.
    void switchSystem(Module1::CrystalSystem system);

    // The Tables: a new empty diagram in the crystal system of type `number`,
    // or the type's generators (or those of the library's setting `hall`)
    // entered as ordinary entries. Each asks first as New does.
    bool startDiagramFor(int number);
    bool openFromTables(int number, int hall = 0);

    // Exercises: build type `number`, or place the start as the task asks.
    bool startExercise(int number);
    bool startPlacement(const Module1::PlacementTask& task);
    // Ends the exercise: a new diagram, or another exercise, was started.
    void endExercise();
    int exerciseTarget() const; // the type it is about; 0 when none was started
    bool exerciseOver() const;  // one was started and has ended
    // The types a placement exercise asks about, each named once while the
    // session lasts, and a random task among them.
    Module1::PlacementCatalogue& placements() const { return catalogue; }
    Module1::PlacementTask randomPlacementTask(Module1::PlacementWording wording);
    Module1::PlacementTask randomPlacementTask(Module1::CrystalSystem system);

  signals:
    // The diagram, its switches, its exercise or its file changed.
    void changed();
    // An exercise began, or a file holding one was opened: its panel is due.
    void exerciseShown();

  private:
    Document shown;
    Questions* questions = nullptr;
    QString file;          // the diagram's file, if any
    bool modified = false; // since the file was opened or saved
    mutable std::optional<GroupAnalysis> kept;
    mutable Module1::PlacementCatalogue catalogue;
    std::mt19937 random{std::random_device{}()};

    Questions::Answer ask(Questions::Question question);
    void followDocument();
    void fileSettled(const QString& fileName);
    void showFile(const Module1::DiagramFile& file);
    void endOpenedFromTables();
};
