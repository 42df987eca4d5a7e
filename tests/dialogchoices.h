#pragma once

// Reading the element dialogs as a student sees them: the choices each
// group box offers, and whether the controls stand clear of one another;
// and answering them a step at a time.

#include "elemententry.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

inline const Module1::Diagram& shown() {
    return mainWindow().document().diagram();
}

inline QStringList logEntries() {
    QStringList entries;
    for (const std::string& e : shown().entries())
        entries << QString::fromStdString(e);
    return entries;
}

// One dialog's answer: its name, then the radio buttons to pick, by name.
inline void answerStep(const QString& step) {
    QStringList words = step.split(u' ');
    const QString dialog = words.takeFirst();
    answerDialog(dialog, words);
}

inline void enterBySteps(const QString& item, const QStringList& steps) {
    triggerItem(item);
    for (const QString& step : steps)
        answerStep(step);
}

// One element as a list: its item, then the steps that answer its dialogs.
inline void enterElement(QStringList element) {
    const QString item = element.takeFirst();
    enterBySteps(item, element);
}

// The elements one after the other, each done with when its last step is answered.
inline void enterElements(const QList<QStringList>& elements) {
    for (const QStringList& element : elements) {
        enterElement(element);
        QVERIFY2(!ElementDialog::current(), qPrintable(element.first()));
    }
}

// No element dialog left from the case before, nor waiting to be deleted.
inline void closeElementDialog() {
    if (ElementDialog* open = ElementDialog::current()) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The captions a box offers, left to right and top to bottom, the selected one in brackets.
inline QStringList offered(const QWidget* box) {
    QList<QRadioButton*> radios = box->findChildren<QRadioButton*>();
    radios.removeIf([box](QRadioButton* r) { return !r->isVisibleTo(box); });
    std::sort(radios.begin(), radios.end(), [](QRadioButton* a, QRadioButton* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QStringList captions;
    for (QRadioButton* r : radios)
        captions << (r->isChecked() ? "[" + r->text() + "]" : r->text());
    return captions;
}

// The choices of each visible group box of the open dialog, "x = 0 1/4 …".
inline QStringList offeredByGroups(QWidget* dialog) {
    QList<QGroupBox*> boxes = dialog->findChildren<QGroupBox*>();
    std::sort(boxes.begin(), boxes.end(),
              [](QGroupBox* a, QGroupBox* b) { return a->objectName() < b->objectName(); });
    QStringList groups;
    for (QGroupBox* box : boxes)
        if (box->isVisibleTo(dialog)) groups << box->title() + " " + offered(box).join(u' ');
    return groups;
}

// Visible controls side by side must not cover one another, and each must
// lie wholly within what holds it.
inline void verifyTidy(const QWidget* parent) {
    QList<const QWidget*> shownChildren;
    for (const QObject* o : parent->children())
        if (const auto* w = qobject_cast<const QWidget*>(o);
            w && w->isVisibleTo(parent) &&
            (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w)))
            shownChildren << w;
    for (const QWidget* w : shownChildren) {
        QVERIFY2(parent->rect().contains(w->geometry()),
                 qPrintable(w->objectName() + " leaves " + parent->objectName()));
        for (const QWidget* other : shownChildren)
            QVERIFY2(w == other || !w->geometry().intersects(other->geometry()),
                     qPrintable(w->objectName() + " covers " + other->objectName()));
        if (qobject_cast<const QGroupBox*>(w)) verifyTidy(w);
    }
}

// Enters the element as `enterBySteps` does, checking each dialog for
// tidiness as it comes up; the caller stops on a failure.
inline void enterTidily(const QString& item, const QStringList& steps) {
    triggerItem(item);
    for (const QString& step : steps) {
        QWidget* dialog = openDialog(step.section(u' ', 0, 0));
        QVERIFY2(dialog, qPrintable(step));
        verifyTidy(dialog);
        if (QTest::currentTestFailed()) return;
        answerStep(step);
    }
    QVERIFY(!ElementDialog::current());
}

// The groups of choices `dialog` offers once `steps` of `item` are answered
// in a diagram of `system`, and that they stand tidily.
inline void verifyChoices(const QString& system, const QString& item, const QStringList& steps,
                          const QString& dialog, const QStringList& groups) {
    triggerItem(system);
    enterBySteps(item, steps);
    QWidget* open = openDialog(dialog);
    QVERIFY2(open, qPrintable(dialog));
    QCOMPARE(offeredByGroups(open), groups);
    verifyTidy(open);
    open->close();
}
