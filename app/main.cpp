#include "app/app.h"
#include "windows/window1.h"

int main(int argc, char** argv) {
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    App app(argc, argv);
    app.opening();
    app.keepRecoveryCopy();
    const bool restored = app.offerRecovery();
    // A diagram file given on the command line, or by the desktop's Open With;
    // it asks before it replaces a restored diagram.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) app.window().session().openFile(arguments.at(1), restored);
    return app.exec();
}
