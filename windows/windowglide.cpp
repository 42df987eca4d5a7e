#include "windows/windowglide.h"

#include "model/diagram.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowGlide::open(const ElementEntry& entry, const Element& element, const QString& caption) {
    (new WindowGlide(entry, element, caption))->present();
}

WindowGlide::WindowGlide(const ElementEntry& entry, const Element& element, const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowGlide"), tr("Select Glide"), QSize(325, 130),
                    element, caption) {
    label(QStringLiteral("Label1"), tr("What is the direction of the translation?"),
          QRect(15, 8, 300, 22));
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), caption, QRect(15, 36, 295, 52));
    // The two cell axes lying in the plane, in the order a, b, c, then n.
    const char* inPlane[4][2] = {{"b", "c"}, {"b", "c"}, {"a", "c"}, {"a", "b"}};
    const auto& pair = inPlane[std::clamp(element.axis, 0, 3)];
    const QString names[] = {QLatin1String(pair[0]), QLatin1String(pair[1]), QStringLiteral("n")};
    for (int i = 0; i < 3; ++i)
        choices[i] = radioButton(box, QStringLiteral("RadioButton%1").arg(i + 1), names[i],
                                 QPoint(20 + 90 * i, 22));
    choices[0]->setChecked(true);
    connect(okButton(QPoint(230, 96)), &QPushButton::clicked, this,
            &WindowGlide::PushButton1_Pressed);
}

void WindowGlide::PushButton1_Pressed() {
    element.glide = choices[0]->isChecked() ? 1 : choices[1]->isChecked() ? 2 : 3;
    finishEntry();
}
