#pragma once

// The diagrams the legibility tests draw, and how: each monoclinic and
// orthorhombic type entered as the Tables give it, from a starting point,
// under the Display switches, drawn on a canvas of a window size that
// Preferences offers or in a saved picture, with what the drawing noted.

#include "model/crystalsystem.h"
#include "model/diagram.h"
#include "model/spacegrouptype.h"
#include "model/wyckoff.h"
#include "output/outputsize.h"
#include "output/plotdrawing.h"
#include "render/display.h"
#include "render/frame.h"
#include "render/graphics.h"
#include "tablesdiagram.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace diagramcases {

using namespace Module1;

// A sanitized build runs every test many times slower: it draws a sample.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool sampled = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool sampled = true;
#else
inline constexpr bool sampled = false;
#endif
#else
inline constexpr bool sampled = false;
#endif

// Whether the type with this number is drawn: all of them, or every fifth
// in a sanitized build.
inline bool drawn(int number) {
    return !sampled || number % 5 == 0;
}

// The types whose diagrams are drawn along c only.
inline bool tetragonalType(int number) {
    return Module1::systemOfType(number) == Module1::CrystalSystem::tetragonal;
}

struct WindowSize {
    const char* name;
    int width, height;
};

// The smallest window Preferences offers, the default one and a full screen.
inline const WindowSize windowSizes[] = {
    {"640x480", 640, 480}, {"800x600", 800, 600}, {"1920x1080", 1920, 1080}};

// A projection's canvas in a window of this size: a quarter of it when all
// three projections are shown, the whole of it when one is shown alone.
inline Geometry canvas(const WindowSize& window, bool alone, const Preferences& preferences) {
    Geometry geo;
    geo.width = alone ? window.width : Integer(window.width / 2.0);
    geo.height = alone ? window.height : Integer(window.height / 2.0);
    geo.xbord = margin(geo.width);
    geo.ybord = margin(geo.height);
    geo.pf = 1;
    geo.thickness = preferences.linethickness;
    return geo;
}

// The display a student starts from, with only the elements entered, or
// every element of the group; the positions shown or not.
inline DisplayOptions displayOf(bool allElements, bool positions) {
    return {.sym = 1, .eqpos = positions ? 1 : 0, .allsym = allElements ? 1 : 0};
}

inline QString displayName(const DisplayOptions& display) {
    return QStringLiteral("%1, positions %2")
        .arg(display.allsym ? QStringLiteral("all elements") : QStringLiteral("entered"),
             display.eqpos ? QStringLiteral("on") : QStringLiteral("off"));
}

// What a drawing noted, and its pixels when they were kept.
struct Drawn {
    DrawnMarks marks;
    QImage picture;
};

// A white surface of the geometry's size to draw on, or, when its pixels are
// not wanted, one pixel that takes every stroke and keeps none of it.
inline QImage surfaceFor(const Geometry& geo, bool keepPixels) {
    QImage image(keepPixels ? int(geo.width) : 1, keepPixels ? int(geo.height) : 1,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// One projection as the main window paints it on a canvas.
inline Drawn onCanvas(const Drawing& drawing, const Geometry& geo, Integer projection,
                      bool keepPixels) {
    Drawn result{{}, surfaceFor(geo, keepPixels)};
    QPainter painter(&result.picture);
    Graphics g(painter);
    g.setDrawing(drawing);
    g.setGeometry(geo);
    clearwin(g);
    display(g, projection);
    painter.end();
    result.marks = g.marks();
    return result;
}

// One projection as a saved picture of this size is painted.
inline Drawn inPicture(const Drawing& drawing, const OutputSize& size, Integer projection,
                       const QString& stamp, bool keepPixels) {
    const Geometry geo = outputGeometry(size, drawing.preferences);
    Drawn result{{}, surfaceFor(geo, keepPixels)};
    QPainter painter(&result.picture);
    Graphics g(painter);
    g.setDrawing(drawing);
    g.setGeometry(geo);
    g.setFontSize(outputFontSize(geo, drawing.preferences));
    drawPlot(g, projection, stamp);
    painter.end();
    result.marks = g.marks();
    return result;
}

inline double cellWidth(const Geometry& geo) {
    return double(geo.xw(1)) - double(geo.xw(0));
}

// The widest stamp of this year in the stamp's font: the longest month and
// day names and the widest digits the locale writes, at every hour.
inline QString widestStamp(int year) {
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(64);
    const QFontMetricsF metrics(font);
    QString widest;
    double width = 0;
    const auto consider = [&](const QDateTime& moment) {
        const QString text = stampText(moment);
        const double w = metrics.horizontalAdvance(text);
        if (w > width) width = w, widest = text;
    };
    QDate widestDay(year, 1, 1);
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
        const double before = width;
        consider(QDateTime(day, QTime(20, 58)));
        if (width > before) widestDay = day;
    }
    for (int hour = 0; hour < 24; ++hour)
        for (const int minute : {0, 8, 48, 58})
            consider(QDateTime(widestDay, QTime(hour, minute, 58)));
    return widest;
}

// The numbers of the types whose Wyckoff positions are each tried as the
// start: monoclinic and orthorhombic, primitive and centred, with planes
// parallel to every projection, centres and double glides.
inline constexpr int wyckoffTypes[] = {10, 12, 14, 15, 25, 30, 46, 47, 50, 62, 63, 64, 69, 74};

// A test's rows, one for each Wyckoff position of those types that are drawn.
inline void wyckoffStartRows() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("position");
    for (const int number : wyckoffTypes) {
        if (!drawn(number)) continue;
        const auto diagram = tablesDiagram(number);
        if (!diagram) continue;
        const DiagramSites sites = diagramSites(*diagram);
        for (std::size_t i = 0; i < sites.positions.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 on %3")
                                         .arg(number)
                                         .arg(QString::fromStdString(sites.type.symbol),
                                              QString::fromStdString(sites.positions[i].name()))))
                << number << int(i);
    }
}

// The type's diagram with the start on one of its Wyckoff positions, its
// free coordinates kept from the usual start.
inline std::optional<Diagram> wyckoffStartDiagram(int number, int position) {
    const auto general = tablesDiagram(number);
    if (!general) return std::nullopt;
    const auto place =
        diagramSites(*general).positions[std::size_t(position)].place({0.1, 0.1, 0.1});
    return tablesDiagram(number, {Single(place[0]), Single(place[1]), Single(place[2])});
}

// Groups with elements off the quarters or along the diagonals, by the
// library's number of the setting, and the smallest window (an index of
// windowSizes) from whose canvases, quartered and alone, and saved pictures
// each is legible (a tetragonal one's saved pictures are checked with every
// tetragonal setting, by tetragonalSavedFrom). Not yet: Fddd on the smallest
// window's quarter, where its heights along the top edge and by the half
// arrows crowd one another, and from the second origin on the two smaller
// windows, where the signs of its positions, a twentieth of the cell apart
// from the usual start and with their quarter heights written, find no room;
// Fddd saved from the two smaller windows; and I4_1/amd anywhere (3), as
// tetragonalLegibleFrom says.
struct GeneralCase {
    const char* name;
    int number, hall;
    int quarterFrom = 0, aloneFrom = 0, savedFrom = 0;
};

inline constexpr GeneralCase generalCases[] = {{"Fddd origin 1", 70, 335, 1, 0, 2},
                                               {"Fddd origin 2", 70, 336, 2, 2, 2},
                                               {"P4_1 2_1 2", 92, 369},
                                               {"P-42_1m", 113, 390},
                                               {"P4/mmm", 123, 400},
                                               {"P4/nmm origin 1", 129, 408},
                                               {"P4/nmm origin 2", 129, 409},
                                               {"P4_2/mnm", 136, 419},
                                               {"I4_1/amd origin 1", 141, 426, 3, 3, 3},
                                               {"I4_1/amd origin 2", 141, 427, 3, 3, 3}};

// A setting the library lists: its number, its type and a name for a test's
// row, "141 I 41/a m d origin 2".
struct DrawnSetting {
    int hall, number;
    std::string name;
};
using TetragonalSetting = DrawnSetting;
using HexagonalSetting = DrawnSetting;

// The settings among the library's numbers first to last whose type is
// drawn, as `operations` gives them and classified in `system`; `named` adds
// what tells a type's settings apart.
template <typename Named>
std::vector<DrawnSetting> drawnSettings(int first, int last, CrystalSystem system,
                                        std::vector<GroupOperation> (*operations)(int),
                                        Named named) {
    std::vector<DrawnSetting> settings;
    for (int hall = first; hall <= last; ++hall) {
        const auto group = closure(operations(hall));
        if (!group) continue;
        const SpaceGroupType type = spaceGroupType(*group, system);
        if (!drawn(type.number)) continue;
        settings.push_back({hall, type.number,
                            std::to_string(type.number) + " " + type.symbol + named(hall, type)});
    }
    return settings;
}

// The library's numbers of the tetragonal settings, types 75 to 142, both
// origin choices where the Tables give two.
inline constexpr int firstTetragonalHall = 349, lastTetragonalHall = 429;

// The smallest window (an index of windowSizes) from whose square canvases
// a tetragonal setting (by the library's number) is legible, beside the key
// or alone. Not yet: I4/mcm below the default window alone and below a full
// screen beside the key, where the four signs of each circle about the
// cell's centre find no room between the lines of the four planes that
// cross there; I4_1/amd and I4_1/acd anywhere (3): from the first origin a
// centre's height on the left and right edges finds no room between the
// frame and the barb of the arrow beside it, which leaves three arrow units
// for letters wider than that; from the second the heights of the diagonal
// axes' arrows and of the edges' arrows crowd one another beside the frame,
// and the positions' signs meet the d traces inside it.
inline int tetragonalLegibleFrom(int hall, bool alone) {
    switch (hall) {
    case 425: // I4/mcm
        return alone ? 1 : 2;
    case 426: // I4_1/amd
    case 427:
    case 428: // I4_1/acd
    case 429:
        return 3;
    default:
        return 0;
    }
}

// The smallest window (an index of windowSizes) from whose size the saved
// square pictures of a tetragonal type's settings are legible. A saved
// picture writes its letters a twentieth of its side high, larger beside the
// cell than a canvas does, so more types crowd there. Not yet: I422 and
// I4_122 below a full screen, where the heights of the diagonal axes' arrows
// meet the arrows at the frame's corners; I-4m2 the same way; P4/nnc,
// P4/mnc, I4/mmm, I4/mcm, I4_1/amd and I4_1/acd anywhere (3), where the
// positions' signs about the axes inside the cell meet the lines of the
// planes that cross there, and (the last three) the heights of the edges'
// and the diagonals' arrows crowd one another.
inline int tetragonalSavedFrom(int number) {
    switch (number) {
    case 97:
    case 98:
    case 119:
        return 2;
    case 126:
    case 128:
    case 139:
    case 140:
    case 141:
    case 142:
        return 3;
    default:
        return 0;
    }
}

// Every tetragonal setting whose type is drawn.
inline std::vector<TetragonalSetting> tetragonalSettings() {
    return drawnSettings(firstTetragonalHall, lastTetragonalHall, CrystalSystem::tetragonal,
                         settingOperations, [](int, const SpaceGroupType& type) {
                             return type.originChoice.empty() ? std::string()
                                                              : " origin " + type.originChoice;
                         });
}

// The library's numbers of the trigonal and hexagonal settings, types 143
// to 194, both axes of the R types.
inline constexpr int firstHexagonalHall = 430, lastHexagonalHall = 488;

// The diagram of such a setting entered as its generators, on the
// hexagonal axes it is drawn on.
inline std::optional<Diagram> hexagonalSettingDiagram(int hall,
                                                      std::array<Single, 3> start = usualStart) {
    const std::vector<GroupOperation> group = diagramSettingOperations(hall);
    const auto made = closure(group);
    if (!made) return std::nullopt;
    return Diagram::make(systemOfType(spaceGroupType(*made, CrystalSystem::hexagonal).number),
                         start, generatorEntries(group));
}

// The smallest window (an index of windowSizes) from whose square canvases
// a trigonal or hexagonal setting (by the library's number) is legible,
// beside the key or alone. The 120° cell's edge is two thirds of the square
// cell's across the same canvas, and from the usual start a dozen or two
// positions crowd about each corner, where up to six plane traces meet. Not
// yet: P622, P-6m2 and P6/mmm on the smallest window beside the key, where
// the arrows of the axes that leave the frame at one point, 30° apart, meet
// one another; R3 and P6_322 and P-6c2 below a full screen, where the
// positions' heights about the corners find no room between the traces;
// and anywhere (3) the R types but R3, P-3c1, P6_122 to P6_422, P6cc,
// P6_3cm, P6_3mc, P6/mcc, P6_3/mcm and P6_3/mmc, where the positions'
// heights about the corners meet the traces and each other (from the
// usual start, with all elements and the positions shown), and, for R32,
// the 6_n22 types and the 6/m types with c-glides, the arrows at the
// corners meet.
inline int hexagonalLegibleFrom(int hall, bool alone) {
    switch (hall) {
    case 471: // P622
    case 481: // P-6m2
    case 485: // P6/mmm
        return alone ? 0 : 1;
    case 433: // R3, hexagonal and rhombohedral axes
    case 434:
    case 476: // P6_322
    case 482: // P-6c2
        return 2;
    case 436: // R-3
    case 437:
    case 444: // R32
    case 445:
    case 450: // R3m
    case 451:
    case 452: // R3c
    case 453:
    case 457: // P-3c1
    case 458: // R-3m
    case 459:
    case 460: // R-3c
    case 461:
    case 472: // P6_122
    case 473: // P6_522
    case 474: // P6_222
    case 475: // P6_422
    case 478: // P6cc
    case 479: // P6_3cm
    case 480: // P6_3mc
    case 486: // P6/mcc
    case 487: // P6_3/mcm
    case 488: // P6_3/mmc
        return 3;
    default:
        return 0;
    }
}

// Every trigonal and hexagonal setting whose type is drawn, on the hexagonal
// axes it is drawn on.
inline std::vector<HexagonalSetting> hexagonalSettings() {
    return drawnSettings(firstHexagonalHall, lastHexagonalHall, CrystalSystem::hexagonal,
                         diagramSettingOperations, [](int hall, const SpaceGroupType&) {
                             return rhombohedralAxes(hall) ? std::string(" R") : std::string();
                         });
}

// The faults found, for a test's message; each is also logged.
inline QString summary(const QStringList& all) {
    for (const QString& f : all)
        qInfo("%s", qPrintable(f));
    return QStringLiteral("%1 faults, first: %2")
        .arg(all.size())
        .arg(all.mid(0, 4).join(QStringLiteral("; ")));
}

} // namespace diagramcases
