// Started by the start-up benchmark: starts the program as usual and ends
// once its main window has been painted.

#include "paintwatch.h"

#include "app/app.h"
#include "windows/canvas.h"
#include "windows/window1.h"

int main(int argc, char** argv) {
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    App app(argc, argv);
    Window1& window = app.window();
    PaintWatch watch({window.canvas(1), window.canvas(2), window.canvas(3), window.canvas(4)});
    app.opening();
    return app.exec();
}
