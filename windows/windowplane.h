#pragma once

#include "windows/elementdialog.h"

#include <QList>

// Asks where a plane cuts its normal axis: 0, 1/4 or 1/2, and in a system with
// 4-fold axes 1/8 and 3/8 up c too. A diagonal plane is placed where it
// cuts a, as the Tables write x+1/4,-x,z. (The vertical planes of hexagonal
// axes lie through the c axis and are not asked.)
class WindowPlane : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const ElementDraft& element,
                     const QString& caption);

  private:
    WindowPlane(const ElementEntry& entry, const ElementDraft& element, const QString& caption);
    void PushButton1_Pressed();

    struct Choice {
        QRadioButton* button;
        int value;
    };
    QList<Choice> choices;
};
