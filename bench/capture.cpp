// F8 capture after the second press: the screen's pixels through the hand-over file into a new
// image symbol, for the whole 1280 x 1024 screen and for 250 x 250 of the work area; beside it
// the screen grab alone. Under Xvfb (xvfb-run) the grab reads the X server; without a display
// the picture is composed from the program's own windows.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/capture_screen_region.h"
#include "app/start_up.h"
#include "bench/support/display_mode.h"

namespace {

struct Desk {
    Desk() : app(nv::bench::WindowMode()) {
        nv::StartUp(app);
        // Something to capture in the work area: a few text symbols.
        for (const char* text : {"x+y", "∫f(x)dx", "αβγ"}) nv::NewTextSymbol(app.symbols, text);
        for (int i = 0; i < 20; ++i) app.ws->PumpEvents(0);
    }
    nv::App app;
};

void CaptureToSymbol(benchmark::State& state) {
    Desk desk;
    nv::App& app = desk.app;
    const nv::Size screen = app.ws->ScreenSize();
    const nv::Rect main = app.ws->FrameRect(app.windows.main);
    const int side = int(state.range(0));
    const nv::Rect area = side == 0 ? nv::Rect{0, 0, screen.width, screen.height}
                                    : nv::Rect{main.x + 200, main.y + 60, side, side};
    const nv::Rect target = side == 0 ? area : main;
    for (auto _ : state) {
        const int made = app.symbols.nextSymbolIndex;
        const int serial = app.symbols.symbolNameSerial;
        if (!nv::MakeCapturedSymbol(app, area, target, side != 0)) {
            state.SkipWithError("nothing was captured");
            break;
        }
        app.ws->PumpEvents(0);  // the new window shown
        state.PauseTiming();
        if (app.symbols.nextSymbolIndex > made) {
            nv::DeleteSymbolWindow(app.symbols, made);
            app.symbols.nextSymbolIndex = made;
            app.symbols.symbolNameSerial = serial;
        }
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(area.width) + " x " + std::to_string(area.height));
}
// 0: the whole screen.
BENCHMARK(CaptureToSymbol)->Arg(0)->Arg(250)->UseRealTime()->Unit(benchmark::kMillisecond);

// Peer: the grab alone.
void GrabScreenAlone(benchmark::State& state) {
    Desk desk;
    const nv::Size screen = desk.app.ws->ScreenSize();
    for (auto _ : state)
        benchmark::DoNotOptimize(desk.app.ws->GrabScreen({0, 0, screen.width, screen.height}));
}
BENCHMARK(GrabScreenAlone)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
