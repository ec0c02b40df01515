// The work around a popup command: the command picture of a 1000 x 700 symbol written as the
// work bitmap, and ten elements copied out of a composite; each against its peer.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/symbol_desk.h"
#include "compose/compose_hits.h"
#include "compose/enclosing_drag.h"
#include "compose/rebuild_at_scale.h"
#include "compose/split_elements.h"
#include "imageio/command_picture.h"
#include "imageio/save_symbol.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace {

// A 1000 x 700 symbol picture with some ink, in a window with margins of 4.
nv::SymbolRecord LargeRecord(nv::Bitmap& bitmap) {
    bitmap = nv::Bitmap(992, 692, 0xFFFFFF);
    for (int i = 0; i < 40; ++i) bitmap.FillRect({20 * i, 10 * i, 30, 200}, 0x202020 * (i % 7));
    nv::SymbolRecord record;
    nv::SymbolState& shown = record.states[0];
    shown.marginLeft = shown.marginTop = shown.marginRight = shown.marginBottom = 4;
    shown.bitmapWidth = 992;
    shown.bitmapHeight = 692;
    return record;
}

void CommandPictureWrite(benchmark::State& state) {
    nv::Bitmap bitmap;
    const nv::SymbolRecord record = LargeRecord(bitmap);
    const std::string path = nv::UserDataFolder() + "wkkk&oo&.bmp";
    for (auto _ : state) {
        const nv::CommandPicture prepared = nv::PrepareCommandPicture(record, bitmap, path);
        if (!prepared.written) state.SkipWithError("the work bitmap was not written");
    }
    nv::DeleteFile(path);
}
BENCHMARK(CommandPictureWrite)->Unit(benchmark::kMillisecond);

// Peer: the BMP encoder alone on the same 1000 x 700 picture.
void EncodeBmpAlone(benchmark::State& state) {
    nv::Bitmap bitmap;
    const nv::Bitmap picture = nv::WindowPicture(LargeRecord(bitmap), bitmap);
    for (auto _ : state) benchmark::DoNotOptimize(nv::EncodeBmp(picture).data());
}
BENCHMARK(EncodeBmpAlone)->Unit(benchmark::kMillisecond);

// Ten texts composed into one window.
struct Desk : nv::bench::SymbolDesk {
    Desk() {
        const std::vector<int> texts = Texts(10);
        composite = *nv::ComposeHits(host, texts, nv::OrderHits(texts, {}));
        nv::StoreWindowPlacement(registry, composite);
        const nv::SymbolRecord& r = registry.Record(composite);
        whole = {r.windowLeft, r.windowTop, r.windowLeft + r.windowWidth - 1,
                 r.windowTop + r.windowHeight - 1};
    }
    int composite = 0;
    nv::EdgeRect whole;  // its window: every element touched
};

// All ten elements enclosed: the piece is made and shown as a window of its own.
void SplitTenElements(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) {
        const std::optional<int> made =
            nv::SplitEnclosedElements(desk.host, desk.composite, desk.whole);
        state.PauseTiming();
        if (!made) state.SkipWithError("nothing was split off");
        desk.Forget(made.value_or(0));
        state.ResumeTiming();
    }
}
BENCHMARK(SplitTenElements)->Unit(benchmark::kMillisecond);

// Peer: the piece drawn again from its elements, as making it draws it.
void RedrawTheTenElementPiece(benchmark::State& state) {
    Desk desk;
    const int piece = *nv::SplitEnclosedElements(desk.host, desk.composite, desk.whole);
    for (auto _ : state) nv::RedrawSymbol(desk.registry, piece);
}
BENCHMARK(RedrawTheTenElementPiece)->Unit(benchmark::kMillisecond);

}  // namespace
