// Entry point of the benchmarks that draw: fonts come from the window system, and the offscreen
// platform needs no display.
#include <benchmark/benchmark.h>

#include "platform/window_system.h"

int main(int argc, char** argv) {
    nv::PlatformRuntime runtime(nv::Mode::Scripted, argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
