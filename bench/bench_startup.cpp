// Start-up to the first painted main window, against a bare Qt main window
// with a menu bar. Each start is a new process; the two are started in turn,
// so that both meet the same load on a busy machine, and their medians are
// compared.

#include "targets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    state.counters["program_ms"] = median(program) * 1e3;
    state.counters["bare_ms"] = median(bare) * 1e3;
    state.counters["ratio"] = median(program) / median(bare);
}
BENCHMARK(BM_startup)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::Targets targets;
    targets.run(argc, argv);
    const std::string name = "BM_startup/iterations:31/manual_time";
    char what[160];
    std::snprintf(what, sizeof what,
                  "start-up to the first painted main window, median %.1f ms against a bare "
                  "one's %.1f ms",
                  targets.counter(name, "program_ms"), targets.counter(name, "bare_ms"));
    targets.figure(what, targets.counter(name, "ratio"), 1.5, "x");
    return targets.verdict();
}
