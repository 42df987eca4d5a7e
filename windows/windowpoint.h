#pragma once

#include "model/table.h"
#include "windows/elementdialog.h"

#include <QList>

// Asks where an axis crosses the perpendicular cell face, or where an
// inversion centre or a -4 axis' inversion point lies, in quarters of the
// cell edges; in a system with 4-fold axes also at -1/4 across c for a
// 4-fold axis, and at eighths up c.
class WindowPoint : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const ElementDraft& element,
                     const QString& caption);

  private:
    WindowPoint(const ElementEntry& entry, const ElementDraft& element, const QString& caption);
    void PushButton1_Pressed();
    int chosen(int group) const;

    // One coordinate's choices and the eighths each stands for.
    struct Choice {
        QRadioButton* button;
        int eighths;
    };
    QList<Choice> choices[3];
};
