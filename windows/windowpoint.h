#pragma once

#include "model/table.h"
#include "windows/elementdialog.h"

// Asks where an axis crosses the perpendicular cell face, or where an
// inversion centre lies, in quarters of the cell edges.
class WindowPoint : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const Module1::Element& element,
                     const QString& caption);

  private:
    WindowPoint(const ElementEntry& entry, const Module1::Element& element, const QString& caption);
    void PushButton1_Pressed();
    int chosen(int group) const;

    QRadioButton* choices[3][3];
};
