#pragma once

// Every element dialog, as a student comes to it: the crystal system, the
// Symmetry menu's item, the dialogs of its sequence in turn and the radio
// button picked in each before its OK, for the tests that read them.

#include "shownwords.h"

#include "windows/elementdialog.h"

#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

inline void elementDialogRows() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("dialogs");
    // The radio button picked in each dialog before its OK; none where empty.
    QTest::addColumn<QStringList>("picks");
    const QString orthorhombic = QStringLiteral("SymmetryOrthorhombic");
    const QString monoclinic = QStringLiteral("SymmetryMonoclinic");
    const QString tetragonal = QStringLiteral("SymmetryTetragonal");
    const QStringList plane{QStringLiteral("WindowLine"), QStringLiteral("WindowPlane")};
    const QStringList axis{QStringLiteral("WindowLine"), QStringLiteral("WindowPoint")};
    const QStringList point{QStringLiteral("WindowPoint")};
    QTest::newRow("Mirror") << orthorhombic << "SymmetryMirror" << plane << QStringList();
    QTest::newRow("Glide") << orthorhombic << "SymmetryGlide" << plane + QStringList{"WindowGlide"}
                           << QStringList();
    QTest::newRow("Rotation") << orthorhombic << "SymmetryRotation" << axis << QStringList();
    QTest::newRow("Screw") << orthorhombic << "SymmetryScrew" << axis << QStringList();
    QTest::newRow("Inversion") << orthorhombic << "SymmetryInversion" << point << QStringList();
    QTest::newRow("Lattice centering") << orthorhombic << "SymmetryLatticecentering"
                                       << QStringList{"WindowCenter"} << QStringList();
    QTest::newRow("monoclinic Glide") << monoclinic << "SymmetryGlide"
                                      << QStringList{"WindowPlane", "WindowGlide"} << QStringList();
    QTest::newRow("monoclinic Screw") << monoclinic << "SymmetryScrew" << point << QStringList();
    QTest::newRow("monoclinic Lattice centering")
        << monoclinic << "SymmetryLatticecentering" << QStringList{"WindowCenter"} << QStringList();
    QTest::newRow("tetragonal Screw along c")
        << tetragonal << "SymmetryScrew" << QStringList{"WindowLine", "WindowOrder", "WindowPoint"}
        << QStringList{"Radiobutton3", "RadioButton2"};
    QTest::newRow("tetragonal Rotation along c")
        << tetragonal << "SymmetryRotation"
        << QStringList{"WindowLine", "WindowOrder", "WindowPoint"} << QStringList{"Radiobutton3"};
    QTest::newRow("tetragonal diagonal Glide")
        << tetragonal << "SymmetryGlide" << plane + QStringList{"WindowGlide"}
        << QStringList{"RadioButton4"};
    QTest::newRow("tetragonal Rotoinversion")
        << tetragonal << "SymmetryRotoinversion" << point << QStringList();
}

// Reads each dialog of the sequence as it comes up, picks its radio button
// and answers it with OK, until no dialog is left: the dialogs' names go to
// seen, what they showed to shown.
inline void readElementDialogs(const QStringList& dialogs, const QStringList& picks,
                               QList<Shown>& shown, QStringList& seen) {
    while (ElementDialog* dialog = ElementDialog::current()) {
        QVERIFY2(seen.size() < dialogs.size(), qPrintable(seen.join(u' ')));
        if (seen.size() < picks.size()) {
            auto* pick = dialog->findChild<QRadioButton*>(picks[seen.size()]);
            QVERIFY2(pick, qPrintable(picks[seen.size()]));
            pick->click();
        }
        seen << dialog->objectName();
        shown << shownBy(dialog);
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("PushButton1"));
        QVERIFY(ok);
        ok->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The fetched row's element entered in its system, each dialog read as it
// comes up: the dialogs seen must be the row's.
inline void readFetchedElementDialogs(QList<Shown>& shown) {
    QFETCH(QString, system);
    QFETCH(QString, item);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, picks);
    menuItem(system)->trigger();
    menuItem(item)->trigger();
    QStringList seen;
    readElementDialogs(dialogs, picks, shown, seen);
    QCOMPARE(seen, dialogs);
}
