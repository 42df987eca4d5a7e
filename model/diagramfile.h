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
#include "model/spacegrouptype.h"
#include "model/strictjson.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Module1 {

inline constexpr int diagramFileVersion = 1;
inline constexpr qsizetype largestDiagramFile = 1024 * 1024;
// The last type a file's exercise or placement task may name: every type of
// the systems a diagram draws. A type must also suit the file's system: one
// on the cell's edges for a diagram there, as every older file has it, and
// one of its own system for a trigonal or hexagonal diagram, whose cell
// builds no other; the refusal of any other names those.
inline constexpr int lastFileType = lastListedType;

struct DiagramFile {
    Diagram diagram;
    DisplayOptions display;
    int exercise = 0; // the type the diagram is to become; 0 for none
    // The position the starting point is to be placed on; none for none.
    std::optional<PlacementTask> placement = std::nullopt;
};

// Why a file was refused, and the line it concerns, where there is one (from
// 1; 0 for the file as a whole). Texts from the file are given shortened, and
// any character that would not show named by its code.
struct DiagramFileRefusal {
    enum class Kind {
        tooLarge, // larger than largestDiagramFile
        notText,  // it holds a zero byte
        notUtf8,
        notJson,    // `json` says why
        notDiagram, // no diagram file's format
        unknownKey, // `key`, which no diagram file has
        versionMissing,
        wrongValue,   // `key` does not hold what it should: `expected`
        newerVersion, // `version`, newer than this program's
        olderVersion, // `version`, older than any this program knows
        systemMissing,
        badPlacement, // the placement task is not a type, a letter and a wording
        twoExercises,
        startTooFar, // farther than farthestStart from the origin
        badEntry,    // `entry` (from 1), `entryText`, refused by the diagram: `fit`
    };
    // What a key should hold.
    enum class Expected {
        wholeNumber,
        systemName, // of a system a diagram can be built in: "orthorhombic"
        threeNumbers,
        texts,
        entryCount, // a whole number from 0 to the number of entries
        switches,   // the Display switches
        trueOrFalse,
        buildableType,
    };
    Kind kind = Kind::notDiagram;
    int line = 0;
    JsonFault json;
    QString key;
    Expected expected = Expected::wholeNumber;
    double version = 0;
    std::size_t entry = 0;
    QString entryText;
    Fit fit = Fit::ok;
    // The file's system, once it is read: the refusals of its entries, its
    // exercise and its placement task name what it holds.
    CrystalSystem system = CrystalSystem::orthorhombic;
};

// Whether a diagram of the system may be set the type as an exercise or a
// placement task.
bool suitsSystem(int number, CrystalSystem system);

QByteArray diagramFileText(const DiagramFile& file);

// The diagram a file holds, or nothing, with `why` telling the reason.
std::optional<DiagramFile> readDiagramFile(const QByteArray& bytes,
                                           DiagramFileRefusal* why = nullptr);

} // namespace Module1
