#pragma once

#include <QString>

namespace Module1 {
struct DiagramFileRefusal;
struct PlacementTask;
} // namespace Module1

// Why a diagram file was refused, as a sentence of its own.
QString refusalText(const Module1::DiagramFileRefusal& why);
// A file's placement task asks for a position its type does not have.
QString placementRefusalText(const Module1::PlacementTask& task);
