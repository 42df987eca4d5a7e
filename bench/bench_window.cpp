// A full repaint of the main window at 1920 × 1080 with the largest diagram:
// three projections drawn anew from the log, and the key.

#include "everyelement.h"
#include "fulldiagram.h"
#include "targets.h"

#include "app/app.h"
#include "model/spacegrouptype.h"
#include "render/frame.h"
#include "render/graphics.h"
#include "session/document.h"
#include "windows/canvas.h"
#include "windows/window1.h"

#include <QPainter>
#include <QTest>

using namespace Module1;

namespace {

Window1& fullWindow() {
    Window1& window = static_cast<App*>(qApp)->window();
    window.setContentSize(1920, 1080);
    QTest::qWait(50);
    window.layoutView(Window1::View::all);
    const Drawing largest = bench::largestDrawing();
    window.document().setDiagram(largest.diagram);
    window.document().setDisplay(largest.display);
    window.grab(); // the key is scaled once for this size
    return window;
}

// Paints the whole window, menu bar and canvases, as a screen update does.
void paintWindow(Window1& window, QImage& surface) {
    QPainter painter(&surface);
    window.render(&painter);
}

// Timed repaints are repeated, and judged by the median of the repetitions.
void repeated(benchmark::internal::Benchmark* b) {
    b->Repetitions(5)->ReportAggregatesOnly();
}

void BM_repaint(benchmark::State& state) {
    Window1& window = fullWindow();
    QImage surface(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        paintWindow(window, surface);
    state.counters["positions"] = double(window.document().diagram().np);
    state.counters["entries"] = double(window.document().diagram().nc);
}
BENCHMARK(BM_repaint)->Unit(benchmark::kMillisecond)->Apply(repeated);

// Repaints with every element of the group drawn, the implied ones as well,
// and switches them off again for the next benchmark.
void repaintEveryElement(benchmark::State& state, Window1& window) {
    DisplayOptions every = window.document().display();
    every.allsym = 1;
    window.document().setDisplay(every);
    QImage surface(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        paintWindow(window, surface);
    every.allsym = 0;
    window.document().setDisplay(every);
    state.counters["positions"] = double(window.document().diagram().np);
}

// The same with every element of the group drawn, the implied ones as well.
void BM_repaint_all_elements(benchmark::State& state) {
    repaintEveryElement(state, fullWindow());
}
BENCHMARK(BM_repaint_all_elements)->Unit(benchmark::kMillisecond)->Apply(repeated);

// The largest tetragonal diagrams, I4/mmm and I4_1/amd (origin choice 2), from
// their generators, every element of the group drawn with the positions.
void BM_repaint_tetragonal(benchmark::State& state) {
    Window1& window = fullWindow();
    const auto group = closure(settingOperations(int(state.range(0))));
    const auto made =
        Diagram::make(CrystalSystem::tetragonal, {0.05f, 0.15f, 0.08f},
                      generatorEntries(group.value_or(std::vector<GroupOperation>{})));
    if (!made) {
        state.SkipWithError("the diagram was refused");
        return;
    }
    const Diagram largest = window.document().diagram();
    window.document().setDiagram(*made);
    repaintEveryElement(state, window);
    window.document().setDiagram(largest);
}
BENCHMARK(BM_repaint_tetragonal)
    ->Arg(424)
    ->Arg(427)
    ->Unit(benchmark::kMillisecond)
    ->Apply(repeated);

// The largest trigonal and hexagonal diagrams, R-3m and P6/mmm as the Tables
// give them, with every element of the group entered, drawn with the
// positions.
void BM_repaint_hexagonal(benchmark::State& state) {
    Window1& window = fullWindow();
    const Diagram made = bench::everyElementDiagram(int(state.range(0)));
    if (made.nc == 0) {
        state.SkipWithError("the diagram was refused");
        return;
    }
    const Diagram largest = window.document().diagram();
    window.document().setDiagram(made);
    repaintEveryElement(state, window);
    state.counters["entries"] = double(made.nc);
    state.counters["operations"] = double(made.nsym);
    window.document().setDiagram(largest);
}
BENCHMARK(BM_repaint_hexagonal)->Arg(166)->Arg(191)->Unit(benchmark::kMillisecond)->Apply(repeated);

// The same window on a screen of device pixel ratio 2: 3840 × 2160 pixels,
// with the key drawn once for that ratio.
void BM_repaint_ratio_2(benchmark::State& state) {
    Window1& window = fullWindow();
    QImage surface(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(2);
    paintWindow(window, surface);
    for (auto _ : state)
        paintWindow(window, surface);
    state.counters["positions"] = double(window.document().diagram().np);
}
BENCHMARK(BM_repaint_ratio_2)->Unit(benchmark::kMillisecond)->Apply(repeated);

// The same repaint with every canvas only cleared, at device pixel ratio 1
// or 2. Run last: it replaces the canvases' drawing.
void BM_repaint_clear_only(benchmark::State& state) {
    const int ratio = int(state.range(0));
    Window1& window = fullWindow();
    for (int i = 1; i <= 3; ++i)
        window.canvas(i)->setPaintHandler([&window](QPainter& painter) {
            Graphics g(painter);
            g.setGeometry(window.canvasGeometry());
            g.setDiagram(window.document().diagram());
            g.setPreferences(window.preferences());
            clearwin(g);
        });
    window.canvas(4)->setPaintHandler(
        [](QPainter& painter) { painter.fillRect(painter.window(), eraseColor); });
    QImage surface(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(ratio);
    for (auto _ : state)
        paintWindow(window, surface);
}
BENCHMARK(BM_repaint_clear_only)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    bench::Targets targets;
    targets.run(argc, argv);
    targets.time("full repaint of the main window at 1920 x 1080", "BM_repaint", 0.008);
    targets.time("the same with every element of the group", "BM_repaint_all_elements", 0.008);
    targets.time("the same with I4/mmm, every element", "BM_repaint_tetragonal/424", 0.008);
    targets.time("the same with I4_1/amd, every element", "BM_repaint_tetragonal/427", 0.008);
    targets.time("the same with R-3m, every element entered", "BM_repaint_hexagonal/166", 0.008);
    targets.time("the same with P6/mmm, every element entered", "BM_repaint_hexagonal/191", 0.008);
    targets.time("full repaint at device pixel ratio 2 (3840 x 2160)", "BM_repaint_ratio_2", 0.008);
    targets.ratio("full repaint against clearing the four canvases", "BM_repaint",
                  "BM_repaint_clear_only/1");
    targets.ratio("the same at device pixel ratio 2", "BM_repaint_ratio_2",
                  "BM_repaint_clear_only/2");
    return targets.verdict();
}
