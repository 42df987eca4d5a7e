#pragma once

#include "windows/elementdialog.h"

// Asks where a plane cuts its normal axis: 0, 1/4 or 1/2.
class WindowPlane : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const Module1::Element& element,
                     const QString& caption);

  private:
    WindowPlane(const ElementEntry& entry, const Module1::Element& element, const QString& caption);
    void PushButton1_Pressed();

    QRadioButton* choices[3];
};
