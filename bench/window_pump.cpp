// The cost of one pass of the event pump. An idle program passes the pump every 15 ms; the
// CPU column against the real-time column says how much of a core it keeps busy doing nothing.
// Live passes need an X display (run under xvfb-run); without one only the scripted pass runs.
#include <benchmark/benchmark.h>

#include "bench/support/display_mode.h"

namespace {

void IdlePumpPass(benchmark::State& state) {
    nv::WindowSystem ws(nv::bench::WindowMode());
    nv::WindowId main = ws.CreateTopLevel("idle", {0, 0, 640, 480}, 0xFFFFFF);
    ws.Show(main);
    for (auto _ : state) ws.PumpEvents(15);
}
BENCHMARK(IdlePumpPass)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One pass of a polling loop: pump, cursor, buttons, keys and the window under the cursor,
// which is what the main loop asks every time round.
void PollingLoopPass(benchmark::State& state) {
    nv::WindowSystem ws(nv::bench::WindowMode());
    nv::WindowId main = ws.CreateTopLevel("poll", {0, 0, 640, 480}, 0xFFFFFF);
    for (int i = 0; i < 50; ++i) ws.Show(ws.CreateChild(main, {i * 10, i * 8, 40, 30}, 0));
    ws.Show(main);
    for (auto _ : state) {
        ws.PumpEvents(0);
        nv::Point at = ws.CursorPos();
        benchmark::DoNotOptimize(ws.LeftButtonDown() || ws.RightButtonDown() ||
                                 ws.KeyDown(nv::vk::kF8) || ws.KeyDown(nv::vk::kReturn));
        benchmark::DoNotOptimize(ws.WindowAt(at));
    }
}
BENCHMARK(PollingLoopPass)->Unit(benchmark::kMicrosecond);

}  // namespace
