// Saving the three pictures: drawing and encoding them against encoding
// finished pictures alone, and the memory the largest save needs.

#include "fulldiagram.h"
#include "memory.h"
#include "targets.h"

#include "model/state.h"
#include "output/outputgeometry.h"
#include "output/outputsize.h"
#include "output/pictures.h"
#include "output/plotdrawing.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

using namespace Module1;

namespace {

// The preferences and screen geometry of a freshly started program.
void startingPreferences() {
    ipf = 4;
    ifont = 2;
    linethickness = 2;
    istamp = true;
    pf = 1;
    canvaswidth = 400;
    canvasheight = 300;
    xbord = 40;
    ybord = 30;
}

const QString stamp = stampText(QDateTime(QDate(2026, 12, 13), QTime(12, 0)));

void BM_save_draw_and_encode(benchmark::State& state) {
    startingPreferences();
    bench::fillLargestDiagram();
    const OutputSize size = pictureSize(state.range(0), state.range(1), state.range(2));
    for (auto _ : state) {
        const PlotPictures plots = drawPictures(size, stamp);
        if (!plots.problem.isEmpty()) state.SkipWithError("the pictures could not be made");
        benchmark::DoNotOptimize(plots.png[2].size());
    }
}
BENCHMARK(BM_save_draw_and_encode)->Args({800, 600, 4})->MinTime(3)->Unit(benchmark::kMillisecond);

// Drawing the three pictures alone, to show what the drawing costs.
void BM_save_draw_only(benchmark::State& state) {
    startingPreferences();
    bench::fillLargestDiagram();
    const OutputSize size = pictureSize(state.range(0), state.range(1), state.range(2));
    const OutputGeometry screen;
    useOutputSize(size);
    QString problem;
    for (auto _ : state)
        for (Integer projection = 1; projection <= 3; ++projection)
            benchmark::DoNotOptimize(drawPicture(size, projection, stamp, problem).width());
}
BENCHMARK(BM_save_draw_only)->Args({800, 600, 4})->Unit(benchmark::kMillisecond);

// Encoding three finished pictures of the same size, the least a save can do.
void BM_save_encode_only(benchmark::State& state) {
    startingPreferences();
    bench::fillLargestDiagram();
    const OutputSize size = pictureSize(state.range(0), state.range(1), state.range(2));
    std::array<QImage, 3> finished;
    {
        const OutputGeometry screen;
        useOutputSize(size);
        QString problem;
        for (Integer projection = 1; projection <= 3; ++projection)
            finished[std::size_t(projection - 1)] = drawPicture(size, projection, stamp, problem);
    }
    for (auto _ : state)
        for (const QImage& picture : finished)
            benchmark::DoNotOptimize(encodePicture(picture).size());
}
BENCHMARK(BM_save_encode_only)->Args({800, 600, 4})->MinTime(3)->Unit(benchmark::kMillisecond);

// The largest save, once: 1920 × 1080 at factor 5. Its peak memory above the
// program's baseline is compared with one and a half pictures' pixels.
void largestSave(bench::Targets& targets) {
    startingPreferences();
    ipf = 5;
    bench::fillLargestDiagram();
    const OutputSize size = pictureSize(1920, 1080, 5);
    const double pixels = double(size.width) * double(size.height) * 4;
    if (!bench::resetPeakMemory()) std::printf("(the peak memory could not be reset)\n");
    const double baseline = bench::residentBytes();
    QElapsedTimer clock;
    clock.start();
    const PlotPictures plots = drawPictures(size, stamp);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const double peak = bench::peakResidentBytes();
    const bool made = plots.problem.isEmpty() && !plots.png[0].isEmpty() &&
                      !plots.png[1].isEmpty() && !plots.png[2].isEmpty();
    std::printf("largest save, %lld x %lld pixels: %s in %.2f s, PNG files of %lld, %lld and "
                "%lld bytes\n",
                (long long)size.width, (long long)size.height, made ? "made" : "FAILED", seconds,
                (long long)plots.png[0].size(), (long long)plots.png[1].size(),
                (long long)plots.png[2].size());
    targets.figure("largest save completes (0 = yes)", made ? 0 : 1, 0, "");
    targets.figure("largest save, peak memory above the baseline, in pictures",
                   (peak - baseline) / pixels, 1.5, "pictures");
    std::printf("(baseline %.1f MiB, peak %.1f MiB, one picture %.1f MiB)\n", baseline / 1048576,
                peak / 1048576, pixels / 1048576);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::Targets targets;
    targets.run(argc, argv);
    targets.ratio("default save (800 x 600, x4): drawing alone against encoding",
                  "BM_save_draw_only/800/600/4", "BM_save_encode_only/800/600/4/min_time:3.000");
    targets.ratio("default save (800 x 600, x4): drawing and encoding against encoding",
                  "BM_save_draw_and_encode/800/600/4/min_time:3.000",
                  "BM_save_encode_only/800/600/4/min_time:3.000", 1.15);
    largestSave(targets);
    return targets.verdict();
}
