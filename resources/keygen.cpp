// Writes the pictures delivered with the program: the key shown beside the
// projections, for whoever loads it, and the program's own picture, drawn by the program's routines
// so that they always match the diagrams.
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
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quarzel_keygen KEY.png PICTURE.png\n");
        return 2;
    }
    QImage key(Module1::keySize, QImage::Format_RGB32);
    {
        QPainter painter(&key);
        Module1::drawKey(painter);
    }
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        Module1::drawIcon(painter, 64);
    }
    return save(key, argv[1]) && save(picture, argv[2]) ? 0 : 1;
}
