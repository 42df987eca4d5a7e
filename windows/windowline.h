#pragma once

#include "windows/elementdialog.h"

// Asks which cell axis a plane is normal to, or an axis is parallel to.
class WindowLine : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const Module1::Element& element,
                     const QString& caption);

  private:
    WindowLine(const ElementEntry& entry, const Module1::Element& element, const QString& caption);
    void PushButton1_Pressed();

    QRadioButton* choices[3];
};
