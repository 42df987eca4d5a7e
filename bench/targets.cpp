#include "targets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

double unitSeconds(const benchmark::BenchmarkReporter::Run& run) {
    switch (run.time_unit) {
    case benchmark::kNanosecond: return 1e-9;
    case benchmark::kMicrosecond: return 1e-6;
    case benchmark::kMillisecond: return 1e-3;
    case benchmark::kSecond: return 1;
    }
    return 1;
}

// Records what the console shows, and the time per iteration in seconds.
class Recorder : public benchmark::ConsoleReporter {
  public:
    Recorder(std::map<std::string, double>& times, std::map<std::string, double>& counters)
        : times(times), counters(counters) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A repeated benchmark is judged by the median of its repetitions,
            // which a moment's load on the machine does not move.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                benchmark::BenchmarkName name = run.run_name;
                name.repetitions.clear();
                times[name.str()] = run.GetAdjustedRealTime() * unitSeconds(run);
            }
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration &&
                run.repetitions <= 1) {
                times[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
                for (const auto& [name, value] : run.counters)
                    counters[run.benchmark_name() + "\n" + name] = value.value;
            }
        }
    }

  private:
    std::map<std::string, double>& times;
    std::map<std::string, double>& counters;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? std::nan("") : values[values.size() / 2];
}

std::string verdictText(bool target, bool met) {
    if (!target) return "reported";
    return met ? "target met" : "TARGET MISSED";
}

} // namespace

void setPairedMedians(benchmark::State& state, std::vector<double> measured,
                      std::vector<double> floor) {
    state.counters["measured_ms"] = median(measured) * 1e3;
    state.counters["floor_ms"] = median(floor) * 1e3;
    state.counters["ratio"] = median(measured) / median(floor);
}

void Targets::pairedRatio(const std::string& what, const std::string& name, double limit) {
    char line[512];
    std::snprintf(line, sizeof line, "%s: median %.1f ms against %.1f ms", what.c_str(),
                  counter(name, "measured_ms"), counter(name, "floor_ms"));
    figure(line, counter(name, "ratio"), limit, "x");
}

void Targets::run(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Recorder recorder(times, counters);
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    std::printf("\n");
}

double Targets::seconds(const std::string& name) const {
    const auto found = times.find(name);
    return found == times.end() ? 0 : found->second;
}

double Targets::counter(const std::string& name, const std::string& counter) const {
    const auto found = counters.find(name + "\n" + counter);
    return found == counters.end() ? std::nan("") : found->second;
}

void Targets::ratio(const std::string& what, const std::string& measured, const std::string& floor,
                    double limit) {
    const double a = seconds(measured), b = seconds(floor);
    if (a <= 0 || b <= 0) return;
    char line[512];
    std::snprintf(line, sizeof line, "%-58s %8.3f ms / %8.3f ms = %6.2f", what.c_str(), a * 1e3,
                  b * 1e3, a / b);
    std::string text = line;
    if (limit > 0) {
        std::snprintf(line, sizeof line, " (at most %.2f)", limit);
        text += line;
    }
    report(text, limit > 0, a / b <= limit);
}

void Targets::time(const std::string& what, const std::string& measured, double limitSeconds) {
    const double a = seconds(measured);
    if (a <= 0) return;
    char line[512];
    std::snprintf(line, sizeof line, "%-58s %8.3f ms", what.c_str(), a * 1e3);
    std::string text = line;
    if (limitSeconds > 0) {
        std::snprintf(line, sizeof line, " (at most %.1f ms)", limitSeconds * 1e3);
        text += line;
    }
    report(text, limitSeconds > 0, a <= limitSeconds);
}

void Targets::figure(const std::string& what, double value, double limit, const std::string& unit) {
    char line[512];
    std::snprintf(line, sizeof line, "%-58s %8.2f %s (at most %.2f %s)", what.c_str(), value,
                  unit.c_str(), limit, unit.c_str());
    report(line, true, value <= limit);
}

void Targets::report(const std::string& line, bool target, bool met) {
    if (target && !met) allMet = false;
    std::printf("%s: %s\n", line.c_str(), verdictText(target, met).c_str());
    std::fflush(stdout);
}

int Targets::verdict() const {
    return allMet ? 0 : 1;
}

} // namespace bench
