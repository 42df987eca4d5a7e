#include "windows/elementdialog.h"

#include "model/diagram.h"
#include "windows/controls.h"
#include "windows/placement.h"
#include "windows/refusal.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

using namespace Module1;

QPointer<ElementDialog> ElementDialog::open;

ElementDialog* ElementDialog::current() {
    return open.data();
}

bool ElementDialog::raiseCurrent() {
    if (!open) return false;
    open->show();
    open->raise();
    open->activateWindow();
    return true;
}

ElementDialog::ElementDialog(const ElementEntry& entry, const QString& name, const QString& title,
                             QSize size, const ElementDraft& element, const QString& caption)
    : QWidget(entry.over, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      entry(entry), element(element), caption(caption) {
    setObjectName(name);
    setWindowTitle(title);
    setFixedSize(size);
    setAttribute(Qt::WA_DeleteOnClose);
}

// The question, in one or two labels, describes the dialog and each of its
// choices to assistive technology: a choice's own name is a bare axis or
// fraction.
void ElementDialog::describeChoices() {
    QStringList question;
    for (const char* name : {"Label1", "Label2"})
        if (const auto* line = findChild<QLabel*>(QLatin1String(name)))
            if (!line->text().isEmpty()) question << line->text();
    const QString described = question.join(QLatin1Char(' '));
    setAccessibleDescription(described);
    for (QRadioButton* choice : findChildren<QRadioButton*>())
        choice->setAccessibleDescription(described);
}

void ElementDialog::present() {
    describeChoices();
    const QRect main = entry.over ? entry.over->frameGeometry() : QRect();
    placeOnScreen(this, main.center() - rect().center());
    open = this;
    show();
    raise();
    activateWindow();
}

void ElementDialog::closeAfterOk() {
    close();
}

bool ElementDialog::enter(const ElementEntry& entry, const ElementDraft& element) {
    const auto made = entryOf(element);
    if (!made) explainRefusal(Fit::notAnEntry);
    return made && entry.enter && entry.enter(*made) == Fit::ok;
}

void ElementDialog::finishEntry() {
    if (enter(entry, element))
        closeAfterOk();
    else
        close();
}

void ElementDialog::closeEvent(QCloseEvent* event) {
    if (open == this) open = nullptr;
    event->accept();
}

void ElementDialog::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) close();
}

QLabel* ElementDialog::label(const QString& name, const QString& text, QRect at) {
    return makeLabel(this, name, text, at);
}

QGroupBox* ElementDialog::groupBox(const QString& name, const QString& title, QRect at) {
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    box->setGeometry(at);
    return box;
}

QRadioButton* ElementDialog::radioButton(QWidget* parent, const QString& name,
                                         const QString& caption, QPoint at) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->move(at);
    button->adjustSize();
    return button;
}

QPushButton* ElementDialog::okButton(QPoint at) {
    ok = makeButton(this, QStringLiteral("PushButton1"), tr("OK"), QRect(at, QSize(80, 26)));
    ok->setDefault(true);
    return ok;
}

void ElementDialog::keyPressEvent(QKeyEvent* event) {
    if (!answerKey(event, ok, this)) QWidget::keyPressEvent(event);
}
