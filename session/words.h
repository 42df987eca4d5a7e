#pragma once

// The program's words for what the model reports: each value becomes one
// sentence, or one name, through the translation of a whole sentence with
// its data as arguments, so that a translation can say it in its own order.

#include "model/diagramfile.h"
#include "model/exercise.h"
#include "model/filebytes.h"
#include "model/groupelements.h"
#include "model/placementexercise.h"
#include "model/spacegrouptype.h"
#include "model/strictjson.h"
#include "model/wyckoff.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string>

namespace Words {

// Elements, as the Tables name them: the kind ("2₁ screw axis", "mirror"),
// the kinds ("2₁ screw axes"), and the element at its place ("mirror ⟂ a at
// x = 0"), or at the quarters a student entered it at.
QString elementKind(const Module1::DrawnElement& element);
QString elementKinds(const Module1::DrawnElement& element);
QString elementName(const Module1::DrawnElement& element);
QString elementName(const Module1::DrawnElement& element, const std::array<int, 3>& quarters);
// A complete log entry at its place as entered: "centering C", "inversion
// centre 1̄ at 0, ½, 0". Empty for a text that is no entry.
QString entryName(const std::string& entry);
// The space-group window's lines of elements: "entered  mirror ⟂ a at x = 0",
// "implied  …", "not drawn  …".
QStringList listingLines(const Module1::ElementListing& listing);

// An exercise: the mark line of an entry ("right  …", "wrong  …: …", or what
// to add to a part of the centering), the panel's lines (the task, what is
// too much, the marks, the setting, the progress), and the hint.
QString sentence(const Module1::ExerciseMark& mark);
QStringList lines(const Module1::ExerciseProgress& progress);
QString sentence(const Module1::ExerciseHint& hint);

// A placement exercise: the task, the mark of the start, the panel's lines
// and the hint.
QString sentence(const Module1::PlacementQuestion& question);
QString sentence(const Module1::PlacementMark& mark, const Module1::PlacementQuestion& question);
QStringList lines(const Module1::PlacementProgress& progress);
QString sentence(const Module1::PlacementHint& hint);

// Why a file was not read: what is wrong in its JSON, why a diagram file
// was refused (the reason alone, "it is not UTF-8 text", and as a sentence
// of its own, "It is not UTF-8 text." or "Line 3: …."), and why its bytes
// could not be read.
QString sentence(const Module1::JsonFault& fault);
QString reason(const Module1::DiagramFileRefusal& refusal);
QString sentence(const Module1::DiagramFileRefusal& refusal);
QString sentence(const Module1::FileRefusal& refusal);
// A file's placement task asks for a position its type does not have.
QString placementRefusal(const Module1::PlacementTask& task);

// A crystal system's name: "triclinic", "monoclinic", "orthorhombic".
QString systemName(Module1::ClassSystem system);

// Why the elements cannot build a type or a setting; empty when they can.
QString sentence(const Module1::Unbuildable& unbuildable);

// What a row of the Tables' list is a setting of: the type's symbol, and the
// origin where the Tables give two: "P4/n, origin choice 2".
QString settingOf(const QString& symbol, const std::string& originChoice);
// The same for an R type's rhombohedral axes: "R3, rhombohedral axes".
QString settingOnRhombohedralAxes(const QString& symbol);

} // namespace Words
