// Composing and rebuilding symbols: 20 symbols enclosed into one, 10 texts rebuilt at other
// scales, a graph plotted again into a larger place, and one step of a text resized by its
// font at the largest size; each against its peer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/support/symbol_desk.h"
#include "compose/compose_hits.h"
#include "compose/enclosing_drag.h"
#include "compose/rebuild_at_scale.h"
#include "compose/resize_text_by_font.h"
#include "graph/formula.h"
#include "graph/graph_element.h"
#include "graph/plot_graph.h"
#include "platform/window_system.h"
#include "symbols/graph_symbol.h"
#include "symbols/symbol_registry.h"

namespace {

using Desk = nv::bench::SymbolDesk;

// Twenty text symbols of the size given.
void Compose20Symbols(benchmark::State& state) {
    Desk desk;
    const std::vector<int> hits = desk.Texts(20, int(state.range(0)));
    const std::vector<int> order = nv::OrderHits(hits, {});
    for (auto _ : state) {
        const std::optional<int> made = nv::ComposeHits(desk.host, hits, order);
        state.PauseTiming();
        if (!made) state.SkipWithError("no composite was made");
        if (made) desk.Forget(*made);
        state.ResumeTiming();
    }
}
BENCHMARK(Compose20Symbols)->Arg(22)->Arg(120)->Unit(benchmark::kMillisecond);

// Peer: the same pixels copied onto a canvas of the composite's size.
void CopyPixelsOf20Symbols(benchmark::State& state) {
    Desk desk;
    const int size = int(state.range(0));
    const std::vector<int> hits = desk.Texts(20, size);
    for (auto _ : state) {
        nv::Bitmap canvas(size * 2 / 3 * 20 + 2 * size, 2 * size, 0xFFFFFF);
        for (size_t i = 0; i < hits.size(); ++i) {
            const nv::Bitmap& b = desk.registry.Slot(hits[i]).bitmap;
            canvas.CopyFrom(b, {0, 0, b.Width(), b.Height()}, size * 2 / 3 * int(i),
                            3 * int(i % 5));
        }
        benchmark::DoNotOptimize(canvas.Data());
    }
}
BENCHMARK(CopyPixelsOf20Symbols)->Arg(22)->Arg(120)->Unit(benchmark::kMillisecond);

// A composite of 10 texts rebuilt at a factor given in percent; the base state is put back
// before each rebuild, so every one starts from the composite as made.
void RebuildTenTexts(benchmark::State& state) {
    Desk desk;
    const std::vector<int> hits = desk.Texts(10);
    const int composite = *nv::ComposeHits(desk.host, hits, nv::OrderHits(hits, {}));
    const nv::SymbolSlot made = desk.registry.Slot(composite);
    const nv::SymbolState& base = made.record.states[1];
    const double factor = double(state.range(0)) / 100.0;
    const nv::Size size{int(base.bitmapWidth * factor), int(base.bitmapHeight * factor)};
    int renders = 0, rebuilds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        desk.registry.Slot(composite).record = made.record;
        desk.registry.Slot(composite).bitmap = made.bitmap;
        state.ResumeTiming();
        renders += nv::RebuildAtScale(desk.registry, composite, size).renders;
        ++rebuilds;
    }
    state.counters["renders_per_text"] = double(renders) / (10.0 * std::max(rebuilds, 1));
}
BENCHMARK(RebuildTenTexts)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void RenderOneText(benchmark::State& state) {
    nv::TextRenderInputs inputs;
    inputs.text = "a";
    inputs.fontSize = int(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nv::RenderTextSymbol(inputs).bitmap.Data());
}
BENCHMARK(RenderOneText)->Arg(11)->Arg(22)->Arg(44)->Arg(88)->Unit(benchmark::kMicrosecond);

// A 280 x 280 graph of y=sin(x) stretched to 420 x 420, plotted again.
void ReplotGraphAt420(benchmark::State& state) {
    Desk desk;
    nv::graph::GraphElement element;
    nv::graph::AppendFormula(element, "y=sin(x)");
    nv::graph::PlotResult plot = nv::graph::PlotGraph(
        nv::graph::PrepareFormula("y=sin(x)"), element.bounds, element.options, 0, 0xFFFFFF, 1000);
    const int graph =
        *nv::NewGraphSymbol(desk.registry, plot.picture, nv::graph::EncodeGraphElement(element));
    const nv::SymbolSlot made = desk.registry.Slot(graph);
    for (auto _ : state) {
        state.PauseTiming();
        desk.registry.Slot(graph).record = made.record;
        state.ResumeTiming();
        nv::RebuildAtScale(desk.registry, graph, {420, 420});
    }
}
BENCHMARK(ReplotGraphAt420)->Unit(benchmark::kMillisecond);

// Peer: the 280 x 280 plot of the same formula.
void PlotGraphAt280(benchmark::State& state) {
    const nv::graph::PreparedFormula prepared = nv::graph::PrepareFormula("y=sin(x)");
    for (auto _ : state) {
        nv::graph::PlotResult plot = nv::graph::PlotGraph(prepared, {}, {}, 0, 0xFFFFFF, 1000);
        benchmark::DoNotOptimize(plot.picture.Data());
    }
}
BENCHMARK(PlotGraphAt280)->Unit(benchmark::kMillisecond);

double Percentile99(const std::vector<double>& v) {
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, size_t(0.99 * double(sorted.size())))];
}

// One movement of a font-size drag near the largest size: the text drawn again and shown. Each
// repetition is one movement, so the p99 row is the slow movement a user would feel.
void TextResizeStepAt250(benchmark::State& state, const char* text) {
    Desk desk;
    const int index = *nv::NewTextSymbol(desk.registry, text);
    const nv::TextRenderInputs inputs = *nv::LoadTextSpec(desk.registry, index);
    static int size = 249;
    for (auto _ : state) {
        size = size == 249 ? 250 : 249;
        nv::ShowTextAtSize(desk.registry, index, inputs, size);
        desk.ws.PumpEvents(0);
    }
}
BENCHMARK_CAPTURE(TextResizeStepAt250, OneCharacter, "x")
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextResizeStepAt250, TwentyNineBytes, "abcdefghijklmnopqrstuvwxyz012")
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
