#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window goes whose frame would start at `wanted`: moved just far
// enough to lie inside `area`, in both directions. A window larger than the
// area keeps its top left corner in it, so that its title bar stays within
// reach.
QPoint insideArea(QRect frame, QRect area);

// Moves a window of the program so that its frame starts at `wanted`, or as
// near to it as the available area of its screen allows.
void placeOnScreen(QWidget* window, QPoint wanted);
