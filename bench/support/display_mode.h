#pragma once
// For benchmarks of windows on the screen: with a display (run under Xvfb) the windows are
// real, without one the offscreen platform draws them. Such a benchmark includes this header
// and gets its entry point from support/display_main.cpp.
#include "platform/window_system.h"

namespace nv::bench {

// The mode the benchmark's windows run in.
Mode WindowMode();

}  // namespace nv::bench
