#pragma once

#include "windows/elementdialog.h"

#include <QList>

// Asks the direction of a glide plane's translation: along either cell axis
// in the plane or n; on a diagonal plane along c, along the diagonal, n, or
// either d glide.
class WindowGlide : public ElementDialog {
    Q_OBJECT

  public:
    static void open(const ElementEntry& entry, const ElementDraft& element,
                     const QString& caption);

  private:
    WindowGlide(const ElementEntry& entry, const ElementDraft& element, const QString& caption);
    void PushButton1_Pressed();

    QList<QRadioButton*> choices; // in the order of the glide codes
};
