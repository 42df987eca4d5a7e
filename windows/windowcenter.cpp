#include "windows/windowcenter.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

void WindowCenter::open(const ElementEntry& entry, const ElementDraft& element,
                        const QString& caption) {
    (new WindowCenter(entry, element, caption))->present();
}

WindowCenter::WindowCenter(const ElementEntry& entry, const ElementDraft& element,
                           const QString& caption)
    : ElementDialog(entry, QStringLiteral("WindowCenter"), tr("Select Centering"), QSize(350, 130),
                    element, caption) {
    label(QStringLiteral("Label1"), tr("Which type of lattice centering?"), QRect(15, 8, 320, 22));
    QGroupBox* box = groupBox(QStringLiteral("GroupBox1"), caption, QRect(15, 36, 320, 52));
    const QString letters = QLatin1String(centeringLetters);
    // R, which only the trigonal system has, takes A's place beside P.
    for (int i = 0; i < 7; ++i)
        choices[i] = radioButton(box, QStringLiteral("RadioButton%1").arg(i + 1), letters.mid(i, 1),
                                 QPoint(14 + 50 * (i == rhombohedralCentering ? 1 : i), 22));
    const qsizetype current = letters.indexOf(entry.centering);
    choices[current < 0 ? 0 : current]->setChecked(true);
    // Only the lattices the system allows are offered.
    for (int i = 0; i < 7; ++i)
        choices[i]->setVisible(allowsCentering(entry.system, i));
    connect(okButton(QPoint(255, 96)), &QPushButton::clicked, this,
            &WindowCenter::PushButton1_Pressed);
}

void WindowCenter::PushButton1_Pressed() {
    for (int i = 0; i < 7; ++i)
        if (choices[i]->isChecked()) element.centering = i;
    // A new centering replaces the earlier one as it is added.
    finishEntry();
}
