// Start-up to the first painted main window, against a bare Qt main window
// with a menu bar. Each start is a new process; the two are started in turn,
// so that both meet the same load on a busy machine, and their medians are
// compared.

#include "targets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <vector>

namespace {

// Seconds from starting the probe until it says its window is painted, or a
// negative number if it never does.
double startUntilPainted(const QString& probe) {
    QProcess process;
    process.setProgram(QCoreApplication::applicationDirPath() + "/" + probe);
    QElapsedTimer clock;
    clock.start();
    process.start();
    QByteArray said;
    while (!said.contains("painted") && process.waitForReadyRead(30000))
        said += process.readAllStandardOutput();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    process.waitForFinished(30000);
    return said.contains("painted") ? seconds : -1;
}

void BM_startup(benchmark::State& state) {
    std::vector<double> program, bare;
    for (auto _ : state) {
        program.push_back(startUntilPainted(QStringLiteral("startup_probe")));
        bare.push_back(startUntilPainted(QStringLiteral("startup_bare")));
        if (program.back() < 0 || bare.back() < 0)
            return state.SkipWithError("a window was never painted");
        state.SetIterationTime(program.back());
    }
    bench::setPairedMedians(state, program, bare);
}
BENCHMARK(BM_startup)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::Targets targets;
    targets.run(argc, argv);
    targets.pairedRatio("start-up to the first painted main window against a bare one",
                        "BM_startup/iterations:31/manual_time", 1.5);
    return targets.verdict();
}
