// Started by the start-up benchmark: a bare Qt main window with a menu bar
// and a white content area of the program's size, linked with Qt Widgets only.

#include "paintwatch.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"File", "Symmetry", "Display"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 8; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    content->setPalette(QPalette(Qt::white));
    window.setCentralWidget(content);
    window.resize(800, 600 + window.menuBar()->sizeHint().height());
    PaintWatch watch({window.menuBar(), content});
    window.show();
    return app.exec();
}
