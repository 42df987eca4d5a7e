#pragma once

#include "windows/elementdialog.h"

// Asks which cell axis a plane is normal to, or an axis is parallel to; in a
// system with 4-fold axes, also the diagonals [110] and [1-10], and on
// hexagonal axes [120] and [210] as well.
class WindowLine : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const ElementDraft& element,
                     const QString& caption);

  private:
    WindowLine(const ElementEntry& entry, const ElementDraft& element, const QString& caption);
    void PushButton1_Pressed();

    QRadioButton* choices[7];
};
