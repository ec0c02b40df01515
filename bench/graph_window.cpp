// The graph information window: drawing a help page (switching tabs), and 実　行 for y=sin(x)
// from reading the fields to a new graph symbol's window.
#include "graph/graph_window.h"

#include <benchmark/benchmark.h>

#include "graph/graph_help.h"
#include "platform/window_system.h"
#include "symbols/symbol_registry.h"

namespace {

void DrawHelpPage(benchmark::State& state) {
    nv::Bitmap area(200, 444, 0xFFFFFF);
    const int page = int(state.range(0));
    for (auto _ : state) {
        nv::graph::DrawHelpPage(area, page);
        benchmark::DoNotOptimize(area.Data());
    }
}
BENCHMARK(DrawHelpPage)->DenseRange(4, 7)->Unit(benchmark::kMillisecond);

void ExecuteSinePlot(benchmark::State& state) {
    nv::WindowSystem ws(nv::Mode::Scripted);
    nv::SymbolRegistry registry{nv::SymbolHost{.ws = &ws}};
    registry.host.mainWindow = ws.CreateTopLevel("main", {0, 0, 1000, 760}, 0xFFFFFF);
    nv::graph::GraphState graph;
    nv::graph::OpenGraphWindow(graph, registry);
    for (auto _ : state) {
        // 新規作成 each time, so every press makes a new graph symbol as the first one does.
        nv::graph::NewGraph(graph, ws);
        ws.SetText(graph.form.formula, "y=sin(x)");
        nv::graph::ExecuteGraph(graph, registry);
    }
    state.counters["symbols"] = registry.symbolWindowCount;
}
BENCHMARK(ExecuteSinePlot)->Unit(benchmark::kMillisecond);

}  // namespace
