#include "windows/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The size of the window with its frame. Before the window is first shown its
// frame is not known yet, and the frame margins of the window it belongs to
// stand in.
QSize frameSize(const QWidget* window) {
    if (window->windowHandle() && window->isVisible()) return window->frameGeometry().size();
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner) return window->size();
    return window->size() + owner->frameGeometry().size() - owner->geometry().size();
}

} // namespace

QPoint insideArea(QRect frame, QRect area) {
    const int left =
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {left, top};
}

void placeOnScreen(QWidget* window, QPoint wanted) {
    const QRect frame(wanted, frameSize(window));
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen && window->parentWidget()) screen = window->parentWidget()->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    window->move(screen ? insideArea(frame, screen->availableGeometry()) : wanted);
}
