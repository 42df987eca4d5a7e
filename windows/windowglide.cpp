#include "windows/windowglide.h"

#include "model/diagram.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowGlide::open(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption) {
    (new WindowGlide(entry, element, caption))->present();
}

namespace {

// The glides a plane of this normal can have, as the translation's direction.
QStringList glideNames(const ElementDraft& element) {
    // The diagonal in the plane, and the d glides' directions ¼[-1,1,1] and
    // ¼[-1,1,3] on a plane normal to [110], ¼[1,1,1] and ¼[1,1,3] on one
    // normal to [1-10], in the order of ElementDraft::DiagonalGlide.
    if (element.axis == 4)
        return {QStringLiteral("c"), QStringLiteral("[1\u030410]"), QStringLiteral("n"),
                QStringLiteral("d [1\u030411]"), QStringLiteral("d [1\u030413]")};
    if (element.axis == 5)
        return {QStringLiteral("c"), QStringLiteral("[110]"), QStringLiteral("n"),
                QStringLiteral("d [111]"), QStringLiteral("d [113]")};
    // The two cell axes lying in the plane, in the order a, b, c, then n.
    const char* inPlane[4][2] = {{"b", "c"}, {"b", "c"}, {"a", "c"}, {"a", "b"}};
    const auto& pair = inPlane[std::clamp(element.axis, 0, 3)];
    return {QLatin1String(pair[0]), QLatin1String(pair[1]), QStringLiteral("n")};
}

} // namespace

WindowGlide::WindowGlide(const ElementEntry& entry, const ElementDraft& element,
                         const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowGlide"), tr("Select Glide"), QSize(325, 130),
                    element, caption) {
    label(QStringLiteral("Label1"), tr("What is the direction of the translation?"),
          QRect(15, 8, 300, 22));
    const QStringList names = glideNames(element);
    // A diagonal plane's five glides take a second row: three, then the two d glides.
    const int extra = names.size() > 3 ? 26 : 0;
    setFixedSize(325, 130 + extra);
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), caption, QRect(15, 36, 295, 52 + extra));
    for (qsizetype i = 0; i < names.size(); ++i)
        choices << radioButton(box, QStringLiteral("RadioButton%1").arg(i + 1), names[i],
                               QPoint(20 + 90 * int(i % 3), 22 + 26 * int(i / 3)));
    choices.front()->setChecked(true);
    connect(okButton(QPoint(230, 96 + extra)), &QPushButton::clicked, this,
            &WindowGlide::PushButton1_Pressed);
}

void WindowGlide::PushButton1_Pressed() {
    for (qsizetype i = 0; i < choices.size(); ++i)
        if (choices[i]->isChecked()) element.glide = int(i) + 1;
    finishEntry();
}
