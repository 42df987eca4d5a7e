#pragma once

// A diagram kept in a file: a small UTF-8 JSON text that people can read and
// compare, with the crystal system, the starting point, the log entries in
// order, the Display switches and the exercise the diagram answers.
//
//   {
//       "display": {"allElements": false, "equivalentPositions": false,
//                   "symmetryElements": true},
//       "entries": ["s2001", "i0000"],
//       "exercise": 14,
//       "format": "quarzel-diagram",
//       "start": [0.1, 0.1, 0.1],
//       "system": "monoclinic",
//       "version": 1
//   }
//
// (the keys in the order Qt writes them). A diagram whose starting point was
// moved after some of its entries says after how many,
//
//       "startPlacedAfter": 2,
//
// since its positions depend on it. A placement exercise is kept in
// place of "exercise" as
//
//       "placement": {"byName": true, "position": "c", "type": 62},
//
// the type whose Tables' diagram the file holds, the position's letter, and
// whether the task names it or describes it.
//
// Reading is as strict as JSON (RFC 8259) and as the element dialogs: every
// key must be one of these and of its kind, and every entry goes through the
// same checks as one entered by hand.

#include "model/diagram.h"
#include "model/displayoptions.h"
#include "model/placementtask.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Module1 {

inline constexpr int diagramFileVersion = 1;
inline constexpr qsizetype largestDiagramFile = 1024 * 1024;

struct DiagramFile {
    Diagram diagram;
    DisplayOptions display;
    int exercise = 0; // the type the diagram is to become; 0 for none
    // The position the starting point is to be placed on; none for none.
    std::optional<PlacementTask> placement = std::nullopt;
};

// Why a file was refused: the reason in the program's words, and the line it
// concerns, where there is one (from 1; 0 for the file as a whole).
struct DiagramFileRefusal {
    QString reason;
    int line = 0;
};

QByteArray diagramFileText(const DiagramFile& file);

// The diagram a file holds, or nothing, with `why` telling the reason.
std::optional<DiagramFile> readDiagramFile(const QByteArray& bytes,
                                           DiagramFileRefusal* why = nullptr);

} // namespace Module1
