#pragma once

#include "model/preferences.h"

class Document;
class QWidget;

namespace Module1 {

// File → Save Page…: asks what the page holds and where to save it, then
// writes the page of the document's diagram as one PDF document on the paper
// of the page setup, all or nothing, with progress and Cancel when it is long.
void savePage(QWidget* window, const Document& document, const Preferences& preferences);

// File → Print Page…: the same page through the print dialog.
void printPage(QWidget* window, const Document& document, const Preferences& preferences);

} // namespace Module1
