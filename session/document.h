#pragma once

#include "model/diagram.h"
#include "model/displayoptions.h"
#include "model/placementexercise.h"

#include <QObject>

#include <optional>

// The exercise the diagram answers, if any: the type asked for, or the
// position to place the start on, and whether and how it ended.
struct ExerciseState {
    int target = 0; // 0 when no group is to be built
    bool ended = false;
    bool openedFromTables = false; // it ended because a group was opened whole
    // A placement exercise has no group to build: its task names the type.
    std::optional<Module1::PlacementTask> placement = std::nullopt;

    bool operator==(const ExerciseState&) const = default;
};

// The diagram the student works on, with its Display switches and the
// exercise it answers. Every change goes through here and is announced by
// changed(), which the session follows.
class Document : public QObject {
    Q_OBJECT

  public:
    explicit Document(QObject* parent = nullptr);

    const Module1::Diagram& diagram() const;
    const Module1::DisplayOptions& display() const;
    const ExerciseState& exercise() const { return task; }

    // Puts another diagram in place of this one.
    void setDiagram(const Module1::Diagram& diagram);
    void setDisplay(const Module1::DisplayOptions& display);
    void setExercise(const ExerciseState& exercise);
    // All three at once, announced once: a diagram opened from a file.
    void replace(const Module1::Diagram& diagram, const Module1::DisplayOptions& display,
                 const ExerciseState& exercise);

    // The diagram's own checked changes; a refused one changes nothing and
    // announces nothing.
    [[nodiscard]] Module1::Fit add(const Module1::Element& element);
    // Removes entry n (from 1) of the log, the diagram rebuilt from the others.
    [[nodiscard]] Module1::Fit remove(std::size_t n);
    bool undo(Module1::Fit* why = nullptr);
    void startOver();
    void switchSystem(Module1::CrystalSystem system);
    [[nodiscard]] Module1::Fit moveStart(std::array<Module1::Single, 3> start);

  signals:
    void changed();

  private:
    Module1::Diagram shown;
    Module1::DisplayOptions switches;
    ExerciseState task;
};
