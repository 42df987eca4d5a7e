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

WindowLine::WindowLine(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowLine"), tr("Select Axis"), QSize(350, 130),
                    element, caption) {
    const auto offered = [&](int direction) {
        return offersDirection(entry.system, element, direction);
    };
    // The cell axes keep their wide spacing unless the diagonals join them;
    // [120] and [210] take a second row under the diagonals.
    const bool diagonals = offered(4) || offered(5);
    const int extra = offered(6) || offered(7) ? 26 : 0;
    setFixedSize(350, 130 + extra);
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), caption, QRect(15, 36, 320, 52 + extra));
    const int closeLeft[] = {14, 64, 114, 170, 246, 170, 246};
    const QString names[] = {QStringLiteral("a"),           QStringLiteral("b"),
                             QStringLiteral("c"),           QStringLiteral("[110]"),
                             QStringLiteral("[11\u03040]"), QStringLiteral("[120]"),
                             QStringLiteral("[210]")};
    for (int i = 0; i < 7; ++i) {
        const QString name = i < 3 ? QStringLiteral("Radiobutton%1").arg(i + 1)
                                   : QStringLiteral("RadioButton%1").arg(i + 1);
        const QPoint at(diagonals ? closeLeft[i] : 20 + 100 * i, i < 5 ? 22 : 48);
        choices[i] = radioButton(box, name, names[i], at);
        choices[i]->setVisible(offered(i + 1));
    }
    for (QRadioButton* choice : choices)
        if (!choice->isHidden()) {
            choice->setChecked(true);
            break;
        }
    connect(okButton(QPoint(255, 96 + extra)), &QPushButton::clicked, this,
            &WindowLine::PushButton1_Pressed);
    label(QStringLiteral("Label1"),
          element.isPlane() ? tr("Which axis is normal to the mirror plane?")
                            : tr("What axis is parallel to the rotation axis?"),
          QRect(15, 8, 320, 22));
}

void WindowLine::PushButton1_Pressed() {
    for (int i = 0; i < 7; ++i)
        if (choices[i]->isChecked()) element.axis = i + 1;
    askAfterDirection(entry, element, caption);
    closeAfterOk();
}
