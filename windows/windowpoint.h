#pragma once

#include "model/table.h"
#include "windows/elementdialog.h"

#include <QList>

// Asks where an axis crosses the perpendicular cell face, or where an
// inversion centre or a rotoinversion's inversion point lies, in quarters
// of the cell edges; in a system with 4-fold axes also at -1/4 across c for
// a 4-fold axis, and at eighths up c. On hexagonal axes an axis along c is
// placed at one of the Tables' places for its order, (0,0), (1/3,2/3) and
// (2/3,1/3) or the edges' midpoints, and a horizontal axis, which crosses
// the c axis, at its height in twelfths. Where nothing is left to choose,
// the element is entered without the dialog.
class WindowPoint : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const ElementDraft& element,
                     const QString& caption);

    // One choice: its RadioButton's number and caption, the coordinate it
    // stands for (in the draft's parts), and in the group of an axis along c
    // of hexagonal axes the y that goes with it.
    struct Value {
        int number;
        const char* caption;
        int value;
        int paired = -1;
    };

  private:
    WindowPoint(const ElementEntry& entry, const ElementDraft& element, const QString& caption,
                const std::array<QList<Value>, 3>& values);
    void PushButton1_Pressed();

    struct Choice {
        QRadioButton* button;
        Value value;
    };
    QList<Choice> choices[3];
};
