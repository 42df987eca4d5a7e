#include "windows/windowplane.h"

#include "model/diagram.h"
#include "windows/windowglide.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowPlane::open(const ElementEntry& entry, const Element& element, const QString& caption) {
    (new WindowPlane(entry, element, caption))->present();
}

WindowPlane::WindowPlane(const ElementEntry& entry, const Element& element, const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowPlane"), tr("Select Plane"), QSize(325, 130),
                    element, caption) {
    const char* axisNames[] = {"", "a", "b", "c"};
    label(QStringLiteral("Label1"),
          tr("What is the fractional coordinate along axis %1")
              .arg(QLatin1String(axisNames[std::clamp(element.axis, 0, 3)])),
          QRect(15, 6, 300, 20));
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), caption, QRect(15, 48, 295, 46));
    const char* names[] = {"0", "1/4", "1/2"};
    for (int i = 0; i < 3; ++i)
        choices[i] = radioButton(box, QStringLiteral("RadioButton%1").arg(i + 1),
                                 QLatin1String(names[i]), QPoint(20 + 90 * i, 20));
    choices[0]->setChecked(true);
    connect(okButton(QPoint(230, 100)), &QPushButton::clicked, this,
            &WindowPlane::PushButton1_Pressed);
    label(QStringLiteral("Label2"), tr("for the intersection of the plane?"),
          QRect(15, 24, 300, 20));
}

void WindowPlane::PushButton1_Pressed() {
    element.point[std::size_t(element.axis - 1)] = choices[0]->isChecked()   ? 0
                                                   : choices[1]->isChecked() ? 1
                                                                             : 2;
    if (element.kind == Element::Kind::glide) {
        WindowGlide::open(entry, element, caption);
        closeAfterOk();
        return;
    }
    finishEntry();
}
