#include "windows/menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace {

const char* const sourceText = "sourceText";

} // namespace

QAction* Menu::item(const QString& name) const {
    return findChild<QAction*>(name);
}

void Menu::translate() {
    for (QAction* action : findChildren<QAction*>()) {
        const QString source = action->property(sourceText).toString();
        if (!source.isEmpty()) action->setText(tr(source.toUtf8().constData()));
    }
}

Menu::Menu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("Menu"));

    QMenu* file = addNamedMenu(QStringLiteral("FileMenu"), QT_TR_NOOP("File"));
    addItem(file, QStringLiteral("FileUndo"), QT_TR_NOOP("Undo"), QStringLiteral("Ctrl+Z"));
    addItem(file, QStringLiteral("FileNew"), QT_TR_NOOP("New"), QStringLiteral("Ctrl+N"));
    addItem(file, QStringLiteral("FilePrint"), QT_TR_NOOP("Print (3 pages)"),
            QStringLiteral("Ctrl+P"));
    addItem(file, QStringLiteral("FileSavePlot"), QT_TR_NOOP("Save Plots (3 files)"),
            QStringLiteral("Ctrl+S"));
    addItem(file, QStringLiteral("FileOpenDiagram"), QT_TR_NOOP("Open Diagram\u2026"),
            QStringLiteral("Ctrl+Shift+O"));
    addItem(file, QStringLiteral("FileSaveDiagram"), QT_TR_NOOP("Save Diagram"),
            QStringLiteral("Ctrl+Shift+S"));
    addItem(file, QStringLiteral("FileSaveDiagramAs"), QT_TR_NOOP("Save Diagram As\u2026"),
            QStringLiteral("Ctrl+Shift+A"));
    addItem(file, QStringLiteral("FileSaveExercise"), QT_TR_NOOP("Save as Exercise\u2026"));
    addItem(file, QStringLiteral("FileSavePage"), QT_TR_NOOP("Save Page\u2026"),
            QStringLiteral("Ctrl+Shift+P"));
    addItem(file, QStringLiteral("FilePrintPage"), QT_TR_NOOP("Print Page\u2026"));
    addSeparator(file, QStringLiteral("UntitledItem"));
    addItem(file, QStringLiteral("FileCheck"), QT_TR_NOOP("Check for updates"),
            QStringLiteral("Ctrl+U"));
    addItem(file, QStringLiteral("FileAbout"), QT_TR_NOOP("About this program"));
    addItem(file, QStringLiteral("FileQuit"), QT_TR_NOOP("Quit"), QStringLiteral("Ctrl+Q"));
    item(QStringLiteral("FileQuit"))->setMenuRole(QAction::QuitRole);

    QMenu* symmetry = addNamedMenu(QStringLiteral("SymmetryMenu"), QT_TR_NOOP("Symmetry"));
    addItem(symmetry, QStringLiteral("SymmetryMirror"), QT_TR_NOOP("Mirror"),
            QStringLiteral("Ctrl+M"));
    addItem(symmetry, QStringLiteral("SymmetryGlide"), QT_TR_NOOP("Glide"),
            QStringLiteral("Ctrl+G"));
    addItem(symmetry, QStringLiteral("SymmetryRotation"), QT_TR_NOOP("Rotation"),
            QStringLiteral("Ctrl+R"));
    addItem(symmetry, QStringLiteral("SymmetryScrew"), QT_TR_NOOP("Screw"),
            QStringLiteral("Ctrl+T"));
    addItem(symmetry, QStringLiteral("SymmetryInversion"), QT_TR_NOOP("Inversion"),
            QStringLiteral("Ctrl+I"));
    addItem(symmetry, QStringLiteral("SymmetryRotoinversion"), QT_TR_NOOP("Rotoinversion"));
    addItem(symmetry, QStringLiteral("SymmetryLatticecentering"), QT_TR_NOOP("Lattice centering"),
            QStringLiteral("Ctrl+L"));
    addItem(symmetry, QStringLiteral("SymmetryTables"),
            QT_TR_NOOP("Space group from the Tables\u2026"), QStringLiteral("Ctrl+O"));
    addItem(symmetry, QStringLiteral("SymmetryExercise"), QT_TR_NOOP("Exercise\u2026"),
            QStringLiteral("Ctrl+J"));
    addSeparator(symmetry, QStringLiteral("UntitledMenu1"));
    addItem(symmetry, QStringLiteral("SymmetryTriclinic"), QT_TR_NOOP("Triclinic"), {}, true);
    addItem(symmetry, QStringLiteral("SymmetryMonoclinic"), QT_TR_NOOP("Monoclinic"), {}, true);
    addItem(symmetry, QStringLiteral("SymmetryOrthorhombic"), QT_TR_NOOP("Orthorhombic"), {}, true);
    addItem(symmetry, QStringLiteral("SymmetryTetragonal"), QT_TR_NOOP("Tetragonal"), {}, true);
    addItem(symmetry, QStringLiteral("SymmetryTrigonal"), QT_TR_NOOP("Trigonal"), {}, true);
    addItem(symmetry, QStringLiteral("SymmetryHexagonal"), QT_TR_NOOP("Hexagonal"), {}, true);

    QMenu* display = addNamedMenu(QStringLiteral("WindowMenu"), QT_TR_NOOP("Display"));
    addItem(display, QStringLiteral("Windowab"), QT_TR_NOOP("ab plane"), QStringLiteral("Ctrl+1"),
            true);
    addItem(display, QStringLiteral("Windowbc"), QT_TR_NOOP("bc plane"), QStringLiteral("Ctrl+2"),
            true);
    addItem(display, QStringLiteral("Windowca"), QT_TR_NOOP("ca plane"), QStringLiteral("Ctrl+3"),
            true);
    addItem(display, QStringLiteral("window3"), QT_TR_NOOP("all three with key"),
            QStringLiteral("Ctrl+4"), true);
    addSeparator(display, QStringLiteral("UntitledItem"));
    addItem(display, QStringLiteral("Windowsym"), QT_TR_NOOP("symmetry elements"),
            QStringLiteral("Ctrl+D"), true);
    addItem(display, QStringLiteral("Windowequ"), QT_TR_NOOP("equivalent positions"),
            QStringLiteral("Ctrl+E"), true);
    addItem(display, QStringLiteral("Windowall"), QT_TR_NOOP("all elements of the group"),
            QStringLiteral("Ctrl+F"), true);
    addItem(display, QStringLiteral("Windowloc"), QT_TR_NOOP("position coordinates"));
    addItem(display, QStringLiteral("Windowgroup"), QT_TR_NOOP("space group"),
            QStringLiteral("Ctrl+K"));
    addSeparator(display, QStringLiteral("UntitledSeparator"));
    addItem(display, QStringLiteral("Windowpref"), QT_TR_NOOP("Preferences"),
            QStringLiteral("Ctrl+Y"));
}

// Each menu and item keeps its English words, to be translated again when
// the language changes.
QMenu* Menu::addNamedMenu(const QString& name, const char* title) {
    QMenu* menu = addMenu(tr(title));
    menu->setObjectName(name);
    menu->menuAction()->setProperty(sourceText, QString::fromUtf8(title));
    return menu;
}

void Menu::addItem(QMenu* menu, const QString& name, const char* caption, const QString& shortcut,
                   bool checkable) {
    QAction* action = menu->addAction(tr(caption));
    action->setObjectName(name);
    action->setProperty(sourceText, QString::fromUtf8(caption));
    action->setCheckable(checkable);
    if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
}

void Menu::addSeparator(QMenu* menu, const QString& name) {
    menu->addSeparator()->setObjectName(name);
}
