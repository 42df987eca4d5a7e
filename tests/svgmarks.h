#pragma once

// What a saved SVG drawing holds, read back from its text as the marks a
// drawing notes: its lines, its circles and ovals, and its texts with the
// boxes their letters cover in the fonts and sizes the file names. White
// only erases and is left out; the frame is the blue lines.

#include "render/drawnmarks.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

namespace svgmarks {

using namespace Module1;

// The drawing attributes in force: those of the enclosing groups, overridden
// by an element's own.
struct Style {
    QString stroke = QStringLiteral("none"), fill = QStringLiteral("none");
    double strokeWidth = 1;
    QString family;
    double fontSize = 12;
    QTransform transform;
};

inline QTransform matrixOf(const QString& text) {
    static const QRegularExpression matrix(QStringLiteral(
        R"(matrix\(\s*([-\d.e]+)[ ,]+([-\d.e]+)[ ,]+([-\d.e]+)[ ,]+([-\d.e]+)[ ,]+([-\d.e]+)[ ,]+([-\d.e]+)\s*\))"));
    const auto m = matrix.match(text);
    if (!m.hasMatch()) return {};
    return QTransform(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble(), m.captured(5).toDouble(), m.captured(6).toDouble());
}

inline QString attribute(const QXmlStreamAttributes& a, const char* name) {
    return a.value(QLatin1String(name)).toString();
}

inline Style styled(Style style, const QXmlStreamAttributes& a) {
    const auto has = [&a](const char* name) { return a.hasAttribute(QLatin1String(name)); };
    if (has("stroke")) style.stroke = attribute(a, "stroke");
    if (has("fill")) style.fill = attribute(a, "fill");
    if (has("stroke-width")) style.strokeWidth = attribute(a, "stroke-width").toDouble();
    if (has("font-family")) style.family = attribute(a, "font-family");
    if (has("font-size")) style.fontSize = attribute(a, "font-size").toDouble();
    if (has("transform"))
        style.transform = matrixOf(attribute(a, "transform")) * style.transform;
    return style;
}

inline bool erases(const QString& colour) {
    return colour.compare(QLatin1String("#ffffff"), Qt::CaseInsensitive) == 0 ||
           colour == QLatin1String("none");
}

// The box a text's letters cover, from its left end and baseline.
inline QRectF textInk(const QString& text, const QString& family, double size, QPointF at) {
    QFont font(family);
    font.setPixelSize(int(std::lround(size)));
    return QFontMetricsF(font).tightBoundingRect(text).translated(at);
}

struct SvgText {
    QString text;
    QPointF at; // left end of the baseline
    QString family;
    double fontSize;
    QRectF ink;
};

struct SvgDrawing {
    DrawnMarks marks; // lines, ovals and every text as a label
    std::vector<SvgText> texts;
};

inline void addPolyline(SvgDrawing& d, const Style& s, const QString& points) {
    if (erases(s.stroke)) return;
    std::vector<QPointF> p;
    for (const QString& pair : points.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        if (xy.size() == 2) p.push_back(s.transform.map(QPointF(xy[0].toDouble(), xy[1].toDouble())));
    }
    const bool frame = s.stroke.compare(QLatin1String("#0000ff"), Qt::CaseInsensitive) == 0;
    for (std::size_t i = 1; i < p.size(); ++i)
        d.marks.strokes.push_back({p[i - 1], p[i], std::max(s.strokeWidth, 1.0), frame ? 0 : -1,
                                   frame ? MarkKind::frame : MarkKind::other});
}

inline void addOval(SvgDrawing& d, const Style& s, QPointF centre, double rx, double ry) {
    const bool filled = !erases(s.fill);
    if (!filled && erases(s.stroke)) return;
    const QRectF box = s.transform.mapRect(
        QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
    d.marks.ovals.push_back({box, filled ? 0.0 : std::max(s.strokeWidth, 1.0), -1, MarkKind::other});
}

inline SvgDrawing read(const QByteArray& svg, const QRectF& surface) {
    SvgDrawing d;
    d.marks.surface = surface;
    std::vector<Style> styles{Style{}};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (styles.size() > 1) styles.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        const Style s = styled(styles.back(), a);
        const auto number = [&a](const char* name) { return attribute(a, name).toDouble(); };
        if (xml.name() == u"polyline") {
            addPolyline(d, s, attribute(a, "points"));
        } else if (xml.name() == u"circle") {
            addOval(d, s, {number("cx"), number("cy")}, number("r"), number("r"));
        } else if (xml.name() == u"ellipse") {
            addOval(d, s, {number("cx"), number("cy")}, number("rx"), number("ry"));
        } else if (xml.name() == u"text") {
            const QPointF at = s.transform.map(QPointF(number("x"), number("y")));
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            const QRectF ink = textInk(text, s.family, s.fontSize, at);
            d.texts.push_back({text, at, s.family, s.fontSize, ink});
            d.marks.labels.push_back({text, ink, s.fontSize, {}, false, 0, false, s.family});
            continue; // the text's end was read with it
        }
        styles.push_back(s);
    }
    return d;
}

} // namespace svgmarks
