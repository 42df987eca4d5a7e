#include "windows/windowline.h"

#include "model/diagram.h"
#include "windows/windowplane.h"
#include "windows/windowpoint.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowLine::open(const ElementEntry& entry, const Element& element, const QString& caption) {
    (new WindowLine(entry, element, caption))->present();
}

WindowLine::WindowLine(const ElementEntry& entry, const Element& element, const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowLine"), tr("Select Axis"), QSize(350, 130),
                    element, caption) {
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), caption, QRect(15, 36, 320, 52));
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i)
        choices[i] = radioButton(box, QStringLiteral("Radiobutton%1").arg(i + 1),
                                 QLatin1String(names[i]), QPoint(20 + 100 * i, 22));
    choices[0]->setChecked(true);
    connect(okButton(QPoint(255, 96)), &QPushButton::clicked, this,
            &WindowLine::PushButton1_Pressed);
    label(QStringLiteral("Label1"),
          element.isPlane() ? tr("Which axis is normal to the mirror plane?")
                            : tr("What axis is parallel to the rotation axis?"),
          QRect(15, 8, 320, 22));
}

void WindowLine::PushButton1_Pressed() {
    element.axis = choices[0]->isChecked() ? 1 : choices[1]->isChecked() ? 2 : 3;
    if (element.isPlane())
        WindowPlane::open(entry, element, caption);
    else
        WindowPoint::open(entry, element, caption);
    closeAfterOk();
}
