#include "model/diagramfile.h"

#include "model/crystalsystem.h"
#include "model/spacegrouptype.h"
#include "model/strictjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <utility>

namespace Module1 {

namespace {

const QString formatName = QStringLiteral("quarzel-diagram");

QString systemName(CrystalSystem system) {
    const std::string_view word = rulesOf(system).word;
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}

// The system a file names, of those a diagram can be built in.
std::optional<CrystalSystem> namedSystem(const QString& word) {
    for (const SystemRules& rules : crystalSystems())
        if (rules.buildable && word == systemName(rules.system)) return rules.system;
    return std::nullopt;
}

// The shortest decimal that reads back as the same Single, so that a start
// of 0.1 is written 0.1.
double shortest(Single value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double result = 0;
    std::from_chars(text, end, result);
    return result;
}

// The line of the entry with this index, found as its quoted text after the
// entries' key; 0 when it cannot be found.
int entryLine(const QByteArray& bytes, const QStringList& entries, qsizetype index) {
    const QByteArray quoted = '"' + entries[index].toUtf8() + '"';
    qsizetype at = bytes.indexOf("\"entries\"");
    if (at < 0) return 0;
    const qsizetype same = std::count(entries.begin(), entries.begin() + index, entries[index]);
    for (qsizetype n = 0; n <= same; ++n) {
        at = bytes.indexOf(quoted, at + 1);
        if (at < 0) return 0;
    }
    return lineOfOffset(bytes, at);
}

// A short piece of a text from the file, for a message: at most a couple of
// dozen characters, and any character that would not show named by its code.
QString excerpt(const QString& text) {
    constexpr qsizetype longest = 24;
    QString shown;
    for (const QChar c : text.left(longest)) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            shown += QStringLiteral("[U+%1]").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
            break;
        default:
            shown += c;
        }
    }
    if (text.size() > longest) shown += QStringLiteral("\u2026");
    return shown;
}

using Refusal = DiagramFileRefusal;

std::optional<DiagramFile> refuse(Refusal* why, Refusal reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

std::optional<DiagramFile> refuse(Refusal* why, Refusal::Kind kind, int line = 0) {
    Refusal reason;
    reason.kind = kind;
    reason.line = line;
    return refuse(why, reason);
}

// The switches, each true or false; missing ones keep their start-up value.
std::optional<DisplayOptions> displayOf(const QJsonValue& value) {
    DisplayOptions display;
    if (value.isUndefined()) return display;
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const std::pair<const char*, Integer DisplayOptions::*> switches[] = {
        {"symmetryElements", &DisplayOptions::sym},
        {"equivalentPositions", &DisplayOptions::eqpos},
        {"allElements", &DisplayOptions::allsym}};
    for (const auto& [key, member] : switches) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) continue;
        if (!v.isBool()) return std::nullopt;
        display.*member = v.toBool() ? 1 : 0;
    }
    return display;
}

std::optional<std::array<Single, 3>> startOf(const QJsonValue& value) {
    const QJsonArray a = value.toArray();
    if (!value.isArray() || a.size() != 3) return std::nullopt;
    std::array<Single, 3> start{};
    for (qsizetype i = 0; i < 3; ++i) {
        if (!a[i].isDouble() || !std::isfinite(a[i].toDouble())) return std::nullopt;
        // Rounded to four decimals, as the position window rounds what is typed.
        start[std::size_t(i)] = Single(std::round(a[i].toDouble() * 10000.0) / 10000.0);
    }
    return start;
}

std::optional<QStringList> entriesOf(const QJsonValue& value) {
    if (!value.isArray()) return std::nullopt;
    QStringList entries;
    for (const QJsonValue& v : value.toArray()) {
        if (!v.isString()) return std::nullopt;
        entries << v.toString();
    }
    return entries;
}

bool isTypeNumber(const QJsonValue& value, CrystalSystem system) {
    const double number = value.toDouble();
    return value.isDouble() && number == std::floor(number) && number >= firstTablesType &&
           number <= lastFileType && suitsSystem(int(number), system);
}

// A position's letter: a to z, then A, as the Tables letter them.
bool isPositionLetter(const QString& text) {
    return text.size() == 1 && ((text[0] >= QLatin1Char('a') && text[0] <= QLatin1Char('z')) ||
                                text[0] == QLatin1Char('A'));
}

// The placement task, or nothing when it is not a type, a letter and a choice
// of wording; a missing one is no task.
std::optional<std::optional<PlacementTask>> placementOf(const QJsonValue& value,
                                                        CrystalSystem system) {
    if (value.isUndefined()) return std::optional<PlacementTask>{};
    const QJsonObject o = value.toObject();
    const QJsonValue type = o.value(QLatin1String("type"));
    const QString letter = o.value(QLatin1String("position")).toString();
    const QJsonValue byName = o.value(QLatin1String("byName"));
    if (!value.isObject() || !isTypeNumber(type, system) || !isPositionLetter(letter) ||
        !byName.isBool())
        return std::nullopt;
    return PlacementTask{type.toInt(), char(letter[0].toLatin1()), byName.toBool()};
}

} // namespace

bool suitsSystem(int number, CrystalSystem system) {
    const CrystalSystem own = systemOfType(number);
    if (cellAxesOf(system) == CellAxes::hexagonal) return own == system;
    return cellAxesOf(own) == CellAxes::permuting;
}

QByteArray diagramFileText(const DiagramFile& file) {
    const Diagram& d = file.diagram;
    QJsonObject o;
    o[QLatin1String("format")] = formatName;
    o[QLatin1String("version")] = diagramFileVersion;
    o[QLatin1String("system")] = systemName(d.system);
    QJsonArray start;
    for (Single c : d.start())
        start.append(shortest(c));
    o[QLatin1String("start")] = start;
    // Only where the start was moved after entries: the positions depend on it.
    if (d.startPlacedAfter() > 0) o[QLatin1String("startPlacedAfter")] = int(d.startPlacedAfter());
    QJsonArray entries;
    for (const std::string& e : d.entries())
        entries.append(QString::fromStdString(e));
    o[QLatin1String("entries")] = entries;
    o[QLatin1String("display")] =
        QJsonObject{{QLatin1String("symmetryElements"), file.display.sym == 1},
                    {QLatin1String("equivalentPositions"), file.display.eqpos == 1},
                    {QLatin1String("allElements"), file.display.allsym == 1}};
    if (file.exercise != 0) o[QLatin1String("exercise")] = file.exercise;
    if (const auto& task = file.placement)
        o[QLatin1String("placement")] =
            QJsonObject{{QLatin1String("type"), task->number},
                        {QLatin1String("position"), QString(QLatin1Char(task->letter))},
                        {QLatin1String("byName"), task->byName}};
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

namespace {

// The keys a diagram file has, by their paths; any other is refused, so that
// a key mistyped is not silently taken for a missing one.
const QStringList knownKeys{QStringLiteral("format"),
                            QStringLiteral("version"),
                            QStringLiteral("system"),
                            QStringLiteral("start"),
                            QStringLiteral("startPlacedAfter"),
                            QStringLiteral("entries"),
                            QStringLiteral("display"),
                            QStringLiteral("display.symmetryElements"),
                            QStringLiteral("display.equivalentPositions"),
                            QStringLiteral("display.allElements"),
                            QStringLiteral("exercise"),
                            QStringLiteral("placement"),
                            QStringLiteral("placement.type"),
                            QStringLiteral("placement.position"),
                            QStringLiteral("placement.byName")};

// The file's keys, and the refusals that name one of them with its line.
struct Keys {
    const StrictJson& json;
    DiagramFileRefusal* why;

    int line(const QString& key) const { return json.keyLines.value(key, 0); }
    // Whether the file has a key that no diagram file has; the first such
    // key, in the file's order, is then the reason.
    bool unknown() const {
        QString first;
        for (auto k = json.keyLines.begin(); k != json.keyLines.end(); ++k)
            if (!knownKeys.contains(k.key()) && (first.isEmpty() || k.value() < line(first)))
                first = k.key();
        if (first.isEmpty()) return false;
        Refusal reason;
        reason.kind = Refusal::Kind::unknownKey;
        reason.key = excerpt(first);
        reason.line = line(first);
        refuse(why, reason);
        return true;
    }
    std::optional<DiagramFile> wrong(const QString& key, Refusal::Expected should,
                                     CrystalSystem system = CrystalSystem::orthorhombic) const {
        Refusal reason;
        reason.kind = Refusal::Kind::wrongValue;
        reason.key = key;
        reason.expected = should;
        reason.line = line(key);
        reason.system = system;
        return refuse(why, reason);
    }
};

bool isWholeNumber(const QJsonValue& value) {
    return value.isDouble() && std::isfinite(value.toDouble()) &&
           value.toDouble() == std::floor(value.toDouble());
}

// A type a diagram can be built as, for an exercise to ask for.
bool isBuildableType(const QJsonValue& value, CrystalSystem system) {
    if (!isTypeNumber(value, system)) return false;
    return tablesType(value.toInt()).unbuildable.empty();
}

bool isUnknownOrWhole(const QJsonValue& value) {
    return value.isUndefined() || isWholeNumber(value);
}

} // namespace

std::optional<DiagramFile> readDiagramFile(const QByteArray& bytes, DiagramFileRefusal* why) {
    using Kind = Refusal::Kind;
    using Expected = Refusal::Expected;
    if (bytes.size() > largestDiagramFile) return refuse(why, Kind::tooLarge);
    if (bytes.contains('\0')) return refuse(why, Kind::notText);
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8.decode(bytes));
    if (utf8.hasError()) return refuse(why, Kind::notUtf8);

    JsonFault fault;
    const auto json = readStrictJson(bytes, &fault);
    if (!json) {
        Refusal reason;
        reason.kind = Kind::notJson;
        reason.json = fault;
        reason.line = lineOfOffset(bytes, fault.offset);
        return refuse(why, reason);
    }
    const QJsonObject o = json->value.toObject();
    if (!json->value.isObject() || o.value(QLatin1String("format")).toString() != formatName)
        return refuse(why, Kind::notDiagram);
    const Keys keys{*json, why};
    if (keys.unknown()) return std::nullopt;

    const QJsonValue version = o.value(QLatin1String("version"));
    if (version.isUndefined()) return refuse(why, Kind::versionMissing);
    if (!isWholeNumber(version))
        return keys.wrong(QStringLiteral("version"), Expected::wholeNumber);
    if (version.toDouble() != diagramFileVersion) {
        Refusal reason;
        reason.kind =
            version.toDouble() > diagramFileVersion ? Kind::newerVersion : Kind::olderVersion;
        reason.version = version.toDouble();
        return refuse(why, reason);
    }

    const QJsonValue systemValue = o.value(QLatin1String("system"));
    const auto named = namedSystem(systemValue.toString());
    if (!named)
        return systemValue.isUndefined()
                   ? refuse(why, Kind::systemMissing)
                   : keys.wrong(QStringLiteral("system"), Expected::systemName);
    const CrystalSystem system = *named;
    const auto start = startOf(o.value(QLatin1String("start")));
    if (!start) return keys.wrong(QStringLiteral("start"), Expected::threeNumbers);
    const auto entries = entriesOf(o.value(QLatin1String("entries")));
    if (!entries) return keys.wrong(QStringLiteral("entries"), Expected::texts);
    const QJsonValue placed = o.value(QLatin1String("startPlacedAfter"));
    if (!isUnknownOrWhole(placed) || placed.toDouble() < 0 || placed.toDouble() > entries->size())
        return keys.wrong(QStringLiteral("startPlacedAfter"), Expected::entryCount);
    const QJsonValue displayValue = o.value(QLatin1String("display"));
    if (!displayValue.isUndefined() && !displayValue.isObject())
        return keys.wrong(QStringLiteral("display"), Expected::switches);
    const auto display = displayOf(displayValue);
    if (!display) {
        for (const QString& key : displayValue.toObject().keys())
            if (!displayValue.toObject().value(key).isBool())
                return keys.wrong(QStringLiteral("display.") + key, Expected::trueOrFalse);
    }
    const QJsonValue exercise = o.value(QLatin1String("exercise"));
    const double target = exercise.toDouble();
    if (!exercise.isUndefined() && !isBuildableType(exercise, system))
        return keys.wrong(QStringLiteral("exercise"), Expected::buildableType, system);
    const auto placement = placementOf(o.value(QLatin1String("placement")), system);
    if (!placement) {
        Refusal reason;
        reason.kind = Kind::badPlacement;
        reason.line = keys.line(QStringLiteral("placement"));
        reason.system = system;
        return refuse(why, reason);
    }
    if (*placement && !exercise.isUndefined()) return refuse(why, Kind::twoExercises);

    std::vector<std::string> texts;
    for (const QString& e : *entries)
        texts.push_back(e.toStdString());
    Diagram::Refusal refusal;
    const auto diagram =
        Diagram::make(system, *start, texts, &refusal, std::size_t(placed.toDouble()));
    if (!diagram) {
        if (refusal.entry == 0) return refuse(why, Kind::startTooFar);
        Refusal reason;
        reason.kind = Kind::badEntry;
        reason.entry = refusal.entry;
        reason.entryText = excerpt(entries->value(qsizetype(refusal.entry) - 1));
        reason.fit = refusal.reason;
        reason.system = system;
        reason.line = entryLine(bytes, *entries, qsizetype(refusal.entry) - 1);
        return refuse(why, reason);
    }
    return DiagramFile{*diagram, *display, int(target), *placement};
}

} // namespace Module1
