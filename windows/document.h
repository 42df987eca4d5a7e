#pragma once

#include "model/diagram.h"
#include "model/displayoptions.h"

#include <QObject>

// The diagram the main window shows, with its Display switches. Every change
// goes through here and is announced by changed(), which the windows follow.
class Document : public QObject {
    Q_OBJECT

  public:
    explicit Document(QObject* parent = nullptr);

    const Module1::Diagram& diagram() const;
    const Module1::DisplayOptions& display() const;

    // Puts another diagram in place of this one.
    void setDiagram(const Module1::Diagram& diagram);
    void setDisplay(const Module1::DisplayOptions& display);

    // The diagram's own checked changes; a refused one changes nothing and
    // announces nothing.
    [[nodiscard]] Module1::Fit add(const Module1::Element& element);
    bool undo();
    void startOver();
    void switchSystem(Module1::CrystalSystem system);
    [[nodiscard]] Module1::Fit moveStart(std::array<Module1::Single, 3> start);

  signals:
    void changed();

  private:
    Module1::Diagram shown;
    Module1::DisplayOptions switches;
};
