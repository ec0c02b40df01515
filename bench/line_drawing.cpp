// Line drawings: the edge smoothing of a drawing of 250 x 250 and 600 x 600 pixels against a
// plain 3 x 3 mean over every pixel (what a convolution with a 3 x 3 square does), and a
// stroke symbol drawn again large, wide and smoothed, up to its repaint.
//
// NV_BENCH_SAVE_DRAWINGS=folder writes the two drawings there as PNG, so that another program
// can be timed on the same pixels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/symbol_desk.h"
#include "compose/antialias_edges.h"
#include "compose/rebuild_at_scale.h"
#include "compose/stroke_drawing.h"
#include "palettes/stroke_glyph_symbol.h"
#include "platform/image_codec.h"

namespace {

constexpr int kProductSign = 90;

// The product sign drawn with a one-pixel pen to fill side x side.
nv::Bitmap Drawing(int side) {
    const std::optional<nv::StrokeDrawing> drawing =
        nv::DrawStrokeGlyphInPlace(kProductSign, {side, side}, {});
    nv::Bitmap picture = drawing ? drawing->picture : nv::Bitmap();
    if (const char* folder = std::getenv("NV_BENCH_SAVE_DRAWINGS"))
        nv::SaveImageFile(picture, std::string(folder) + "/drawing" + std::to_string(side) + ".png",
                          nv::ImageFormat::Png);
    return picture;
}

void AntialiasEdges(benchmark::State& state) {
    const nv::Bitmap drawing = Drawing(int(state.range(0)));
    nv::Bitmap canvas = drawing;
    for (auto _ : state) {
        nv::AntialiasEdges(canvas, {0, 0, canvas.Width(), canvas.Height()}, 0xFFFFFF);
        benchmark::DoNotOptimize(canvas.Data());
        state.PauseTiming();
        canvas = drawing;
        state.ResumeTiming();
    }
}
BENCHMARK(AntialiasEdges)->Arg(250)->Arg(600)->Unit(benchmark::kMillisecond);

// Peer: every pixel replaced by the mean of its 3 x 3 block, channel by channel.
void MeanOfEveryBlock(benchmark::State& state) {
    const nv::Bitmap drawing = Drawing(int(state.range(0)));
    nv::Bitmap out(drawing.Width(), drawing.Height());
    for (auto _ : state) {
        for (int y = 0; y < drawing.Height(); ++y) {
            for (int x = 0; x < drawing.Width(); ++x) {
                uint32_t r = 0, g = 0, b = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const nv::Colour c = drawing.Contains(x + dx, y + dy)
                                                 ? drawing.Pixel(x + dx, y + dy)
                                                 : 0xFFFFFF;
                        r += nv::RedOf(c);
                        g += nv::GreenOf(c);
                        b += nv::BlueOf(c);
                    }
                }
                out.SetPixel(x, y, nv::Rgb(r / 9, g / 9, b / 9));
            }
        }
        benchmark::DoNotOptimize(out.Data());
    }
}
BENCHMARK(MeanOfEveryBlock)->Arg(250)->Arg(600)->Unit(benchmark::kMillisecond);

// The product sign stretched to about 250 pixels, drawn again with a 5-pixel pen and smoothed,
// up to the repaint of its window: what OK on the line-width page costs.
void RedrawStretchedSmoothedGlyph(benchmark::State& state) {
    nv::bench::SymbolDesk desk;
    const int glyph = *nv::DrawStrokeGlyph(desk.registry, kProductSign);
    nv::SymbolRecord& record = desk.registry.Record(glyph);
    for (nv::SymbolState* s : {&record.states[0], &record.states[1]}) {
        s->lineWidth = 5;
        s->antialias = 1;
    }
    if (!nv::RebuildAtScale(desk.registry, glyph, {250, 300}).rebuilt)
        state.SkipWithError("not stretched");
    for (auto _ : state) {
        const nv::RebuildOutcome outcome = nv::RedrawSymbol(desk.registry, glyph);
        if (!outcome.rebuilt) state.SkipWithError("not drawn");
    }
    state.counters["width"] = desk.registry.Slot(glyph).bitmap.Width();
    state.counters["height"] = desk.registry.Slot(glyph).bitmap.Height();
}
BENCHMARK(RedrawStretchedSmoothedGlyph)->Unit(benchmark::kMillisecond);

}  // namespace
