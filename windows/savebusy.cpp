#include "windows/savebusy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressDialog>

namespace Module1 {

namespace {

// The input a busy program does not take, except in its progress dialog.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

SaveBusy::SaveBusy(QWidget* mainWindow) : window(mainWindow) {
    clock.start();
    running = this;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
}

SaveBusy::~SaveBusy() {
    end();
}

void SaveBusy::end() {
    if (!busy) return;
    busy = false;
    if (running == this) running = nullptr;
    qApp->removeEventFilter(this);
    delete dialog.data();
    QGuiApplication::restoreOverrideCursor();
}

bool SaveBusy::progress(double done) {
    if (!busy) return !cancelled;
    if (!dialog && clock.elapsed() >= showAfter) showDialog();
    if (dialog) dialog->setValue(int(done * 1000));
    QCoreApplication::processEvents();
    return !cancelled;
}

void SaveBusy::stopForQuit() {
    cancelled = true;
    closeWanted = true;
}

void SaveBusy::showDialog() {
    dialog = new QProgressDialog(tr("Drawing the pictures…"), tr("Cancel"), 0, 1000, window);
    dialog->setObjectName(QStringLiteral("SaveProgress"));
    dialog->setWindowTitle(tr("Save Plots"));
    // Not modal: a modal dialog would make the system drop a click on the
    // main window's close box, which is to be kept for later instead.
    dialog->setWindowModality(Qt::NonModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // Cancel, the close box and Escape (the dialog's own shortcut) all
    // stop the save.
    connect(dialog, &QProgressDialog::canceled, this, [this] { cancelled = true; });
    dialog->show();
}

// The dialog's buttons, and its Escape shortcut, belong to it.
bool SaveBusy::belongsToDialog(QObject* receiver) const {
    for (QObject* owner = receiver; owner && dialog; owner = owner->parent())
        if (owner == dialog) return true;
    return false;
}

bool SaveBusy::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Close && receiver == window) {
        closeWanted = true;
        event->ignore();
        return true;
    }
    return isInput(event->type()) && !belongsToDialog(receiver);
}

} // namespace Module1
