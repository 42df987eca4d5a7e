#include "windows/pageoptions.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Module1;

PageOptions::PageOptions(QWidget* parent, const QString& action) : QDialog(parent) {
    setObjectName(QStringLiteral("PageOptions"));
    setWindowTitle(tr("Page"));
    auto* layout = new QVBoxLayout(this);
    options[0] = option("PageDiagrams", tr("Diagrams only"));
    options[1] = option("PageOperations", tr("Diagrams and operations"));
    options[2] = option("PageWhole", tr("The whole page"));
    options[3] = option("PageBlank", tr("A blank page for an exercise"));
    for (QRadioButton* button : options)
        layout->addWidget(button);
    options[int(last)]->setChecked(true);
    setAccessibleDescription(tr("What the page holds"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(action);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QRadioButton* PageOptions::option(const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption, this);
    button->setObjectName(QLatin1String(name));
    return button;
}

HandoutContent PageOptions::content() const {
    for (int i = 0; i < 4; ++i)
        if (options[i]->isChecked()) return HandoutContent(i);
    return HandoutContent::whole;
}

std::optional<HandoutContent> PageOptions::ask(QWidget* parent, const QString& action) {
    PageOptions dialog(parent, action);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    last = dialog.content();
    return last;
}
