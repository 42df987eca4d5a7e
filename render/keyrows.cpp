#include "render/keyrows.h"

#include "model/diagram.h"
#include "render/axissymbols.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/markers.h"
#include "render/planes.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace Module1 {

namespace {

// The key is shown at about a quarter of its size, so its symbols are drawn
// with the geometry of a diagram four times the size of a 400 x 300 canvas:
// once scaled, they look as they do in the projections.
constexpr Integer keyScale = 4;

} // namespace

// The enlarged diagram the key's symbols are drawn in.
const Geometry keyGeometry = [] {
    Geometry geometry;
    geometry.width = 400 * keyScale;
    geometry.height = 300 * keyScale;
    geometry.xbord = margin(geometry.width);
    geometry.ybord = margin(geometry.height);
    geometry.pf = keyScale;
    geometry.thickness = 2;
    return geometry;
}();

namespace {

// Texts large enough to read where the key is shown smallest, a quarter of
// the window the program opens with.
constexpr double captionSize = 42;
constexpr double smallestCaption = 34;
constexpr double headingSize = 46;
// Each row: a gap that keeps its heading clear of the captions above, the
// heading, the symbols and at most two lines of caption.
constexpr double headingGap = 14;
constexpr double headingHeight = 54;
constexpr double symbolHeight = 92;
constexpr double inset = 16;
constexpr double labelsBelowHeading = 12;

double captionHeight(const KeyShape& shape) {
    return shape.rowHeight - headingGap - headingHeight - symbolHeight - 6;
}

// The key's own diagram: orthorhombic, with four positions in a row of the
// ab projection, the starting one at height 0.1; far enough apart that each
// label stands beside its own circle.
const Diagram& keyDiagram() {
    static const Diagram example = [] {
        const Single sample[4][4] = {{0.5f, 0.26f, 0.1f, 1},
                                     {0.5f, 0.42f, 0.9f, -1},
                                     {0.5f, 0.58f, 0.6f, 1},
                                     {0.5f, 0.74f, 0.4f, -1}};
        Diagram d;
        d.np = 4;
        for (Integer j = 1; j <= 4; ++j)
            for (Integer f = 1; f <= 4; ++f)
                d.pos(f, j) = sample[j - 1][f - 1];
        return d;
    }();
    return example;
}

// Every symbol shown.
const DisplayOptions keyDisplay;

void drawSymbol(QPainter& painter, const QRectF& box, const KeyItem& item, KeyMarks* marks) {
    painter.save();
    painter.setClipRect(box);
    painter.translate(box.center().x(), box.center().y());
    painter.scale(item.scale, item.scale);
    painter.translate(-item.cx, -item.cy);
    Graphics g(painter);
    g.setDiagram(keyDiagram());
    g.setDisplay(keyDisplay);
    g.setInk(item.ink);
    g.setDrawingColor(item.ink);
    g.setGeometry(keyGeometry);
    g.setPenSize(keyGeometry.lineUnit());
    g.setFontSize(std::round(0.4 * double(std::min(keyGeometry.xbord, keyGeometry.ybord))) +
                  double(keyGeometry.pf * g.preferences().ifont));
    // Its labels kept clear of its lines, as in the diagrams, inside the part
    // of the enlarged diagram the box shows.
    const QTransform toBox = QTransform()
                                 .translate(box.center().x(), box.center().y())
                                 .scale(item.scale, item.scale)
                                 .translate(-item.cx, -item.cy);
    // The key is shown at about a quarter of its size: labels keep what
    // comes to a pixel or more of the screen from the lines, and from the
    // heading above the box.
    const QRectF shown = box.adjusted(0, labelsBelowHeading, 0, 0);
    g.keepLabelsApart(toBox.inverted().mapRect(shown), item.room / item.scale);
    item.draw(g);
    g.placeLabels();
    if (marks) marks->push_back(g.marks());
    painter.restore();
}

QFont keyFont(double size, bool bold) {
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(int(size));
    font.setBold(bold);
    return font;
}

constexpr int wrapped = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// The largest caption size at which every caption of a row fits its box.
double captionFit(const std::vector<std::pair<QString, double>>& captions, double height) {
    for (double size = captionSize; size > smallestCaption; size -= 2) {
        const QFontMetricsF metrics(keyFont(size, false));
        bool fits = true;
        // A word wider than its box would run into its neighbour's caption.
        for (const auto& [words, width] : captions) {
            const QRectF used = metrics.boundingRect(QRectF(0, 0, width, 1e4), wrapped, words);
            fits = fits && used.height() <= height && used.width() <= width;
        }
        if (fits) return size;
    }
    return smallestCaption;
}

// The heading's size: its own, or smaller where a longer word of another
// language would not fit one line across the key, which a second line would
// carry into the symbols below it.
double headingFit(const QString& title, double width) {
    double size = headingSize;
    while (size > smallestCaption &&
           QFontMetricsF(keyFont(size, true)).horizontalAdvance(title) > width)
        size -= 2;
    return size;
}

} // namespace

KeyItem keyCorner(Integer style, const QString& caption) {
    const QRectF box = cornerBox(keyGeometry, 0, style);
    const double label = 0.4 * double(std::min(keyGeometry.xbord, keyGeometry.ybord));
    const QPointF centre = box.center() - (style <= 1 ? QPointF(0, label / 2) : QPointF(label, 0));
    KeyItem item{centre.x(), centre.y(), [style](Graphics& g) { par(g, style, 1); }, caption};
    // Shrunk to fit a row; their labels stand close to an arrowhead, which
    // small type would seem to touch at less than three pixels.
    item.scale = 0.55;
    item.room = 20;
    return item;
}

KeyItem keyCentre(double width, double scale) {
    const double o = 0.2 * double(std::min(keyGeometry.xbord, keyGeometry.ybord));
    KeyItem item{keyGeometry.xw(0.5f) + 2 * o, keyGeometry.yh(0.5f),
                 [](Graphics& g) { inversion(g, 0, 2, 2, 1); }, KeyText::tr("centre at height 1/4"),
                 width};
    item.scale = scale;
    return item;
}

KeyItem keyPositions(double width, double scale) {
    KeyItem item{keyGeometry.xw(0.5f), keyGeometry.yh(0.5f), [](Graphics& g) { plot_equiv(g, 1); },
                 KeyText::tr("heights z, \u2212z, \u00bd+z, \u00bd\u2212z; a comma marks "
                             "the opposite handedness"),
                 width};
    item.scale = scale;
    return item;
}

KeyItem keyImplied(double width, double scale) {
    KeyItem item{keyGeometry.xw(0.5f), keyGeometry.yh(0.25f),
                 [](Graphics& g) {
                     horiz(g, 0, 1);
                     paraxis(g, 2, 1, false);
                 },
                 KeyText::tr("implied by the group, not entered"), width};
    item.ink = impliedColor;
    item.scale = scale;
    return item;
}

QImage keyImage(const QSize& size, double devicePixelRatio, const QSize& units,
                const std::function<void(QPainter&)>& draw) {
    QImage picture(size * devicePixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(double(size.width()) / units.width(), double(size.height()) / units.height());
    draw(painter);
    return picture;
}

void keyText(QPainter& painter, const QRectF& box, const QString& words, double size, bool bold) {
    painter.save();
    const QFont font = keyFont(size, bold);
    painter.setFont(font);
    painter.setPen(inkColor);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
                     words);
    painter.restore();
}

void keyRow(QPainter& painter, const KeyShape& shape, int index, const QString& title,
            const std::vector<KeyItem>& items, KeyMarks* marks) {
    const double top = index * shape.rowHeight + headingGap;
    keyText(painter, QRectF(0, top, shape.width, headingHeight), title,
            headingFit(title, shape.width), true);
    double shares = 0;
    for (const KeyItem& item : items)
        shares += item.width;
    std::vector<std::pair<QString, double>> captions;
    for (const KeyItem& item : items)
        captions.emplace_back(item.caption, shape.width * item.width / shares - 2 * inset);
    const double captionFont = captionFit(captions, captionHeight(shape));
    double left = 0;
    for (const KeyItem& item : items) {
        const double width = shape.width * item.width / shares;
        const QRectF symbol(left + inset, top + headingHeight, width - 2 * inset, symbolHeight);
        drawSymbol(painter, symbol, item, marks);
        keyText(painter,
                QRectF(left + inset, symbol.bottom(), width - 2 * inset, captionHeight(shape)),
                item.caption, captionFont, false);
        left += width;
    }
}

} // namespace Module1
