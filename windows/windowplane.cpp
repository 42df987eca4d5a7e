#include "windows/windowplane.h"

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "windows/windowglide.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowPlane::open(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption) {
    (new WindowPlane(entry, element, caption))->present();
}

namespace {

struct Value {
    int number; // of its RadioButton
    const char* caption;
    int value; // in the draft's parts of the edge
};

// Left to right. Planes normal to c lie at eighths where 4-fold axes belong
// (the a and b glides of I4₁/amd at 3/8 and 1/8).
QList<Value> valuesOf(const ElementEntry& entry, const ElementDraft& element) {
    const int parts = element.parts;
    QList<Value> values{{1, "0", 0}, {2, "1/4", parts / 4}, {3, "1/2", parts / 2}};
    if (element.axis == 3 && rulesOf(entry.system).orderAlongC == 4) {
        values.insert(1, {4, "1/8", 1});
        values.insert(3, {5, "3/8", 3});
    }
    return values;
}

// The coordinate that places the plane: along its normal, or along a for a
// diagonal plane.
int placeIndex(const ElementDraft& element) {
    return element.isDiagonal() ? 0 : std::clamp(element.axis, 1, 3) - 1;
}

} // namespace

WindowPlane::WindowPlane(const ElementEntry& entry, const ElementDraft& element,
                         const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowPlane"), tr("Select Plane"), QSize(325, 130),
                    element, caption) {
    const char* axisNames[] = {"a", "b", "c"};
    label(QStringLiteral("Label1"),
          tr("What is the fractional coordinate along axis %1")
              .arg(QLatin1String(axisNames[placeIndex(element)])),
          QRect(15, 6, 300, 20));
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), caption, QRect(15, 48, 295, 46));
    const QList<Value> values = valuesOf(entry, element);
    // Five choices close up to fit the row.
    const int spacing = values.size() > 3 ? 55 : 90;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        choices << Choice{radioButton(box, QStringLiteral("RadioButton%1").arg(v.number),
                                      QLatin1String(v.caption), QPoint(20 + spacing * int(i), 20)),
                          v.value};
    }
    choices.front().button->setChecked(true);
    connect(okButton(QPoint(230, 100)), &QPushButton::clicked, this,
            &WindowPlane::PushButton1_Pressed);
    label(QStringLiteral("Label2"), tr("for the intersection of the plane?"),
          QRect(15, 24, 300, 20));
}

void WindowPlane::PushButton1_Pressed() {
    for (const Choice& c : choices)
        if (c.button->isChecked()) element.point[std::size_t(placeIndex(element))] = c.value;
    if (element.kind == Element::Kind::glide) {
        WindowGlide::open(entry, element, caption);
        closeAfterOk();
        return;
    }
    finishEntry();
}
