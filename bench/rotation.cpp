// Turning a 250 x 250 image symbol by 1, 30, 45 and 90 degrees, from the typed angle to the
// repainted window; beside it the pixel work alone (TurnPicture) as its lower bound.
#include <benchmark/benchmark.h>

#include "bench/support/symbol_desk.h"
#include "compose/rotate_symbol.h"
#include "compose/turn_picture.h"
#include "symbols/clean_and_crop.h"
#include "symbols/image_symbol.h"

namespace {

// A 250 x 250 picture of rings and a diagonal from corner to corner: ink all over, background
// between.
nv::Bitmap Picture() {
    nv::Bitmap picture(250, 250, 0xFFFFFF);
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 250; ++x) {
            const int dx = x - 125, dy = y - 125;
            if ((dx * dx + dy * dy) / 400 % 2 == 0 || x == y) picture.SetPixel(x, y, 0x202020);
        }
    return picture;
}

void RotateSymbol250(benchmark::State& state) {
    nv::bench::SymbolDesk desk;
    std::optional<nv::CleanedPicture> cleaned = nv::CleanAndCrop(Picture());
    const std::optional<int> index =
        nv::NewImageSymbol(desk.registry, std::move(*cleaned), nv::kSourceImageFile);
    if (!index || desk.registry.Slot(*index).bitmap.Dimensions() != nv::Size{250, 250}) {
        state.SkipWithError("no 250 x 250 symbol");
        return;
    }
    const double degrees = double(state.range(0));
    nv::RotateSymbol(desk.registry, *index, degrees);  // the snapshot is taken once
    for (auto _ : state) {
        desk.registry.Record(*index).rotationAngle = 0;
        if (!nv::RotateSymbol(desk.registry, *index, degrees)) state.SkipWithError("not turned");
    }
}
BENCHMARK(RotateSymbol250)->Arg(1)->Arg(30)->Arg(45)->Arg(90)->Unit(benchmark::kMillisecond);

// The pixel passes alone, without the window.
void TurnPicture250(benchmark::State& state) {
    const nv::Bitmap picture = Picture();
    for (auto _ : state)
        benchmark::DoNotOptimize(nv::TurnPicture(picture, int(state.range(0)), 0xFFFFFF));
}
BENCHMARK(TurnPicture250)->Arg(1)->Arg(30)->Arg(45)->Arg(90)->Unit(benchmark::kMillisecond);

}  // namespace
