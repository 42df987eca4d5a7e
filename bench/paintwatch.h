#pragma once

// Writes "painted" as soon as every watched widget has finished its first
// paint, and then ends the process at once: the start-up benchmark times its
// probes by it.

#include <QEvent>
#include <QList>
#include <QObject>
#include <QSet>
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
    // The paint is delivered here, so that the moment it is finished is known;
    // the process ends at once after the last one.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !waiting.remove(watched)) return false;
        watched->event(event);
        if (waiting.isEmpty()) {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return true;
    }

  private:
    QSet<QObject*> waiting;
};
