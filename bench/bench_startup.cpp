// Start-up to the first painted main window, against a bare Qt main window
// with a menu bar. Each iteration starts a new process.

#include "targets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <string>

namespace {

void startUntilPainted(benchmark::State& state, const QString& probe) {
    const QString program = QCoreApplication::applicationDirPath() + "/" + probe;
    for (auto _ : state) {
        QProcess process;
        process.setProgram(program);
        QElapsedTimer clock;
        clock.start();
        process.start();
        QByteArray said;
        while (!said.contains("painted") && process.waitForReadyRead(30000))
            said += process.readAllStandardOutput();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        process.waitForFinished(30000);
        if (!said.contains("painted")) state.SkipWithError("the window was never painted");
    }
}

void BM_startup_program(benchmark::State& state) {
    startUntilPainted(state, QStringLiteral("startup_probe"));
}
void BM_startup_bare_window(benchmark::State& state) {
    startUntilPainted(state, QStringLiteral("startup_bare"));
}
BENCHMARK(BM_startup_program)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_startup_bare_window)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::Targets targets;
    targets.run(argc, argv);
    targets.ratio("start-up to the first painted main window against a bare one",
                  "BM_startup_program/iterations:20/manual_time",
                  "BM_startup_bare_window/iterations:20/manual_time", 1.5);
    return targets.verdict();
}
