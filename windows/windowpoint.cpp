#include "windows/windowpoint.h"

#include "model/crystalsystem.h"
#include "model/diagram.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace Module1;

namespace {

using Value = WindowPoint::Value;

// The coordinates asked: all three of a point; an axis' two across it, a
// diagonal axis' where it crosses the bc face. On hexagonal axes an axis
// along c is asked its place in the first group, and a horizontal one its
// height only.
bool asked(const ElementDraft& element, int group) {
    if (element.onHexagonalAxes() && element.axis == 3)
        return group == 0 || (group == 2 && element.rotoinversion);
    if (element.isPoint()) return true;
    if (element.isHorizontalHexagonal()) return group == 2;
    return element.isDiagonal() ? group > 0 : element.axis != group + 1;
}

// The values one coordinate offers, top to bottom: the quarters everywhere;
// where 4-fold axes belong, -1/4 across c for an axis of order 4 (the Tables'
// -1/4,1/4,z is no lattice vector from any other quarter), and the eighths up
// c where horizontal axes, centres and -4 points lie.
QList<Value> squareValues(int group, const ElementEntry& entry, const ElementDraft& element) {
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

// In twelfths. A 2-fold axis along c stands where the Tables put one, at the
// origin or an edge's midpoint; a 3-fold one or -3 at the origin or either
// point of the cell that 3-fold symmetry alone keeps; a 6-fold one or -6 at
// the origin. Rotoinversion points and centres lie at the quarters up c; a
// horizontal 2-fold axis at the twelfths where the turns of 3₁ and 6₁ carry
// it (P6₁22's at 1/12 and 5/12), up to 1/2: one at h repeats at h+1/2.
QList<Value> hexagonalValues(int group, const ElementDraft& element) {
    if (group == 2 && element.isHorizontalHexagonal())
        return {{7, "0", 0},    {19, "1/12", 1}, {20, "1/6", 2}, {8, "1/4", 3},
                {21, "1/3", 4}, {22, "5/12", 5}, {9, "1/2", 6}};
    if (group == 0 && element.axis == 3) {
        if (element.order == 2)
            return {{1, "0, 0", 0, 0},
                    {16, "1/2, 0", 6, 0},
                    {17, "0, 1/2", 0, 6},
                    {18, "1/2, 1/2", 6, 6}};
        if (element.order == 3)
            return {{1, "0, 0", 0, 0}, {14, "1/3, 2/3", 4, 8}, {15, "2/3, 1/3", 8, 4}};
        return {{1, "0, 0", 0, 0}};
    }
    const int first = 3 * group + 1;
    return {{first, "0", 0}, {first + 1, "1/4", 3}, {first + 2, "1/2", 6}};
}

// Every group's values; those of a group not asked stand hidden and unread.
std::array<QList<Value>, 3> valuesOf(const ElementEntry& entry, const ElementDraft& element) {
    std::array<QList<Value>, 3> values;
    for (int group = 0; group < 3; ++group)
        values[std::size_t(group)] = element.onHexagonalAxes()
                                         ? hexagonalValues(group, element)
                                         : squareValues(group, entry, element);
    return values;
}

// The question, in two lines.
std::pair<QString, QString> questionOf(const ElementDraft& element) {
    if (element.rotoinversion)
        return {WindowPoint::tr("What are the fractional coordinates of the"),
                WindowPoint::tr("inversion point of the rotoinversion axis?")};
    if (element.isPoint())
        return {WindowPoint::tr("What are the fractional coordinates of the point?"), {}};
    if (element.isHorizontalHexagonal())
        return {WindowPoint::tr("What is the fractional coordinate along axis c"),
                WindowPoint::tr("for the height of the axis?")};
    const char* faces[] = {"", "bc", "ac", "ab", "bc", "bc"};
    //: The plane's two axes: "bc", "ac" or "ab".
    return {WindowPoint::tr("What are the fractional coordinates in %1 plane")
                .arg(QLatin1String(faces[std::clamp(element.axis, 0, 5)])),
            WindowPoint::tr("for the intersection of the axis?")};
}

} // namespace

void WindowPoint::open(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption) {
    const auto values = valuesOf(entry, element);
    bool choice = false;
    for (int group = 0; group < 3; ++group)
        choice |= asked(element, group) && values[std::size_t(group)].size() > 1;
    if (!choice) {
        ElementDialog::enter(entry, element);
        return;
    }
    (new WindowPoint(entry, element, caption, values))->present();
}

WindowPoint::WindowPoint(const ElementEntry& entry, const ElementDraft& element,
                         const QString& caption, const std::array<QList<Value>, 3>& values)
    : ElementDialog(entry, QStringLiteral("WindowPoint"), tr("Select Point"), QSize(350, 200),
                    element, caption) {
    const auto [question, after] = questionOf(element);
    label(QStringLiteral("Label1"), question, QRect(15, 6, 330, 20));
    qsizetype rows = 3;
    for (int group = 0; group < 3; ++group)
        if (asked(element, group)) rows = std::max(rows, values[std::size_t(group)].size());
    // Longer columns lengthen the window; three rows keep its usual size.
    const int extra = 26 * int(rows - 3);
    setFixedSize(350, 200 + extra);
    const bool paired = values[0].front().paired >= 0;
    const char* titles[] = {paired ? "x, y =" : "x =", "y =", "z ="};
    for (int group = 0; group < 3; ++group) {
        QGroupBox* box =
            groupBox(QStringLiteral("GroupBox%1").arg(group + 1), QLatin1String(titles[group]),
                     QRect(15 + 110 * group, 50, 100, 105 + extra));
        for (qsizetype i = 0; i < values[group].size(); ++i) {
            const Value& v = values[group][i];
            choices[group] << Choice{radioButton(box, QStringLiteral("RadioButton%1").arg(v.number),
                                                 QLatin1String(v.caption),
                                                 QPoint(15, 22 + 26 * int(i))),
                                     v};
            if (v.value == 0 && v.paired <= 0) choices[group].back().button->setChecked(true);
        }
        box->setVisible(asked(element, group));
    }
    connect(okButton(QPoint(255, 166 + extra)), &QPushButton::clicked, this,
            &WindowPoint::PushButton1_Pressed);
    label(QStringLiteral("Label2"), after, QRect(15, 24, 330, 20));
}

// A coordinate not asked is 0, whatever its hidden group holds; a place
// along c of hexagonal axes gives y too.
void WindowPoint::PushButton1_Pressed() {
    element.point = {0, 0, 0};
    for (int group = 0; group < 3; ++group)
        for (const Choice& c : choices[group]) {
            if (!asked(element, group)) break;
            if (!c.button->isChecked()) continue;
            element.point[std::size_t(group)] = c.value.value;
            if (c.value.paired >= 0) element.point[1] = c.value.paired;
        }
    finishEntry();
}
