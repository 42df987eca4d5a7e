// Writes the key picture shown beside the projections, drawn by the same
// routines as the diagrams so that it always matches them.
#include "render/key.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarzel_keygen OUTPUT.png\n");
        return 2;
    }
    QImage key(Module1::keySize, QImage::Format_RGB32);
    {
        QPainter painter(&key);
        Module1::drawKey(painter);
    }
    if (!key.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "quarzel_keygen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
