#pragma once

#include "windows/elementdialog.h"

// Asks which lattice centering the diagram has: P, A, B, C, I, F or R, of
// those the system allows.
class WindowCenter : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const ElementDraft& element,
                     const QString& caption);

  private:
    WindowCenter(const ElementEntry& entry, const ElementDraft& element, const QString& caption);
    void PushButton1_Pressed();

    QRadioButton* choices[7]; // P, A, B, C, I, F, R
};
