#pragma once

#include "windows/elementdialog.h"

// Asks the direction of a glide plane's translation.
class WindowGlide : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const Module1::Element& element,
                     const QString& caption);

  private:
    WindowGlide(const ElementEntry& entry, const Module1::Element& element, const QString& caption);
    void PushButton1_Pressed();

    QRadioButton* choices[3];
};
