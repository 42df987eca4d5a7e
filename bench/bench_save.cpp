// Saving the three pictures: drawing and encoding them against Qt encoding
// the same finished pictures in full colour, the files' sizes, SVG and PDF
// drawings against the PNG save, and the memory the largest save needs.

#include "fulldiagram.h"
#include "memory.h"
#include "targets.h"

#include "output/outputsize.h"
#include "output/pictures.h"
#include "output/plotdrawing.h"
#include "output/vectorpictures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <vector>

using namespace Module1;

namespace {

// The largest diagram, with the preferences of a freshly started program.
const Drawing& largest() {
    static const Drawing drawing = bench::largestDrawing();
    return drawing;
}

const QString stamp = stampText(QDateTime(QDate(2026, 12, 13), QTime(12, 0)));

// The three pictures drawn beforehand, finished, for encoding alone.
std::array<QImage, 3> finishedPictures(const OutputSize& size) {
    std::array<QImage, 3> finished;
    QString problem;
    for (Integer projection = 1; projection <= 3; ++projection)
        finished[std::size_t(projection - 1)] =
            drawPicture(largest(), size, projection, stamp, problem);
    return finished;
}

// The picture as Qt writes it, red, green and blue for every pixel.
QByteArray fullColourPng(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

double secondsOf(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e9;
}

// A whole save's pictures (drawing and encoding the three) in turn with Qt
// encoding the three finished pictures in full colour; taking them in turn
// lets both meet the same load on a busy machine.
void BM_save(benchmark::State& state) {
    const OutputSize size = pictureSize(state.range(0), state.range(1), state.range(2));
    const std::array<QImage, 3> finished = finishedPictures(size);
    std::vector<double> saving, encoding;
    qint64 savedBytes = 0, fullColourBytes = 0;
    for (auto _ : state) {
        fullColourBytes = 0;
        encoding.push_back(secondsOf([&] {
            for (const QImage& picture : finished)
                fullColourBytes += fullColourPng(picture).size();
        }));
        saving.push_back(secondsOf([&] {
            const PlotPictures plots = drawPictures(largest(), size, stamp);
            savedBytes = plots.png[0].size() + plots.png[1].size() + plots.png[2].size();
        }));
        state.SetIterationTime(saving.back());
    }
    bench::setPairedMedians(state, saving, encoding);
    state.counters["file_ratio"] = double(savedBytes) / double(fullColourBytes);
}
BENCHMARK(BM_save)
    ->Args({800, 600, 4})
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

// The three projections drawn as SVG or PDF files in turn with the PNG save.
void BM_vector_save(benchmark::State& state) {
    const OutputSize size = pictureSize(800, 600, 4);
    const auto format = PictureFormat(state.range(0));
    std::vector<double> vector, png;
    for (auto _ : state) {
        png.push_back(secondsOf(
            [&] { benchmark::DoNotOptimize(drawPictures(largest(), size, stamp).png[2].size()); }));
        vector.push_back(secondsOf([&] {
            QString problem;
            for (Integer projection = 1; projection <= 3; ++projection)
                benchmark::DoNotOptimize(
                    drawVectorPicture(largest(), format, size, projection, stamp, problem).size());
        }));
        state.SetIterationTime(vector.back());
    }
    bench::setPairedMedians(state, vector, png);
}
BENCHMARK(BM_vector_save)
    ->Arg(int(PictureFormat::svg))
    ->Arg(int(PictureFormat::pdf))
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

// Drawing the three pictures alone, to show what the drawing costs.
void BM_save_draw_only(benchmark::State& state) {
    const OutputSize size = pictureSize(state.range(0), state.range(1), state.range(2));
    QString problem;
    for (auto _ : state)
        for (Integer projection = 1; projection <= 3; ++projection)
            benchmark::DoNotOptimize(
                drawPicture(largest(), size, projection, stamp, problem).width());
}
BENCHMARK(BM_save_draw_only)->Args({800, 600, 4})->Unit(benchmark::kMillisecond);

// The largest save, once: 1920 × 1080 at factor 5. Its peak memory above the
// program's baseline is compared with one and a half pictures' pixels.
void largestSave(bench::Targets& targets) {
    const OutputSize size = pictureSize(1920, 1080, 5);
    const double pixels = double(size.width) * double(size.height) * 4;
    if (!bench::resetPeakMemory()) std::printf("(the peak memory could not be reset)\n");
    const double baseline = bench::residentBytes();
    QElapsedTimer clock;
    clock.start();
    const PlotPictures plots = drawPictures(largest(), size, stamp);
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

// The save of a window of 4000 × 3003 at factor 5, 1.2 GB of pixels: how
// long from its start until it can show its progress dialog, which shows at
// its first chance after half a second. Cancelled there: the rest is the
// largest save's to measure.
void progressShows(bench::Targets& targets) {
    constexpr qint64 showAfter = 500; // milliseconds, as the save's busy sign waits
    const OutputSize size = pictureSize(4000, 3003, 5);
    QElapsedTimer clock;
    clock.start();
    double shown = -1;
    drawPictures(largest(), size, stamp, [&](double) {
        if (clock.elapsed() < showAfter) return true;
        shown = double(clock.nsecsElapsed()) / 1e9;
        return false;
    });
    std::printf("save of %lld x %lld pixels: progress can show after %.3f s\n",
                (long long)size.width, (long long)size.height, shown);
    targets.figure("largest window's save: progress can show after", shown < 0 ? 99 : shown, 0.55,
                   "s");
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::Targets targets;
    targets.run(argc, argv);
    const std::string name = "BM_save/800/600/4/iterations:9/manual_time";
    targets.pairedRatio("default save (800 x 600, x4) against Qt's full-colour encoding", name,
                        0.5);
    targets.figure("default save: PNG files against Qt's full-colour files",
                   targets.counter(name, "file_ratio"), 0.6, "x");
    targets.pairedRatio("SVG save of the three projections against the PNG save",
                        "BM_vector_save/1/iterations:9/manual_time", 1.0);
    targets.pairedRatio("PDF save of the three projections against the PNG save",
                        "BM_vector_save/2/iterations:9/manual_time", 1.0);
    targets.ratio("default save: drawing the three pictures alone against the whole save",
                  "BM_save_draw_only/800/600/4", name);
    largestSave(targets);
    progressShows(targets);
    return targets.verdict();
}
