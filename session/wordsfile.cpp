#include "session/words.h"

#include <QCoreApplication>

using namespace Module1;

namespace Words {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DiagramFile)
};

double megabytes(qsizetype bytes) {
    return double(bytes) / (1024 * 1024);
}

// What a key should hold: "\"start\" should be a list of three numbers".
QString wrongValue(const DiagramFileRefusal& r) {
    using Expected = DiagramFileRefusal::Expected;
    switch (r.expected) {
    case Expected::wholeNumber:
        return Text::tr("\"%1\" should be a whole number").arg(r.key);
    case Expected::systemName:
        return Text::tr("\"%1\" should be \"orthorhombic\", \"monoclinic\", \"triclinic\", "
                        "\"tetragonal\", \"trigonal\" or \"hexagonal\"")
            .arg(r.key);
    case Expected::threeNumbers:
        return Text::tr("\"%1\" should be a list of three numbers").arg(r.key);
    case Expected::texts:
        return Text::tr("\"%1\" should be a list of texts").arg(r.key);
    case Expected::entryCount:
        return Text::tr("\"%1\" should be a whole number from 0 to the number of entries")
            .arg(r.key);
    case Expected::switches:
        return Text::tr("\"%1\" should be the Display switches").arg(r.key);
    case Expected::trueOrFalse:
        return Text::tr("\"%1\" should be true or false").arg(r.key);
    default:
        break;
    }
    // A type of the file's own system on hexagonal axes, of the other systems
    // otherwise.
    if (r.system == CrystalSystem::trigonal)
        return Text::tr(
                   "\"%1\" should be the number of a trigonal type that a diagram can be built as")
            .arg(r.key);
    if (r.system == CrystalSystem::hexagonal)
        return Text::tr(
                   "\"%1\" should be the number of a hexagonal type that a diagram can be built "
                   "as")
            .arg(r.key);
    return Text::tr("\"%1\" should be the number of a triclinic, monoclinic, orthorhombic or "
                    "tetragonal type that a diagram can be built as")
        .arg(r.key);
}

// Why an entry was refused: "entry 3, \"m40\", is not an element".
QString badEntry(const DiagramFileRefusal& r) {
    const QString n = QString::number(qulonglong(r.entry));
    switch (r.fit) {
    case Fit::notAnEntry:
        return Text::tr("entry %1, \"%2\", is not an element").arg(n, r.entryText);
    case Fit::notInSystem:
        if (r.system == CrystalSystem::monoclinic)
            return Text::tr("entry %1, \"%2\", does not belong in a monoclinic diagram")
                .arg(n, r.entryText);
        if (r.system == CrystalSystem::triclinic)
            return Text::tr("entry %1, \"%2\", does not belong in a triclinic diagram")
                .arg(n, r.entryText);
        if (r.system == CrystalSystem::tetragonal)
            return Text::tr("entry %1, \"%2\", does not belong in a tetragonal diagram")
                .arg(n, r.entryText);
        if (r.system == CrystalSystem::trigonal)
            return Text::tr("entry %1, \"%2\", does not belong in a trigonal diagram")
                .arg(n, r.entryText);
        if (r.system == CrystalSystem::hexagonal)
            return Text::tr("entry %1, \"%2\", does not belong in a hexagonal diagram")
                .arg(n, r.entryText);
        return Text::tr("entry %1, \"%2\", does not belong in an orthorhombic diagram")
            .arg(n, r.entryText);
    case Fit::tooManyEntries:
        return Text::tr("entry %1, \"%2\", is one more than the %3 entries a diagram holds")
            .arg(n, r.entryText, QString::number(capacityOf(r.system).commands));
    case Fit::tooManyOperations:
        return Text::tr("entry %1, \"%2\", would take the diagram past %3 symmetry operations")
            .arg(n, r.entryText, QString::number(capacityOf(r.system).operations));
    case Fit::tooManyPositions:
        return Text::tr("entry %1, \"%2\", would take the diagram past %3 equivalent positions")
            .arg(n, r.entryText, QString::number(capacityOf(r.system).positions));
    default:
        return Text::tr("entry %1, \"%2\", cannot be entered").arg(n, r.entryText);
    }
}

} // namespace

QString sentence(const JsonFault& fault) {
    using Kind = JsonFault::Kind;
    switch (fault.kind) {
    case Kind::endsEarly:
        return Text::tr("it ends before the diagram does");
    case Kind::tooDeep:
        return Text::tr("it is nested deeper than any diagram");
    case Kind::noValue: {
        // A blank or a control character would not show between quotes.
        const auto byte = static_cast<unsigned char>(fault.found);
        if (byte < 0x20 || byte >= 0x7f) return Text::tr("a character stands where a value should");
        return Text::tr("\"%1\" stands where a value should").arg(QLatin1Char(fault.found));
    }
    case Kind::noKey:
        return Text::tr("a key in quotes should stand here");
    case Kind::twice:
        return Text::tr("the key \"%1\" appears twice").arg(fault.key);
    case Kind::noColon:
        return Text::tr("a colon should follow the key \"%1\"").arg(fault.key);
    case Kind::noCommaOrBrace:
        return Text::tr("a comma or a closing brace should stand here");
    case Kind::noCommaOrBracket:
        return Text::tr("a comma or a closing bracket should stand here");
    case Kind::openText:
        return Text::tr("a text is not closed by a quote before its line ends");
    case Kind::controlCharacter:
        return Text::tr("a text holds a control character, which JSON writes as an escape");
    case Kind::unknownEscape:
        return Text::tr("a text holds a backslash that starts no escape JSON knows");
    case Kind::shortUnicode:
        return Text::tr("a text holds \\u without four hexadecimal digits after it");
    case Kind::badNumber:
        return Text::tr("a number is not written as JSON writes numbers");
    default:
        return Text::tr("something follows the end of the diagram");
    }
}

QString reason(const DiagramFileRefusal& r) {
    using Kind = DiagramFileRefusal::Kind;
    switch (r.kind) {
    case Kind::tooLarge:
        return Text::tr("it is larger than %1 MB, more than any diagram needs")
            .arg(megabytes(largestDiagramFile));
    case Kind::notText:
        return Text::tr("it is not a text file");
    case Kind::notUtf8:
        return Text::tr("it is not UTF-8 text");
    case Kind::notJson:
        return sentence(r.json);
    case Kind::notDiagram:
        return Text::tr("it is not a Quarzel diagram");
    case Kind::unknownKey:
        return Text::tr("it has a key \"%1\", which no diagram file has").arg(r.key);
    case Kind::versionMissing:
        return Text::tr("its format version is missing");
    case Kind::wrongValue:
        return wrongValue(r);
    case Kind::newerVersion:
        return Text::tr("it was written by a newer Quarzel (format version %1)").arg(r.version);
    case Kind::olderVersion:
        return Text::tr("its format version %1 is unknown").arg(r.version);
    case Kind::systemMissing:
        return Text::tr("its crystal system is missing");
    case Kind::badPlacement:
        if (r.system == CrystalSystem::trigonal)
            return Text::tr(
                "its placement task does not name a trigonal type, a position's letter and "
                "whether the task names it");
        if (r.system == CrystalSystem::hexagonal)
            return Text::tr(
                "its placement task does not name a hexagonal type, a position's letter and "
                "whether the task names it");
        return Text::tr(
            "its placement task does not name a triclinic, monoclinic, orthorhombic or tetragonal "
            "type, a position's letter and whether the task names it");
    case Kind::twoExercises:
        return Text::tr("it asks for two exercises at once");
    case Kind::startTooFar:
        return Text::tr("its starting point lies farther than %1 cells from the origin")
            .arg(farthestStart);
    default:
        return badEntry(r);
    }
}

QString sentence(const DiagramFileRefusal& r) {
    const QString why = reason(r);
    if (r.line > 0) return Text::tr("Line %1: %2.").arg(QString::number(r.line), why);
    // The reason opens a sentence of its own.
    QString opening = why;
    if (!opening.isEmpty()) opening[0] = opening[0].toUpper();
    //: A reason a file was refused, as a sentence of its own.
    return Text::tr("%1.").arg(opening);
}

// The context these texts are translated in.
struct FileBytesText {
    Q_DECLARE_TR_FUNCTIONS(FileBytes)
};

QString sentence(const FileRefusal& r) {
    using Kind = FileRefusal::Kind;
    switch (r.kind) {
    case Kind::missing:
        return FileBytesText::tr("There is no such file.");
    case Kind::forbidden:
        return FileBytesText::tr("You may not read it.");
    case Kind::folder:
        return FileBytesText::tr("It is a folder, not a file.");
    case Kind::tooManyLinks:
        return FileBytesText::tr("Its name leads through too many links.");
    case Kind::nameTooLong:
        return FileBytesText::tr("Its name is too long.");
    case Kind::noRoom:
        return FileBytesText::tr("The system has no room to open it now.");
    case Kind::notOrdinary:
        return FileBytesText::tr(
            "It is not an ordinary file but a pipe, a device or a socket, which Quarzel "
            "does not read.");
    case Kind::tooLarge:
        return FileBytesText::tr("It is larger than %1 MB, more than any diagram needs.")
            .arg(megabytes(r.limit));
    default:
        return FileBytesText::tr("The system could not read it.");
    }
}

QString placementRefusal(const PlacementTask& task) {
    return QCoreApplication::translate("Window1", "Its placement task asks for a position "
                                                  "%1 that No. %2 does not have.")
        .arg(QLatin1Char(task.letter))
        .arg(task.number);
}

} // namespace Words
