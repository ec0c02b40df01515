#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/main_loop.h"
#include "cli/run_command.h"

int main(int argc, char** argv) {
    // A command on the command line runs in batch, without windows or a display.
    if (argc > 1) return nv::RunBatchCommand(argc, argv);
    // Owned here and not by a static, so that no exit() from inside the window system can
    // destroy it under the program's windows.
    nv::PlatformRuntime runtime(nv::Mode::Live, argc, argv);
    if (!runtime.DisplayAvailable()) {
        std::puts("No display: start it on a virtual display with 'xvfb-run make run'.");
        return 1;
    }
    nv::App app(nv::Mode::Live);
    return nv::RunProgram(app);
}
