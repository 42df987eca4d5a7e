#pragma once

// Enters elements the way a student does: the Symmetry menu item, then each
// dialog's radio button and OK.

#include "mainwindow.h"
#include "session/document.h"
#include "windows/elementdialog.h"
#include "windows/menu.h"
#include "windows/window1.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

inline void triggerItem(const QString& name) {
    QAction* action = menuItem(name);
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

// The element dialog that is open now, checked by name.
inline QWidget* openDialog(const QString& name) {
    ElementDialog* dialog = ElementDialog::current();
    if (!dialog || dialog->objectName() != name || !dialog->isVisible()) return nullptr;
    return dialog;
}

// Picks a radio button of the open dialog (none when empty) and presses OK.
inline void answerDialog(const QString& name, const QStringList& buttons) {
    QWidget* dialog = openDialog(name);
    QVERIFY2(dialog, qPrintable(QStringLiteral("%1 is not open").arg(name)));
    for (const QString& button : buttons) {
        auto* radio = dialog->findChild<QRadioButton*>(button);
        QVERIFY2(radio && radio->isVisibleTo(dialog), qPrintable(button));
        radio->click();
    }
    dialog->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Enters one element, given as its log entry ("m21", "g213", "r3110",
// "i0111", "L5"), in the crystal system in force.
inline void enterElement(const QString& entry) {
    const QChar kind = entry.front();
    const auto digit = [&entry](int i) { return entry.at(i).digitValue(); };
    const auto system = mainWindow().document().diagram().system;
    const bool oneDirection = system != Module1::CrystalSystem::orthorhombic;
    const QString menuItem = kind == 'm'   ? "SymmetryMirror"
                             : kind == 'g' ? "SymmetryGlide"
                             : kind == 'r' ? "SymmetryRotation"
                             : kind == 's' ? "SymmetryScrew"
                             : kind == 'i' ? "SymmetryInversion"
                                           : "SymmetryLatticecentering";
    triggerItem(menuItem);
    if (kind == 'L') {
        answerDialog("WindowCenter", {QStringLiteral("RadioButton%1").arg(digit(1) + 1)});
        return;
    }
    const int axis = digit(1);
    if (kind != 'i' && !oneDirection)
        answerDialog("WindowLine", {QStringLiteral("Radiobutton%1").arg(axis)});
    if (kind == 'm' || kind == 'g') {
        answerDialog("WindowPlane", {QStringLiteral("RadioButton%1").arg(digit(2) + 1)});
        if (kind == 'g')
            answerDialog("WindowGlide", {QStringLiteral("RadioButton%1").arg(digit(3))});
        return;
    }
    QStringList point;
    for (int group = 0; group < 3; ++group)
        if (group + 1 != axis)
            point << QStringLiteral("RadioButton%1").arg(3 * group + digit(2 + group) + 1);
    answerDialog("WindowPoint", point);
}
