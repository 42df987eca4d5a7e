#pragma once

// Writes "painted" once every watched widget has been painted, and then ends
// the process at once: the start-up benchmark times its probes by it.

#include <QEvent>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

class PaintWatch : public QObject {
  public:
    explicit PaintWatch(const QList<QWidget*>& widgets) {
        for (QWidget* widget : widgets) {
            waiting.insert(widget);
            widget->installEventFilter(this);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && waiting.remove(watched) && waiting.isEmpty())
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }

  private:
    QSet<QObject*> waiting;
};
