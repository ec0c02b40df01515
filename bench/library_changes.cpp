// A library of 24, 200 and 1000 text symbols (its sheet 0.36, 3.2 and 16 MB): registering one
// more, deleting the first, recalling one as a new symbol window, and checking the index and
// every entry. Each change is a whole commit, synced to the disk.
#include "library/library_changes.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/library_maker.h"
#include "bench/support/symbol_desk.h"
#include "imageio/stored_symbol.h"
#include "library/library_cell.h"
#include "library/library_check.h"
#include "library/library_index.h"
#include "library/library_reading.h"
#include "library/library_recall.h"
#include "library/library_sheet.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace {

// A desk with one text symbol of size 30 and a library of `count` entries in the user data folder,
// made by MakeLibrary from that symbol's record and bitmap.
struct LibraryBench {
    nv::bench::SymbolDesk desk;
    int symbol = 0;
    nv::LibraryFiles files;
    explicit LibraryBench(int count) {
        // Set before MakeLibrary runs, since Record() and Bitmap() read `symbol`, which is still 0
        // until here.
        symbol = desk.Texts(1, 30).front();
        files = nv::bench::MakeLibrary(nv::UserDataFolder(), count, Record(), Bitmap());
    }
    const nv::SymbolRecord& Record() { return desk.registry.Record(symbol); }
    const nv::Bitmap& Bitmap() { return desk.registry.Slot(symbol).bitmap; }
};

void Register(benchmark::State& state) {
    LibraryBench bench(int(state.range(0)));
    for (auto _ : state) {
        if (!nv::RegisterSymbol(bench.files, bench.Record(), bench.Bitmap()).done)
            state.SkipWithError("not registered");
        state.PauseTiming();
        // Untimed: the entry past the original ones, at index count (24 for the smallest library),
        // is deleted again, so every registration meets a library of the same size.
        nv::DeleteLibraryEntry(bench.files, int(state.range(0)));
        state.ResumeTiming();
    }
}
BENCHMARK(Register)->Arg(24)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void Delete(benchmark::State& state) {
    LibraryBench bench(int(state.range(0)));
    for (auto _ : state) {
        if (!nv::DeleteLibraryEntry(bench.files, 0).done) state.SkipWithError("not deleted");
        state.PauseTiming();
        // Untimed: the symbol is registered again so the library keeps `count` entries and each
        // iteration deletes from the same size.
        nv::RegisterSymbol(bench.files, bench.Record(), bench.Bitmap());
        state.ResumeTiming();
    }
}
BENCHMARK(Delete)->Arg(24)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void Recall(benchmark::State& state) {
    LibraryBench bench(1000);
    for (auto _ : state) {
        const std::optional<int> made =
            nv::RecallLibrarySymbol(bench.desk.registry, bench.files, 500);
        if (!made) state.SkipWithError("not recalled");
        // The recalled window is deleted untimed, so the registry does not grow across iterations.
        state.PauseTiming();
        nv::DeleteSymbolWindow(bench.desk.registry, *made);
        state.ResumeTiming();
    }
}
BENCHMARK(Recall)->Unit(benchmark::kMillisecond);

// CheckLibraryIndex here and CheckLibrary below run on the same 1000-entry library; any fault
// returned marks the run with an error.
void CheckIndex(benchmark::State& state) {
    LibraryBench bench(1000);
    for (auto _ : state) {
        if (!nv::CheckLibraryIndex(bench.files).empty()) state.SkipWithError("faults");
    }
}
BENCHMARK(CheckIndex)->Unit(benchmark::kMillisecond);

void CheckEveryEntry(benchmark::State& state) {
    LibraryBench bench(1000);
    for (auto _ : state) {
        if (!nv::CheckLibrary(bench.files).empty()) state.SkipWithError("faults");
    }
}
BENCHMARK(CheckEveryEntry)->Unit(benchmark::kMillisecond);

}  // namespace
