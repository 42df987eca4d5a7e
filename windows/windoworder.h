#pragma once

#include "windows/elementdialog.h"

// Asks the order of an axis along c where the system has several: 2 or 4
// for a tetragonal rotation axis, 2₁, 4₁, 4₂ or 4₃ for a screw axis; 3₁ or
// 3₂ for a trigonal screw axis; 2, 3 or 6, 2₁ to 6₅, and 3̄ or 6̄ on a
// hexagonal one.
class WindowOrder : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const ElementDraft& element,
                     const QString& caption);

  private:
    WindowOrder(const ElementEntry& entry, const ElementDraft& element, const QString& caption);
    void PushButton1_Pressed();

    QList<QRadioButton*> choices;
    std::vector<AxisOrder> orders;
};
