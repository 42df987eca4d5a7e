#pragma once

#include "app/app.h"
#include "windows/menu.h"
#include "windows/window1.h"

#include <QCoreApplication>
#include <QTest>

// The main window a test works with: the program's own, or the one the test
// opened last in its place, as the program opens its own: the empty
// orthorhombic diagram from the default start, with the start values.
inline Window1& mainWindow() {
    return static_cast<App*>(qApp)->window();
}

inline void openMainWindow() {
    Window1& window = static_cast<App*>(qApp)->replaceWindow();
    // Whatever the last window left to delete goes now, not under the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// The item with this name in the test's main window's menus.
inline QAction* menuItem(const QString& name) {
    return mainWindow().menu().item(name);
}
