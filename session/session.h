#pragma once

#include <QObject>

// What the student is working on: the diagram and its switches, the file it
// came from, the exercise it answers and the analysis of its group.
class Session : public QObject {
    Q_OBJECT

  public:
    explicit Session(QObject* parent = nullptr);
};
