// Writes the pictures delivered with the program: the key, for whoever loads
// it, and the program's own picture with the icons of the desktop's menus,
// drawn by the program's routines so that they always match the diagrams.
#include "render/icon.h"
#include "render/key.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

bool save(const QImage& picture, const char* fileName) {
    if (picture.save(QString::fromLocal8Bit(fileName), "PNG")) return true;
    std::fprintf(stderr, "quarzel_keygen: cannot write %s\n", fileName);
    return false;
}

constexpr int iconSides[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage icon(int side) {
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        Module1::drawIcon(painter, side);
    }
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: quarzel_keygen KEY.png PICTURE.png ICON_FOLDER\n");
        return 2;
    }
    QImage key(Module1::keySize, QImage::Format_RGB32);
    {
        QPainter painter(&key);
        Module1::drawKey(painter);
    }
    bool saved = save(key, argv[1]) && save(icon(64), argv[2]);
    // The desktop's menus take the program's picture in the usual sizes,
    // each drawn at its size rather than scaled.
    for (int side : iconSides) {
        const QString name = QStringLiteral("%1/quarzel_%2.png").arg(QString::fromLocal8Bit(argv[3])).arg(side);
        saved = save(icon(side), name.toLocal8Bit().constData()) && saved;
    }
    return saved ? 0 : 1;
}
