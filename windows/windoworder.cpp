#include "windows/windoworder.h"

#include "windows/windowpoint.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowOrder::open(const ElementEntry& entry, const ElementDraft& element,
                       const QString& caption) {
    (new WindowOrder(entry, element, caption))->present();
}

namespace {

// The symbol as the Tables print it: the screw part as a subscript, a
// rotoinversion barred.
QString symbolOf(const AxisOrder& order, bool rotoinversion) {
    const QString n = QString::number(order.order);
    if (rotoinversion) return n + QChar(0x0304);
    if (order.screw == 0) return n;
    return n + QChar(0x2080 + order.screw);
}

} // namespace

WindowOrder::WindowOrder(const ElementEntry& entry, const ElementDraft& element,
                         const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowOrder"), tr("Select Order"), QSize(350, 130),
                    element, caption) {
    const bool screw = element.kind == Element::Kind::screw;
    label(QStringLiteral("Label1"),
          element.rotoinversion ? tr("What is the order of the rotoinversion axis?")
          : screw               ? tr("Which screw axis is parallel to c?")
                                : tr("What is the order of the rotation axis?"),
          QRect(15, 8, 320, 22));
    orders = ordersAlongC(entry.system, element);
    // Four to a row: the eight screw axes of a hexagonal diagram take two.
    const int rows = int(orders.size() + 3) / 4;
    const int extra = 26 * (rows - 1);
    setFixedSize(350, 130 + extra);
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), caption, QRect(15, 36, 320, 52 + extra));
    for (std::size_t i = 0; i < orders.size(); ++i)
        choices << radioButton(box, QStringLiteral("RadioButton%1").arg(i + 1),
                               symbolOf(orders[i], element.rotoinversion),
                               QPoint(20 + 80 * int(i % 4), 22 + 26 * int(i / 4)));
    choices.front()->setChecked(true);
    connect(okButton(QPoint(255, 96 + extra)), &QPushButton::clicked, this,
            &WindowOrder::PushButton1_Pressed);
}

void WindowOrder::PushButton1_Pressed() {
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (!choices[i]->isChecked()) continue;
        const AxisOrder& chosen = orders[std::size_t(i)];
        element.order = chosen.order;
        // A 2₁ axis is the short entries' screw axis; only a higher one keeps its part.
        element.screw = element.order == 2 ? 0 : chosen.screw;
    }
    WindowPoint::open(entry, element, caption);
    closeAfterOk();
}
