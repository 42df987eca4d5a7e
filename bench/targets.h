#pragma once

// Runs the registered benchmarks, keeps each one's real time per iteration,
// and checks the targets, each a ratio of one measured time to another (or a
// plain limit) from the same run, so they hold on a busy machine.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// For two measurements taken in turn, in seconds: sets the benchmark's
// counters "measured_ms" and "floor_ms" to their medians, and "ratio" to the
// one over the other.
void setPairedMedians(benchmark::State& state, std::vector<double> measured,
                      std::vector<double> floor);

class Targets {
  public:
    // Runs the benchmarks that the command line selects.
    void run(int& argc, char** argv);

    // Seconds per iteration of a benchmark, by its full name.
    double seconds(const std::string& name) const;

    // A counter a benchmark set, by the benchmark's full name and its own; not
    // a number (so that no target is met by it) when there is none.
    double counter(const std::string& name, const std::string& counter) const;

    // Reports a ratio; with a limit above zero it is also a target.
    void ratio(const std::string& what, const std::string& measured, const std::string& floor,
               double limit = 0);
    // Reports and checks the ratio of medians a benchmark set with
    // setPairedMedians.
    void pairedRatio(const std::string& what, const std::string& name, double limit);
    // Reports a time; with a limit above zero it is also a target.
    void time(const std::string& what, const std::string& measured, double limitSeconds);
    // Reports a figure measured outside the benchmarks against its limit.
    void figure(const std::string& what, double value, double limit, const std::string& unit);

    // 0 when every target was met, 1 otherwise.
    int verdict() const;

  private:
    void report(const std::string& line, bool target, bool met);

    std::map<std::string, double> times;
    std::map<std::string, double> counters;
    bool allMet = true;
};

} // namespace bench
