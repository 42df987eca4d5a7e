#include "app/app.h"
#include "windows/window1.h"

int main(int argc, char** argv) {
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    App app(argc, argv);
    app.opening();
    // A diagram file given on the command line, or by the desktop's Open With.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) Window1::instance().openDiagramFile(arguments.at(1));
    return app.exec();
}
