// A background change of a 4000 x 3000 image symbol: its bitmap, both stored copies of its
// pixels and the window redrawn; beside it the bitmap pass alone.
#include <benchmark/benchmark.h>

#include "bench/support/symbol_desk.h"
#include "palettes/colour_commands.h"
#include "symbols/image_symbol.h"

namespace {

nv::Bitmap LargePicture() {
    nv::Bitmap picture(4000, 3000, 0xFFFFFF);
    for (int i = 0; i < 60; ++i) picture.FillRect({60 * i, 40 * i, 300, 900}, 0x101010 * (i % 9));
    return picture;
}

void BackChangeOfALargeImage(benchmark::State& state) {
    nv::bench::SymbolDesk desk;
    std::optional<nv::CleanedPicture> cleaned = nv::CleanAndCrop(LargePicture());
    const int image = *nv::NewImageSymbol(desk.registry, std::move(*cleaned), nv::kSourceImageFile);
    // Two colours in turn, so every pass changes the background.
    const nv::Colour grounds[] = {0x00FFFF, 0xFFFFFF};
    int turn = 0;
    for (auto _ : state) {
        const nv::Colour ink = desk.registry.Record(image).states[1].textColor;
        nv::RecolourSymbol(desk.registry, image, nv::RecolourMode::Back, ink, grounds[turn ^= 1]);
    }
}
BENCHMARK(BackChangeOfALargeImage)->Unit(benchmark::kMillisecond);

// Peer: the same pixel rule over the bitmap only.
void RecolourBitmapAlone(benchmark::State& state) {
    nv::Bitmap picture = LargePicture();
    int turn = 0;
    const nv::Colour grounds[] = {0xFFFFFF, 0x00FFFF};
    for (auto _ : state) {
        const nv::Recolouring how{nv::RecolourMode::Back, grounds[turn], grounds[turn ^ 1], 0};
        turn ^= 1;
        nv::RecolourBitmap(picture, how);
        benchmark::DoNotOptimize(picture.Data());
    }
}
BENCHMARK(RecolourBitmapAlone)->Unit(benchmark::kMillisecond);

}  // namespace
