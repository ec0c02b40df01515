// Entry point of the benchmarks that show windows: real ones when a display is there, the
// offscreen platform's otherwise.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/support/display_mode.h"

namespace nv::bench {

Mode WindowMode() { return std::getenv("DISPLAY") != nullptr ? Mode::Live : Mode::Scripted; }

}  // namespace nv::bench

int main(int argc, char** argv) {
    nv::PlatformRuntime runtime(nv::bench::WindowMode(), argc, argv);
    if (!runtime.DisplayAvailable()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
