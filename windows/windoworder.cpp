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

WindowOrder::WindowOrder(const ElementEntry& entry, const ElementDraft& element,
                         const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowOrder"), tr("Select Order"), QSize(350, 130),
                    element, caption) {
    const bool screw = element.kind == Element::Kind::screw;
    label(QStringLiteral("Label1"),
          screw ? tr("Which screw axis is parallel to c?")
                : tr("What is the order of the rotation axis?"),
          QRect(15, 8, 320, 22));
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), caption, QRect(15, 36, 320, 52));
    // The symbols as the Tables print them, the screw part as a subscript.
    const QStringList names =
        screw ? QStringList{QStringLiteral("2\u2081"), QStringLiteral("4\u2081"),
                            QStringLiteral("4\u2082"), QStringLiteral("4\u2083")}
              : QStringList{QStringLiteral("2"), QStringLiteral("4")};
    orders = screw ? QList<Order>{{2, 2}, {4, 1}, {4, 2}, {4, 3}} : QList<Order>{{2, 0}, {4, 0}};
    for (qsizetype i = 0; i < names.size(); ++i)
        choices << radioButton(box, QStringLiteral("RadioButton%1").arg(i + 1), names[i],
                               QPoint(20 + 80 * int(i), 22));
    choices.front()->setChecked(true);
    connect(okButton(QPoint(255, 96)), &QPushButton::clicked, this,
            &WindowOrder::PushButton1_Pressed);
}

void WindowOrder::PushButton1_Pressed() {
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (!choices[i]->isChecked()) continue;
        element.order = orders[i].order;
        // A 2₁ axis is the short entries' screw axis; only a 4-fold one keeps its part.
        element.screw = element.order == 4 ? orders[i].screw : 0;
    }
    WindowPoint::open(entry, element, caption);
    closeAfterOk();
}
