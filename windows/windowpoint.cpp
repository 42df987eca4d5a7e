#include "windows/windowpoint.h"

#include "model/crystalsystem.h"
#include "model/diagram.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowPoint::open(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption) {
    (new WindowPoint(entry, element, caption))->present();
}

namespace {

struct Value {
    int number; // of its RadioButton
    const char* caption;
    int eighths;
};

// The values one coordinate offers, top to bottom: the quarters everywhere;
// where 4-fold axes belong, -1/4 across c for an axis of order 4 (the Tables'
// -1/4,1/4,z is no lattice vector from any other quarter), and the eighths up
// c where horizontal axes, centres and -4 points lie.
QList<Value> valuesOf(int group, const ElementEntry& entry, const ElementDraft& element) {
    const int first = 3 * group + 1;
    QList<Value> values{{first, "0", 0}, {first + 1, "1/4", 2}, {first + 2, "1/2", 4}};
    if (rulesOf(entry.system).orderAlongC != 4) return values;
    if (group < 2 && (element.order == 4 || element.rotoinversion))
        values.prepend({10 + group, "-1/4", -2});
    if (group == 2) {
        values.insert(1, {12, "1/8", 1});
        values.insert(3, {13, "3/8", 3});
    }
    return values;
}

// The coordinates asked: all three of a point; an axis' two across it, a
// diagonal axis' where it crosses the bc face.
bool asked(const ElementDraft& element, int group) {
    if (element.isPoint()) return true;
    return element.isDiagonal() ? group > 0 : element.axis != group + 1;
}

} // namespace

WindowPoint::WindowPoint(const ElementEntry& entry, const ElementDraft& element,
                         const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowPoint"), tr("Select Point"), QSize(350, 200),
                    element, caption) {
    const char* faces[] = {"", "bc", "ac", "ab", "bc", "bc"};
    const int axis = element.axis;
    const bool pointMode = element.isPoint();
    //: The plane's two axes: "bc", "ac" or "ab".
    const QString inPlane =
        tr("What are the fractional coordinates in %1 plane").arg(QLatin1String(faces[axis]));
    const QString question = element.rotoinversion
                                 ? tr("What are the fractional coordinates of the")
                             : pointMode ? tr("What are the fractional coordinates of the point?")
                                         : inPlane;
    label(QStringLiteral("Label1"), question, QRect(15, 6, 330, 20));
    QList<Value> values[3];
    qsizetype rows = 3;
    for (int group = 0; group < 3; ++group) {
        values[group] = valuesOf(group, entry, element);
        if (asked(element, group)) rows = std::max(rows, values[group].size());
    }
    // Longer columns lengthen the window; three rows keep its usual size.
    const int extra = 26 * int(rows - 3);
    setFixedSize(350, 200 + extra);
    const char* titles[] = {"x =", "y =", "z ="};
    for (int group = 0; group < 3; ++group) {
        QGroupBox* box =
            groupBox(QStringLiteral("GroupBox%1").arg(group + 1), QLatin1String(titles[group]),
                     QRect(15 + 110 * group, 50, 100, 105 + extra));
        for (qsizetype i = 0; i < values[group].size(); ++i) {
            const Value& v = values[group][i];
            choices[group] << Choice{radioButton(box, QStringLiteral("RadioButton%1").arg(v.number),
                                                 QLatin1String(v.caption),
                                                 QPoint(15, 22 + 26 * int(i))),
                                     v.eighths};
            if (v.eighths == 0) choices[group].back().button->setChecked(true);
        }
        box->setVisible(asked(element, group));
    }
    connect(okButton(QPoint(255, 166 + extra)), &QPushButton::clicked, this,
            &WindowPoint::PushButton1_Pressed);
    const QString after = element.rotoinversion ? tr("inversion point of the rotoinversion axis?")
                          : pointMode           ? QString()
                                                : tr("for the intersection of the axis?");
    label(QStringLiteral("Label2"), after, QRect(15, 24, 330, 20));
}

// A coordinate not asked is 0, whatever its hidden group holds.
int WindowPoint::chosen(int group) const {
    if (!asked(element, group)) return 0;
    for (const Choice& c : choices[group])
        if (c.button->isChecked()) return c.eighths;
    return 0;
}

void WindowPoint::PushButton1_Pressed() {
    element.point = {chosen(0), chosen(1), chosen(2)};
    finishEntry();
}
