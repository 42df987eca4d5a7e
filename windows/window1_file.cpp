// The File menu of the main window.
#include "windows/window1.h"

#include "model/diagram.h"
#include "session/document.h"
#include "windows/about.h"
#include "windows/choice.h"
#include "windows/elementdialog.h"
#include "windows/printer.h"
#include "windows/savebusy.h"
#include "windows/saveplot.h"
#include "windows/windowdownload.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

using namespace Module1;

void Window1::FileUndo_Action() {
    if (ElementDialog::raiseCurrent()) return;
    if (!document().diagram().canUndo()) return;
    beep();
    Fit why = Fit::ok;
    if (!document().undo(&why) && why != Fit::ok)
        choice(tr("Putting the element back would take the diagram past its limits."),
               why == Fit::tooManyPositions
                   ? tr("From this starting point it would have more than %1 equivalent "
                        "positions. The diagram is unchanged.")
                         .arg(maxPositions)
                   : tr("The diagram is unchanged."),
               tr("OK"), {}, {});
}

void Window1::FileNew_Action() {
    session().startNew();
}

void Window1::FilePrint_Action() {
    printer(*this);
}

void Window1::FileSavePlot_Action() {
    saveplot(*this);
}

void Window1::FileCheck_Action() {
    WindowDownload::open(this);
}

void Window1::FileAbout_Action() {
    about(this);
}

void Window1::requestQuit() {
    // A second signal while the first one's question is open: a logout
    // will not wait for the answer, so the work stays in the recovery copy
    // and the program ends.
    if (signalQuestionOpen) {
        workKept = true;
        QCoreApplication::quit();
        return;
    }
    quitBySignal = true;
    if (SaveBusy* save = SaveBusy::current()) {
        save->stopForQuit();
        return;
    }
    // A dialog's own loop runs under it; the window closes once it is gone.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->reject();
        QTimer::singleShot(0, this, &Window1::requestQuit);
        return;
    }
    close();
}

// Closing the window asks what closing asks, once, and then quits.
void Window1::FileQuit_Action() {
    close();
}
