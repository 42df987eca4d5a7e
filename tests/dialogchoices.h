#pragma once

// Reading the element dialogs as a student sees them: the choices each
// group box offers, and whether the controls stand clear of one another;
// and answering them a step at a time.

#include "elemententry.h"

#include "model/spacegrouptype.h"
#include "session/words.h"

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

// Each case starts in a main window of its own with no dialog open...
inline void startElementCase() {
    closeElementDialog();
    openMainWindow();
}

// ...and leaves no question waiting, nor a dialog open.
inline void endElementCase() {
    QVERIFY(!QApplication::activeModalWidget());
    closeElementDialog();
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

// The tables of elements entered: the system chosen first, the item, the
// steps that answer its dialogs, and the entry they make.
inline void entryColumns() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("entry");
}

// The fetched row's element, entered with each dialog checked for tidiness,
// makes its entry alone, one that exercises and hints can name.
inline void verifyFetchedEntry() {
    QFETCH(QString, system);
    QFETCH(QString, item);
    QFETCH(QStringList, steps);
    QFETCH(QString, entry);
    triggerItem(system);
    enterTidily(item, steps);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(logEntries(), QStringList{entry});
    QVERIFY(!Words::entryName(entry.toStdString()).isEmpty());
}

// The tables of what a dialog offers: the system, the item, the steps
// answered before the dialog is looked at, the dialog and its groups.
inline void choiceColumns() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("groups");
}

inline void verifyFetchedChoices() {
    QFETCH(QString, system);
    QFETCH(QString, item);
    QFETCH(QStringList, steps);
    QFETCH(QString, dialog);
    QFETCH(QStringList, groups);
    verifyChoices(system, item, steps, dialog, groups);
}

// The tables of groups built element by element: the system, the elements
// (each its item, then its steps), the entries they make and the type.
inline void groupColumns() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<QList<QStringList>>("elements");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("number");
}

// The fetched row's elements make its entries, and the group the Tables
// name by its number, of the system chosen.
inline void verifyFetchedGroup() {
    QFETCH(QString, system);
    QFETCH(QList<QStringList>, elements);
    QFETCH(QStringList, entries);
    QFETCH(int, number);
    triggerItem(system);
    enterElements(elements);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(logEntries(), entries);
    QCOMPARE(Module1::spaceGroupType(shown()).number, number);
    QCOMPARE(Module1::systemOfType(number), shown().system);
}
