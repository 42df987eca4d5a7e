#include "output/pictureformats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>

namespace Module1 {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PictureFormats)
};

// Pictures and printable drawings: a name ending so asks for a file the
// dialog does not offer. Any other ending (week 3.2, notes.txt) is part of
// the name.
bool isPictureKind(const QMimeType& kind) {
    return kind.name().startsWith(QLatin1String("image/")) ||
           kind.inherits(QStringLiteral("application/postscript"));
}

} // namespace

QString formatSuffix(PictureFormat format) {
    switch (format) {
    case PictureFormat::png: return QStringLiteral("png");
    case PictureFormat::svg: return QStringLiteral("svg");
    case PictureFormat::pdf: return QStringLiteral("pdf");
    }
    return {};
}

QString formatFilter(PictureFormat format) {
    switch (format) {
    case PictureFormat::png:
        return Text::tr("PNG picture (*.png)");
    case PictureFormat::svg:
        return Text::tr("SVG drawing (*.svg)");
    case PictureFormat::pdf:
        return Text::tr("PDF document (*.pdf)");
    }
    return {};
}

PictureFormat formatOfFilter(const QString& filter) {
    for (const PictureFormat format : pictureFormats)
        if (filter == formatFilter(format)) return format;
    return PictureFormat::png;
}

ChosenFile chooseFile(const QString& typedName, PictureFormat chosenType) {
    const QString suffix = QFileInfo(typedName).suffix().toLower();
    for (const PictureFormat format : pictureFormats)
        if (suffix == formatSuffix(format)) return {typedName, format, {}};
    if (!suffix.isEmpty()) {
        for (const QMimeType& kind : QMimeDatabase().mimeTypesForFileName(typedName))
            if (isPictureKind(kind)) return {typedName, chosenType, kind.comment()};
    }
    return {typedName + QLatin1Char('.') + formatSuffix(chosenType), chosenType, {}};
}

} // namespace Module1
