// Rendering and trimming a text symbol: one character at the default size, and the longest
// text a record keeps at the largest size.
#include "symbols/text_render.h"

#include <benchmark/benchmark.h>

namespace {

void RenderAndTrim(benchmark::State& state, const char* text, int size) {
    nv::TextRenderInputs inputs;
    inputs.text = text;
    inputs.fontSize = size;
    for (auto _ : state) {
        nv::TextSymbolRendering rendering = nv::RenderTextSymbol(inputs);
        benchmark::DoNotOptimize(rendering.bitmap.Data());
    }
}

BENCHMARK_CAPTURE(RenderAndTrim, OneCharacterAt22, "x", 22)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(RenderAndTrim, TwentyNineBytesAt250, "abcdefghijklmnopqrstuvwxyz012", 250)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
