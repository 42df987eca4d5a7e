// The Wyckoff analysis the space-group window and the position window redo
// after every change of the diagram: the group named, its sites found and
// named from its setting's positions (which the library names the first
// time), and the starting point's place. The windows redo it
// only when the operations change; it must take well under a frame, so that
// they follow the diagram without a delay.

#include "tablesdiagram.h"
#include "targets.h"

#include "model/wyckoff.h"

#include <string>

using namespace Module1;

namespace {

// Pmmm has the most positions, 27; Fmmm the most operations, 32.
void BM_diagram_sites(benchmark::State& state) {
    const int number = int(state.range(0));
    const auto d = tablesDiagram(number);
    if (!d) {
        state.SkipWithError("the Tables' entries were refused");
        return;
    }
    std::size_t positions = 0;
    for (auto _ : state) {
        const DiagramSites sites = diagramSites(*d);
        positions = sites.positions.size();
        benchmark::DoNotOptimize(positions);
    }
    state.counters["positions"] = double(positions);
}
BENCHMARK(BM_diagram_sites)->Arg(47)->Arg(69)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    bench::Targets targets;
    targets.run(argc, argv);
    // A frame is 16 ms; the analysis leaves at least half of it to the
    // painting.
    for (const char* number : {"47", "69"})
        targets.time(std::string("Wyckoff analysis of No. ") + number,
                     std::string("BM_diagram_sites/") + number, 0.008);
    return targets.verdict();
}
