#include "windows/elementdialog.h"

#include "model/commandlog.h"
#include "model/element.h"
#include "model/state.h"
#include "windows/controls.h"
#include "windows/placement.h"
#include "windows/refusal.h"
#include "windows/window1.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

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

ElementDialog::ElementDialog(const QString& name, const QString& title, QSize size)
    : QWidget(&Window1::instance(), Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(title);
    setFixedSize(size);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ElementDialog::present() {
    const QRect main = Window1::instance().frameGeometry();
    placeOnScreen(this, main.center() - rect().center());
    open = this;
    show();
    raise();
    activateWindow();
}

void ElementDialog::closeAfterOk() {
    done = true;
    close();
}

void ElementDialog::finishEntry() {
    Diagram without = currentDiagram();
    const auto element = Element::parse(without.comm(without.nc).toStdString());
    Q_ASSERT(element);
    without.nc -= 1; // the entry being made, which add() writes whole
    Diagram with = without;
    const Fit fit = element ? with.add(*element) : Fit::notAnEntry;
    currentDiagram() = fit == Fit::ok ? with : without;
    if (fit == Fit::ok) {
        Window1::instance().refresh();
        closeAfterOk();
        return;
    }
    explainRefusal(fit);
    close();
}

void ElementDialog::closeEvent(QCloseEvent* event) {
    if (open == this) {
        open = nullptr;
        if (!done && nc > 0 && !entry_complete(comm(nc))) nc -= 1;
        Window1::instance().refresh();
    }
    event->accept();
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
