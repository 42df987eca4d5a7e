#pragma once

#include "output/handoutpage.h"

#include <QDialog>

#include <optional>

class QRadioButton;

// Asks what the page to hand out holds: the diagrams only, with the
// operations, the whole page, or a blank page for an exercise.
class PageOptions : public QDialog {
    Q_OBJECT

  public:
    explicit PageOptions(QWidget* parent, const QString& action);

    Module1::HandoutContent content() const;

    // Asks, starting from the last choice; nothing when cancelled.
    static std::optional<Module1::HandoutContent> ask(QWidget* parent, const QString& action);

  private:
    QRadioButton* option(const char* name, const QString& caption);

    QRadioButton* options[4] = {};
    static inline Module1::HandoutContent last = Module1::HandoutContent::whole;
};
