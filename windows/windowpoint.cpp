#include "windows/windowpoint.h"

#include "model/diagram.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowPoint::open(const ElementEntry& entry, const Element& element, const QString& caption) {
    (new WindowPoint(entry, element, caption))->present();
}

WindowPoint::WindowPoint(const ElementEntry& entry, const Element& element, const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowPoint"), tr("Select Point"), QSize(350, 200),
                    element, caption) {
    const char* faces[] = {"", "bc", "ac", "ab"};
    const int axis = element.axis;
    const bool pointMode = element.kind == Element::Kind::centre;
    //: The plane's two axes: "bc", "ac" or "ab".
    const QString inPlane =
        tr("What are the fractional coordinates in %1 plane").arg(QLatin1String(faces[axis]));
    label(QStringLiteral("Label1"),
          pointMode ? tr("What are the fractional coordinates of the point?") : inPlane,
          QRect(15, 6, 330, 20));
    const char* titles[] = {"x =", "y =", "z ="};
    const char* names[] = {"0", "1/4", "1/2"};
    for (int group = 0; group < 3; ++group) {
        QGroupBox* box =
            groupBox(QStringLiteral("GroupBox%1").arg(group + 1), QLatin1String(titles[group]),
                     QRect(15 + 110 * group, 50, 100, 105));
        for (int i = 0; i < 3; ++i)
            choices[group][i] =
                radioButton(box, QStringLiteral("RadioButton%1").arg(3 * group + i + 1),
                            QLatin1String(names[i]), QPoint(15, 22 + 26 * i));
        choices[group][0]->setChecked(true);
        box->setVisible(pointMode || axis != group + 1);
    }
    connect(okButton(QPoint(255, 166)), &QPushButton::clicked, this,
            &WindowPoint::PushButton1_Pressed);
    label(QStringLiteral("Label2"), pointMode ? QString() : tr("for the intersection of the axis?"),
          QRect(15, 24, 330, 20));
}

// The coordinate along the axis itself is always 0, whatever its hidden group holds.
int WindowPoint::chosen(int group) const {
    if (element.axis == group + 1) return 0;
    return choices[group][0]->isChecked() ? 0 : choices[group][1]->isChecked() ? 1 : 2;
}

void WindowPoint::PushButton1_Pressed() {
    element.point = {chosen(0), chosen(1), chosen(2)};
    finishEntry();
}
