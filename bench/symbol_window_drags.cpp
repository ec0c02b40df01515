// What the screen costs while a drag runs: one step of a moving symbol window (the move and the
// repaint it causes), and one update of a tracking frame, each against its peer. With a display
// (run under Xvfb) the windows are real; without one the offscreen platform paints.
#include <benchmark/benchmark.h>

#include "bench/support/display_mode.h"

namespace {

// A main window the size of the program's, its ground painted, with a few symbol windows.
struct Desk {
    Desk() : ws(nv::bench::WindowMode()) {
        main = ws.CreateTopLevel("desk", {40, 40, 1024, 720}, 0xFBFDFE);
        nv::Bitmap& ground = ws.Surface(main);
        for (int x = 216; x < 1024; x += 8) ground.DrawLine(x, 80, x, 719, 0xC3C7C9);
        for (int y = 80; y < 720; y += 8) ground.DrawLine(216, y, 1023, y, 0xC3C7C9);
        for (int i = 0; i < 10; ++i) {
            const nv::WindowId w = ws.CreateChild(main, {300 + 40 * i, 200, 22, 17}, 0xFFFFFF);
            ws.Surface(w).FillRect({4, 4, 10, 8}, 0x000000);
            ws.Show(w);
        }
        symbol = ws.CreateChild(main, {300, 300, 22, 17}, 0xFFFFFF);
        ws.Surface(symbol).FillRect({4, 4, 10, 8}, 0x000000);
        ws.Show(symbol);
        ws.Show(main);
        for (int i = 0; i < 20; ++i) ws.PumpEvents(0);
    }
    nv::WindowSystem ws;
    nv::WindowId main{};
    nv::WindowId symbol{};
};

// One step of MoveSymbolWindow: the window goes one pixel on and the pump paints what changed.
// Peer: the widget's move alone, nothing painted.
void MoveStep(benchmark::State& state, bool paint) {
    Desk desk;
    int step = 0;
    for (auto _ : state) {
        desk.ws.Move(desk.symbol, 300 + (step % 200), 300 + (step % 150));
        ++step;
        if (paint) desk.ws.PumpEvents(0);
    }
    desk.ws.PumpEvents(0);
}
BENCHMARK_CAPTURE(MoveStep, WithRepaint, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MoveStep, BareWindowMove, false)->Unit(benchmark::kMicrosecond);

// One update of a dash-dot frame of the given size: it grows by a pixel and is painted.
void FrameUpdate(benchmark::State& state) {
    Desk desk;
    const int width = int(state.range(0)), height = int(state.range(1));
    int step = 0;
    for (auto _ : state) {
        const int grow = step++ % 2;
        desk.ws.ShowTrackingFrame(
            desk.main, {{220, 84, width + grow, height + grow}, nv::FrameLine::DashDot, 0x000000});
        desk.ws.PumpEvents(0);
    }
}
BENCHMARK(FrameUpdate)->Args({50, 50})->Args({1000, 700})->Unit(benchmark::kMicrosecond);

// Peer: the whole main surface painted again.
void FullMainRepaint(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) {
        desk.ws.Repaint(desk.main);
        desk.ws.PumpEvents(0);
    }
}
BENCHMARK(FullMainRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
