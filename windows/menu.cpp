#include "windows/menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

QAction* Menu::item(const QString& name) const {
    return findChild<QAction*>(name);
}

Menu::Menu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("Menu"));

    QMenu* file = addNamedMenu(QStringLiteral("FileMenu"), tr("File"));
    addItem(file, QStringLiteral("FileUndo"), tr("Undo"), QStringLiteral("Ctrl+Z"));
    addItem(file, QStringLiteral("FileNew"), tr("New"), QStringLiteral("Ctrl+N"));
    addItem(file, QStringLiteral("FilePrint"), tr("Print (3 pages)"), QStringLiteral("Ctrl+P"));
    addItem(file, QStringLiteral("FileSavePlot"), tr("Save Plots (3 files)"),
            QStringLiteral("Ctrl+S"));
    addItem(file, QStringLiteral("FileOpenDiagram"), tr("Open Diagram\u2026"),
            QStringLiteral("Ctrl+Shift+O"));
    addItem(file, QStringLiteral("FileSaveDiagram"), tr("Save Diagram"),
            QStringLiteral("Ctrl+Shift+S"));
    addItem(file, QStringLiteral("FileSaveDiagramAs"), tr("Save Diagram As\u2026"),
            QStringLiteral("Ctrl+Shift+A"));
    addItem(file, QStringLiteral("FileSaveExercise"), tr("Save as Exercise\u2026"));
    addItem(file, QStringLiteral("FileSavePage"), tr("Save Page\u2026"),
            QStringLiteral("Ctrl+Shift+P"));
    addItem(file, QStringLiteral("FilePrintPage"), tr("Print Page\u2026"));
    addSeparator(file, QStringLiteral("UntitledItem"));
    addItem(file, QStringLiteral("FileCheck"), tr("Check for updates"), QStringLiteral("Ctrl+U"));
    addItem(file, QStringLiteral("FileAbout"), tr("About this program"));
    addItem(file, QStringLiteral("FileQuit"), tr("Quit"), QStringLiteral("Ctrl+Q"));
    item(QStringLiteral("FileQuit"))->setMenuRole(QAction::QuitRole);

    QMenu* symmetry = addNamedMenu(QStringLiteral("SymmetryMenu"), tr("Symmetry"));
    addItem(symmetry, QStringLiteral("SymmetryMirror"), tr("Mirror"), QStringLiteral("Ctrl+M"));
    addItem(symmetry, QStringLiteral("SymmetryGlide"), tr("Glide"), QStringLiteral("Ctrl+G"));
    addItem(symmetry, QStringLiteral("SymmetryRotation"), tr("Rotation"), QStringLiteral("Ctrl+R"));
    addItem(symmetry, QStringLiteral("SymmetryScrew"), tr("Screw"), QStringLiteral("Ctrl+T"));
    addItem(symmetry, QStringLiteral("SymmetryInversion"), tr("Inversion"),
            QStringLiteral("Ctrl+I"));
    addItem(symmetry, QStringLiteral("SymmetryRotoinversion"), tr("Rotoinversion"));
    addItem(symmetry, QStringLiteral("SymmetryLatticecentering"), tr("Lattice centering"),
            QStringLiteral("Ctrl+L"));
    addItem(symmetry, QStringLiteral("SymmetryTables"), tr("Space group from the Tables\u2026"),
            QStringLiteral("Ctrl+O"));
    addItem(symmetry, QStringLiteral("SymmetryExercise"), tr("Exercise\u2026"),
            QStringLiteral("Ctrl+J"));
    addSeparator(symmetry, QStringLiteral("UntitledMenu1"));
    addItem(symmetry, QStringLiteral("SymmetryTriclinic"), tr("Triclinic"), {}, true);
    addItem(symmetry, QStringLiteral("SymmetryMonoclinic"), tr("Monoclinic"), {}, true);
    addItem(symmetry, QStringLiteral("SymmetryOrthorhombic"), tr("Orthorhombic"), {}, true);
    addItem(symmetry, QStringLiteral("SymmetryTetragonal"), tr("Tetragonal"), {}, true);
    addItem(symmetry, QStringLiteral("SymmetryTrigonal"), tr("Trigonal"), {}, true);
    addItem(symmetry, QStringLiteral("SymmetryHexagonal"), tr("Hexagonal"), {}, true);

    QMenu* display = addNamedMenu(QStringLiteral("WindowMenu"), tr("Display"));
    addItem(display, QStringLiteral("Windowab"), tr("ab plane"), QStringLiteral("Ctrl+1"), true);
    addItem(display, QStringLiteral("Windowbc"), tr("bc plane"), QStringLiteral("Ctrl+2"), true);
    addItem(display, QStringLiteral("Windowca"), tr("ca plane"), QStringLiteral("Ctrl+3"), true);
    addItem(display, QStringLiteral("window3"), tr("all three with key"), QStringLiteral("Ctrl+4"),
            true);
    addSeparator(display, QStringLiteral("UntitledItem"));
    addItem(display, QStringLiteral("Windowsym"), tr("symmetry elements"), QStringLiteral("Ctrl+D"),
            true);
    addItem(display, QStringLiteral("Windowequ"), tr("equivalent positions"),
            QStringLiteral("Ctrl+E"), true);
    addItem(display, QStringLiteral("Windowall"), tr("all elements of the group"),
            QStringLiteral("Ctrl+F"), true);
    addItem(display, QStringLiteral("Windowloc"), tr("position coordinates"));
    addItem(display, QStringLiteral("Windowgroup"), tr("space group"), QStringLiteral("Ctrl+K"));
    addSeparator(display, QStringLiteral("UntitledSeparator"));
    addItem(display, QStringLiteral("Windowpref"), tr("Preferences"), QStringLiteral("Ctrl+Y"));
}

QMenu* Menu::addNamedMenu(const QString& name, const QString& title) {
    QMenu* menu = addMenu(title);
    menu->setObjectName(name);
    return menu;
}

void Menu::addItem(QMenu* menu, const QString& name, const QString& caption,
                   const QString& shortcut, bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
}

void Menu::addSeparator(QMenu* menu, const QString& name) {
    menu->addSeparator()->setObjectName(name);
}
