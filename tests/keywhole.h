#pragma once

// What is wrong with a key drawn on a picture taller than itself: ink below
// its own height, a heading with no white line of pixels above it, clear of
// the captions of the row before, or a label of a symbol touching its lines.

#include "legibility.h"
#include "render/keyrows.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QStringList>

#include <functional>

inline QStringList keyFaults(const QSize& keySize, int rows,
                             const std::function<void(QPainter&, Module1::KeyMarks*)>& draw,
                             Module1::KeyMarks& marks) {
    QImage picture(keySize.width(), keySize.height() + 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        draw(painter, &marks);
    }
    QStringList faults;
    for (const Module1::DrawnMarks& m : marks)
        faults += legibility::faults(m, 0, false);
    const auto whiteRow = [&picture](int y) {
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) return false;
        return true;
    };
    for (int y = keySize.height(); y < picture.height(); ++y)
        if (!whiteRow(y)) faults << QStringLiteral("ink at %1, below the key").arg(y);
    for (int row = 1; row < rows; ++row) {
        const int top = int(row * keySize.height() / double(rows));
        bool gap = false;
        for (int y = top - 4; y <= top + 10; ++y)
            gap = gap || whiteRow(y);
        if (!gap) faults << QStringLiteral("heading %1 touches the row above").arg(row + 1);
    }
    return faults;
}
