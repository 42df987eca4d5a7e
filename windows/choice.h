#pragma once

#include "model/table.h"

#include <QString>

class QWidget;

namespace Module1 {

// The window that every question is asked over from now on.
void askQuestionsOver(QWidget* window);

// Asks a question over the main window with up to three buttons and waits for
// the answer: 1 for the action button, 2 for the alternate, 3 for cancel, 0 when
// the dialog was closed another way. Empty captions leave their button out.
Integer choice(const QString& message, const QString& explanation, const QString& action,
               const QString& alternate, const QString& cancel);

} // namespace Module1
