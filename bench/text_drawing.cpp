// Text is drawn for every new symbol, every palette cell and every axis label of a graph,
// so drawing and measuring must stay cheap once a font is in use.
#include <benchmark/benchmark.h>

#include "platform/text.h"

namespace {

void DrawSymbolText(benchmark::State& state) {
    nv::FontSpec font;  // the default symbol font
    nv::Bitmap canvas(120, 70, nv::Rgb(255, 255, 255));
    for (auto _ : state) {
        nv::DrawText(canvas, 10, 10, font, "x+y", 0, nv::Rgb(255, 255, 255), true);
        benchmark::DoNotOptimize(canvas.Data());
    }
}
BENCHMARK(DrawSymbolText);

void DrawAxisLabelOnLargeGraph(benchmark::State& state) {
    nv::FontSpec font;
    font.face = "ＭＳ ゴシック";
    font.cellHeight = 10;
    font.smooth = false;
    nv::Bitmap graph(1200, 900, nv::Rgb(255, 255, 255));
    for (auto _ : state) {
        nv::DrawText(graph, 600, 450, font, "-12.5", 0, 0, false);
        benchmark::DoNotOptimize(graph.Data());
    }
}
BENCHMARK(DrawAxisLabelOnLargeGraph);

void MeasureJapaneseText(benchmark::State& state) {
    nv::FontSpec font;
    font.face = "ＭＳ 明朝";
    for (auto _ : state) benchmark::DoNotOptimize(nv::MeasureText(font, "漢字かな"));
}
BENCHMARK(MeasureJapaneseText);

// Resolving a new font (finding the pixel size for its cell height): the first use of each
// size a palette or a resize asks for.
void FirstUseOfAFont(benchmark::State& state) {
    nv::FontSpec font;
    int height = 8;
    for (auto _ : state) {
        font.cellHeight = height;
        font.italic = !font.italic;
        if (++height > 250) height = 8;
        benchmark::DoNotOptimize(nv::MeasureText(font, "x"));
    }
}
BENCHMARK(FirstUseOfAFont);

}  // namespace
