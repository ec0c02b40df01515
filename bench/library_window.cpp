// The user's library window on libraries of 24, 200 and 1000 text symbols: opening it, the
// pointer coming to rest on a cell until its preview shows, one step of drag scrolling, and a
// deletion with the window drawn again. Real windows under a display (run it under Xvfb), the
// offscreen platform's otherwise.
#include "app/library_window.h"

#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/library_commands.h"
#include "app/library_pointer.h"
#include "app/start_up.h"
#include "bench/support/display_mode.h"
#include "bench/support/library_maker.h"
#include "library/library_changes.h"

namespace {

// An app started in the benchmark's window mode, with one text symbol "x" and a library of `count`
// entries made from it in the work folder.
struct WindowBench {
    nv::App app{nv::bench::WindowMode()};
    int symbol = 0;
    explicit WindowBench(int count) {
        nv::StartUp(app);
        symbol = *nv::NewTextSymbol(app.symbols, "x");
        nv::bench::MakeLibrary(app.files.workFolder, count, app.symbols.Record(symbol),
                               app.symbols.Slot(symbol).bitmap);
    }
    // PumpEvents(0) runs the events the opening left pending without waiting, so the timed open
    // includes them.
    void Open() {
        nv::OpenLibraryWindow(app, nv::kUserLibrary);
        app.ws->PumpEvents(0);
    }
    // Open means the user library's tool-window slot holds a window rather than kNoWindow.
    bool Shown() const { return app.toolWindows[nv::kUserLibraryWindow] != nv::kNoWindow; }
};

void OpenWindow(benchmark::State& state) {
    WindowBench bench(int(state.range(0)));
    for (auto _ : state) {
        bench.Open();
        if (!bench.Shown()) state.SkipWithError("not opened");
        state.PauseTiming();
        // Closed and pumped untimed, so every iteration opens the window from closed.
        nv::CloseLibraryWindow(bench.app, nv::kUserLibrary);
        bench.app.ws->PumpEvents(0);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenWindow)->Arg(24)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void PreviewCell(benchmark::State& state) {
    WindowBench bench(int(state.range(0)));
    bench.Open();
    for (auto _ : state) {
        // The preview of cell 5 is shown; its check and clearing are untimed, so each iteration
        // starts with no preview up.
        nv::ShowCellFeedback(bench.app, nv::kUserLibrary, 5);
        bench.app.ws->PumpEvents(0);
        state.PauseTiming();
        if (!bench.app.ws->IsVisible(bench.app.windows.floatWindow))
            state.SkipWithError("no preview");
        nv::ClearCellFeedback(bench.app, nv::kUserLibrary);
        bench.app.ws->PumpEvents(0);
        state.ResumeTiming();
    }
}
BENCHMARK(PreviewCell)->Arg(24)->Arg(1000)->Unit(benchmark::kMillisecond);

void ScrollStep(benchmark::State& state) {
    WindowBench bench(1000);
    bench.Open();
    nv::LibraryWindowState& window = bench.app.libraries[nv::kUserLibrary];
    int step = 1;
    for (auto _ : state) {
        // Scroll walks back and forth over 0 to 3000 one step at a time: at 3000 with step 1, 3001
        // exceeds the limit, step becomes -1 and scroll goes to 2999.
        if (window.libraryScroll + step < 0 || window.libraryScroll + step > 3000) step = -step;
        window.libraryScroll += step;
        nv::RedrawLibraryView(bench.app, nv::kUserLibrary);
        bench.app.ws->PumpEvents(0);
    }
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMillisecond);

void DeleteAndRedraw(benchmark::State& state) {
    WindowBench bench(int(state.range(0)));
    bench.Open();
    for (auto _ : state) {
        if (!nv::DeleteFromLibrary(bench.app, nv::kUserLibrary, 0))
            state.SkipWithError("not deleted");
        // The window is told entry 0 is gone and is drawn again; both are timed with the deletion.
        nv::LibraryEntryDeleted(bench.app, nv::kUserLibrary, 0);
        bench.app.ws->PumpEvents(0);
        state.PauseTiming();
        // Registering the symbol again, untimed, keeps the library at 1000 entries.
        nv::RegisterInLibrary(bench.app, bench.symbol);
        state.ResumeTiming();
    }
}
BENCHMARK(DeleteAndRedraw)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
