// The File menu of the main window.
#include "windows/window1.h"

#include "model/commandlog.h"
#include "model/state.h"
#include "windows/about.h"
#include "windows/choice.h"
#include "windows/elementdialog.h"
#include "windows/exercise.h"
#include "windows/printer.h"
#include "windows/saveplot.h"
#include "windows/windowdownload.h"

#include <QCoreApplication>

using namespace Module1;

void Window1::FileUndo_Action() {
    if (ElementDialog::raiseCurrent()) return;
    if (nc == 0) return;
    beep();
    undo();
    refresh();
}

void Window1::FileNew_Action() {
    if (ElementDialog::raiseCurrent()) return;
    if (choice(tr("Start a new diagram?"), {}, tr("Erase"), {}, tr("Cancel")) != 1) return;
    start_over();
    Exercise::end();
    refresh();
}

void Window1::FilePrint_Action() {
    printer();
}

void Window1::FileSavePlot_Action() {
    saveplot();
}

void Window1::FileCheck_Action() {
    WindowDownload::open();
}

void Window1::FileAbout_Action() {
    about();
}

void Window1::FileQuit_Action() {
    QCoreApplication::quit();
}
