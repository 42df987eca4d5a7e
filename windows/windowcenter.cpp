#include "windows/windowcenter.h"

#include "model/commandlog.h"
#include "model/crystalsystem.h"
#include "model/state.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowCenter::open() {
    (new WindowCenter)->present();
}

WindowCenter::WindowCenter()
    : ElementDialog(QStringLiteral("WindowCenter"), tr("Select Centering"), QSize(350, 130)) {
    label(QStringLiteral("Label1"), tr("Which type of lattice centering?"), QRect(15, 8, 320, 22));
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), req, QRect(15, 36, 320, 52));
    const QString letters = QStringLiteral("PABCIF");
    for (int i = 0; i < 6; ++i)
        choices[i] = radioButton(box, QStringLiteral("RadioButton%1").arg(i + 1), letters.mid(i, 1),
                                 QPoint(14 + 50 * i, 22));
    const qsizetype current = letters.indexOf(prev);
    choices[current < 0 ? 0 : current]->setChecked(true);
    if (monoclinicDiagram()) // P and C only
        for (int i : {1, 2, 4, 5})
            choices[i]->hide();
    connect(okButton(QPoint(255, 96)), &QPushButton::clicked, this,
            &WindowCenter::PushButton1_Pressed);
}

void WindowCenter::PushButton1_Pressed() {
    Integer chosen = 0;
    for (int i = 0; i < 6; ++i)
        if (choices[i]->isChecked()) chosen = i;
    // A new centering replaces the earlier one as it is added.
    extend_entry(QString::number(chosen));
    finishEntry();
}
