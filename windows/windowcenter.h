#pragma once

#include "windows/elementdialog.h"

// Asks which lattice centering the diagram has: P, A, B, C, I or F.
class WindowCenter : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const ElementDraft& element,
                     const QString& caption);

  private:
    WindowCenter(const ElementEntry& entry, const ElementDraft& element, const QString& caption);
    void PushButton1_Pressed();

    QRadioButton* choices[6]; // P, A, B, C, I, F
};
