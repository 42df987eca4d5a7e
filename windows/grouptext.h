#pragma once

#include "model/diagram.h"

#include <QString>
#include <QStringList>

#include <vector>

struct GroupAnalysis;

// The space-group window's page, laid out as the Tables lay out a group's:
// the name, the crystal class and the way to the standard setting at the top,
// then the operations, the elements, the Wyckoff positions and the
// equivalent positions, each a heading over an aligned table of lines.
struct GroupPage {
    QString title;
    QStringList subtitle;
    std::vector<QStringList> sections; // each begins with its heading
};
GroupPage groupPage(const Module1::Diagram& diagram);
// The same from the group's analysis, worked out already.
GroupPage groupPage(const Module1::Diagram& diagram, const GroupAnalysis& analysis);

// The fields of a printed page's heading: the type's symbol as the Tables
// write it and its number (after the symbol of the Tables' setting the
// diagram is in), its full symbol, and its crystal class. Empty texts when
// the group has no type.
struct GroupHeading {
    int number = 0;
    QString title;      // "Pnma (No. 62)", with another setting's symbol first
    QString symbol;     // "Pnma"
    QString fullSymbol; // "P 2₁/n 2₁/m 2₁/a"
    QString classLine;  // "Point group mmm of order 8, Laue class mmm, orthorhombic"
    QString system;     // "orthorhombic"
};
GroupHeading groupHeading(const Module1::Diagram& diagram);
GroupHeading groupHeading(const GroupAnalysis& analysis);
// The same for a type of the Tables, by its number, as an exercise names it.
GroupHeading typeHeading(int number);

// What the space-group window says about the diagram as it stands: the type
// of the group its operations generate, with the way to the standard setting,
// every operation in the International Tables' form, its Wyckoff positions,
// and the equivalent positions of the starting point: the page as plain text,
// one line per row, as it is copied.
QString groupText(const Module1::Diagram& diagram);
