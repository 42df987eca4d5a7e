// The drawing of one projection and the generation of the positions, with
// the largest diagram the program can hold.

#include "fulldiagram.h"
#include "targets.h"

#include "render/display.h"
#include "render/drawingmemo.h"
#include "render/frame.h"
#include "render/graphics.h"
#include "render/labelplacer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace Module1;

namespace {

// A canvas of that size, margins a tenth of each side.
Geometry canvas(int width, int height) {
    Geometry geo;
    geo.width = width;
    geo.height = height;
    geo.xbord = Integer(0.1 * width);
    geo.ybord = Integer(0.1 * height);
    geo.pf = 1;
    return geo;
}

// A surface like a canvas's: cleared, then (unless only clearing) the
// projection, with what the paint before found kept in the canvas's memo.
void drawProjection(benchmark::State& state, bool clearOnly) {
    const int width = int(state.range(0)), height = int(state.range(1));
    const Integer projection = state.range(2);
    const Drawing drawing = bench::largestDrawing();
    QImage surface(width, height, QImage::Format_ARGB32_Premultiplied);
    DrawingMemo memo;
    for (auto _ : state) {
        QPainter painter(&surface);
        Graphics g(painter, memo);
        g.setDrawing(drawing);
        g.setGeometry(canvas(width, height));
        clearwin(g);
        if (!clearOnly) display(g, projection);
    }
    state.counters["positions"] = double(drawing.diagram.np);
    state.counters["entries"] = double(drawing.diagram.nc);
}

void BM_display(benchmark::State& state) {
    drawProjection(state, false);
}
void BM_clearwin(benchmark::State& state) {
    drawProjection(state, true);
}

BENCHMARK(BM_display)->ArgsProduct({{400}, {300}, {1, 2, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_display)->ArgsProduct({{1920}, {1080}, {1, 2, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_clearwin)->ArgsProduct({{400}, {300}, {1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_clearwin)->ArgsProduct({{1920}, {1080}, {1}})->Unit(benchmark::kMicrosecond);

// Finding the labels' places afresh, as the first paint after a change does,
// for the largest diagram with every element of its group drawn.
void BM_label_search(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    Drawing drawing = bench::largestDrawing();
    drawing.display.allsym = 1;
    QImage surface(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&surface);
    Graphics g(painter);
    g.setDrawing(drawing);
    g.setGeometry(canvas(width, height));
    clearwin(g);
    display(g, state.range(2));
    const DrawnMarks marks = g.marks();
    for (auto _ : state)
        benchmark::DoNotOptimize(placeLabels(marks));
    state.counters["labels"] = double(marks.labels.size());
}
BENCHMARK(BM_label_search)->ArgsProduct({{400}, {300}, {1, 2, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_label_search)->ArgsProduct({{1920}, {1080}, {1, 2, 3}})->Unit(benchmark::kMicrosecond);

// Regenerating every position of the largest diagram from its start.
void BM_make_equiv(benchmark::State& state) {
    Diagram d = bench::largestDiagram();
    const auto start = d.pos;
    for (auto _ : state) {
        d.np = 1;
        d.pos = start;
        if (!d.make_equiv()) state.SkipWithError("the diagram no longer fits");
    }
    state.counters["positions"] = double(d.np);
    state.counters["operations"] = double(d.nsym);
}
BENCHMARK(BM_make_equiv)->Unit(benchmark::kMicrosecond);

// The same generation with the identity alone, the least it can do.
void BM_make_equiv_identity(benchmark::State& state) {
    Diagram d = bench::largestDiagram();
    d.nsym = 1;
    const auto start = d.pos;
    for (auto _ : state) {
        d.np = 1;
        d.pos = start;
        (void)d.make_equiv();
    }
}
BENCHMARK(BM_make_equiv_identity)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bench::Targets targets;
    targets.run(argc, argv);
    for (const char* size : {"400/300", "1920/1080"})
        for (int projection = 1; projection <= 3; ++projection) {
            const std::string args = std::string(size) + "/" + std::to_string(projection);
            targets.ratio("display of projection " + std::to_string(projection) + " at " + size +
                              " against clearing it",
                          "BM_display/" + args, "BM_clearwin/" + std::string(size) + "/1");
        }
    // The first paint after a change finds the labels' places of all three
    // projections: each within half a frame where the window is crowded most.
    for (const auto& [size, limit] : {std::pair{"400/300", 0.008}, std::pair{"1920/1080", 0.004}})
        for (int projection = 1; projection <= 3; ++projection)
            targets.time("placing the labels of projection " + std::to_string(projection) + " at " +
                             size + ", every element drawn",
                         "BM_label_search/" + std::string(size) + "/" + std::to_string(projection),
                         limit);
    targets.ratio("make_equiv, largest diagram, against the identity alone", "BM_make_equiv",
                  "BM_make_equiv_identity");
    return targets.verdict();
}
