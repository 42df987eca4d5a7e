// What one change costs: an entry added through the session to the diagram
// of the largest group, Fmmm (No. 69) as the Tables give it, until the main
// window and the space-group window have repainted, at 1920 x 1080 with
// every element of the group and the positions shown; and the same for the
// largest trigonal and hexagonal diagrams, R-3m and P6/mmm with every
// element entered.
#include "everyelement.h"
#include "fulldiagram.h"
#include "targets.h"

#include "app/app.h"
#include "model/crystalsystem.h"
#include "model/element.h"
#include "model/spacegrouptype.h"
#include "session/session.h"
#include "windows/window1.h"
#include "windows/windowgroup.h"

#include <QPainter>
#include <QTest>

using namespace Module1;

namespace {

struct Windows {
    Window1& main;
    QWidget& group;
};

Windows fullWindows(const Diagram& diagram) {
    Window1& window = static_cast<App*>(qApp)->window();
    window.setContentSize(1920, 1080);
    QTest::qWait(50);
    window.layoutView(Window1::View::all);
    window.document().replace(diagram, {1, 1, 1}, {});
    WindowGroup::open(&window, window.session());
    auto* group = window.findChild<QWidget*>(QStringLiteral("WindowGroup"));
    QTest::qWait(50);
    return {window, *group};
}

void paint(QWidget& window, QImage& surface) {
    QPainter painter(&surface);
    window.render(&painter);
}

// Takes the newest entry back and enters it again, timing the entry and the
// repaints.
void changeNewest(benchmark::State& state, const Windows& windows) {
    Session& session = windows.main.session();
    const Element last =
        *Element::parse(session.diagram().entries().back(), cellAxesOf(session.diagram().system));
    QImage main(windows.main.size(), QImage::Format_ARGB32_Premultiplied);
    QImage group(windows.group.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        session.document().undo();
        paint(windows.main, main);
        paint(windows.group, group);
        state.ResumeTiming();
        if (session.document().add(last) != Fit::ok) state.SkipWithError("the entry was refused");
        paint(windows.main, main);
        paint(windows.group, group);
    }
    state.counters["entries"] = double(session.diagram().nc);
    state.counters["operations"] = double(session.diagram().nsym);
    state.counters["positions"] = double(session.diagram().np);
}

void BM_change(benchmark::State& state) {
    const auto fmmm = Diagram::make(systemOfType(69), Diagram{}.start(), tablesEntries(69));
    changeNewest(state, fullWindows(*fmmm));
}
BENCHMARK(BM_change)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_change_hexagonal(benchmark::State& state) {
    const Diagram made = bench::everyElementDiagram(int(state.range(0)));
    if (made.nc == 0) {
        state.SkipWithError("the diagram was refused");
        return;
    }
    changeNewest(state, fullWindows(made));
}
BENCHMARK(BM_change_hexagonal)
    ->Arg(166)
    ->Arg(191)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    bench::Targets targets;
    targets.run(argc, argv);
    targets.time("one entry added to Fmmm, both windows repainted", "BM_change", 0.008);
    targets.time("the same to R-3m with every element", "BM_change_hexagonal/166", 0.008);
    targets.time("the same to P6/mmm with every element", "BM_change_hexagonal/191", 0.008);
    return targets.verdict();
}
