#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/batch_main.h"
#include "app/main_loop.h"

int main(int argc, char** argv) {
    // A command on the command line runs in batch, without windows or a display.
    if (argc > 1) return nv::RunBatchCommand(argc, argv);
    nv::PlatformRuntime runtime(nv::Mode::Live, argc, argv);
    if (!nv::PlatformRuntime::DisplayAvailable()) {
        std::puts("No display: start it on a virtual display with 'xvfb-run make run'.");
        return 1;
    }
    nv::App app(nv::Mode::Live);
    return nv::RunProgram(app);
}
