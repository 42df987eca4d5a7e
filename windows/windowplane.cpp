#include "windows/windowplane.h"

#include "model/commandlog.h"
#include "model/state.h"
#include "windows/windowglide.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowPlane::open() {
    (new WindowPlane)->present();
}

WindowPlane::WindowPlane()
    : ElementDialog(QStringLiteral("WindowPlane"), tr("Select Plane"), QSize(325, 130)) {
    const char* axisNames[] = {"", "a", "b", "c"};
    label(QStringLiteral("Label1"),
          tr("What is the fractional coordinate along axis ") +
              QLatin1String(axisNames[std::clamp<Integer>(axis, 0, 3)]),
          QRect(15, 6, 300, 20));
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), req, QRect(15, 48, 295, 46));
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
    intersect = choices[0]->isChecked() ? 0 : choices[1]->isChecked() ? 1 : 2;
    extend_entry(QString::number(Integer(intersect)));
    if (comm(nc).startsWith(QLatin1Char('g'))) {
        WindowGlide::open();
        closeAfterOk();
        return;
    }
    finishEntry();
}
