#include "output/handoutpage.h"

#include "output/outputsize.h"
#include "output/plotdrawing.h"
#include "render/drawingmemo.h"
#include "render/hexagonalkey.h"
#include "render/key.h"
#include "render/squarekey.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Handout)
};

const char* projectionNames[] = {"ab", "bc", "ca"};

// The screen's canvas is about this wide: a projection on paper is drawn at
// the pen and letter scale that makes it look as it does there.
constexpr double canvasWidth = 400;

// Sized in the device's pixels: a size in points is turned into pixels at
// another resolution for spacing the letters than for drawing them.
QFont pageFont(const char* family, double points, int dpi, bool bold = false) {
    QFont font{QLatin1String(family)};
    font.setPixelSize(int(std::lround(points * dpi / 72)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The page's fonts: the Tables' serif for the heading, the program's sans
// for names, and a fixed width for the tables, whose columns are aligned by
// spaces.
struct PageFonts {
    explicit PageFonts(int dpi)
        : title(pageFont("Liberation Serif", 18, dpi, true)),
          heading(pageFont("Liberation Serif", 11, dpi)),
          name(pageFont("Liberation Sans", 9, dpi, true)),
          row(pageFont("Liberation Mono", 8, dpi)) {}
    QFont title, heading, name, row;
};

// Writes the page from the top down, turning to a new page when a block
// does not fit below what is there.
class PageWriter {
  public:
    PageWriter(QPainter& painter, QPagedPaintDevice& device, HandoutLayout& layout)
        : p(painter), device(device), layout(layout) {
        layout.text.emplace_back();
        layout.pages = 1;
    }

    double mm(double millimetres) const { return millimetres * device.logicalDpiY() / 25.4; }
    double width() const { return layout.area.width(); }
    double top() const { return y; }
    void skip(double height) { y += height; }

    double height(const QString& line, const QFont& font) const {
        const QFontMetricsF metrics(font, &device);
        const QRectF box = metrics.boundingRect(QRectF(0, 0, width(), 1e9),
                                                Qt::TextWordWrap | Qt::AlignLeft, line);
        return std::max(box.height(), metrics.height());
    }

    void noteRule(const QRectF& box) { layout.rule = box; }
    void noteName(const QRectF& box) { layout.text.back().push_back(box); }

    bool fits(double height) const { return y + height <= layout.area.height(); }

    // A line, wrapped within the width when it must be, never split.
    void write(const QString& line, const QFont& font) {
        const QRectF box(0, y, width(), height(line, font));
        p.setFont(font);
        p.setPen(inkColor);
        p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft, line);
        layout.text.back().push_back(box);
        y = box.bottom();
    }

    bool turn(const QString& title, const PageFonts& fonts) {
        if (!device.newPage()) return false;
        layout.text.emplace_back();
        ++layout.pages;
        y = 0;
        write(Text::tr("%1, continued").arg(title), fonts.heading);
        skip(mm(3));
        return true;
    }

  private:
    QPainter& p;
    QPagedPaintDevice& device;
    HandoutLayout& layout;
    double y = 0;
};

DrawnMarks drawProjection(QPainter& p, const Drawing& drawing, Integer projection,
                          const QRectF& cell, Geometry& geometry, DrawingMemo& memo) {
    p.save();
    p.translate(cell.topLeft());
    // The copies of symbols beyond the margins stay off the page, as the
    // canvas's edges hide them on screen.
    p.setClipRect(QRectF(QPointF(0, 0), cell.size()));
    const Integer scale = std::max<Integer>(1, Integer(std::lround(cell.width() / canvasWidth)));
    const OutputSize size{Integer(cell.width()), Integer(cell.height()), scale};
    Graphics g(p, memo);
    g.setDrawing(drawing);
    geometry = outputGeometry(size, drawing.preferences);
    g.setGeometry(geometry);
    g.setFontSize(outputFontSize(geometry, drawing.preferences));
    drawPlot(g, projection, {});
    DrawnMarks marks = g.marks();
    p.restore();
    return marks;
}

void drawKeyIn(QPainter& p, const QRectF& cell) {
    const double scale = std::min(cell.width() / keySize.width(), cell.height() / keySize.height());
    p.save();
    p.translate(cell.center() - QPointF(keySize.width(), keySize.height()) * scale / 2);
    p.scale(scale, scale);
    drawKey(p);
    p.restore();
}

// The heading: the title large, the other lines under it, and a rule.
void writeHeading(PageWriter& w, QPainter& p, const HandoutText& text, const PageFonts& fonts) {
    for (int i = 0; i < text.heading.size(); ++i)
        w.write(text.heading[i], i == 0 ? fonts.title : fonts.heading);
    w.skip(w.mm(1.5));
    const double pen = w.mm(0.2);
    p.setPen(QPen(inkColor, pen));
    p.drawLine(QPointF(0, w.top()), QPointF(w.width(), w.top()));
    w.noteRule(QRectF(0, w.top() - pen, w.width(), 2 * pen));
    w.skip(w.mm(3));
}

// The grid of two by two cells, ab and bc above, ca and the key below, each
// named above its frame; it takes at most two thirds of what is left.
std::array<QRectF, 4> diagramCells(PageWriter& w, const PageFonts& fonts, double pageHeight) {
    const double gap = w.mm(5);
    const double caption = w.height(QStringLiteral("ab"), fonts.name);
    double cellWidth = (w.width() - gap) / 2;
    const double room = (pageHeight - w.top()) * 2 / 3 - 2 * caption - gap;
    cellWidth = std::min(cellWidth, room / 2 * 4 / 3);
    const double cellHeight = cellWidth * 3 / 4;
    const double left = (w.width() - 2 * cellWidth - gap) / 2;
    std::array<QRectF, 4> cells;
    for (int i = 0; i < 4; ++i)
        cells[std::size_t(i)] =
            QRectF(left + (i % 2) * (cellWidth + gap),
                   w.top() + caption + (i / 2) * (cellWidth * 3 / 4 + caption + gap), cellWidth,
                   cellHeight);
    w.skip(2 * (caption + cellHeight) + gap + w.mm(4));
    return cells;
}

// The trigonal and hexagonal diagrams, on their 120-degree axes, have a key
// of their own.
bool hexagonalKey(CrystalSystem system) {
    return cellAxesOf(system) == CellAxes::hexagonal;
}

QSize keyUnitsAlongC(CrystalSystem system) {
    return hexagonalKey(system) ? hexagonalKeySize : squareKeySize;
}

// For a diagram drawn along c only: its square cell, and the key beside it
// (of `key` units), in at most two thirds of what is left.
std::array<QRectF, 2> squareCells(PageWriter& w, const PageFonts& fonts, double pageHeight,
                                  const QSize& key) {
    const double gap = w.mm(5);
    const double caption = w.height(QStringLiteral("ab"), fonts.name);
    const double room = (pageHeight - w.top()) * 2 / 3 - caption;
    const double side = std::min((w.width() - gap) * 0.6, room);
    const double keyWidth = std::min(w.width() - gap - side, side * key.width() / key.height());
    const double left = (w.width() - side - gap - keyWidth) / 2;
    const double top = w.top() + caption;
    w.skip(caption + side + w.mm(4));
    return {QRectF(left, top, side, side), QRectF(left + side + gap, top, keyWidth, side)};
}

// The key of a diagram along c, as large as fits the cell and centred.
void drawSquareKeyIn(QPainter& p, const QRectF& cell, CrystalSystem system) {
    const QSize units = keyUnitsAlongC(system);
    const double scale = std::min(cell.width() / units.width(), cell.height() / units.height());
    p.save();
    p.translate(cell.center() - QPointF(units.width(), units.height()) * scale / 2);
    p.scale(scale, scale);
    if (hexagonalKey(system))
        drawHexagonalKey(p);
    else
        drawSquareKey(p);
    p.restore();
}

void writeCaption(PageWriter& w, QPainter& p, const QRectF& cell, const QString& caption,
                  const QFont& font) {
    p.setFont(font);
    p.setPen(inkColor);
    const QFontMetricsF metrics(font, p.device());
    p.drawText(QPointF(cell.left(), cell.top() - metrics.descent()), caption);
    w.noteName(QRectF(cell.left(), cell.top() - metrics.height(),
                      metrics.horizontalAdvance(caption), metrics.height()));
}

// The blank page's diagram: the same cell and start, nothing entered.
Drawing blankDrawing(const Drawing& drawing) {
    Drawing blank = drawing;
    if (auto empty = Diagram::make(drawing.diagram.system, drawing.diagram.start(), {}))
        blank.diagram = *empty;
    return blank;
}

// The one projection along c, large, with the key beside it.
bool drawSquareDiagram(QPainter& p, PageWriter& w, const Drawing& drawing,
                       const PageFonts& fonts, HandoutLayout& layout,
                       const SaveProgress& progress) {
    const auto cells =
        squareCells(w, fonts, layout.area.height(), keyUnitsAlongC(drawing.diagram.system));
    DrawingMemo memo;
    writeCaption(w, p, cells[0],
                 Text::tr("The %1 projection").arg(QLatin1String(projectionNames[0])), fonts.name);
    Geometry geometry;
    layout.marks.push_back(drawProjection(p, drawing, 1, cells[0], geometry, memo));
    layout.diagrams.push_back(cells[0]);
    layout.geometry.push_back(geometry);
    if (progress && !progress(0.6)) return false;
    writeCaption(w, p, cells[1], Text::tr("Key"), fonts.name);
    drawSquareKeyIn(p, cells[1], drawing.diagram.system);
    layout.key = cells[1];
    return true;
}

bool drawDiagrams(QPainter& p, PageWriter& w, const Drawing& drawing, const PageFonts& fonts,
                  HandoutLayout& layout, const SaveProgress& progress) {
    if (drawnProjections(drawing.diagram.system).size() == 1)
        return drawSquareDiagram(p, w, drawing, fonts, layout, progress);
    const auto cells = diagramCells(w, fonts, layout.area.height());
    DrawingMemo memo; // the three projections' fonts and labels
    for (Integer v = 1; v <= 3; ++v) {
        const QRectF cell = cells[std::size_t(v - 1)];
        writeCaption(w, p, cell,
                     Text::tr("The %1 projection").arg(QLatin1String(projectionNames[v - 1])),
                     fonts.name);
        Geometry geometry;
        layout.marks.push_back(drawProjection(p, drawing, v, cell, geometry, memo));
        layout.diagrams.push_back(cell);
        layout.geometry.push_back(geometry);
        if (progress && !progress(double(v) / 5)) return false;
    }
    writeCaption(w, p, cells[3], Text::tr("Key"), fonts.name);
    drawKeyIn(p, cells[3]);
    layout.key = cells[3];
    return true;
}

// The rows' font, smaller for a table whose widest row would wrap, down to
// three quarters of its size; a row wider still wraps.
QFont rowFont(const PageWriter& w, const QStringList& rows, const QFont& font,
              QPaintDevice& device) {
    const QFontMetricsF metrics(font, &device);
    double widest = 0;
    for (const QString& row : rows)
        widest = std::max(widest, metrics.horizontalAdvance(row));
    if (widest <= w.width()) return font;
    QFont smaller = font;
    const double share = std::max(0.75, w.width() / widest);
    smaller.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * share))));
    return smaller;
}

// Characters as they show: a combining mark takes no room.
int shownWidth(const QString& s) {
    return int(std::count_if(s.begin(), s.end(),
                             [](QChar c) { return c.category() != QChar::Mark_NonSpacing; }));
}

// A row too wide for the page goes on over further lines as the Tables set
// it: whole coordinates, each further line under the first one's.
QString foldedRow(const QString& row, const QFontMetricsF& metrics, double width) {
    if (metrics.horizontalAdvance(row) <= width) return row;
    static const QRegularExpression coordinate(QStringLiteral("[^\\s(]\\S*,\\S*"));
    auto tokens = coordinate.globalMatch(row);
    if (!tokens.hasNext()) return row;
    const auto first = tokens.next();
    const QString indent(shownWidth(row.left(first.capturedStart())), QLatin1Char(' '));
    QStringList lines{row.left(first.capturedEnd())};
    while (tokens.hasNext()) {
        const QString next = tokens.next().captured();
        const QString longer = lines.last() + QStringLiteral("   ") + next;
        if (metrics.horizontalAdvance(longer) <= width)
            lines.last() = longer;
        else
            lines << indent + next;
    }
    return lines.join(QLatin1Char('\n'));
}

// A block of text: its heading kept with its first row, each row whole on
// one page.
bool writeBlock(PageWriter& w, QPaintDevice& device, const QStringList& block,
                const HandoutText& text, const PageFonts& fonts) {
    const QFont rows = rowFont(w, block.mid(1), fonts.row, device);
    const QFontMetricsF metrics(rows, &device);
    QStringList lines{block.first()};
    for (const QString& row : block.mid(1))
        lines << foldedRow(row, metrics, w.width());
    for (int i = 0; i < lines.size(); ++i) {
        const QFont& font = i == 0 ? fonts.name : rows;
        double needed = w.height(lines[i], font);
        if (i == 0 && lines.size() > 1) needed += w.height(lines[1], rows);
        if (!w.fits(needed) && !w.turn(text.heading.value(0), fonts)) return false;
        w.write(lines[i], font);
    }
    w.skip(w.mm(3));
    return true;
}

std::vector<QStringList> textBlocks(const HandoutText& text, HandoutContent content) {
    std::vector<QStringList> blocks;
    if (content != HandoutContent::operations && content != HandoutContent::whole) return blocks;
    if (!text.origin.isEmpty()) blocks.push_back(QStringList{Text::tr("Origin")} + text.origin);
    const std::size_t tables = content == HandoutContent::whole ? text.tables.size() : 1;
    for (std::size_t i = 0; i < std::min(tables, text.tables.size()); ++i)
        blocks.push_back(text.tables[i]);
    return blocks;
}

} // namespace

HandoutResult drawHandout(QPagedPaintDevice& device, const Drawing& drawing,
                          const HandoutText& text, HandoutContent content,
                          const SaveProgress& progress) {
    HandoutResult result;
    HandoutLayout& layout = result.layout;
    QPainter p;
    if (!p.begin(&device)) {
        result.problem = Text::tr("The page could not be started.");
        return result;
    }
    const int dpi = device.logicalDpiY();
    layout.area = QRectF(QPointF(0, 0), device.pageLayout().paintRectPixels(dpi).size());
    const PageFonts fonts(dpi);
    PageWriter w(p, device, layout);
    writeHeading(w, p, text, fonts);
    const Drawing shown = content == HandoutContent::blank ? blankDrawing(drawing) : drawing;
    bool going = drawDiagrams(p, w, shown, fonts, layout, progress);
    for (const QStringList& block : textBlocks(text, content)) {
        if (!going) break;
        if (!writeBlock(w, device, block, text, fonts)) {
            result.problem = Text::tr("The page could not be continued on a new page.");
            going = false;
        }
    }
    result.stopped = result.problem.isEmpty() && !going;
    if (!p.end() && result.problem.isEmpty() && !result.stopped)
        result.problem = Text::tr("The page could not be finished.");
    return result;
}

QByteArray handoutPdf(const Drawing& drawing, const HandoutText& text, HandoutContent content,
                      const QPageLayout& page, HandoutResult& result,
                      const SaveProgress& progress) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(page);
        pdf.setTitle(text.heading.value(0));
        pdf.setCreator(QStringLiteral("Quarzel"));
        result = drawHandout(pdf, drawing, text, content, progress);
    }
    if (!result.problem.isEmpty() || result.stopped) return {};
    return bytes;
}

} // namespace Module1
