#include "render/key.h"

#include "model/diagram.h"
#include "render/axissymbols.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/graphics.h"
#include "render/inversion.h"
#include "render/markers.h"
#include "render/planes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <functional>
#include <vector>

namespace Module1 {

namespace {

// The key is shown at about a quarter of its size, so its symbols are drawn
// with the geometry of a diagram four times the size of a 400 x 300 canvas:
// once scaled, they look as they do in the projections.
constexpr Integer keyScale = 4;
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
constexpr double rowHeight = 1070.0 / 4;
constexpr double captionHeight = rowHeight - headingGap - headingHeight - symbolHeight - 6;
constexpr double inset = 16;
constexpr double labelsBelowHeading = 12;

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

// One entry of the key: the part of the enlarged diagram around (cx, cy),
// where one copy of a symbol stands alone, and its caption.
struct Item {
    double cx, cy;
    std::function<void(Graphics&)> draw;
    QString caption;
    double width = 1; // in shares of the row
    QColor ink = inkColor;
    double scale = 1; // the corner symbols with their labels are too tall for a row
    double room = 8;  // between labels and lines, in the key's units
};

void drawSymbol(QPainter& painter, const QRectF& box, const Item& item, KeyMarks* marks) {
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
double captionFit(const std::vector<std::pair<QString, double>>& captions) {
    for (double size = captionSize; size > smallestCaption; size -= 2) {
        const QFontMetricsF metrics(keyFont(size, false));
        bool fits = true;
        for (const auto& [words, width] : captions)
            fits =
                fits && metrics.boundingRect(QRectF(0, 0, width, 1e4), wrapped, words).height() <=
                            captionHeight;
        if (fits) return size;
    }
    return smallestCaption;
}

void text(QPainter& painter, const QRectF& box, const QString& words, double size, bool bold) {
    painter.save();
    const QFont font = keyFont(size, bold);
    painter.setFont(font);
    painter.setPen(inkColor);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
                     words);
    painter.restore();
}

// A heading across the key, and its items side by side below it.
void row(QPainter& painter, int index, const QString& title, const std::vector<Item>& items,
         KeyMarks* marks) {
    const double top = index * rowHeight + headingGap;
    text(painter, QRectF(0, top, keySize.width(), headingHeight), title, headingSize, true);
    double shares = 0;
    for (const Item& item : items)
        shares += item.width;
    std::vector<std::pair<QString, double>> captions;
    for (const Item& item : items)
        captions.emplace_back(item.caption, keySize.width() * item.width / shares - 2 * inset);
    const double captionFont = captionFit(captions);
    double left = 0;
    for (const Item& item : items) {
        const double width = keySize.width() * item.width / shares;
        const QRectF symbol(left + inset, top + headingHeight, width - 2 * inset, symbolHeight);
        drawSymbol(painter, symbol, item, marks);
        text(painter, QRectF(left + inset, symbol.bottom(), width - 2 * inset, captionHeight),
             item.caption, captionFont, false);
        left += width;
    }
}

void planesNormal(QPainter& painter, KeyMarks* marks) {
    const auto line = [](Integer style) { return [style](Graphics& g) { horiz(g, style, 1); }; };
    row(painter, 0, QStringLiteral("Planes normal to the drawing"),
        {{keyGeometry.xw(0.5f), keyGeometry.yh(0.25f), line(0), QStringLiteral("mirror")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.25f), line(1),
          QStringLiteral("glide out of the drawing")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.25f), line(2),
          QStringLiteral("glide along the line")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.25f), line(3), QStringLiteral("n-glide")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.25f), line(4), QStringLiteral("e-glide")}},
        marks);
}

void planesParallel(QPainter& painter, KeyMarks* marks) {
    // Each corner symbol whole, as the diagrams draw it, with its height
    // label beside it: the label stands above the mirror and the glide up
    // the drawing, left of the others.
    const auto corner = [](Integer style, const QString& caption) {
        const QRectF box = cornerBox(keyGeometry, 0, style);
        const double label = 0.4 * double(std::min(keyGeometry.xbord, keyGeometry.ybord));
        const QPointF centre =
            box.center() - (style <= 1 ? QPointF(0, label / 2) : QPointF(label, 0));
        // Their labels stand close to an arrowhead, which small type would
        // seem to touch at less than three pixels.
        Item item{centre.x(), centre.y(), [style](Graphics& g) { par(g, style, 1); }, caption};
        item.scale = 0.55;
        item.room = 20;
        return item;
    };
    row(painter, 1, QStringLiteral("Planes parallel to the drawing, at height 1/4"),
        {corner(0, QStringLiteral("mirror")), corner(1, QStringLiteral("glide up the drawing")),
         corner(2, QStringLiteral("glide across the drawing")),
         corner(3, QStringLiteral("n-glide")), corner(4, QStringLiteral("e-glide"))},
        marks);
}

void twofoldAxes(QPainter& painter, KeyMarks* marks) {
    const double o = 0.2 * double(std::min(keyGeometry.xbord, keyGeometry.ybord));
    const double arrowY = keyGeometry.yh(0) - 2.5 * o;
    row(painter, 2, QStringLiteral("Two-fold axes, in the drawing and normal to it"),
        {{keyGeometry.xw(0.5f), arrowY, [](Graphics& g) { vertaxis(g, 2, 0, false); },
          QStringLiteral("rotation axis")},
         {keyGeometry.xw(0.5f), arrowY, [](Graphics& g) { vertaxis(g, 2, 0, true); },
          QStringLiteral("2\u2081 screw axis")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.5f), [](Graphics& g) { paraxis(g, 2, 2, false); },
          QStringLiteral("rotation axis")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.5f), [](Graphics& g) { paraxis(g, 2, 2, true); },
          QStringLiteral("2\u2081 screw axis")},
         {keyGeometry.xw(0.5f), keyGeometry.yh(0.5f),
          [](Graphics& g) {
              paraxis(g, 2, 2, false);
              inversion(g, 0, 2, 2, 0);
          },
          QStringLiteral("with centre")}},
        marks);
}

// The inversion centre, the key diagram's four positions, and the lighter
// ink of implied elements.
void centresAndPositions(QPainter& painter, KeyMarks* marks) {
    const double o = 0.2 * double(std::min(keyGeometry.xbord, keyGeometry.ybord));
    Item implied{keyGeometry.xw(0.5f), keyGeometry.yh(0.25f),
                 [](Graphics& g) {
                     horiz(g, 0, 1);
                     paraxis(g, 2, 1, false);
                 },
                 QStringLiteral("implied by the group, not entered"), 1.4};
    implied.ink = impliedColor;
    implied.scale = 0.8;
    Item centre{keyGeometry.xw(0.5f) + 2 * o, keyGeometry.yh(0.5f),
                [](Graphics& g) { inversion(g, 0, 2, 2, 1); },
                QStringLiteral("centre at height 1/4")};
    centre.scale = 0.8;
    Item positions{keyGeometry.xw(0.5f), keyGeometry.yh(0.5f),
                   [](Graphics& g) { plot_equiv(g, 1); },
                   QString::fromUtf8("heights z, \u2212z, \u00bd+z, \u00bd\u2212z; a comma marks "
                                     "the opposite handedness"),
                   2.6};
    positions.scale = 0.8;
    row(painter, 3, QStringLiteral("Inversion centres, positions and implied elements"),
        {centre, positions, implied}, marks);
}

} // namespace

QRectF keyRect(Integer width, Integer height) {
    Integer w = Integer(double(width) / 2.0);
    Integer h = Integer(double(w * keySize.height()) / keySize.width());
    if (double(height) / 2.0 < double(h)) {
        h = Integer(double(height) / 2.0);
        w = Integer(double(h * keySize.width()) / keySize.height());
    }
    return {double(width) / 4 - double(w) / 2, double(height) / 4 - double(h) / 2, double(w),
            double(h)};
}

QImage keyPicture(const QSize& size, double devicePixelRatio) {
    QImage picture(size * devicePixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(double(size.width()) / keySize.width(), double(size.height()) / keySize.height());
    drawKey(painter);
    return picture;
}

void drawKey(QPainter& painter, KeyMarks* marks) {
    painter.fillRect(QRect(QPoint(0, 0), keySize), eraseColor);
    planesNormal(painter, marks);
    planesParallel(painter, marks);
    twofoldAxes(painter, marks);
    centresAndPositions(painter, marks);
}

} // namespace Module1
