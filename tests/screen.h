#pragma once

// A screen of a chosen geometry for the offscreen platform, set up before the
// application is made.

#include <QByteArray>
#include <QRect>
#include <QTemporaryFile>
#include <QtGlobal>

// Makes the offscreen platform show one screen with this geometry (all of it
// available to windows). Call before the application object exists.
inline void useScreen(const QRect& geometry) {
    static QTemporaryFile config;
    if (!config.open()) qFatal("no room for the screen's description");
    config.write(QStringLiteral(R"({"screens": [{"name": "test", "x": %1, "y": %2, "width": %3,
                                    "height": %4, "logicalDpi": 96, "logicalBaseDpi": 96,
                                    "dpr": 1}]})")
                     .arg(geometry.x())
                     .arg(geometry.y())
                     .arg(geometry.width())
                     .arg(geometry.height())
                     .toUtf8());
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}
