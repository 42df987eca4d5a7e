#include "windows/windowline.h"

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "windows/elementsequence.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowLine::open(const ElementEntry& entry, const ElementDraft& element,
                      const QString& caption) {
    (new WindowLine(entry, element, caption))->present();
}

namespace {

// Whether the system takes this kind of element along the direction (1 to 5).
bool offered(CrystalSystem system, const ElementDraft& element, int direction) {
    return element.isPlane() ? allowsPlane(system, direction) : allowsAxis(system, direction);
}

} // namespace

WindowLine::WindowLine(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowLine"), tr("Select Axis"), QSize(350, 130),
                    element, caption) {
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), caption, QRect(15, 36, 320, 52));
    // The cell axes keep their wide spacing unless the diagonals join them.
    const bool diagonals = offered(entry.system, element, 4) || offered(entry.system, element, 5);
    const int closeLeft[] = {14, 64, 114, 170, 246};
    const QString names[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                             QStringLiteral("[110]"), QStringLiteral("[11\u03040]")};
    for (int i = 0; i < 5; ++i) {
        const QString name = i < 3 ? QStringLiteral("Radiobutton%1").arg(i + 1)
                                   : QStringLiteral("RadioButton%1").arg(i + 1);
        choices[i] =
            radioButton(box, name, names[i], QPoint(diagonals ? closeLeft[i] : 20 + 100 * i, 22));
        choices[i]->setVisible(i < 3 || offered(entry.system, element, i + 1));
    }
    choices[0]->setChecked(true);
    connect(okButton(QPoint(255, 96)), &QPushButton::clicked, this,
            &WindowLine::PushButton1_Pressed);
    label(QStringLiteral("Label1"),
          element.isPlane() ? tr("Which axis is normal to the mirror plane?")
                            : tr("What axis is parallel to the rotation axis?"),
          QRect(15, 8, 320, 22));
}

void WindowLine::PushButton1_Pressed() {
    for (int i = 0; i < 5; ++i)
        if (choices[i]->isChecked()) element.axis = i + 1;
    askAfterDirection(entry, element, caption);
    closeAfterOk();
}
