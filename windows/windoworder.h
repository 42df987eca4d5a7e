#pragma once

#include "windows/elementdialog.h"

// Asks the order of an axis along c where 4-fold axes belong: 2 or 4 for a
// rotation axis, 2₁, 4₁, 4₂ or 4₃ for a screw axis.
class WindowOrder : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const ElementDraft& element,
                     const QString& caption);

  private:
    WindowOrder(const ElementEntry& entry, const ElementDraft& element, const QString& caption);
    void PushButton1_Pressed();

    // Each choice's order and screw part, in quarters of c.
    struct Order {
        int order;
        int screw;
    };
    QList<QRadioButton*> choices;
    QList<Order> orders;
};
